// Vote integrity in the client: the integrity and discard replies on tables of cases, and the four
// actions' fields and outcomes against a server whose replies the test sets byte for byte.
#include "FakeHttpServer.h"
#include "FakeSite.h"
#include "service/HttpClient.h"
#include "service/SiteClients.h"

#include <QTest>

#include <functional>

using namespace Qt::Literals::StringLiterals;

using Call = std::function<TFeatureStatus(TSiteClients&)>;
// Checks how the client reads vote integrity replies and sends the matching actions. The parser
// tests hand reply strings straight to PollInsight and compare the filled structs, while the
// malformed tables demand a refusal. The action tests keep one lambda per row, run it on new
// clients against a fake server, then compare status, request count, sent fields and error text.
// The last two tests keep the same clients across several calls, because what those remember about
// unsupported actions is the point. Both types are registered as metatypes here so that they can
// be columns of QTest tables.
Q_DECLARE_METATYPE(Call)
Q_DECLARE_METATYPE(TFeatureStatus)

namespace {

// The head record ends with ^ but carries no OK, so tests append further records and the final OK
// themselves. The malformed table replaces exact pieces of this text; if a value changes here, its
// replace finds nothing and the reply stays valid, which fails that row.
const QString kHead = u"\"integrity\",\"7\",\"adaptive\",\"1250\",\"212\",\"0\",\"3400\",\"file\",\"90\","
                      u"\"2026-12-14 19:20:00\",\"Europe/Berlin\"^"_s;

} // namespace

