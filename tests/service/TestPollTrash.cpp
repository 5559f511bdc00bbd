// The trash and backups in the client: the replies on tables of cases, each action's fields and
// outcomes, and a restore cut into chunks, against a server whose replies the test sets byte for byte.
#include "FakeSite.h"
#include "service/HttpClient.h"
#include "service/SiteClients.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <functional>

using namespace Qt::Literals::StringLiterals;

using Call = std::function<TFeatureStatus(TSiteClients&)>;
// These three types appear as columns in the data tables, which can hold a type only once it is a
// known metatype.
Q_DECLARE_METATYPE(Call)
Q_DECLARE_METATYPE(TFeatureStatus)
Q_DECLARE_METATYPE(TFailureCause)

namespace {

// The first record of a trash list: days kept, the site's time and its time zone. Fields are
// quoted and parted by commas, a caret ends a record, and OK must close the reply; the tests add
// that themselves.
const QString kHead = u"\"trash\",\"30\",\"2026-12-15 02:00:00\",\"Europe/Berlin\"^"_s;

// Builds a valid backup with polls numbered from 1, each with one answer of answerBytes letters.
// That length sets the size of a poll, and so how many fit into one piece of a restore.
QByteArray backupOf(int polls, int answerBytes)
{
    QJsonArray list;
    for (int i = 1; i <= polls; ++i) {
        list.append(QJsonObject{
            {u"id"_s, QString::number(i)},
            {u"title"_s, u"Poll %1"_s.arg(i)},
            {u"theme_id"_s, u"1"_s},
            {u"answers"_s, QJsonArray{QJsonObject{{u"text"_s, QString(answerBytes, u'a')}, {u"votes"_s, 1}}}}});
    }
    const QJsonObject root{{u"format"_s, u"quorvex-backup"_s},
                           {u"version"_s, 1},
                           {u"counts"_s, true},
                           {u"themes"_s, QJsonArray{QJsonObject{{u"id"_s, u"1"_s}}}},
                           {u"polls"_s, list}};
    // Compact output adds no blanks or line breaks, so the size stays close to polls times
    // answerBytes.
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

} // namespace

class TestPollTrash : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Set on the class rather than on an object, and run before the first test, so it is in place
    // when the first FakeSite is made.
    void initTestCase()
    {
        // The fake servers answer as scripts from before UTF-8 do.
        TActionTransport::setNewSiteTextEncoding(TTextEncoding::Windows1252);
    }
    void parseTrashList()
    {
        TTrashList t;
        // Two polls with a record of an unknown kind between them. Commas and quotes inside a
        // title arrive as entities, since the plain characters would end the field.
        QVERIFY(PollTrash::ParseTrashList(
            kHead + u"\"poll\",\"12\",\"Caf\u00e9 &#44; &quot;best&quot;\",\"2026-12-14 10:00:00\","
                    u"\"2027-01-13 10:00:00\",\"4\",\"250\"^\"newer\",\"kind\"^"
                    u"\"poll\",\"3\",\"\",\"2026-12-01 09:00:00\",\"2026-12-31 09:00:00\",\"0\",\"0\"^OK"_s,
            t));
        QCOMPARE(t.days, 30);
        QCOMPARE(t.siteNow, u"2026-12-15 02:00:00"_s);
        QCOMPARE(t.timeZone, u"Europe/Berlin"_s);
        // The record "newer" is passed over without an error, so later scripts can add kinds of
        // records that this client does not know.
        QCOMPARE(t.polls.size(), 2);
        QCOMPARE(t.polls.first().title, u"Caf\u00e9 , \"best\""_s);
        QCOMPARE(t.polls.first().answers, 4);
        QCOMPARE(t.polls.first().voters, 250);
        QCOMPARE(t.polls.first().purgeAt, u"2027-01-13 10:00:00"_s);
        QCOMPARE(t.polls.last().pollId, u"3"_s);

        // Parses into the same object again: the two polls from before must be gone, not added to.
        // 3650 days is the longest period the client accepts.
        QVERIFY(PollTrash::ParseTrashList(u"\"trash\",\"3650\",\"2026-12-15 02:00:00\",\"UTC\"^OK"_s, t));
        QVERIFY(t.polls.isEmpty());
        QCOMPARE(t.days, 3650);
    }

