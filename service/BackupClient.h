#pragma once

#include "service/BackupDocument.h"
#include "service/TrashClient.h"

#include <QIODevice>
#include <QStringList>

#include <functional>

// Backups (34, 35) of the site's polls, in UTF-8. NotSupported once the site answered "INVALID action" to
// them or to the trash.
class TBackupClient : public TTrashFeatureClient
{
public:
    using TTrashFeatureClient::TTrashFeatureClient;

    // An empty pollIds means every poll. The document goes to out as it arrives, checked on the way, so
    // that memory stays small however long it is; one that cannot be a backup, passes maxBytes, or crawls
    // (less than 16 KB in a read time-out) is given up with the cause. On any failure out holds a part:
    // the caller discards it.
    static constexpr qint64 kBackupMaxBytes = qint64(1) << 30;
    [[nodiscard]] TFeatureStatus backup(const QStringList& pollIds, bool counts, QIODevice& out,
                                        TBackupSummary& summary, qint64 maxBytes = kBackupMaxBytes);
    // Sends the document in chunks of at most a few MB; replace moves the site's polls to the trash
    // first. progress(done, total) after each chunk; returning false stops before the next one.
    enum class RestoreMode { Add, Replace };
    [[nodiscard]] TFeatureStatus restore(const BackupDocument& backup, RestoreMode mode, bool counts, TIdMap& polls,
                                         TIdMap& themes, const std::function<bool(int, int)>& progress = {});

private:
    // One piece of a restore, its maps read from the reply.
    [[nodiscard]] TFeatureStatus restorePiece(const QByteArray& piece, bool replace, bool counts, TIdMap& polls,
                                              TIdMap& themes);
};
