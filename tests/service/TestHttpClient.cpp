/*
 * Sends real requests through HttpClient to small test servers and checks both sides of the
 * exchange: the HttpResult the caller gets and the requests the server recorded. Each test sets up
 * its own server and client, and the reply has to be in place before the request is sent. Queued
 * replies are used up in order, one for each request, while the default reply serves again and
 * again. Limits are passed with a single request, whereas the read time-out and the event pump are
 * set on the client. Several tests prove a point by the clock, so their delays and bounds belong
 * together.
 */
#include "FakeHttpServer.h"
#include "TlsTestServer.h"
#include "service/HttpClient.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

// Qt Test finds the tests by their slots and makes them independent of each other; state such as
// cookies lives in the client objects, which are local to each test.
class TestHttpClient : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void silentServerTimesOutAndPumpRuns()
    {
        FakeHttpServer server;
        QVERIFY(server.start());
        // The values are the status, the body, extra header lines, the delay in milliseconds and
        // whether the connection is dropped. With 5000 the server stays silent far longer than the
        // client is willing to wait.
        server.setDefaultReply({200, "late", {}, 5000, false});
        HttpClient http;
        http.setReadTimeoutMs(600);
        int pumps = 0;
        http.setEventPump([&] { ++pumps; });
        QElapsedTimer clock;
        clock.start();
        const HttpResult result = http.get(server.url());
        QVERIFY(!result.ok);
        // The bound lies between the time-out of 600 ms and the server's 5000 ms, so ending in
        // time can only be the client's doing. Keep that order when changing any of the three.
        QVERIFY2(clock.elapsed() < 4000, "the read time-out did not end the wait");
        // The pump keeps an application responsive during a blocking request, so it has to run at
        // least once in the 600 ms of silence.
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
        // Several requests on one client, so that a wait is noticed on later exchanges too and not
        // only on the first.
        for (int i = 0; i < 5; ++i) {
            const HttpResult result = http.get(server.url());
            QVERIFY(result.ok);
            QCOMPARE(result.body, QByteArray("OK"));
        }
        // Each reply was taken as soon as it came, never after a full waiting slice.
        QCOMPARE(pumps, 0);
    }

    // A POST that meets a redirect on the same site arrives again as the same POST.
    void sameSiteRedirectKeepsThePost_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("permanent");
        // Only 301 and 308 say that the address has changed for good; the other three are
        // temporary.
        for (int status : {301, 302, 303, 307, 308})
            QTest::addRow("%d", status) << status << (status == 301 || status == 308);
    }
    // Many clients turn a POST into a GET after 301, 302 or 303. This one must repeat method, body
    // and headers for all five codes, or the server's script would get an empty request.
    void sameSiteRedirectKeepsThePost()
    {
        QFETCH(int, status);
        QFETCH(bool, permanent);
        FakeHttpServer server;
        QVERIFY(server.start());
        // The target is given as a path only, so the client has to resolve it against the address
        // it asked.
        server.enqueue({status, "moved", {"Location: /moved/pollactions.php"}, 0, false});
        server.enqueue(200, "OK");
        HttpClient http;
        const HttpResult result =
            http.post(server.url() + u"/pollactions.php"_s, "the body", "text/plain", {"X-Test: 1"});
        QVERIFY2(result.ok, qPrintable(result.error));
        QCOMPARE(result.body, QByteArray("OK"));
        QCOMPARE(result.movedPermanently, permanent);
        // The new address is reported only for a permanent move, as a full URL, so that a caller
        // can tell when to replace the one it has stored. After a temporary redirect the location
        // stays empty even though the request succeeded.
        QCOMPARE(result.location, permanent ? server.url() + u"/moved/pollactions.php"_s : QString());
        const auto requests = server.requests();
        QCOMPARE(requests.size(), 2);
        const FakeHttpServer::Request& again = requests.at(1);
        QCOMPARE(again.method, QByteArray("POST"));
        QCOMPARE(again.target, QByteArray("/moved/pollactions.php"));
        QCOMPARE(again.body, QByteArray("the body"));
        QCOMPARE(again.header("X-Test"), QByteArray("1"));
        QCOMPARE(again.header("Content-Type"), QByteArray("text/plain"));
    }

    // Another host gets neither the body nor the headers; the caller learns where it pointed.
    void redirectToAnotherHostIsReported()
    {
        FakeHttpServer server;
        QVERIFY(server.start());
        // This points back to the same machine and port, only under another host name. The client
        // goes by the name, so it counts as a different site.
        const QString elsewhere = u"http://localhost:%1/pollactions.php"_s.arg(server.port());
        server.enqueue({301, "", {"Location: " + elsewhere.toUtf8()}, 0, false});
        HttpClient http;
        const HttpResult result = http.post(server.url() + u"/pollactions.php"_s, "body", "text/plain", {"X-A: 1"});
        QVERIFY(!result.ok);
        QCOMPARE(result.failure, HttpFailure::MovedElsewhere);
        QCOMPARE(result.location, elsewhere);
        QVERIFY2(result.error.contains(elsewhere), qPrintable(result.error));
        // The redirect target is this very server, so a count of 1 proves that the POST was never
        // sent on.
        QCOMPARE(server.requestCount(), 1);

        // A plain download may still follow it (news and update files live on other hosts).
        server.enqueue({302, "", {"Location: " + elsewhere.toUtf8()}, 0, false});
        server.enqueue(200, "file");
        const HttpResult download = http.get(server.url() + u"/news.txt"_s);
        QVERIFY2(download.ok, qPrintable(download.error));
        QCOMPARE(download.body, QByteArray("file"));

        // Unless the GET is a probe of the site itself.
        server.enqueue({302, "", {"Location: " + elsewhere.toUtf8()}, 0, false});
        HttpLimits probe;
        // Makes a GET as strict as a POST: leaving the site is a failure and not followed.
        probe.sameSiteOnly = true;
        const HttpResult probed = http.get(server.url() + u"/pollactions.php"_s, probe);
        QCOMPARE(probed.failure, HttpFailure::MovedElsewhere);
    }

    void redirectLoopEnds()
    {
        FakeHttpServer server;
        QVERIFY(server.start());
        // As the default reply it is given to each request, and it leads back to the address just
        // asked for, so only the client can end the chain.
        server.setDefaultReply({302, "", {"Location: /again"}, 0, false});
        HttpClient http;
        const HttpResult result = http.post(server.url() + u"/again"_s, "b", "text/plain");
        QVERIFY(!result.ok);
        QVERIFY2(result.error.contains(u"loop"), qPrintable(result.error));
        // The number of hops has to be capped; the bound of 12 leaves the exact cap to the client.
        QVERIFY(server.requestCount() <= 12);
    }

    void sameSite_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("same");
        QTest::newRow("to https") << u"http://example.com/p/a.php"_s << u"https://example.com/p/a.php"_s << true;
        QTest::newRow("other port") << u"http://example.com:8080/a"_s << u"https://example.com/a"_s << true;
        QTest::newRow("adds www") << u"http://example.com/a"_s << u"https://www.example.com/a"_s << true;
        QTest::newRow("drops www") << u"https://www.Example.com/a"_s << u"https://example.com/b"_s << true;
        QTest::newRow("down to http") << u"https://example.com/a"_s << u"http://example.com/a"_s << false;
        QTest::newRow("other host") << u"https://example.com/a"_s << u"https://example.net/a"_s << false;
        // Of all sub-domains only "www" is treated as equal to the bare name.
        QTest::newRow("sub-domain") << u"https://example.com/a"_s << u"https://evil.example.com/a"_s << false;
        // The old host is merely the beginning of the new one here, so comparing by prefix would
        // be wrong.
        QTest::newRow("suffix trick") << u"https://example.com/a"_s << u"https://example.com.evil.net/a"_s << false;
        QTest::newRow("other scheme") << u"https://example.com/a"_s << u"ftp://example.com/a"_s << false;
    }
    void sameSite()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(bool, same);
        QCOMPARE(HttpClient::isSameSite(from, to), same);
    }

    // Each way a request can fail comes back as its own kind, with words naming the host.
    void failuresAreNamed()
    {
        HttpClient http;
        // Listening and closing again gives a port number that was free a moment ago, so a
        // connection to it is refused at once.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const quint16 port = closed.serverPort();
        closed.close();
        HttpResult r = http.get(u"http://127.0.0.1:%1/pollactions.php"_s.arg(port));
        QCOMPARE(r.failure, HttpFailure::Refused);
        QVERIFY2(r.error.contains(u"refused"), qPrintable(r.error));

        // The ending .invalid is reserved and never resolves, so the look-up fails on any network.
        r = http.get(u"http://quorvex-no-such-host.invalid/pollactions.php"_s);
        QCOMPARE(r.failure, HttpFailure::HostNotFound);
        QVERIFY2(r.error.contains(u"quorvex-no-such-host.invalid"), qPrintable(r.error));

        FakeHttpServer server;
        QVERIFY(server.start());
        server.enqueue({404, "no", {"Date: Tue, 15 Nov 1994 08:12:31 GMT"}, 0, false});
        r = http.get(server.url() + u"/x/pollactions.php"_s);
        QCOMPARE(r.failure, HttpFailure::HttpStatus);
        QCOMPARE(r.status, 404L);
        // The Date header as seconds since 1970 in UTC: 15 November 1994, 08:12:31. It is read
        // even though the request failed with 404.
        QCOMPARE(r.serverDate, Q_INT64_C(784887151));
    }

    // Certificates are checked against the trust store; only a test can name another one.
    void certificatesAreVerified_data()
    {
        QTest::addColumn<int>("certificate");
        QTest::addColumn<bool>("trustTestCa");
        QTest::addColumn<QString>("problem"); // empty: the handshake succeeds
        using C = TlsTestServer::Certificate;
        // Trusting the test authority does not help here, since this certificate was not signed by
        // it.
        QTest::newRow("self-signed") << int(C::SelfSigned) << true << u"self-signed"_s;
        // The same certificate as in the "trusted" row; only the missing trust in its authority
        // makes the difference.
        QTest::newRow("unknown authority") << int(C::SignedForLoopback) << false << u"not issued by an authority"_s;
        // The chain is valid, but the name in the certificate is not the host that was asked for.
        // Both have to be right.
        QTest::newRow("other host name") << int(C::SignedForOtherName) << true << u"another host name"_s;
        QTest::newRow("trusted") << int(C::SignedForLoopback) << true << QString();
    }
    void certificatesAreVerified()
    {
        QFETCH(int, certificate);
        QFETCH(bool, trustTestCa);
        QFETCH(QString, problem);
        TlsTestServer server;
        QVERIFY2(server.start(TlsTestServer::Certificate(certificate)), qPrintable(server.error()));
        HttpClient http;
        // Must be set before the request, as the certificate is checked during the handshake.
        // Without it the client goes by its normal trust store, which does not know the test
        // authority.
        if (trustTestCa)
            http.setTrustedCaFileForTests(server.caFile());
        const HttpResult result = http.get(server.url() + u"/"_s);
        if (problem.isEmpty()) {
            QVERIFY2(result.ok, qPrintable(result.error));
            return;
        }
        // A refused certificate has to end the request with its own kind of failure, so that it is
        // not mistaken for an ordinary connection problem.
        QVERIFY(!result.ok);
        QCOMPARE(result.failure, HttpFailure::Certificate);
        QVERIFY2(result.error.contains(problem), qPrintable(result.error));
    }

    void cookiesAreKeptForTheRun()
    {
        FakeHttpServer server;
        QVERIFY(server.start());
        // Path=/ makes the cookie valid for the whole site, so a cookie set by /a goes along to
        // /b. Only name and value are sent back, not the attributes.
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
        // The file may exist only after a complete reply with a good status. The second row sends
        // a full body with 404, the third breaks off a reply that began with 200.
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
        // Counts all files in the folder, hidden ones included, so a leftover under a temporary
        // name is found as well as one under the final name.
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
        // The cap is inclusive: 65536 bytes pass with a cap of 65536, and 65537 do not.
        QTest::newRow("exactly the cap") << 65536 << false << 0 << qint64(65536) << 0 << false << true;
        QTest::newRow("one byte beyond the cap") << 65537 << false << 0 << qint64(65536) << 0 << false << false;
        QTest::newRow("one byte beyond the cap, file") << 65537 << false << 0 << qint64(65536) << 0 << true << false;
        QTest::newRow("endless body") << 65536 << true << 0 << qint64(1 << 20) << 0 << false << false;
        QTest::newRow("endless body, file") << 65536 << true << 0 << qint64(1 << 20) << 0 << true << false;
        QTest::newRow("empty cap") << 1 << false << 0 << qint64(0) << 0 << false << false;
        // One byte comes every 50 ms, so the line is never quiet for long and a read time-out
        // would not end it. That takes a deadline for the whole transfer, here 800 ms.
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
        // Holds for failed requests too: whatever was received before the cap struck, no more than
        // the permitted amount may be in the body.
        if (maxBytes >= 0)
            QVERIFY(result.body.size() <= maxBytes);
        if (toFile) {
            QCOMPARE(QFile::exists(path), ok);
            QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), ok ? 1 : 0);
        }
        // The client is fit for the next exchange.
        server.setDefaultReply({200, "OK", {}, 0, false});
        // Sent without limits, so this also shows that those of the request before do not stay
        // behind, nor does a half-read reply disturb the next one.
        QVERIFY(http.get(server.url()).ok);
    }

    void abortEndsOnlyAnAbortableWait()
    {
        FakeHttpServer server;
        QVERIFY(server.start());
        FakeHttpServer::Reply reply{200, QByteArray(12, 'd'), {}, 0, false};
        // Twelve bytes at 100 ms each take about 1.2 s, which leaves time for the pump to run in
        // the middle of the reply.
        reply.dripMs = 100;
        server.setDefaultReply(reply);
        HttpClient http;
        // The pump calls abort() whenever it runs, for both requests below. What differs is only
        // whether the request allows it.
        http.setEventPump([&] { http.abort(); });
        QVERIFY2(http.get(server.url()).ok, "abort() must not end a request that was not marked abortable");
        HttpLimits limits;
        limits.abortable = true;
        QElapsedTimer clock;
        clock.start();
        const HttpResult aborted = http.get(server.url(), limits);
        QVERIFY(!aborted.ok);
        // Less than the 1.2 s the full reply needs, so the wait was really cut short.
        QVERIFY(clock.elapsed() < 1000);
        // Being abortable belongs to the one request and has to end with it, or a later abort()
        // could hit a request that must not be interrupted.
        QVERIFY(!http.isAbortable());
    }

    void secondRequestWhileBusyIsRefused()
    {
        FakeHttpServer server;
        QVERIFY(server.start());
        // The delay of 400 ms keeps the first request waiting long enough for the pump to run,
        // which is where the second one is started.
        server.setDefaultReply({200, "OK", {}, 400, false});
        HttpClient http;
        HttpResult nested;
        bool tried = false;
        http.setEventPump([&] {
            if (!tried) {
                // Set before the nested call, so that the pump makes its attempt only once, even
                // if it were to run again during that call.
                tried = true;
                nested = http.get(server.url());
            }
        });
        QVERIFY(http.get(server.url()).ok);
        QVERIFY(tried);
        QVERIFY(!nested.ok);
        // The second request was turned down in the client before anything was sent, and the first
        // one still completed normally.
        QCOMPARE(server.requestCount(), 1);
    }
};

// The client needs an application object but no GUI, so the test also runs where there is no
// display.
QTEST_GUILESS_MAIN(TestHttpClient)
#include "TestHttpClient.moc"