    // Each row breaks one rule: the closing OK, a period of at least one day, the head as first
    // record, enough fields, an id, a readable time, no negative count.
    void malformedTrashList_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::newRow("empty") << QString();
        QTest::newRow("OK alone") << u"OK"_s;
        // A complete head without the closing OK, as a reply cut off in transit would look.
        QTest::newRow("no OK") << kHead;
        QTest::newRow("days 0") << u"\"trash\",\"0\",\"2026-12-15 02:00:00\",\"UTC\"^OK"_s;
        QTest::newRow("days words") << u"\"trash\",\"many\",\"2026-12-15 02:00:00\",\"UTC\"^OK"_s;
        QTest::newRow("short head") << u"\"trash\",\"30\"^OK"_s;
        // The records themselves are well formed, but the head has to come before any poll.
        QTest::newRow("poll first") << u"\"poll\",\"1\",\"t\",\"\",\"\",\"0\",\"0\"^"_s + kHead + u"OK"_s;
        QTest::newRow("short poll") << kHead + u"\"poll\",\"1\",\"t\"^OK"_s;
        QTest::newRow("poll without id") << kHead + u"\"poll\",\"\",\"t\",\"\",\"\",\"0\",\"0\"^OK"_s;
        QTest::newRow("bad time") << kHead + u"\"poll\",\"1\",\"t\",\"yesterday\",\"\",\"0\",\"0\"^OK"_s;
        QTest::newRow("negative voters") << kHead + u"\"poll\",\"1\",\"t\",\"\",\"\",\"0\",\"-1\"^OK"_s;
    }

    void malformedTrashList()
    {
        QFETCH(QString, reply);
        TTrashList t;
        // A marker that must survive: the caller's object may be changed only once the whole reply
        // has been read well.
        t.timeZone = u"kept"_s;
        QVERIFY(!PollTrash::ParseTrashList(reply, t));
        QCOMPARE(t.timeZone, u"kept"_s);
    }

    void parseIdMap()
    {
        TIdMap polls;
        TIdMap themes;
        // Theme and poll records may come mixed and are sorted into their own maps. Poll 7 kept
        // its id, poll 8 became 40.
        QVERIFY(PollTrash::ParseIdMap(u"\"theme\",\"3\",\"11\"^\"poll\",\"7\",\"7\"^\"poll\",\"8\",\"40\"^OK"_s, polls,
                                      &themes));
        QCOMPARE(polls, (TIdMap{{u"7"_s, u"7"_s}, {u"8"_s, u"40"_s}}));
        QCOMPARE(themes, (TIdMap{{u"3"_s, u"11"_s}}));
        // The themes argument may be left out. OK alone is a valid, empty map, and it clears the
        // entries of the call before.
        QVERIFY(PollTrash::ParseIdMap(u"OK"_s, polls));
        QVERIFY(polls.isEmpty());
        QVERIFY(!PollTrash::ParseIdMap(u"\"poll\",\"7\"^OK"_s, polls));
        QVERIFY(!PollTrash::ParseIdMap(u"DON'T EXIST RECORD"_s, polls));
        // The record is whole but OK is missing, so the map may be incomplete and is refused.
        QVERIFY(!PollTrash::ParseIdMap(u"\"poll\",\"7\",\"8\"^"_s, polls));
        // Another action's reply (the poll list) is no map, though a later kind of record is skipped.
        QVERIFY(!PollTrash::ParseIdMap(u"\"7\",\"Lunch\",\"Y\",\"0\"^OK"_s, polls));
        QVERIFY(PollTrash::ParseIdMap(u"\"poll\",\"7\",\"9\"^\"note\",\"x\"^OK"_s, polls));
        QCOMPARE(polls, (TIdMap{{u"7"_s, u"9"_s}}));
    }

    // A row holds the call, the server's reply, the fields the request must carry, the status, and
    // words for lastError(). An empty fields column means the client has to refuse by itself,
    // without a request.
    void actions_data()
    {
        QTest::addColumn<Call>("call");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QByteArray>("fields");
        QTest::addColumn<TFeatureStatus>("status");
        QTest::addColumn<QString>("message"); // part of lastError()

        const Call list = [](TSiteClients& s) {
            TTrashList t;
            return s.trash.list(t);
        };
        // A map of the wrong size is turned into Failed, so the single status column also checks
        // what the call handed back.
        const Call restore = [](TSiteClients& s) {
            TIdMap map;
            const TFeatureStatus st = s.trash.restore({u"7"_s, u"9"_s}, map);
            return st == TFeatureStatus::Ok && map.size() != 2 ? TFeatureStatus::Failed : st;
        };
        // Makes a call for given ids and an expected count. Both are captured by value because the
        // call runs after this data function has returned.
        const auto purge = [](const QString& which, qint64 expected) {
            return Call([which, expected](TSiteClients& s) {
                // Starts at -1, so a purge that reports success without setting the count is
                // noticed even where 0 is expected.
                qint64 n = -1;
                const TFeatureStatus st = s.trash.purge(which, n);
                return st == TFeatureStatus::Ok && n != expected ? TFeatureStatus::Failed : st;
            });
        };
        // The argument goes in as the wanted period and comes back as the one in force. 0 asks
        // without changing: period(0, 30) sends an empty days field and gets 30.
        const auto period = [](int days, int expected) {
            return Call([days, expected](TSiteClients& s) {
                int d = days;
                const TFeatureStatus st = s.trash.period(d);
                return st == TFeatureStatus::Ok && d != expected ? TFeatureStatus::Failed : st;
            });
        };
        const Call backup = [](TSiteClients& s) {
            QBuffer doc;
            doc.open(QIODevice::WriteOnly);
            TBackupSummary summary;
            return s.backups.backup({u"7"_s}, false, doc, summary);
        };

        QTest::newRow("list") << list << kHead.toLatin1() + "OK" << QByteArray("action=30&end") << TFeatureStatus::Ok
                              << QString();
        // It ends with OK but the head lacks its fields, so the status is Failed and not an empty
        // trash.
        QTest::newRow("list, garbled") << list << QByteArray("\"trash\"^OK") << QByteArray("action=30&end")
                                       << TFeatureStatus::Failed << u"could not be read"_s;
        QTest::newRow("list, denied") << list << QByteArray("DENIED") << QByteArray("action=30&end")
                                      << TFeatureStatus::Failed << u"does not match"_s;
        QTest::newRow("restore") << restore << QByteArray("\"poll\",\"7\",\"7\"^\"poll\",\"9\",\"9\"^OK")
                                 << QByteArray("action=31&poll_id=7,9&end") << TFeatureStatus::Ok << QString();
        // DON'T EXIST RECORD becomes NotFound, a status of its own, so a caller can tell polls
        // that are gone from a request that failed.
        QTest::newRow("restore, gone") << restore << QByteArray("DON'T EXIST RECORD")
                                       << QByteArray("action=31&poll_id=7,9&end") << TFeatureStatus::NotFound
                                       << u"no longer there"_s;
        QTest::newRow("restore, nothing chosen") << Call([](TSiteClients& s) {
            TIdMap map;
            return s.trash.restore({}, map);
        }) << QByteArray("OK") << QByteArray() << TFeatureStatus::Failed
                                                 << u"No poll"_s;
        QTest::newRow("purge ids") << purge(u"3,4"_s, 2) << QByteArray("\"purged\",\"2\"^OK")
                                   << QByteArray("action=32&poll_id=3,4&end") << TFeatureStatus::Ok << QString();
        QTest::newRow("purge all") << purge(u"all"_s, 0) << QByteArray("\"purged\",\"0\"^OK")
                                   << QByteArray("action=32&poll_id=all&end") << TFeatureStatus::Ok << QString();
        QTest::newRow("purge expired") << purge(u"expired"_s, 5) << QByteArray("\"purged\",\"5\"^OK")
                                       << QByteArray("action=32&poll_id=expired&end") << TFeatureStatus::Ok
                                       << QString();
        // The server would answer OK, but a word other than all or expired is stopped before
        // anything is sent.
        QTest::newRow("purge, odd words")
            << purge(u"everything"_s, 0) << QByteArray("OK") << QByteArray() << TFeatureStatus::Failed << u"No poll"_s;
        // A blank after the comma is enough to be refused; ids have to be digits and commas
        // without blanks.
        QTest::newRow("purge, ids with blanks")
            << purge(u"3, 4"_s, 0) << QByteArray("OK") << QByteArray() << TFeatureStatus::Failed << u"No poll"_s;
        QTest::newRow("period read") << period(0, 30) << QByteArray("\"days\",\"30\"^OK")
                                     << QByteArray("action=33&days=&end") << TFeatureStatus::Ok << QString();
        QTest::newRow("period set") << period(90, 90) << QByteArray("\"days\",\"90\"^OK")
                                    << QByteArray("action=33&days=90&end") << TFeatureStatus::Ok << QString();
        QTest::newRow("period refused") << period(90, 90) << QByteArray("INVALID days")
                                        << QByteArray("action=33&days=90&end") << TFeatureStatus::Failed
                                        << u"refused the period"_s;
        // One day more than the limit of 3650. The message names the range, and the server is not
        // asked.
        QTest::newRow("period out of range")
            << period(3651, 0) << QByteArray("OK") << QByteArray() << TFeatureStatus::Failed << u"1 to 3650"_s;
        // The last five bytes are cut off, so the JSON is not closed. The outcome must be Failed
        // although a whole poll may have been read before that point.
        QTest::newRow("backup, truncated")
            << backup << backupOf(2, 10).chopped(5) << QByteArray("action=34&poll_ids=7&counts=N&end")
            << TFeatureStatus::Failed << u"incomplete or damaged"_s;
        QTest::newRow("backup, gone") << backup << QByteArray("DON'T EXIST RECORD")
                                      << QByteArray("action=34&poll_ids=7&counts=N&end") << TFeatureStatus::NotFound
                                      << u"no longer there"_s;
        QTest::newRow("backup, server error")
            << backup << QByteArray("ERROR DATABASE UNREACHABLE") << QByteArray("action=34&poll_ids=7&counts=N&end")
            << TFeatureStatus::Failed << u"database"_s;
    }

    void actions()
    {
        QFETCH(Call, call);
        QFETCH(QByteArray, reply);
        QFETCH(QByteArray, fields);
        QFETCH(TFeatureStatus, status);
        QFETCH(QString, message);

        FakeSite site;
        QVERIFY(site.start());
        site.server.setDefaultReply({200, reply, {}, 0, false});
        QCOMPARE(call(*site.clients), status);
        // Checks both directions: a call refused on the client's side sends nothing, and any other
        // sends exactly one request, with no retry and no extra GET.
        QCOMPARE(site.server.requestCount(), fields.isEmpty() ? 0 : 1);
        if (!fields.isEmpty())
            QCOMPARE(FieldsOf(site.server.requests().first()), fields);
        // Trash and backup errors are read from the polls client, which holds the last error for
        // all of them. Rows with status Ok name no words, so this check says nothing about them.
        QVERIFY2(site.clients->polls.lastError().contains(message), qPrintable(site.clients->polls.lastError()));
    }

    void backupKeepsTheBytes()
    {
        FakeSite site;
        QVERIFY(site.start());
        // As the scripts write it: slashes and non-ASCII unescaped, which a re-encoding could change.
        const QByteArray doc = "{\"format\":\"quorvex-backup\",\"version\":1,\"counts\":false,\"site\":"
                               "\"https://example.org/p/\",\"themes\":[],\"polls\":[{\"id\":\"7\",\"title\":"
                               "\"Caf\xc3\xa9 \\u00e9\",\"answers\":[]}]}";
        site.server.setDefaultReply({200, doc, {"Content-Type: application/json; charset=utf-8"}, 0, false});
        QBuffer got;
        got.open(QIODevice::WriteOnly);
        TBackupSummary summary;
        // No ids means all polls and sends poll_ids empty; true for the counts becomes Y.
        QCOMPARE(site.clients->backups.backup({}, true, got, summary), TFeatureStatus::Ok);
        // The title holds é once as raw UTF-8 and once as an escape. Parsing and writing the
        // document again would make the two alike, so equal bytes mean that it was passed through.
        QCOMPARE(got.data(), doc);
        QCOMPARE(summary.polls, 1);
        QCOMPARE(summary.site, u"https://example.org/p/"_s);
        QCOMPARE(FieldsOf(site.server.requests().first()), QByteArray("action=34&poll_ids=&counts=Y&end"));

        // Polls named in any order are asked for in ascending id, the order the reply is read in.
        site.server.setDefaultReply({200, backupOf(3, 10), {}, 0, false});
        QBuffer some;
        some.open(QIODevice::WriteOnly);
        // Out of order and with 3 given twice. The ids are sorted as numbers, since as text 10
        // would come before 3, and the repeat is dropped.
        QCOMPARE(site.clients->backups.backup({u"3"_s, u"10"_s, u"1"_s, u"3"_s}, false, some, summary),
                 TFeatureStatus::Ok);
        QCOMPARE(FieldOf(site.server.requests().last(), "poll_ids"), QByteArray("1,3,10"));
        // The summary object is used a second time and has to hold the count of this document, not
        // 1 + 3.
        QCOMPARE(summary.polls, 3);
    }

    // A reply that is no backup, never ends, or drips is given up soon, naming the cause, in the memory of one
    // poll (before: it was kept whole, up to 2 GB, for up to 30 minutes).
    void hostileBackupRepliesEnd_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("endless");
        QTest::addColumn<int>("dripMs");
        QTest::addColumn<qint64>("maxBytes");
        QTest::addColumn<TFailureCause>("cause");
        QTest::addColumn<QString>("words");
        const qint64 usual = TBackupClient::kBackupMaxBytes;
        // Not JSON at all, and without an end. It has to be recognised by how it starts, not by
        // reaching the size limit.
        QTest::newRow("endless poll list") << QByteArray("\"1\",\"Title\",\"Text\",\"Y\"^").repeated(2000) << true << 0
                                           << usual << TFailureCause::BadReply << u"not a backup"_s;
        // A complete backup with more behind it: reading must stop after the first document
        // instead of taking what follows as part of it.
        QTest::newRow("endless documents")
            << backupOf(2, 1000) << true << 0 << usual << TFailureCause::BadReply << u"more after the end"_s;
        // The title's string is left open, so this poll never becomes complete. The limit of 4 MB
        // for a single poll ends it, long before one for the whole backup would matter.
        QTest::newRow("endless answer") << QByteArray("{\"polls\":[{\"id\":\"1\",\"title\":\"") +
                                               QByteArray(1 << 16, 'a')
                                        << true << 0 << usual << TFailureCause::BadReply << u"larger than 4 MB"_s;
        // 40 polls of 64 KB are about 2.5 MB against a cap of 1 MB. Each poll is small enough, so
        // only the cap on the total can stop it.
        QTest::newRow("past the cap") << backupOf(40, 64 * 1024) << false << 0 << (qint64(1) << 20)
                                      << TFailureCause::BadReply << u"larger than 1 MB and was stopped"_s;
        // Bytes keep arriving, so a limit on silence alone might not end this. The time-out has to
        // weigh how much came in, as the 16 KB in the message shows.
        QTest::newRow("dripping") << backupOf(2, 1000) << false << 20 << usual << TFailureCause::TimedOut
                                  << u"less than 16 KB of it came in"_s;
    }
    void hostileBackupRepliesEnd()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, endless);
        QFETCH(int, dripMs);
        QFETCH(qint64, maxBytes);
        QFETCH(TFailureCause, cause);
        QFETCH(QString, words);
        FakeSite site;
        QVERIFY(site.start());
        FakeHttpServer::Reply reply{200, body, {}, 0, false};
        reply.endless = endless;
        reply.dripMs = dripMs;
        site.server.setDefaultReply(reply);
        // One second in place of the normal wait, so the dripping row ends quickly.
        site.clients->polls.setReadTimeoutMs(1000);
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        TBackupSummary summary;
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(site.clients->backups.backup({}, true, out, summary, maxBytes), TFeatureStatus::Failed);
        QVERIFY2(site.clients->polls.lastError().contains(words), qPrintable(site.clients->polls.lastError()));
        QCOMPARE(site.clients->polls.lastCause(), cause);
        // Ten seconds is far more than the read time-out of one. Reaching it means that no limit
        // took effect.
        QVERIFY2(clock.elapsed() < 10000, "a limit did not end the request");
        // What was read before the stop may already be written out, so the size need not be 0. The
        // bound is the cap or 8 MB, whichever is larger; with the cap of 1 MB that leaves 8 MB.
        QVERIFY2(out.size() <= qMax(maxBytes, qint64(8) << 20), qPrintable(QString::number(out.size())));
    }

    // Older scripts: one sentence about what newer ones add, and the site is not asked again this run.
    void olderScriptsAreAskedOnce()
    {
        FakeSite site;
        QVERIFY(site.start());
        site.server.setDefaultReply({200, "INVALID action", {}, 0, false});
        TTrashList t;
        // This one request finds out that the scripts are too old, and the answer is remembered
        // for the trash and the backups alike.
        QCOMPARE(site.clients->trash.list(t), TFeatureStatus::NotSupported);
        QVERIFY(site.clients->polls.lastError().startsWith(u"Newer poll scripts add a trash"_s));
        QVERIFY(site.clients->trash.knownMissing());
        QBuffer doc;
        doc.open(QIODevice::WriteOnly);
        TBackupSummary summary;
        QCOMPARE(site.clients->backups.backup({}, true, doc, summary), TFeatureStatus::NotSupported);
        int days = 0;
        QCOMPARE(site.clients->trash.period(days), TFeatureStatus::NotSupported);
        // The backup and the period after the list were answered from memory, so the count stays
        // at 1.
        QCOMPARE(site.server.requestCount(), 1);
    }

    // Chunks of at most 2 MB; only the first replaces; the id maps of all chunks come back merged.
    void restoreInChunks()
    {
        FakeSite site;
        QVERIFY(site.start());
        // Five polls of 921600 bytes: two fit into 2 MB (2097152) and a third does not, so at
        // least three pieces are needed.
        const auto backup = BackupDocument::parse(backupOf(5, 900 * 1024), nullptr);
        QVERIFY(backup);
        for (int i = 1; i <= 5; ++i) {
            const QByteArray id = QByteArray::number(i);
            // Five replies are queued, enough even for one poll per piece. Each maps theme 1 to 4
            // and one poll to its id plus 10.
            site.server.enqueue(200, "\"theme\",\"1\",\"4\"^\"poll\",\"" + id + "\",\"" + QByteArray::number(i + 10) +
                                         "\"^OK");
        }
        TIdMap polls;
        TIdMap themes;
        QList<int> seen;
        QCOMPARE(site.clients->backups.restore(*backup, TBackupClient::RestoreMode::Replace, true, polls, themes,
                                               [&seen](int done, int total) {
                                                   // Packs both numbers into one: three pieces give 13,
                                                   // 23 and 33. The last has done equal to total, which
                                                   // is total times 11, and that is what the check
                                                   // below computes.
                                                   seen.append(done * 10 + total);
                                                   return true;
                                               }),
                 TFeatureStatus::Ok);
        const QList<FakeHttpServer::Request> sent = site.server.requests();
        QVERIFY(sent.size() >= 3);
        for (qsizetype i = 0; i < sent.size(); ++i) {
            QVERIFY(FieldOf(sent.at(i), "backup").size() <= 2 * 1024 * 1024);
            QCOMPARE(FieldOf(sent.at(i), "mode"), i == 0 ? QByteArray("replace") : QByteArray("add"));
            QCOMPARE(FieldOf(sent.at(i), "counts"), QByteArray("Y"));
            // The action has to be the first field; "action=35&" is ten characters long.
            QCOMPARE(FieldsOf(sent.at(i)).left(10), QByteArray("action=35&"));
        }
        // Progress is reported once per piece.
        QCOMPARE(seen.size(), sent.size());
        QCOMPARE(seen.last(), int(sent.size() * 11));
        // Every reply names the theme again, yet the merged map holds it once.
        QCOMPARE(themes, (TIdMap{{u"1"_s, u"4"_s}}));
        QCOMPARE(polls.size(), sent.size()); // one poll per reply in this play
        QCOMPARE(polls.first(), (QPair<QString, QString>(u"1"_s, u"11"_s)));
    }

    // A piece of many polls answers with a map longer than any short reply.
    void restoreReadsLongMaps()
    {
        FakeSite site;
        QVERIFY(site.start());
        const auto backup = BackupDocument::parse(backupOf(1, 10), nullptr);
        QVERIFY(backup);
        QByteArray reply;
        // 500 records come to 9892 bytes. The backup sent holds a single poll, so this also shows
        // that the map is taken as the server gives it.
        for (int i = 1; i <= 500; ++i)
            reply += "\"poll\",\"" + QByteArray::number(i) + "\",\"" + QByteArray::number(i + 1000) + "\"^";
        site.server.enqueue(200, reply + "OK");
        TIdMap polls;
        TIdMap themes;
        QCOMPARE(site.clients->backups.restore(*backup, TBackupClient::RestoreMode::Add, true, polls, themes),
                 TFeatureStatus::Ok);
        QCOMPARE(polls.size(), 500);
        // The last record is 500 to 1500, so the reply was read to its end and the order kept.
        QCOMPARE(polls.last().second, u"1500"_s);
    }

    void restoreStopsAtTheFirstFailure_data()
    {
        QTest::addColumn<QByteArray>("failure");
        QTest::addColumn<QString>("message");
        // The message points to post_max_size, the PHP setting that limits the size of a POST,
        // since that is what the site's owner can raise.
        QTest::newRow("too large") << QByteArray("TOO LARGE") << u"post_max_size"_s;
        QTest::newRow("invalid backup") << QByteArray("INVALID backup") << u"could not read the backup"_s;
        QTest::newRow("denied") << QByteArray("DENIED") << u"does not match"_s;
        QTest::newRow("no reply") << QByteArray() << u"empty reply"_s;
    }

    void restoreStopsAtTheFirstFailure()
    {
        QFETCH(QByteArray, failure);
        QFETCH(QString, message);
        FakeSite site;
        QVERIFY(site.start());
        // Each poll is 1536000 bytes, and two together exceed 2 MB, so three polls make three
        // pieces.
        const auto backup = BackupDocument::parse(backupOf(3, 1500 * 1024), nullptr);
        QVERIFY(backup);
        site.server.enqueue(200, "\"poll\",\"1\",\"1\"^OK");
        site.server.enqueue(200, failure);
        // This would answer a third piece. If one were sent, poll 3 would appear in the map and
        // the count would be 3.
        site.server.setDefaultReply({200, "\"poll\",\"3\",\"3\"^OK", {}, 0, false});
        TIdMap polls;
        TIdMap themes;
        QCOMPARE(site.clients->backups.restore(*backup, TBackupClient::RestoreMode::Add, false, polls, themes),
                 TFeatureStatus::Failed);
        QCOMPARE(site.server.requestCount(), 2);
        QCOMPARE(polls, (TIdMap{{u"1"_s, u"1"_s}})); // what did come back is still told
        const QString error = site.clients->polls.lastError();
        // The text has to say which piece failed, which poll was in it, that earlier pieces are
        // already on the site, and the cause from the row. Without this a user could not tell what
        // a second try would duplicate.
        QVERIFY2(error.contains(u"Piece 2 of 3"_s) && error.contains(u"2 \"Poll 2\""_s) &&
                     error.contains(u"pieces before it were restored"_s) && error.contains(message),
                 qPrintable(error));
    }

    void restoreCanBeStopped()
    {
        FakeSite site;
        QVERIFY(site.start());
        const auto backup = BackupDocument::parse(backupOf(3, 1500 * 1024), nullptr);
        QVERIFY(backup);
        // A plain OK is a valid empty map, so the pieces themselves succeed and Failed can only
        // come from the stop.
        site.server.setDefaultReply({200, "OK", {}, 0, false});
        TIdMap polls;
        TIdMap themes;
        // Returning false asks for a stop. The callback runs after a piece has been answered, so
        // one request has gone out by then and the other two have not.
        QCOMPARE(site.clients->backups.restore(*backup, TBackupClient::RestoreMode::Add, true, polls, themes,
                                               [](int, int) { return false; }),
                 TFeatureStatus::Failed);
        QCOMPARE(site.server.requestCount(), 1);
        // A cause of its own lets the caller tell a stop the user asked for from a real failure,
        // although both return Failed.
        QCOMPARE(site.clients->polls.lastCause(), TFailureCause::Cancelled);
    }
};

// No window system is needed, but the event loop of QCoreApplication is, for the client and the
// fake server in the same process.
QTEST_GUILESS_MAIN(TestPollTrash)
#include "TestPollTrash.moc"
