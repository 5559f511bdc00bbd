// Vote integrity in the client: the integrity and discard replies on tables of cases, and the four
// actions' fields and outcomes against a server whose replies the test sets byte for byte.
#include "FakeHttpServer.h"
#include "service/HttpClient.h"
#include "service/PollService.h"

#include <QTest>

#include <functional>

using namespace Qt::Literals::StringLiterals;

using Call = std::function<TInsightStatus(TPollService&)>;
Q_DECLARE_METATYPE(Call)
Q_DECLARE_METATYPE(TInsightStatus)

namespace {

const QString kHead = u"\"integrity\",\"7\",\"adaptive\",\"1250\",\"212\",\"0\",\"3400\",\"file\",\"90\","
                      u"\"2026-12-14 19:20:00\",\"Europe/Berlin\"^"_s;

QByteArray fieldsOf(const FakeHttpServer::Request& request)
{
    QList<QByteArray> parts;
    // The closing field's value is the body's last line break.
    for (const auto& [name, value] : FakeHttpServer::formFields(request))
        parts.append(name == "end" ? name : name + '=' + value);
    return parts.join('&');
}

} // namespace

class TestPollIntegrity : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The fake servers answer as scripts from before UTF-8 do.
        TPollService::setNewSiteTextEncoding(TTextEncoding::Windows1252);
    }
    void parseIntegrity()
    {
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
        QCOMPARE(r.networkShare(0), 18.4);
        QCOMPARE(r.networkShare(5), 0.0);
        QCOMPARE(r.discards.size(), 2);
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
        QCOMPARE(r.mode, u"off"_s);
        QCOMPARE(r.timeZone, u"America/Port,x"_s);
        QCOMPARE(r.networkShare(0), 0.0);
    }

    void hourlySeries()
    {
        TPollIntegrity r;
        QVERIFY(r.hourlySeries().isEmpty());
        r.hours = {{u"2026-03-28 23:00:00"_s, 5, 1, 0}, {u"2026-03-29 03:00:00"_s, 2, 0, 9}};
        const QList<TIntegrityHour> series = r.hourlySeries();
        QCOMPARE(series.size(), 5); // across midnight, and across a night when many zones skip an hour
        QCOMPARE(series.at(1).hour, u"2026-03-29 00:00:00"_s);
        QCOMPARE(series.at(1).ballots, 0);
        QCOMPARE(series.last().refused, 9);
        // A poll that ran for years: the last 93 days.
        r.hours.prepend({u"2020-01-01 00:00:00"_s, 1, 0, 0});
        QCOMPARE(r.hourlySeries().size(), 93 * 24);
        QCOMPARE(r.hourlySeries().last().ballots, 2);
    }

    void malformedIntegrity_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::newRow("empty") << QString();
        QTest::newRow("OK alone") << u"OK"_s;
        QTest::newRow("BAD") << u"BAD"_s;
        QTest::newRow("no OK") << kHead;
        QTest::newRow("head not first") << u"\"hour\",\"2026-12-14 18:00:00\",\"1\",\"0\",\"0\"^"_s + kHead + u"OK"_s;
        QTest::newRow("short head") << u"\"integrity\",\"7\",\"adaptive\"^OK"_s;
        QTest::newRow("unknown mode") << QString(kHead).replace(u"adaptive"_s, u"sometimes"_s) + u"OK"_s;
        QTest::newRow("negative count") << QString(kHead).replace(u"\"212\""_s, u"\"-212\""_s) + u"OK"_s;
        QTest::newRow("count with blank") << QString(kHead).replace(u"\"1250\""_s, u"\" 1250\""_s) + u"OK"_s;
        QTest::newRow("huge count") << QString(kHead).replace(u"\"1250\""_s, u"\"99999999999999999999\""_s) + u"OK"_s;
        QTest::newRow("bad clock") << QString(kHead).replace(u"2026-12-14 19:20:00"_s, u"now"_s) + u"OK"_s;
        QTest::newRow("hour not on the hour") << kHead + u"\"hour\",\"2026-12-14 18:30:00\",\"1\",\"0\",\"0\"^OK"_s;
        QTest::newRow("short hour") << kHead + u"\"hour\",\"2026-12-14 18:00:00\",\"1\"^OK"_s;
        QTest::newRow("address as label") << kHead + u"\"network\",\"10.0.0.1\",\"1\",\"0\"^OK"_s;
        QTest::newRow("upper-case label") << kHead + u"\"network\",\"3F9A01C2\",\"1\",\"0\"^OK"_s;
        QTest::newRow("discard state") << kHead + u"\"discard\",\"4\",\"2026-12-14 19:05:00\",\"5\",\"gone\"^OK"_s;
        QTest::newRow("discard without id")
            << kHead + u"\"discard\",\"\",\"2026-12-14 19:05:00\",\"5\",\"active\"^OK"_s;
        QTest::newRow("unquoted record") << kHead + u"network^OK"_s;
    }

    void malformedIntegrity()
    {
        QFETCH(QString, reply);
        TPollIntegrity r;
        r.pollId = u"kept"_s;
        QVERIFY(!PollInsight::ParseIntegrity(reply, r));
        QCOMPARE(r.pollId, u"kept"_s);
    }

    void parseDiscard_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("id");
        QTest::addColumn<qint64>("votes");
        QTest::newRow("discarded") << u"\"12\",\"212\"^OK"_s << true << u"12"_s << qint64(212);
        QTest::newRow("nothing to discard") << u"\"\",\"0\"^OK"_s << true << QString() << qint64(0);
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
        QTest::addColumn<Call>("call");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QByteArray>("fields");
        QTest::addColumn<TInsightStatus>("status");
        QTest::addColumn<QString>("message"); // part of lastError()

        const Call get = [](TPollService& s) {
            TPollIntegrity r;
            return s.GetIntegrity(u"7"_s, r);
        };
        const Call discard = [](TPollService& s) {
            QString id;
            qint64 votes = 0;
            return s.DiscardSuspicious(u"7"_s, id, votes);
        };
        const Call setMode = [](TPollService& s) { return s.SetIntegrityMode(u"7"_s, u"always"_s); };
        const Call undo = [](TPollService& s) { return s.UndoDiscard(u"7"_s, u"12"_s); };
        QTest::newRow("get") << get << kHead.toLatin1() + "OK" << QByteArray("action=26&poll_id=7&end")
                             << TInsightStatus::Ok << QString();
        QTest::newRow("get, garbled") << get << QByteArray("\"integrity\"^OK") << QByteArray("action=26&poll_id=7&end")
                                      << TInsightStatus::Failed << u"could not be read"_s;
        QTest::newRow("get, gone") << get << QByteArray("DON'T EXIST RECORD") << QByteArray("action=26&poll_id=7&end")
                                   << TInsightStatus::NotFound << u"no longer exists"_s;
        QTest::newRow("set mode") << setMode << QByteArray("OK")
                                  << QByteArray("action=27&poll_id=7&poll_integrity=always&end") << TInsightStatus::Ok
                                  << QString();
        QTest::newRow("set mode, refused") << setMode << QByteArray("INVALID poll_integrity")
                                           << QByteArray("action=27&poll_id=7&poll_integrity=always&end")
                                           << TInsightStatus::Failed << u"vote integrity mode"_s;
        QTest::newRow("discard") << discard << QByteArray("\"3\",\"212\"^OK") << QByteArray("action=28&poll_id=7&end")
                                 << TInsightStatus::Ok << QString();
        QTest::newRow("undo") << undo << QByteArray("OK") << QByteArray("action=29&poll_id=7&discard_id=12&end")
                              << TInsightStatus::Ok << QString();
        QTest::newRow("undo, poll closed")
            << undo << QByteArray("POLL CLOSED") << QByteArray("action=29&poll_id=7&discard_id=12&end")
            << TInsightStatus::PollClosed << u"no longer takes votes"_s;
        QTest::newRow("undo, already undone")
            << undo << QByteArray("DON'T EXIST RECORD") << QByteArray("action=29&poll_id=7&discard_id=12&end")
            << TInsightStatus::NotFound << u"already undone"_s;
        QTest::newRow("undo, unsendable id")
            << Call([](TPollService& s) { return s.UndoDiscard(u"7"_s, u"1\"2"_s); }) << QByteArray("OK")
            << QByteArray() << TInsightStatus::Failed << u"could not be named"_s;
        QTest::newRow("set mode, unknown mode")
            << Call([](TPollService& s) { return s.SetIntegrityMode(u"7"_s, u"sometimes"_s); }) << QByteArray("OK")
            << QByteArray() << TInsightStatus::Failed << u"\"sometimes\""_s;
    }

    void actions()
    {
        QFETCH(Call, call);
        QFETCH(QByteArray, reply);
        QFETCH(QByteArray, fields);
        QFETCH(TInsightStatus, status);
        QFETCH(QString, message);

        FakeHttpServer server;
        QVERIFY(server.start());
        server.setDefaultReply({200, reply, {}, 0, false});
        HttpClient http;
        TConnectionSettings settings;
        settings.webserver = server.url();
        settings.dbpassword = u"secret"_s;
        TPollService service(http, settings);
        QCOMPARE(call(service), status);
        QCOMPARE(server.requestCount(), fields.isEmpty() ? 0 : 1);
        if (!fields.isEmpty())
            QCOMPARE(fieldsOf(server.requests().first()), fields);
        QVERIFY2(service.lastError().contains(message), qPrintable(service.lastError()));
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
        TPollService service(http, settings);
        TPollIntegrity r;
        QCOMPARE(service.GetIntegrity(u"7"_s, r), TInsightStatus::NotSupported);
        QVERIFY(service.lastError().startsWith(u"Newer poll scripts add vote integrity"_s));
        QVERIFY(service.integrityKnownMissing());
        QString id;
        qint64 votes = 0;
        QCOMPARE(service.DiscardSuspicious(u"7"_s, id, votes), TInsightStatus::NotSupported);
        QCOMPARE(service.SetIntegrityMode(u"7"_s, u"off"_s), TInsightStatus::NotSupported);
        QCOMPARE(service.UndoDiscard(u"7"_s, u"1"_s), TInsightStatus::NotSupported);
        QVERIFY(service.lastError().startsWith(u"Newer poll scripts add vote integrity"_s));
        QCOMPARE(server.requestCount(), 1);

        settings.webserver = server.url() + u"/other"_s;
        QVERIFY(!service.integrityKnownMissing());
        QCOMPARE(service.GetIntegrity(u"7"_s, r), TInsightStatus::NotSupported);
        QCOMPARE(server.requestCount(), 2);
    }
};

QTEST_GUILESS_MAIN(TestPollIntegrity)
#include "TestPollIntegrity.moc"
