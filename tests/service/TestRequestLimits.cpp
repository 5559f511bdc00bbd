#include "FakeHttpServer.h"
#include "publisher/NewsService.h"
#include "service/FieldLimits.h"
#include "service/HttpClient.h"
#include "service/SiteClients.h"
#include "service/WireCodec.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

// Every request of the program ends: a reply that never stops, or one that drips, fails with
// words that name the cause, and the user can give up on any request.
class TestRequestLimits : public QObject
{
    Q_OBJECT

private:
    static FakeHttpServer::Reply hostileReply(bool endless, int dripMs)
    {
        // Starts like a real list reply, so only the limits can end it.
        FakeHttpServer::Reply reply{
            200, QByteArray("\"1\",\"Title\",\"Text\",\"Y\"^").repeated(endless ? 2000 : 20), {}, 0, false};
        reply.endless = endless;
        reply.dripMs = dripMs;
        return reply;
    }

private Q_SLOTS:
    // Without any limit given, a reply that never ends is stopped at the cap (before: memory
    // grew until the process died).
    void endlessReplyStopsAtTheDefaultCap()
    {
        FakeHttpServer server;
        QVERIFY(server.start());
        server.setDefaultReply(hostileReply(true, 0));
        HttpClient http;
        const HttpResult result = http.post(server.url(), "x", "text/plain");
        QVERIFY(!result.ok);
        QCOMPARE(result.failure, HttpFailure::TooLarge);
        QVERIFY2(result.error.contains(u"larger than 128 MB"_s) && result.error.contains(u"stopped"_s),
                 qPrintable(result.error));
        QVERIFY(result.body.isEmpty());
    }

    // The cap sits well above the largest real reply: 10,000 polls, every title and description
    // as long as allowed and full of characters that travel escaped (about 70 MB).
    void largestPollListFitsWellIntoTheCap()
    {
        const QString prose = u"Yes, no, or \"maybe\"? Tea & coffee; "_s;
        const auto filled = [&](int length) { return prose.repeated(length / prose.size() + 1).left(length); };
        const QString line = u"\"1000000\",\""_s + EncodeWireValue(filled(FieldLimits::kPollTitle)) + u"\",\""_s +
                             EncodeWireValue(filled(FieldLimits::kDescription)) + u"\",\"Y\"^"_s;
        const qint64 listBytes = qint64(line.size()) * 10000 + 2;
        QVERIFY2(listBytes + listBytes / 2 < HttpLimits::kDefaultMaxBytes, qPrintable(QString::number(listBytes)));
    }

    // The actions and the news requests each end within their limits, with the cause in words.
    void hostileRepliesEndWithTheirCause_data()
    {
        QTest::addColumn<bool>("news");
        QTest::addColumn<bool>("endless");
        QTest::addColumn<int>("dripMs");
        QTest::addColumn<QString>("words");
        QTest::newRow("endless list") << false << true << 0 << u"larger than 1 MB and was stopped"_s;
        QTest::newRow("dripping list") << false << false << 100 << u"did not finish its reply within 1.5 seconds"_s;
        QTest::newRow("endless news") << true << true << 0 << u"larger than 1 MB and was stopped"_s;
        QTest::newRow("dripping news") << true << false << 100 << u"did not finish its reply within 1.5 seconds"_s;
    }
    void hostileRepliesEndWithTheirCause()
    {
        QFETCH(bool, news);
        QFETCH(bool, endless);
        QFETCH(int, dripMs);
        QFETCH(QString, words);
        FakeHttpServer server;
        QVERIFY(server.start());
        server.setDefaultReply(hostileReply(endless, dripMs));
        HttpClient http;
        const HttpLimits shortLimits{qint64(1) << 20, 1500, false, false};
        QElapsedTimer clock;
        clock.start();
        QString error;
        if (news) {
            TNewsService service(http);
            service.setRequestLimits(shortLimits);
            service.setWarningSink([&](const QString& text) { error = text; });
            QStringList items;
            QVERIFY(!service.FetchNewsList({u"BM"_s, u"7"_s, server.url(), u"X"_s}, items));
        } else {
            TConnectionSettings settings;
            settings.webserver = server.url();
            settings.dbpassword = u"pw"_s;
            TPollService service(http, settings);
            service.setRequestLimits(shortLimits);
            QList<TPollRow> rows;
            QVERIFY(!service.ListPolls(rows));
            error = service.lastError();
            QCOMPARE(service.lastCause(), endless ? TFailureCause::BadReply : TFailureCause::TimedOut);
        }
        QVERIFY2(error.contains(words), qPrintable(error));
        QVERIFY2(clock.elapsed() < 5000, "a limit did not end the request");
    }

    // A call that needs more room (a backup, an import from WP-Polls) has it for itself alone: the request
    // after it is held to the site's usual limits again.
    void widerLimitsEndWithTheirCall_data()
    {
        QTest::addColumn<bool>("backup");
        QTest::newRow("after a backup") << true;
        QTest::newRow("after an import from WP-Polls") << false;
    }
    void widerLimitsEndWithTheirCall()
    {
        QFETCH(bool, backup);
        FakeHttpServer server;
        QVERIFY(server.start());
        server.enqueue(200, "OK");
        server.setDefaultReply(hostileReply(true, 0));
        HttpClient http;
        TConnectionSettings settings;
        settings.webserver = server.url();
        settings.dbpassword = u"pw"_s;
        TSiteClients clients(http, settings);
        clients.transport.setTextEncoding(TTextEncoding::Windows1252);
        clients.transport.setRequestLimits({qint64(1) << 20, 1500, false, false});
        if (backup) {
            QBuffer out;
            QVERIFY(out.open(QIODevice::WriteOnly));
            TBackupSummary summary;
            (void)clients.backups.backup({}, true, out, summary);
        } else {
            QList<TWpImportRow> rows;
            (void)clients.wpImport.importPolls({}, u"wp_"_s, true, rows);
        }
        QCOMPARE(server.requestCount(), 1);
        QList<TPollRow> rows;
        QVERIFY(!clients.polls.ListPolls(rows));
        QVERIFY2(clients.transport.lastError().contains(u"larger than 1 MB and was stopped"_s),
                 qPrintable(clients.transport.lastError()));
    }

    // The user gives up on a request that was not marked abortable; it never reads as success.
    void cancelEndsAnyRequest()
    {
        FakeHttpServer server;
        QVERIFY(server.start());
        server.setDefaultReply(hostileReply(false, 100));
        HttpClient http;
        int pumps = 0;
        http.setEventPump([&] {
            if (++pumps == 2)
                http.cancel();
        });
        TConnectionSettings settings;
        settings.webserver = server.url();
        settings.dbpassword = u"pw"_s;
        TPollService service(http, settings);
        QElapsedTimer clock;
        clock.start();
        QList<TPollRow> rows;
        QVERIFY(!service.ListPolls(rows));
        QVERIFY(clock.elapsed() < 2000);
        QCOMPARE(service.lastCause(), TFailureCause::Cancelled);
        QVERIFY2(service.lastError().contains(u"cancelled"_s), qPrintable(service.lastError()));
        QVERIFY(!http.isBusy());

        // Nothing lingers: the next request is not cancelled, and a cancel between requests is ignored.
        http.cancel();
        server.setDefaultReply({200, "OK", {}, 0, false});
        http.setEventPump({});
        QVERIFY(http.get(server.url()).ok);
    }
};

QTEST_GUILESS_MAIN(TestRequestLimits)
#include "TestRequestLimits.moc"
