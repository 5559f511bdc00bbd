/*
 * Decides where the program writes its data and what kind of copy it is. DataFolderFor and
 * ProgramFolderKindFor ask FolderWritable and pass the answer to ChooseDataFolder and
 * ClassifyProgramFolder, which apply the rules without touching the disk. Both rules consult
 * isSystemFolder first or alongside, so a writable folder below /usr is still not portable.
 */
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
    // cleanPath resolves "..", so "/usr/../opt/x" is judged as "/opt/x"; symbolic links are not
    // followed.
    return QDir::cleanPath(folder).startsWith(QLatin1String("/usr/"));
#endif
}

// A local static exists from the first call on, whatever the order of static initialisation.
std::function<bool(const QString&)>& writableCheck()
{
    static std::function<bool(const QString&)> check;
    return check;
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
    const QString chosen = ChooseDataFolder(programFolder, FolderWritable(programFolder), config);
    // The separator is added for the comparison because chosen always ends with one.
    if (chosen != withSeparator(programFolder))
        QDir().mkpath(chosen);
    return chosen;
}

ProgramFolderKind ClassifyProgramFolder(const QString& programFolder, bool programFolderWritable)
{
    // /usr/local belongs to whoever built and installed there, not to the package manager.
    if (isSystemFolder(programFolder))
        return QDir::cleanPath(programFolder).startsWith(QLatin1String("/usr/local/")) ? ProgramFolderKind::ReadOnly
                                                                                       : ProgramFolderKind::Packaged;
    return programFolderWritable ? ProgramFolderKind::Portable : ProgramFolderKind::ReadOnly;
}

ProgramFolderKind ProgramFolderKindFor(const QString& programFolder)
{
    return ClassifyProgramFolder(programFolder, FolderWritable(programFolder));
}

bool FolderWritable(const QString& folder)
{
    if (const auto& check = writableCheck())
        return check(folder);
    return QFileInfo(folder).isWritable();
}

void SetFolderWritableCheck(std::function<bool(const QString&)> check)
{
    writableCheck() = std::move(check);
}
