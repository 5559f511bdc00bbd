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
