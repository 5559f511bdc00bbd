#include "files/DataFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString withSeparator(QString folder)
{
    if (!folder.endsWith(u'/'))
        folder.append(u'/');
    return folder;
}

bool isSystemFolder(const QString& folder)
{
#ifdef Q_OS_WIN
    Q_UNUSED(folder);
    return false;
#else
    return QDir::cleanPath(folder).startsWith(QLatin1String("/usr/"));
#endif
}

} // namespace

QString ChooseDataFolder(const QString& programFolder, bool programFolderWritable, const QString& configFolder)
{
    if (programFolderWritable && !isSystemFolder(programFolder))
        return withSeparator(programFolder);
    return withSeparator(configFolder);
}

QString DataFolderFor(const QString& programFolder)
{
    const QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    const QString chosen = ChooseDataFolder(programFolder, QFileInfo(programFolder).isWritable(), config);
    if (chosen != withSeparator(programFolder))
        QDir().mkpath(chosen);
    return chosen;
}
