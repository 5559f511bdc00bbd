// The backup reader and the trash replies. Any bytes read without fault; a document that is read
// always gives a sentence-free result whose chunks are documents again, holding its polls once each
// in order, and its summary counts what polls() lists. A refused document always says why.
#include "FuzzSupport.h"
#include "service/BackupDocument.h"
#include "service/PollTrash.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider in(data, size);
    if (in.ConsumeIntegralInRange(0, 7) == 0) {
        const QString reply = Fuzz::wireText(in.ConsumeRemainingBytesAsString());
        TTrashList trash;
        if (PollTrash::ParseTrashList(reply, trash))
            FUZZ_CHECK(trash.days >= 1 && trash.days <= 3650);
        TIdMap polls;
        TIdMap themes;
        if (PollTrash::ParseIdMap(reply, polls, &themes)) {
            for (const auto& [from, to] : polls)
                FUZZ_CHECK(!from.isEmpty() && !to.isEmpty());
        }
        return 0;
    }
    const qint64 maxBytes = in.ConsumeIntegralInRange<qint64>(1, 4096);
    const QByteArray json = Fuzz::bytes(in.ConsumeRemainingBytesAsString());
    QString error;
    const auto backup = BackupDocument::parse(json, &error);
    if (!backup) {
        FUZZ_CHECK(!error.isEmpty());
        return 0;
    }
    const QList<TBackupPoll> polls = backup->polls();
    FUZZ_CHECK(backup->summary().polls == polls.size());
    QStringList ids;
    for (const TBackupPoll& p : polls)
        ids.append(p.id);
    QStringList chunked;
    for (const QByteArray& chunk : backup->chunks(maxBytes)) {
        const auto part = BackupDocument::parse(chunk, &error);
        FUZZ_CHECK(part.has_value());
        for (const TBackupPoll& p : part->polls())
            chunked.append(p.id);
    }
    FUZZ_CHECK(chunked == ids);
    const auto all = BackupDocument::parse(backup->subset(ids), nullptr);
    FUZZ_CHECK(all.has_value() && all->polls().size() == polls.size());
    return 0;
}
