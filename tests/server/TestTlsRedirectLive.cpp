// The program against the real scripts behind nginx with TLS and an http-to-https redirect in front,
// as most hosts serve them: an http:// Site URL works, the user learns the https address, and a
// certificate this computer does not trust is named.
#include "PollServerEnv.h"
#include "service/ConnectionCheck.h"
#include "service/HttpClient.h"
#include "service/PollService.h"
#include "service/SiteClients.h"

#include <QRandomGenerator>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestTlsRedirectLive : public QObject
{
    Q_OBJECT

private:
    PollServerEnv m_env;

private Q_SLOTS:
    void initTestCase()
    {
        m_env = PollServerEnv::load(QStringLiteral(QUORVEX_TLS_SERVER_ENV));
        QVERIFY2(m_env.isValid(), qPrintable(m_env.error));
        QVERIFY(m_env.url.startsWith(u"https://"_s));
        QVERIFY(!m_env.caFile.isEmpty() && m_env.httpUrl.startsWith(u"http://"_s));
    }

    void httpSiteUrlRedirectedToHttps()
    {
        HttpClient http;
        http.setTrustedCaFileForTests(m_env.caFile);
        TConnectionSettings s;
        s.webserver = m_env.httpUrl;
        s.dbpassword = m_env.dbPassword;
        TSiteClients clients(http, s);
        TPollService& service = clients.polls;

        QList<TPollRow> rows;
        QVERIFY2(service.ListPolls(rows), qPrintable(service.lastError()));
        QCOMPARE(service.takeMovedSiteUrl(), m_env.url);

        // A create: the plain GET, then the signed POST with its body, both through the redirect.
        TPollRecord poll;
        poll.poll_title = u"Behind TLS #"_s + QString::number(QRandomGenerator::global()->generate());
        poll.poll_width = 150;
        poll.poll_question = u"Secure?"_s;
        poll.theme_id = u"1"_s;
        poll.pollanswers = {u"Yes"_s, u"No"_s};
        QCOMPARE(service.AddPoll(poll), srOk);
        QVERIFY(service.ListPolls(rows));
        QString id;
        for (const TPollRow& row : rows) {
            if (row.title == poll.poll_title)
                id = row.pollId;
        }
        QVERIFY(!id.isEmpty());
        QVERIFY2(service.DeletePolls(id), qPrintable(service.lastError()));

        const TConnectionReport report = RunConnectionCheck(clients, s);
        QVERIFY2(report.ok, qPrintable(report.text()));
        QVERIFY2(report.text().contains(u"put "_s + m_env.url + u" as the Site URL"_s), qPrintable(report.text()));
        // The first request of each exchange still goes out on http://: say so, and offer the https address.
        QVERIFY2(report.text().contains(u"try passwords offline"_s), qPrintable(report.text()));
        QCOMPARE(report.httpsSiteUrl, m_env.url);
    }

    void untrustedCertificateIsNamed_data()
    {
        QTest::addColumn<bool>("viaHttp");
        QTest::newRow("https Site URL") << false;
        QTest::newRow("http Site URL, redirected") << true;
    }
    void untrustedCertificateIsNamed()
    {
        QFETCH(bool, viaHttp);
        HttpClient http; // the system's trust store only: the test CA is unknown to it
        TConnectionSettings s;
        s.webserver = viaHttp ? m_env.httpUrl : m_env.url;
        s.dbpassword = m_env.dbPassword;
        TSiteClients clients(http, s);
        const TConnectionReport report = RunConnectionCheck(clients, s);
        QVERIFY(!report.ok);
        QCOMPARE(report.cause, TFailureCause::Certificate);
        QVERIFY2(report.text().contains(u"Secure connection (HTTPS): FAILED"_s), qPrintable(report.text()));
        QVERIFY2(report.text().contains(u"not issued by an authority this computer trusts"_s),
                 qPrintable(report.text()));
    }
};

QTEST_GUILESS_MAIN(TestTlsRedirectLive)
#include "TestTlsRedirectLive.moc"
