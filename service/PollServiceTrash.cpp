// The trash and backup actions of TPollService (30 to 35).
#include "service/PollService.h"

// Placeholder bodies until the actions are written: each says the site lacks them.
TInsightStatus TPollService::ListTrash(TTrashList&)
{
    return TInsightStatus::NotSupported;
}
TInsightStatus TPollService::RestoreFromTrash(const QStringList&, TIdMap&)
{
    return TInsightStatus::NotSupported;
}
TInsightStatus TPollService::PurgeTrash(const QString&, qint64&)
{
    return TInsightStatus::NotSupported;
}
TInsightStatus TPollService::TrashPeriod(int&)
{
    return TInsightStatus::NotSupported;
}
TInsightStatus TPollService::BackupSite(const QStringList&, bool, QByteArray&)
{
    return TInsightStatus::NotSupported;
}
TInsightStatus TPollService::RestoreBackup(const BackupDocument&, RestoreMode, bool, TIdMap&, TIdMap&,
                                           const std::function<bool(int, int)>&)
{
    return TInsightStatus::NotSupported;
}
bool TPollService::trashKnownMissing() const
{
    return true;
}

namespace PollTrash {
bool ParseTrashList(const QString&, TTrashList&)
{
    return false;
}
bool ParseIdMap(const QString&, TIdMap&, TIdMap*)
{
    return false;
}
} // namespace PollTrash
