#include "FakeHttpServer.h"
#include "service/HttpClient.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestHttpClient : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void silentServerTimesOutAndPumpRuns()
    {
        FakeHttpServer server;
        QVERIFY(server.start());
        server.setDefaultReply({200, "late", {}, 5000, false});
        HttpClient http;
        http.setReadTimeoutMs(600);
        int pumps = 0;
        http.setEventPump([&] { ++pumps; });
        QElapsedTimer clock;
        clock.start();
        const HttpResult result = http.get(server.url());
        QVERIFY(!result.ok);
        QVERIFY2(clock.elapsed() < 4000, "the read time-out did not end the wait");
        QVERIFY2(pumps >= 1, "events were not dispatched while waiting");
    }

    void promptReplyNeedsNoSlice()
    {
        FakeHttpServer server;
        QVERIFY(server.start());
        server.setDefaultReply({200, "OK", {}, 0, false});
        HttpClient http;
        int pumps = 0;
        http.setEventPump([&] { ++pumps; });
        for (int i = 0; i < 5; ++i) {
            const HttpResult result = http.get(server.url());
            QVERIFY(result.ok);
            QCOMPARE(result.body, QByteArray("OK"));
        }
        // Each reply was taken as soon as it came, never after a full waiting slice.
        QCOMPARE(pumps, 0);
    }

    void redirectTurnsPostIntoGet()
    {
        FakeHttpServer server;
        QVERIFY(server.start());
        server.enqueue({302, "", {"Location: /moved/pollactions.php"}, 0, false});
        server.enqueue(200, "OK");
        HttpClient http;
        const HttpResult result = http.post(server.url() + u"/pollactions.php"_s, "body", "text/plain", {"X-Test: 1"});
        QVERIFY(result.ok);
        QCOMPARE(result.body, QByteArray("OK"));
        const auto requests = server.requests();
        QCOMPARE(requests.size(), 2);
        QCOMPARE(requests.at(1).method, QByteArray("GET"));
        QCOMPARE(requests.at(1).target, QByteArray("/moved/pollactions.php"));
    }

    void cookiesAreKeptForTheRun()
    {
        FakeHttpServer server;
        QVERIFY(server.start());
        server.enqueue({200, "one", {"Set-Cookie: visit=abc; Path=/"}, 0, false});
        server.enqueue(200, "two");
        HttpClient http;
        QVERIFY(http.get(server.url() + u"/a"_s).ok);
        QVERIFY(http.get(server.url() + u"/b"_s).ok);
        QCOMPARE(server.requests().at(1).header("Cookie"), QByteArray("visit=abc"));
    }

    void downloadLeavesNoPartialFile_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("drop");
        QTest::addColumn<bool>("ok");
        QTest::newRow("complete") << 200 << false << true;
        QTest::newRow("not found") << 404 << false << false;
        QTest::newRow("dropped") << 200 << true << false;
    }
    void downloadLeavesNoPartialFile()
    {
        QFETCH(int, status);
        QFETCH(bool, drop);
        QFETCH(bool, ok);
        FakeHttpServer server;
        QVERIFY(server.start());
        server.setDefaultReply({status, QByteArray(300000, 'x'), {}, 0, drop});
        QTemporaryDir dir;
        const QString path = dir.filePath(u"file.bin"_s);
        HttpClient http;
        const HttpResult result = http.getToFile(server.url(), path);
        QCOMPARE(result.ok, ok);
        QCOMPARE(QFile::exists(path), ok);
        if (ok)
            QCOMPARE(QFileInfo(path).size(), 300000);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), ok ? 1 : 0);
    }

    // Caps and deadlines against servers that send too much or too slowly.
    void limitsEndHostileDownloads_data()
    {
        QTest::addColumn<int>("bodySize");
        QTest::addColumn<bool>("endless");
        QTest::addColumn<int>("dripMs");
        QTest::addColumn<qint64>("maxBytes");
        QTest::addColumn<int>("deadlineMs");
        QTest::addColumn<bool>("toFile");
        QTest::addColumn<bool>("ok");
        QTest::newRow("exactly the cap") << 65536 << false << 0 << qint64(65536) << 0 << false << true;
        QTest::newRow("one byte beyond the cap") << 65537 << false << 0 << qint64(65536) << 0 << false << false;
        QTest::newRow("one byte beyond the cap, file") << 65537 << false << 0 << qint64(65536) << 0 << true << false;
        QTest::newRow("endless body") << 65536 << true << 0 << qint64(1 << 20) << 0 << false << false;
        QTest::newRow("endless body, file") << 65536 << true << 0 << qint64(1 << 20) << 0 << true << false;
        QTest::newRow("empty cap") << 1 << false << 0 << qint64(0) << 0 << false << false;
        QTest::newRow("dripping body") << 200 << false << 50 << qint64(-1) << 800 << false << false;
        QTest::newRow("dripping body, file") << 200 << false << 50 << qint64(-1) << 800 << true << false;
        QTest::newRow("prompt body within the deadline") << 200 << false << 0 << qint64(200) << 5000 << true << true;
    }
    void limitsEndHostileDownloads()
    {
        QFETCH(int, bodySize);
        QFETCH(bool, endless);
        QFETCH(int, dripMs);
        QFETCH(qint64, maxBytes);
        QFETCH(int, deadlineMs);
        QFETCH(bool, toFile);
        QFETCH(bool, ok);
        FakeHttpServer server;
        QVERIFY(server.start());
        FakeHttpServer::Reply reply{200, QByteArray(bodySize, 'm'), {}, 0, false};
        reply.endless = endless;
        reply.dripMs = dripMs;
        server.setDefaultReply(reply);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"file.bin"_s);
        HttpClient http;
        HttpLimits limits;
        limits.maxBytes = maxBytes;
        limits.deadlineMs = deadlineMs;
        QElapsedTimer clock;
        clock.start();
        const HttpResult result = toFile ? http.getToFile(server.url(), path, limits) : http.get(server.url(), limits);
        QCOMPARE(result.ok, ok);
        if (!ok)
            QVERIFY(!result.error.isEmpty());
        // The drip would take 10 s, the endless body forever; the limits end both well before.
        QVERIFY2(clock.elapsed() < 5000, "a limit did not end the download");
        if (maxBytes >= 0)
            QVERIFY(result.body.size() <= maxBytes);
        if (toFile) {
            QCOMPARE(QFile::exists(path), ok);
            QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), ok ? 1 : 0);
        }
        // The client is fit for the next exchange.
        server.setDefaultReply({200, "OK", {}, 0, false});
        QVERIFY(http.get(server.url()).ok);
    }

    void abortEndsOnlyAnAbortableWait()
    {
        FakeHttpServer server;
        QVERIFY(server.start());
        FakeHttpServer::Reply reply{200, QByteArray(12, 'd'), {}, 0, false};
        reply.dripMs = 100;
        server.setDefaultReply(reply);
        HttpClient http;
        http.setEventPump([&] { http.abort(); });
        QVERIFY2(http.get(server.url()).ok, "abort() must not end a request that was not marked abortable");
        HttpLimits limits;
        limits.abortable = true;
        QElapsedTimer clock;
        clock.start();
        const HttpResult aborted = http.get(server.url(), limits);
        QVERIFY(!aborted.ok);
        QVERIFY(clock.elapsed() < 1000);
        QVERIFY(!http.isAbortable());
    }

    void secondRequestWhileBusyIsRefused()
    {
        FakeHttpServer server;
        QVERIFY(server.start());
        server.setDefaultReply({200, "OK", {}, 400, false});
        HttpClient http;
        HttpResult nested;
        bool tried = false;
        http.setEventPump([&] {
            if (!tried) {
                tried = true;
                nested = http.get(server.url());
            }
        });
        QVERIFY(http.get(server.url()).ok);
        QVERIFY(tried);
        QVERIFY(!nested.ok);
        QCOMPARE(server.requestCount(), 1);
    }
};

QTEST_GUILESS_MAIN(TestHttpClient)
#include "TestHttpClient.moc"
