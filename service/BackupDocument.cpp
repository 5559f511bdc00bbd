#include "service/BackupDocument.h"

#include <QCoreApplication>

// Placeholder until the reader is written: refuses every document.
std::optional<BackupDocument> BackupDocument::parse(QByteArrayView, QString* error)
{
    if (error)
        *error = QCoreApplication::translate("BackupDocument", "This program cannot read backups yet.");
    return std::nullopt;
}
TBackupSummary BackupDocument::summary() const
{
    return {};
}
QList<TBackupPoll> BackupDocument::polls() const
{
    return {};
}
QList<QByteArray> BackupDocument::chunks(qint64) const
{
    return {};
}
QByteArray BackupDocument::subset(const QStringList&) const
{
    return {};
}