class TestPollIntegrity : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest runs this once before the other slots. The setting is static, so it holds for the
    // clients of all the tests below.
    void initTestCase()
    {
        // The fake servers answer as scripts from before UTF-8 do.
        TActionTransport::setNewSiteTextEncoding(TTextEncoding::Windows1252);
    }
    // Parses two replies into the same struct, so the second half also shows that nothing of the
    // first report survives.
    void parseIntegrity()
    {
        // The hours come newest first so that the sorting shows. The last record has a kind the
        // client does not know; it must be skipped, or newer scripts would make the whole report
        // unreadable.
        const QString reply = kHead + u"\"hour\",\"2026-12-14 19:00:00\",\"1210\",\"212\",\"3400\"^"
                                      u"\"hour\",\"2026-12-14 18:00:00\",\"40\",\"0\",\"0\"^"
                                      u"\"network\",\"3f9a01c2\",\"230\",\"212\"^\"network\",\"0b77e410\",\"3\",\"0\"^"
                                      u"\"discard\",\"4\",\"2026-12-14 19:05:00\",\"57\",\"undone\"^"
                                      u"\"discard\",\"5\",\"2026-12-14 19:10:00\",\"60\",\"active\"^"
                                      u"\"keyless\",\"web2:/var/www/polls\",\"2026-12-14 19:12:00\"^"
                                      u"\"newer\",\"kind\"^OK"_s;
        TPollIntegrity r;
        QVERIFY(PollInsight::ParseIntegrity(reply, r));
        QCOMPARE(r.pollId, u"7"_s);
        QCOMPARE(r.mode, u"adaptive"_s);
        QCOMPARE(r.ballots, 1250);
        QCOMPARE(r.suspicious, 212);
        QCOMPARE(r.refused, 3400);
        QCOMPARE(r.voterKey, u"file"_s);
        QCOMPARE(r.retentionDays, 90);
        QCOMPARE(r.timeZone, u"Europe/Berlin"_s);
        QCOMPARE(r.hours.size(), 2);
        QCOMPARE(r.hours.first().hour, u"2026-12-14 18:00:00"_s); // sorted
        QCOMPARE(r.hours.last().refused, 3400);
        QCOMPARE(r.networks.size(), 2);
        QCOMPARE(r.networks.first().label, u"3f9a01c2"_s);
        // 230 of 1250 ballots are 18.4 percent. Index 5 lies past the two networks and gives 0
        // instead of reading out of range.
        QCOMPARE(r.networkShare(0), 18.4);
        QCOMPARE(r.networkShare(5), 0.0);
        QCOMPARE(r.discards.size(), 2);
        // Discard 4 is "undone" in the reply and so not active; discard 5 is.
        QVERIFY(!r.discards.first().active);
        QVERIFY(r.discards.last().active);
        QCOMPARE(r.discards.last().votes, 60);
        QCOMPARE(r.keyless.size(), 1);
        QCOMPARE(r.keyless.first().frontEnd, u"web2:/var/www/polls"_s);
        QCOMPARE(r.keyless.first().lastSeen, u"2026-12-14 19:12:00"_s);

        // The bare head: a poll nobody voted on, escaped values turned back.
        QVERIFY(PollInsight::ParseIntegrity(
            u"\"integrity\",\"8\",\"off\",\"0\",\"0\",\"0\",\"0\",\"database\",\"30\",\"\",\"America/Port&#44;x\"^OK"_s,
            r));
        // The clock field of this head is empty and still accepted, whereas a word such as "now"
        // is refused in the malformed table.
        QCOMPARE(r.mode, u"off"_s);
        // A comma inside a value arrives as &#44; and is turned back only after the fields are
        // split.
        QCOMPARE(r.timeZone, u"America/Port,x"_s);
        // No ballots and no networks: the share is 0, with no division by zero.
        QCOMPARE(r.networkShare(0), 0.0);
    }

    // A discard from newer scripts carries what it was limited to and whether it can still be undone.
    void discardLimitsRead()
    {
        // The discard record has six more fields here than in parseIntegrity(); both lengths must
        // be readable.
        TPollIntegrity r;
        QVERIFY(PollInsight::ParseIntegrity(kHead + u"\"discard\",\"6\",\"2026-12-14 19:12:00\",\"5\",\"active\","
                                                    u"\"surge\",\"w1234567,0b77e410\",\"31\",\"2026-12-14 18:00:00\","
                                                    u"\"2026-12-14 19:00:00\",\"N\"^OK"_s,
                                            r));
        // This refers into r, so all checks on it come before r is handed to the next parse.
        const TDiscard& d = r.discards.first();
        // The networks arrive as one quoted field with a plain comma inside and are split into two
        // entries. The reasons and answers are lists as well, here with one entry each.
        QCOMPARE(d.filters, (TDiscardFilters{{u"surge"_s},
                                             {u"w1234567"_s, u"0b77e410"_s},
                                             {u"31"_s},
                                             u"2026-12-14 18:00:00"_s,
                                             u"2026-12-14 19:00:00"_s}));
        // The closing "N" means that the discard can no longer be undone, although its state is
        // still "active".
        QVERIFY(!d.undoable);
        // The limits of a discard get the same label check as the network records: one dotted
        // address among them refuses the reply, even with the other limits empty.
        QVERIFY(!PollInsight::ParseIntegrity(kHead + u"\"discard\",\"6\",\"2026-12-14 19:12:00\",\"5\",\"active\","
                                                     u"\"surge\",\"10.0.0.1\",\"\",\"\",\"\",\"Y\"^OK"_s,
                                             r));
    }

    // Covers the head's totals and each of the four record kinds of a preview, plus one unknown
    // kind that has to be skipped.
    void parsePreview()
    {
        // The head says 4 blocks and 2 wide networks, but only two "block" records and one "wide"
        // record follow.
        const QString reply = u"\"preview\",\"7\",\"10\",\"2026-12-14 17:00:00\",\"2026-12-14 19:00:00\",\"4\",\"2\",\"901\"^"
                              u"\"reason\",\"noform\",\"3\"^\"reason\",\"burst\",\"7\"^"
                              u"\"block\",\"0000aa03\",\"w000bb02\",\"4\"^\"block\",\"0000aa01\",\"\",\"3\"^"
                              u"\"wide\",\"w000bb02\",\"5\"^\"answer\",\"31\",\"Red&#44; dark\",\"7\"^"
                              u"\"answer\",\"32\",\"Blue\",\"0\"^\"newer\"^OK"_s;
        TDiscardPreview p;
        QVERIFY(PollInsight::ParseDiscardPreview(reply, p));
        QCOMPARE(p.votes, 10);
        QCOMPARE(p.firstHour, u"2026-12-14 17:00:00"_s);
        // Both counts must come from the head. Counting the listed records would give 2 and 1,
        // because the lists may be shorter than the totals.
        QCOMPARE(p.blockCount, 4);
        QCOMPARE(p.wideCount, 2);
        QCOMPARE(p.lastId, u"901"_s);
        QCOMPARE(p.reasons.size(), 2);
        QCOMPARE(p.reasons.last().votes, 7);
        QCOMPARE(p.blocks.first().wide, u"w000bb02"_s);
        // A block without a wide network has an empty field. An empty and a null QString compare
        // equal, so either one passes.
        QCOMPARE(p.blocks.last().wide, QString());
        QCOMPARE(p.wide.first().key, u"w000bb02"_s);
        QCOMPARE(p.answers.first().text, u"Red, dark"_s);
        // An answer that would lose no votes stays in the list with 0 and is not dropped.
        QCOMPARE(p.answers.last().votes, 0);
    }

    // Reads the head, the wide networks, the answers and the hours per answer of a spread reply.
    void parseSpread()
    {
        // The hours are again newest first. Each names its answer by id, 31 or 32, and the two
        // "answer" records give the texts for these ids.
        const QString reply = u"\"spread\",\"7\",\"1000\",\"3\",\"12\"^\"wide\",\"w000cc01\",\"900\",\"0\",\"4\"^"
                              u"\"answer\",\"31\",\"Red\"^\"answer\",\"32\",\"Blue\"^"
                              u"\"hour\",\"2026-12-14 19:00:00\",\"31\",\"800\",\"12\"^"
                              u"\"hour\",\"2026-12-14 18:00:00\",\"32\",\"9\",\"0\"^OK"_s;
        TPollSpread s;
        QVERIFY(PollInsight::ParseSpread(reply, s));
        // 1000 is taken from the head; the reply lists no blocks.
        QCOMPARE(s.blockCount, 1000);
        QCOMPARE(s.surge, 12);
        QCOMPARE(s.wide.first().refused, 4);
        QCOMPARE(s.answers.size(), 2);
        QCOMPARE(s.hours.first().hour, u"2026-12-14 18:00:00"_s); // sorted
        // The 19:00 record came first and is last after sorting. Its surge of 12 has to move along
        // with its hour.
        QCOMPARE(s.hours.last().surge, 12);
    }

    // A label that is not the scripts' keyed hash could be an address: the whole reply is refused.
    void malformedViews_data()
    {
        // One table feeds both parsers; this column says which of them gets the reply.
        QTest::addColumn<bool>("spread");
        QTest::addColumn<QString>("reply");
        // The head stops before the last id and leaves both hours empty. The "preview" row of
        // actions_data() shows that such a head is accepted, so the rows built on it fail because
        // of the record they append.
        const QString preview = u"\"preview\",\"7\",\"1\",\"\",\"\",\"1\",\"1\"^"_s;
        const QString spread = u"\"spread\",\"7\",\"1\",\"1\",\"0\"^"_s;
        QTest::newRow("preview: no head") << false << u"\"reason\",\"fast\",\"1\"^OK"_s;
        QTest::newRow("preview: short head") << false << u"\"preview\",\"7\",\"1\"^OK"_s;
        // An unknown reason refuses the reply, while an unknown record kind is skipped. Only whole
        // records may be new.
        QTest::newRow("preview: unknown reason") << false << preview + u"\"reason\",\"bot\",\"1\"^OK"_s;
        QTest::newRow("preview: address as block") << false << preview + u"\"block\",\"10.0.0.1\",\"\",\"1\"^OK"_s;
        // A wide label starts with w, as in w000bb02, and a block label does not, so neither can
        // stand in for the other.
        QTest::newRow("preview: block as wide") << false << preview + u"\"wide\",\"0000aa01\",\"1\"^OK"_s;
        QTest::newRow("preview: bad wide of a block")
            << false << preview + u"\"block\",\"0000aa01\",\"W000BB01\",\"1\"^OK"_s;
        QTest::newRow("preview: hour not a time") << false << u"\"preview\",\"7\",\"1\",\"soon\",\"\",\"1\",\"1\"^OK"_s;
        // The last id goes back to the server as the upto field of a limited discard, so it must
        // be a plain number.
        QTest::newRow("preview: last id not a number")
            << false << u"\"preview\",\"7\",\"1\",\"\",\"\",\"1\",\"1\",\"9 OR 1\"^OK"_s;
        QTest::newRow("preview: negative votes") << false << preview + u"\"answer\",\"31\",\"Red\",\"-1\"^OK"_s;
        // Without the closing OK the reply may have been cut off, so even a complete head is not
        // enough.
        QTest::newRow("spread: no OK") << true << spread;
        QTest::newRow("spread: address as wide") << true << spread + u"\"wide\",\"192.0.2.0\",\"1\",\"0\",\"0\"^OK"_s;
        // Hours are the steps of a series, so a time such as 18:30 has no place in it.
        QTest::newRow("spread: hour off the hour")
            << true << spread + u"\"hour\",\"2026-12-14 18:30:00\",\"31\",\"1\",\"0\"^OK"_s;
        QTest::newRow("spread: short hour") << true << spread + u"\"hour\",\"2026-12-14 18:00:00\",\"31\"^OK"_s;
    }

    void malformedViews()
    {
        QFETCH(bool, spread);
        QFETCH(QString, reply);
        TDiscardPreview p;
        TPollSpread s;
        QVERIFY(spread ? !PollInsight::ParseSpread(reply, s) : !PollInsight::ParseDiscardPreview(reply, p));
    }

    // Checks that the recorded hours become a series without gaps, in which hours without votes
    // appear with zeros.
    void hourlySeries()
    {
        TPollIntegrity r;
        QVERIFY(r.hourlySeries().isEmpty());
        // From 23:00 to 03:00 the series holds 23, 0, 1, 2 and 3 o'clock, which makes 5 entries.
        // Only the first and the last are recorded. Steps in a local time zone could lose an hour
        // in this night.
        r.hours = {{u"2026-03-28 23:00:00"_s, 5, 1, 0}, {u"2026-03-29 03:00:00"_s, 2, 0, 9}};
        const QList<TIntegrityHour> series = r.hourlySeries();
        QCOMPARE(series.size(), 5); // across midnight, and across a night when many zones skip an hour
        QCOMPARE(series.at(1).hour, u"2026-03-29 00:00:00"_s);
        // Midnight was not recorded, so it is filled in with 0 ballots.
        QCOMPARE(series.at(1).ballots, 0);
        QCOMPARE(series.last().refused, 9);
        // A poll that ran for years: the last 93 days.
        r.hours.prepend({u"2020-01-01 00:00:00"_s, 1, 0, 0});
        // From 2020 on, the gaps alone would make more than 54,000 entries. The cap leaves 93 * 24
        // = 2232, counted back from the newest hour, so the hour from 2020 drops out and 03:00
        // with its 2 ballots stays last.
        QCOMPARE(r.hourlySeries().size(), 93 * 24);
        QCOMPARE(r.hourlySeries().last().ballots, 2);
    }

    // Each row breaks one rule of the reply. A single broken record is enough to refuse the whole
    // report.
    void malformedIntegrity_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::newRow("empty") << QString();
        // A bare OK is success for setMode() and undoDiscard(), but a report needs its head.
        QTest::newRow("OK alone") << u"OK"_s;
        QTest::newRow("BAD") << u"BAD"_s;
        QTest::newRow("no OK") << kHead;
        // Both records are well formed; only their order is wrong.
        QTest::newRow("head not first") << u"\"hour\",\"2026-12-14 18:00:00\",\"1\",\"0\",\"0\"^"_s + kHead + u"OK"_s;
        QTest::newRow("short head") << u"\"integrity\",\"7\",\"adaptive\"^OK"_s;
        // replace() changes the string it is called on, so it works on a copy of the constant.
        QTest::newRow("unknown mode") << QString(kHead).replace(u"adaptive"_s, u"sometimes"_s) + u"OK"_s;
        // The quotes belong to the pattern, so only a whole field can match and not the same
        // digits inside another value.
        QTest::newRow("negative count") << QString(kHead).replace(u"\"212\""_s, u"\"-212\""_s) + u"OK"_s;
        // A blank before the digits is refused, not trimmed away.
        QTest::newRow("count with blank") << QString(kHead).replace(u"\"1250\""_s, u"\" 1250\""_s) + u"OK"_s;
        // Twenty nines do not fit into 64 bits. The parser must refuse them and not go on with 0
        // or a clipped number.
        QTest::newRow("huge count") << QString(kHead).replace(u"\"1250\""_s, u"\"99999999999999999999\""_s) + u"OK"_s;
        QTest::newRow("bad clock") << QString(kHead).replace(u"2026-12-14 19:20:00"_s, u"now"_s) + u"OK"_s;
        QTest::newRow("hour not on the hour") << kHead + u"\"hour\",\"2026-12-14 18:30:00\",\"1\",\"0\",\"0\"^OK"_s;
        QTest::newRow("short hour") << kHead + u"\"hour\",\"2026-12-14 18:00:00\",\"1\"^OK"_s;
        QTest::newRow("address as label") << kHead + u"\"network\",\"10.0.0.1\",\"1\",\"0\"^OK"_s;
        // Labels are lower-case hex only; the same digits in lower case pass in parseIntegrity().
        QTest::newRow("upper-case label") << kHead + u"\"network\",\"3F9A01C2\",\"1\",\"0\"^OK"_s;
        QTest::newRow("discard state") << kHead + u"\"discard\",\"4\",\"2026-12-14 19:05:00\",\"5\",\"gone\"^OK"_s;
        // undoDiscard() names a discard by its id, so a record without one is of no use.
        QTest::newRow("discard without id")
            << kHead + u"\"discard\",\"\",\"2026-12-14 19:05:00\",\"5\",\"active\"^OK"_s;
        // Fields must be quoted. The rule that skips unknown kinds does not excuse a record
        // without quotes.
        QTest::newRow("unquoted record") << kHead + u"network^OK"_s;
    }

    void malformedIntegrity()
    {
        QFETCH(QString, reply);
        TPollIntegrity r;
        // A value set beforehand shows that a refused reply leaves the caller's report as it was,
        // so an earlier good one is not lost.
        r.pollId = u"kept"_s;
        QVERIFY(!PollInsight::ParseIntegrity(reply, r));
        QCOMPARE(r.pollId, u"kept"_s);
    }

    // The id and votes columns count only in rows with ok set; the others hold fillers.
    void parseDiscard_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("id");
        QTest::addColumn<qint64>("votes");
        QTest::newRow("discarded") << u"\"12\",\"212\"^OK"_s << true << u"12"_s << qint64(212);
        // An empty id with 0 votes is a success: nothing was suspicious, so no discard was made.
        QTest::newRow("nothing to discard") << u"\"\",\"0\"^OK"_s << true << QString() << qint64(0);
        // Votes were taken but no id came back to undo them by, so the two fields contradict each
        // other.
        QTest::newRow("votes without id") << u"\"\",\"5\"^OK"_s << false << QString() << qint64(0);
        QTest::newRow("two records") << u"\"1\",\"2\"^\"3\",\"4\"^OK"_s << false << QString() << qint64(0);
        QTest::newRow("bare OK") << u"OK"_s << false << QString() << qint64(0);
        QTest::newRow("not a count") << u"\"1\",\"many\"^OK"_s << false << QString() << qint64(0);
    }

    void parseDiscard()
    {
        QFETCH(QString, reply);
        QFETCH(bool, ok);
        QFETCH(QString, id);
        QFETCH(qint64, votes);
        // No row expects these start values, so a parser that reports success without writing its
        // results is caught.
        QString gotId = u"untouched"_s;
        qint64 gotVotes = -1;
        QCOMPARE(PollInsight::ParseDiscard(reply, gotId, gotVotes), ok);
        if (ok) {
            QCOMPARE(gotId, id);
            QCOMPARE(gotVotes, votes);
        } else {
            QCOMPARE(gotId, u"untouched"_s);
        }
    }

    void actions_data()
    {
        // The rows are built before actions() has started a server, so each call is kept as a
        // function that gets the clients later.
        QTest::addColumn<Call>("call");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QByteArray>("fields");
        QTest::addColumn<TFeatureStatus>("status");
        QTest::addColumn<QString>("message"); // part of lastError()

        const Call get = [](TSiteClients& s) {
            TPollIntegrity r;
            return s.integrity.get(u"7"_s, r);
        };
        const Call discard = [](TSiteClients& s) {
            QString id;
            qint64 votes = 0;
            // id and votes are not compared in this table; parseDiscard() covers them.
            return s.integrity.discardSuspicious(u"7"_s, id, votes);
        };
        const Call setMode = [](TSiteClients& s) { return s.integrity.setMode(u"7"_s, u"always"_s); };
        const Call undo = [](TSiteClients& s) { return s.integrity.undoDiscard(u"7"_s, u"12"_s); };
        QTest::newRow("get") << get << kHead.toLatin1() + "OK" << QByteArray("action=26&poll_id=7&end")
                             << TFeatureStatus::Ok << QString();
        // The server answers with status 200 and OK, yet a head without its fields must end as
        // Failed.
        QTest::newRow("get, garbled") << get << QByteArray("\"integrity\"^OK") << QByteArray("action=26&poll_id=7&end")
                                      << TFeatureStatus::Failed << u"could not be read"_s;
        QTest::newRow("get, gone") << get << QByteArray("DON'T EXIST RECORD") << QByteArray("action=26&poll_id=7&end")
                                   << TFeatureStatus::NotFound << u"no longer exists"_s;
        QTest::newRow("set mode") << setMode << QByteArray("OK")
                                  << QByteArray("action=27&poll_id=7&poll_integrity=always&end") << TFeatureStatus::Ok
                                  << QString();
        // The server names only the refused field; the client has to turn that into a sentence
        // about the mode.
        QTest::newRow("set mode, refused") << setMode << QByteArray("INVALID poll_integrity")
                                           << QByteArray("action=27&poll_id=7&poll_integrity=always&end")
                                           << TFeatureStatus::Failed << u"vote integrity mode"_s;
        QTest::newRow("discard") << discard << QByteArray("\"3\",\"212\"^OK") << QByteArray("action=28&poll_id=7&end")
                                 << TFeatureStatus::Ok << QString();
        QTest::newRow("undo") << undo << QByteArray("OK") << QByteArray("action=29&poll_id=7&discard_id=12&end")
                              << TFeatureStatus::Ok << QString();
        QTest::newRow("undo, poll closed")
            << undo << QByteArray("POLL CLOSED") << QByteArray("action=29&poll_id=7&discard_id=12&end")
            << TFeatureStatus::PollClosed << u"no longer takes votes"_s;
        // This is the same reply as in "get, gone", but here it means the discard and not the
        // poll, so the message depends on the action.
        QTest::newRow("undo, already undone")
            << undo << QByteArray("DON'T EXIST RECORD") << QByteArray("action=29&poll_id=7&discard_id=12&end")
            << TFeatureStatus::NotFound << u"already undone"_s;
        // The quote in the id is caught before sending. The server would answer OK, so a request
        // that did go out would turn the status to Ok and fail the row.
        QTest::newRow("undo, unsendable id")
            << Call([](TSiteClients& s) { return s.integrity.undoDiscard(u"7"_s, u"1\"2"_s); }) << QByteArray("OK")
            << QByteArray() << TFeatureStatus::Failed << u"could not be named"_s;
        // The networks are deliberately unsorted, and the expected fields keep them in this order.
        const TDiscardFilters surge{{u"surge"_s},
                                    {u"w000bb02"_s, u"0000aa01"_s},
                                    {u"31"_s},
                                    u"2026-12-14 18:00:00"_s,
                                    u"2026-12-14 19:00:00"_s};
        const QByteArray surgeFields = "poll_id=7&reasons=surge&networks=w000bb02,0000aa01&answers=31&"
                                       "from=2026-12-14 18:00:00&to=2026-12-14 19:00:00";
        // surge is captured by value because the rows run after this function has returned; a
        // reference would dangle.
        const Call preview = [surge](TSiteClients& s) {
            TDiscardPreview p;
            return s.integrity.previewDiscard(u"7"_s, surge, p);
        };
        const Call limited = [surge](TSiteClients& s) {
            QString id;
            qint64 votes = 0;
            bool changed = false;
            TDiscardPreview shown;
            // Only these two values of the preview are sent, as votes=5 and upto=901. They let the
            // server notice that the votes differ from what was shown.
            shown.votes = 5;
            shown.lastId = u"901"_s;
            const TFeatureStatus status = s.integrity.discardLimited(u"7"_s, surge, shown, id, votes, changed);
            // The table compares only the status, so a wrong id or vote count is turned into
            // Failed here to make the row fail.
            return status == TFeatureStatus::Ok && (id != u"3"_s || votes != 5) ? TFeatureStatus::Failed : status;
        };
        QTest::newRow("preview") << preview << QByteArray("\"preview\",\"7\",\"5\",\"\",\"\",\"1\",\"1\"^OK")
                                 << QByteArray("action=41&" + surgeFields + "&end") << TFeatureStatus::Ok << QString();
        // Without limits all the filter fields are still sent, with empty values.
        QTest::newRow("preview, nothing limited")
            << Call([](TSiteClients& s) {
                   TDiscardPreview p;
                   return s.integrity.previewDiscard(u"7"_s, {}, p);
               })
            << QByteArray("\"preview\",\"7\",\"0\",\"\",\"\",\"0\",\"0\"^OK")
            << QByteArray("action=41&poll_id=7&reasons=&networks=&answers=&from=&to=&end") << TFeatureStatus::Ok
            << QString();
        // The label check works in both directions: an address is not sent either, and no request
        // reaches the server.
        QTest::newRow("preview, an address as network") << Call([](TSiteClients& s) {
            TDiscardPreview p;
            return s.integrity.previewDiscard(u"7"_s, {{}, {u"10.0.0.1"_s}}, p);
        }) << QByteArray("OK") << QByteArray() << TFeatureStatus::Failed
                                                        << u"could not be sent"_s;
        QTest::newRow("limited discard") << limited << QByteArray("\"3\",\"5\"^OK")
                                         << QByteArray("action=42&" + surgeFields + "&votes=5&upto=901&end")
                                         << TFeatureStatus::Ok << QString();
        QTest::newRow("limited discard, changed since the preview")
            << limited << QByteArray("CHANGED") << QByteArray("action=42&" + surgeFields + "&votes=5&upto=901&end")
            << TFeatureStatus::Failed << u"since the preview"_s;
        QTest::newRow("spread") << Call([](TSiteClients& s) {
            TPollSpread p;
            return s.integrity.spread(u"7"_s, p);
        }) << QByteArray("\"spread\",\"7\",\"0\",\"0\",\"0\"^OK")
                                << QByteArray("action=43&poll_id=7&end") << TFeatureStatus::Ok << QString();
        QTest::newRow("undo, votes erased")
            << undo << QByteArray("VOTES GONE") << QByteArray("action=29&poll_id=7&discard_id=12&end")
            << TFeatureStatus::Failed << u"no longer kept"_s;
        // Modes are checked in the client, so this row expects no request, and the message quotes
        // the unknown word.
        QTest::newRow("set mode, unknown mode")
            << Call([](TSiteClients& s) { return s.integrity.setMode(u"7"_s, u"sometimes"_s); }) << QByteArray("OK")
            << QByteArray() << TFeatureStatus::Failed << u"\"sometimes\""_s;
    }

    void actions()
    {
        QFETCH(Call, call);
        QFETCH(QByteArray, reply);
        QFETCH(QByteArray, fields);
        QFETCH(TFeatureStatus, status);
        QFETCH(QString, message);

        // Server and clients are new for each row, so an action remembered as missing cannot
        // affect the next one.
        FakeHttpServer server;
        QVERIFY(server.start());
        server.setDefaultReply({200, reply, {}, 0, false});
        HttpClient http;
        // The clients keep reading these settings after they are built, as
        // olderScriptsAreAskedOnce() shows, so the settings must outlive them. Declared first,
        // they are destroyed last.
        TConnectionSettings settings;
        settings.webserver = server.url();
        settings.dbpassword = u"secret"_s;
        TSiteClients clients(http, settings);
        QCOMPARE(call(clients), status);
        // Empty fields in a row mean that the client must refuse by itself, without a request.
        QCOMPARE(server.requestCount(), fields.isEmpty() ? 0 : 1);
        if (!fields.isEmpty())
            QCOMPARE(FieldsOf(server.requests().first()), fields);
        // Rows with an empty message pass with whatever text is there, because each string
        // contains the empty one.
        QVERIFY2(clients.transport.lastError().contains(message), qPrintable(clients.transport.lastError()));
    }

    // Older scripts: one plain sentence about what newer ones add, and the site is not asked again this run,
    // until the Site URL changes.
    void olderScriptsAreAskedOnce()
    {
        FakeHttpServer server;
        QVERIFY(server.start());
        server.setDefaultReply({200, "INVALID action", {}, 0, false});
        HttpClient http;
        TConnectionSettings settings;
        settings.webserver = server.url();
        settings.dbpassword = u"secret"_s;
        TSiteClients clients(http, settings);
        // The calls go through integrity, but their error is read through polls: both report the
        // same last error.
        TPollService& service = clients.polls;
        TPollIntegrity r;
        QCOMPARE(clients.integrity.get(u"7"_s, r), TFeatureStatus::NotSupported);
        QVERIFY(service.lastError().startsWith(u"Newer poll scripts add vote integrity"_s));
        QVERIFY(clients.integrity.knownMissing());
        QString id;
        qint64 votes = 0;
        // This and the next two calls are answered from memory. They must still set the full
        // sentence, which is checked after them.
        QCOMPARE(clients.integrity.discardSuspicious(u"7"_s, id, votes), TFeatureStatus::NotSupported);
        QCOMPARE(clients.integrity.setMode(u"7"_s, u"off"_s), TFeatureStatus::NotSupported);
        QCOMPARE(clients.integrity.undoDiscard(u"7"_s, u"1"_s), TFeatureStatus::NotSupported);
        QVERIFY(service.lastError().startsWith(u"Newer poll scripts add vote integrity"_s));
        // Four calls were made, but only the first one reached the server.
        QCOMPARE(server.requestCount(), 1);

        // Scripts without vote integrity cannot have its newer views either, so these count as
        // missing without a request of their own.
        QVERIFY(clients.integrity.discardViewKnownMissing());
        TDiscardPreview preview;
        QCOMPARE(clients.integrity.previewDiscard(u"7"_s, {}, preview), TFeatureStatus::NotSupported);
        QCOMPARE(server.requestCount(), 1);

        // What is remembered belongs to the address, so a new one clears it without a reset call.
        // The fake server gives the same reply under this path, and the second request proves that
        // the client asked again.
        settings.webserver = server.url() + u"/other"_s;
        QVERIFY(!clients.integrity.knownMissing());
        QCOMPARE(clients.integrity.get(u"7"_s, r), TFeatureStatus::NotSupported);
        QCOMPARE(server.requestCount(), 2);
    }

    // Scripts with vote integrity but without the preview: only the newer views are missing; the plain
    // discard and the report stay.
    void scriptsWithoutThePreview()
    {
        // The reply is the same as in the test above; which action met it decides what counts as
        // missing. The preview must therefore come first, since a refused get() would mark all of
        // vote integrity.
        FakeHttpServer server;
        QVERIFY(server.start());
        server.setDefaultReply({200, "INVALID action", {}, 0, false});
        HttpClient http;
        TConnectionSettings settings;
        settings.webserver = server.url();
        settings.dbpassword = u"secret"_s;
        TSiteClients clients(http, settings);
        TPollService& service = clients.polls;
        TDiscardPreview preview;
        QCOMPARE(clients.integrity.previewDiscard(u"7"_s, {}, preview), TFeatureStatus::NotSupported);
        QVERIFY2(service.lastError().startsWith(u"Newer poll scripts show what a discard takes"_s),
                 qPrintable(service.lastError()));
        QVERIFY(clients.integrity.discardViewKnownMissing());
        QVERIFY(!clients.integrity.knownMissing());
        TPollSpread spread;
        // spread() shares the mark with the preview and is not sent.
        QCOMPARE(clients.integrity.spread(u"7"_s, spread), TFeatureStatus::NotSupported);
        QCOMPARE(server.requestCount(), 1);
        // The running server now answers as scripts that know the plain discard do, so the next
        // call succeeds only if it is really sent.
        server.setDefaultReply({200, "\"9\",\"212\"^OK", {}, 0, false});
        QString id;
        qint64 votes = 0;
        QCOMPARE(clients.integrity.discardSuspicious(u"7"_s, id, votes), TFeatureStatus::Ok);
        QCOMPARE(votes, 212);
    }
};

// Runs the slots under a QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is defined in this .cpp file.
QTEST_GUILESS_MAIN(TestPollIntegrity)
#include "TestPollIntegrity.moc"
