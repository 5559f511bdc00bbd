// The connection test against the real scripts, each failure provoked for real: a wrong or empty
// password, a skewed clock, missing scripts, a refused port, a bad certificate, no settings file,
// a database that is not running or refuses the login, older scripts, a site that moved.
#include "FakeHttpServer.h"
#include "FormVoter.h"
#include "PollServerEnv.h"
#include "TlsTestServer.h"
#include "files/SettingsFile.h"
#include "service/ConnectionCheck.h"
#include "service/HttpClient.h"
#include "service/SiteClients.h"
#include "ui/dialogs/FSettings.h"
#include "ui/widgets/MsgMain.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// Listening without naming a port makes the system pick an unused one. The probe closes when the
// function returns, so the number belongs to a port nobody listens on then: a PHP server can take
// it, and the "refused" row counts on getting no listener there. 0 means that no port could be
// had.
quint16 freePort()
{
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost) ? probe.serverPort() : 0;
}

// A private copy of the scripts served by its own PHP server, for failures the shared site must
// not suffer (its settings file gone, its database elsewhere, older scripts).
class PrivateSite
{
public:
    // The body runs before the members are destroyed, so the PHP server has stopped before m_dir
    // removes the folder it serves.
    ~PrivateSite()
    {
        if (m_php.state() != QProcess::NotRunning) {
            m_php.kill();
            m_php.waitForFinished(5000);
        }
    }

    // settingsPhp empty: no settings file at all.
    bool start(const QString& webRoot, const QByteArray& settingsPhp, bool oldScripts = false,
               const QStringList& without = {})
    {
        // The "/." at the end copies what is inside webRoot, not webRoot itself, so the scripts
        // land at the top of the temporary folder. execute() waits for cp to end and gives a
        // negative value if it cannot start or crashes, which the test against 0 catches too.
        if (QProcess::execute(u"cp"_s, {u"-R"_s, webRoot + u"/."_s, m_dir.path()}) != 0)
            return false;
        for (const QString& name : without)
            QFile::remove(m_dir.filePath(name));
        // A settings file that came along with the copy goes first, so an empty settingsPhp really
        // leaves none, and otherwise only the given one is in force.
        QFile::remove(m_dir.filePath(u"pollsettings.php"_s));
        if (!settingsPhp.isEmpty()) {
            QFile f(m_dir.filePath(u"pollsettings.php"_s));
            if (!f.open(QIODevice::WriteOnly) || f.write(settingsPhp) != settingsPhp.size())
                return false;
        }
        if (oldScripts) {
            // Scripts from before the status action: it falls to "INVALID action" like any unknown one.
            QFile f(m_dir.filePath(u"pollactions.php"_s));
            if (!f.open(QIODevice::ReadWrite))
                return false;
            // Reading moves the position to the end of the file. resize(0) cuts the file to
            // nothing and brings the position back to the start, so the changed text replaces the
            // old text instead of following it. If "=== '20'" is not in the script, replace()
            // changes nothing, which is why olderScriptsAreAWorkingSite first asks for the status
            // itself.
            QByteArray text = f.readAll();
            text.replace("=== '20'", "=== 'not known yet'");
            f.resize(0);
            f.write(text);
        }
        m_port = freePort();
        // What PHP writes to its error channel appears in the test's own output, where it helps to
        // explain a failing row; its standard output is dropped.
        m_php.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_php.setStandardOutputFile(QProcess::nullDevice());
        m_php.start(u"php"_s, {u"-S"_s, u"127.0.0.1:%1"_s.arg(m_port), u"-t"_s, m_dir.path()});
        if (!m_php.waitForStarted(5000))
            return false;
        // waitForStarted() only says that the process exists, not that it accepts connections yet,
        // so start() returns true only after a real connection. A refused attempt ends at once,
        // which gives PHP about 100 x 30 ms = 3 s; if every attempt used its full 100 ms, the loop
        // would end after about 13 s.
        for (int i = 0; i < 100; ++i) {
            QTcpSocket socket;
            socket.connectToHost(QHostAddress::LocalHost, m_port);
            if (socket.waitForConnected(100))
                return true;
            QThread::msleep(30);
        }
        return false;
    }
    // The server reads its files from here, so a test can change the site while it runs, as the
    // voter key test does when it puts pollkey.php back.
    [[nodiscard]] QString folder() const { return m_dir.path(); }
    // There is no slash at the end, so callers add "/pollshow.php" and the like. The numeric
    // address matches the one PHP was told to bind.
    [[nodiscard]] QString url() const { return u"http://127.0.0.1:%1"_s.arg(m_port); }

private:
    QTemporaryDir m_dir;
    QProcess m_php;
    quint16 m_port = 0;
};

// The tests pass host as "localhost:" followed by the path of the database socket; changing just
// that path or the user is how they provoke the two database failures.
QByteArray settingsScript(const QString& host, const QString& db, const QString& user, const QString& password)
{
    return ServerSettingsScript(host, db, user, password);
}

} // namespace

// Each test builds its own HttpClient and TSiteClients, so a changed clock, timeout or trusted
// certificate cannot reach the next test. What they share is m_env, the site and database behind
// it, and the static state of MsgMain, which is why tests clear the shown boxes before they count
// them.
class TestConnectionCheckLive : public QObject
{
    Q_OBJECT

private:
    // Loaded once in initTestCase and only read after that.
    PollServerEnv m_env;

    // Fields other than the address and the password keep their defaults. Callers get a copy they
    // may alter before they build the clients from it.
    [[nodiscard]] TConnectionSettings settings(const QString& url, const QString& password) const
    {
        TConnectionSettings s;
        s.webserver = url;
        s.dbpassword = password;
        return s;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // When a check fails here, Qt Test runs none of the test functions, so they can rely on a
        // valid environment with a web root and a database socket.
        m_env = PollServerEnv::load();
        QVERIFY2(m_env.isValid(), qPrintable(m_env.error));
        QVERIFY(!m_env.webRoot.isEmpty() && !m_env.dbSocket.isEmpty());
        // The dialog tests end in message boxes, and nobody is there to press a button.
        MsgMain::setAutoAnswer(true);
    }

    void workingSitePassesEveryStep()
    {
        HttpClient http;
        const TConnectionSettings s = settings(m_env.url, m_env.dbPassword);
        TSiteClients clients(http, s);
        const TConnectionReport report = RunConnectionCheck(clients, s);
        QVERIFY2(report.ok, qPrintable(report.text()));
        QCOMPARE(report.status.version, u"2.2"_s);
        QCOMPARE(report.status.database, u"Y"_s);
        // report.ok holds although the loop below expects one step to be Insecure: plain http is a
        // warning and does not fail the check.
        QVERIFY(report.status.tablesReady);
        // The local site is http://: the secure step says what that exposes, and nothing answers on https.
        for (const TCheckStep& step : report.steps)
            QCOMPARE(step.state,
                     step.name == u"Secure connection (HTTPS)"_s ? TCheckStep::Insecure : TCheckStep::Passed);
        QVERIFY(report.text().contains(u"try passwords offline"_s));
        QVERIFY(report.httpsSiteUrl.isEmpty());
        QCOMPARE(report.status.voterKey, u"Y"_s);
        QVERIFY(!report.text().contains(u"pollkey.php"_s));
    }

    // A second front end before its owner copied pollkey.php: the site works, and the test names it.
    void frontEndWithoutTheVoterKeyIsNamed()
    {
        PrivateSite site;
        // The copy gets the same database settings as the shared site and lacks only pollkey.php,
        // so the two are front ends of one poll database.
        QVERIFY(site.start(m_env.webRoot, settingsScript(u"localhost:"_s + m_env.dbSocket, m_env.dbName, m_env.dbUser,
                                                         m_env.dbPassword),
                           false, {u"pollkey.php"_s}));
        HttpClient http;
        // A vote through the site's front end records the key its voters are hashed with; a poll page on the
        // other makes a key of its own.
        const TConnectionSettings good = settings(m_env.url, m_env.dbPassword);
        TSiteClients goodSite(http, good);
        TPollRecord poll;
        // The milliseconds make the title unique to this run, because the poll is found again by
        // its title below.
        poll.poll_title = u"keyless front end "_s + QString::number(QDateTime::currentMSecsSinceEpoch());
        poll.poll_status = true;
        poll.poll_question = u"Which?"_s;
        poll.theme_id = u"1"_s;
        poll.pollanswers = QStringList{u"Yes"_s, u"No"_s};
        QCOMPARE(goodSite.polls.AddPoll(poll), srOk);
        QList<TPollRow> rows;
        QVERIFY(goodSite.polls.ListPolls(rows));
        // AddPoll() gives back only a result code here, so the id needed for voting and deleting
        // is looked up in the list.
        const auto row = std::find_if(rows.cbegin(), rows.cend(), [&](const TPollRow& r) { return r.title == poll.poll_title; });
        QVERIFY(row != rows.cend());
        QVERIFY(FormVoter::vote(http, m_env.url, row->pollId, 0, FormVoter::Sender::OlderBrowser));
        QVERIFY(http.get(site.url() + u"/pollshow.php?poll_id="_s + row->pollId).ok);

        const TConnectionSettings s = settings(site.url(), m_env.dbPassword);
        TSiteClients clients(http, s);
        // The report has to be taken while the key is still missing, but it is judged only after
        // the cleanup: a failing QVERIFY leaves the function at once and would leave the poll and
        // the front end's note in the shared database.
        const TConnectionReport report = RunConnectionCheck(clients, s);
        // Given the key, the front end's next report takes its note back, for the suites after this one.
        QFile::remove(site.folder() + u"/pollkey.php"_s);
        // QFile::copy() does not overwrite, so a file of that name has to be removed first.
        QVERIFY(QFile::copy(m_env.webRoot + u"/pollkey.php"_s, site.folder() + u"/pollkey.php"_s));
        TPollIntegrity integrity;
        // The order matters: the first call goes through the private front end, which now has the
        // key, and the second asks the shared site, whose list of keyless front ends must no
        // longer name it. Other front ends may still be listed.
        QCOMPARE(clients.integrity.get(row->pollId, integrity), TFeatureStatus::Ok);
        QCOMPARE(goodSite.integrity.get(row->pollId, integrity), TFeatureStatus::Ok);
        for (const TKeylessFrontEnd& k : integrity.keyless)
            QVERIFY(k.frontEnd != report.status.frontEnd);
        QVERIFY(goodSite.polls.DeletePolls(row->pollId));
        QVERIFY2(report.ok, qPrintable(report.text()));
        // The missing key shows as "N" and as a sentence in the text, while report.ok stays true.
        QCOMPARE(report.status.voterKey, u"N"_s);
        QVERIFY(!report.status.frontEnd.isEmpty());
        QVERIFY2(report.text().contains(u"The front end "_s + report.status.frontEnd + u" lacks the site's voter key"_s),
                 qPrintable(report.text()));
    }

    // Each cause, provoked for real, fails the step it belongs to with words that name it; the
    // same cause reaches the failure box of an ordinary command (the poll list) too.
    void eachCauseIsNamed_data()
    {
        // "how" selects the setup in the test body, "step" must equal the name of a report step
        // exactly, and "words" is a part of that step's detail and also of the error from an
        // ordinary command. The cause travels as an int, which QFETCH can read without registering
        // the enum as a meta type.
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("cause");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("words");
        using C = TFailureCause;
        QTest::newRow("wrong password") << u"password"_s << int(C::PasswordDiffers) << u"Database password"_s
                                        << u"does not match the one in the server's pollsettings.php"_s;
        QTest::newRow("no password") << u"no password"_s << int(C::NoPassword) << u"Database password"_s
                                     << u"no database password is set"_s;
        QTest::newRow("clock ahead") << u"clock"_s << int(C::ClockOff) << u"Computer clock"_s
                                     << u"clock is 20 minutes ahead of the server's"_s;
        QTest::newRow("scripts not there (404)")
            << u"404"_s << int(C::ScriptsNotFound) << u"Poll scripts found"_s << u"were not found at"_s;
        QTest::newRow("refused port") << u"refused"_s << int(C::Refused) << u"Server reachable"_s
                                      << u"refused the connection"_s;
        QTest::newRow("host not found") << u"no host"_s << int(C::HostNotFound) << u"Server reachable"_s
                                        << u"was not found"_s;
        QTest::newRow("no answer in time")
            << u"silent"_s << int(C::TimedOut) << u"Server reachable"_s << u"No reply from the server"_s;
        QTest::newRow("self-signed certificate")
            << u"certificate"_s << int(C::Certificate) << u"Secure connection (HTTPS)"_s << u"self-signed"_s;
        QTest::newRow("no settings file") << u"no settings"_s << int(C::SettingsMissing)
                                          << u"pollsettings.php on the server"_s << u"has no pollsettings.php"_s;
        QTest::newRow("database stopped") << u"database stopped"_s << int(C::DatabaseUnreachable)
                                          << u"Database answers"_s << u"cannot reach the database server"_s;
        QTest::newRow("database login refused") << u"database login"_s << int(C::DatabaseLogin) << u"Database answers"_s
                                                << u"refused the poll scripts' login"_s;
        // The expected words stop at "localhost:" because the port changes from run to run.
        QTest::newRow("moved to another host")
            << u"moved"_s << int(C::MovedElsewhere) << u"Poll scripts found"_s << u"put http://localhost:"_s;
        QTest::newRow("no scheme in the Site URL")
            << u"bad url"_s << int(C::NoSiteUrl) << u"Site URL"_s << u"starting with https:// or http://"_s;
    }
    void eachCauseIsNamed()
    {
        QFETCH(QString, how);
        QFETCH(int, cause);
        QFETCH(QString, step);
        QFETCH(QString, words);

        HttpClient http;
        http.setReadTimeoutMs(20000);
        TConnectionSettings s = settings(m_env.url, m_env.dbPassword);
        // All three helpers exist in every row, but a row starts only the one it needs. They are
        // declared outside the branches so that a started server lives until the last check of the
        // test.
        PrivateSite site;
        TlsTestServer tls;
        FakeHttpServer fake;
        const QString socketHost = u"localhost:"_s + m_env.dbSocket;
        if (how == u"password") {
            s.dbpassword = u"not the password"_s;
        } else if (how == u"no password") {
            s.dbpassword.clear();
        } else if (how == u"404") {
            s.webserver = m_env.url + u"/no-polls-here"_s;
        } else if (how == u"refused") {
            // freePort() has closed its probe by now, so the connection meets no listener.
            s.webserver = u"http://127.0.0.1:%1/polls"_s.arg(freePort());
        } else if (how == u"no host") {
            // The top-level domain .invalid is reserved and never resolves.
            s.webserver = u"http://quorvex-no-such-host.invalid/polls"_s;
        } else if (how == u"silent") {
            QVERIFY(fake.start());
            fake.setDefaultReply({200, "OK", {}, 3000, false});
            s.webserver = fake.url();
        } else if (how == u"certificate") {
            // This row names no trusted CA file, so nothing vouches for the self-signed
            // certificate.
            QVERIFY2(tls.start(TlsTestServer::Certificate::SelfSigned), qPrintable(tls.error()));
            s.webserver = tls.url() + u"/polls"_s;
        } else if (how == u"no settings") {
            // The empty settings text makes start() leave pollsettings.php out.
            QVERIFY(site.start(m_env.webRoot, {}));
            s.webserver = site.url();
        } else if (how == u"database stopped") {
            // Nothing listens on this socket: the database server is not running.
            const QString dead = QDir::tempPath() + u"/quorvex-stopped-db.sock"_s;
            QVERIFY(site.start(m_env.webRoot,
                               settingsScript(u"localhost:"_s + dead, m_env.dbName, m_env.dbUser, m_env.dbPassword)));
            s.webserver = site.url();
        } else if (how == u"database login") {
            // Socket, database and password are right and only the user is unknown, so the
            // database server is reached and the login is what fails.
            QVERIFY(site.start(m_env.webRoot,
                               settingsScript(socketHost, m_env.dbName, u"nobody_here"_s, m_env.dbPassword)));
            s.webserver = site.url();
        } else if (how == u"moved") {
            QVERIFY(fake.start());
            // The redirect leads back to the same port under the name localhost, which differs
            // from the host in the Site URL. That difference in name makes it a move elsewhere,
            // unlike the redirect in permanentRedirectOnTheSameHost.
            const QByteArray elsewhere = u"http://localhost:%1/polls/pollactions.php"_s.arg(fake.port()).toUtf8();
            fake.setDefaultReply({301, "", {"Location: " + elsewhere}, 0, false});
            s.webserver = fake.url() + u"/polls"_s;
        } else if (how == u"bad url") {
            s.webserver = u"www.example.com/polls"_s;
        }
        // The clients are built only now, because the branches above change s.
        TSiteClients clients(http, s);
        TPollService& service = clients.polls;
        // The short limit keeps this row quick. The other rows keep the longer one, since they
        // talk to real scripts or fail for another reason.
        if (how == u"silent")
            service.setReadTimeoutMs(400);
        // The clock counts in microseconds: 20 * 60 = 1200 seconds are added before the
        // multiplication by 1000000, which the report must turn back into "20 minutes ahead".
        if (how == u"clock")
            service.setClock([] { return (QDateTime::currentSecsSinceEpoch() + 20 * 60) * 1000000; });

        const TConnectionReport report = RunConnectionCheck(clients, s);
        QVERIFY(!report.ok);
        QCOMPARE(int(report.cause), cause);
        // The flag splits the steps at the expected failure: those before it must have passed,
        // those after it must be NotChecked, since the check stops at the first failure. For
        // "refused port" the split is at "Server reachable". If the flag is still true after the
        // loop, no step had the expected name.
        bool before = true;
        for (const TCheckStep& each : report.steps) {
            if (each.name == step) {
                QCOMPARE(each.state, TCheckStep::Failed);
                QVERIFY2(each.detail.contains(words), qPrintable(each.detail));
                before = false;
            } else if (before) {
                const bool plainHttp =
                    each.name == u"Secure connection (HTTPS)"_s && s.webserver.startsWith(u"http:"_s);
                QCOMPARE(each.state, plainHttp ? TCheckStep::Insecure : TCheckStep::Passed);
            } else {
                QCOMPARE(each.state, TCheckStep::NotChecked);
            }
        }
        QVERIFY2(!before, "the failed step is missing");

        // An ordinary command meets the same cause.
        if (how == u"bad url")
            return;
        // This is the same service object the check used, so the shifted clock and the short
        // timeout still apply and the command fails for the same cause.
        QList<TPollRow> rows;
        QVERIFY(!service.ListPolls(rows));
        QCOMPARE(int(service.lastCause()), cause);
        QVERIFY2(service.lastError().contains(words), qPrintable(service.lastError()));
    }

    // Scripts from before the status action answer it with "INVALID action": a working site, told
    // as one in the dialog, with the advice that newer scripts add the status check.
    void olderScriptsAreAWorkingSite()
    {
        PrivateSite site;
        QVERIFY(site.start(
            m_env.webRoot,
            settingsScript(u"localhost:"_s + m_env.dbSocket, m_env.dbName, m_env.dbUser, m_env.dbPassword), true));
        HttpClient http;
        const TConnectionSettings s = settings(site.url(), m_env.dbPassword);
        TSiteClients clients(http, s);
        TPollService& service = clients.polls;
        TServerStatus status;
        // Asked directly, the status call must fail as outdated. This shows that the text
        // replacement in start() took hold before the friendlier report is judged.
        QVERIFY(!clients.status.ServerStatus(status));
        QCOMPARE(service.lastCause(), TFailureCause::ScriptsOutdated); // the copy really is older

        const TConnectionReport report = RunConnectionCheck(clients, s);
        QVERIFY2(report.ok && report.olderScripts, qPrintable(report.text()));
        for (const TCheckStep& step : report.steps) {
            // Older and Insecure are both states that leave report.ok true; every other step has
            // to pass outright.
            const TCheckStep::State expected = step.name == u"Poll scripts up to date"_s     ? TCheckStep::Older
                                               : step.name == u"Secure connection (HTTPS)"_s ? TCheckStep::Insecure
                                                                                             : TCheckStep::Passed;
            QCOMPARE(step.state, expected);
        }
        QVERIFY2(report.summary().startsWith(u"The connection works."_s), qPrintable(report.summary()));
        QVERIFY(report.summary().contains(u"newer scripts add the status check"_s));
        QVERIFY(!report.text().contains(u"FAILED"_s));

        QTemporaryDir folder;
        TConnectionSettings stored;
        // The stored settings are empty and the folder is new, so the dialog has nothing to work
        // with but the values typed below.
        TfrmSettings dialog(stored, folder.path() + u'/', &http);
        dialog.findChild<QLineEdit*>(u"edtSite"_s)->setText(site.url());
        dialog.findChild<QLineEdit*>(u"edtPassword"_s)->setText(m_env.dbPassword);
        // Boxes from earlier tests stay in the list until cleared, and the count below must cover
        // this click alone.
        MsgMain::clearShown();
        QTest::mouseClick(dialog.findChild<QPushButton*>(u"btnTestConnection"_s), Qt::LeftButton);
        QCOMPARE(MsgMain::shown().size(), 1);
        QCOMPARE(MsgMain::shown().first().kind, MsgMain::Kind::Information);
        QVERIFY2(!MsgMain::lastText().contains(u"failed"_s), qPrintable(MsgMain::lastText()));
        QVERIFY(MsgMain::lastText().contains(u"Poll scripts up to date: older scripts, working"_s));
    }

    // An http:// Site URL: the test and the dialog say in plain words what travels readable, and when
    // the same site answers on https:// (its certificate verified) the dialog offers to switch.
    void httpSiteUrlIsWarnedAndHttpsOffered_data()
    {
        QTest::addColumn<int>("certificate");
        QTest::addColumn<bool>("offered");
        using C = TlsTestServer::Certificate;
        // The number is a TlsTestServer::Certificate value, or -1 to start no TLS server. Only a
        // certificate that verifies for the loopback address may lead to an offer.
        QTest::newRow("https answers, certificate trusted") << int(C::SignedForLoopback) << true;
        QTest::newRow("self-signed certificate") << int(C::SelfSigned) << false;
        QTest::newRow("certificate for another name") << int(C::SignedForOtherName) << false;
        QTest::newRow("nothing listens on https") << -1 << false;
    }
    void httpSiteUrlIsWarnedAndHttpsOffered()
    {
        QFETCH(int, certificate);
        QFETCH(bool, offered);
        TlsTestServer tls;
        // By default the https address points to a port without a listener, which is what the -1
        // row needs; the other rows replace it with the address of the started server.
        QString httpsUrl = u"https://127.0.0.1:%1"_s.arg(freePort());
        if (certificate >= 0) {
            QVERIFY2(tls.start(TlsTestServer::Certificate(certificate)), qPrintable(tls.error()));
            httpsUrl = tls.url();
        }
        HttpClient http;
        // With the test CA trusted, the certificate signed for loopback verifies. The self-signed
        // one and the one for another name must still be turned down.
        http.setTrustedCaFileForTests(tls.caFile());
        const TConnectionSettings s = settings(m_env.url, m_env.dbPassword);
        TSiteClients clients(http, s);
        // The https address to try is passed in, because the test's TLS server does not sit at an
        // address that follows from the http one.
        const TConnectionReport report = RunConnectionCheck(clients, s, httpsUrl);
        QVERIFY2(report.ok, qPrintable(report.text()));
        QVERIFY2(
            report.text().contains(u"Secure connection (HTTPS): NOT USED\n    Not used: the Site URL starts with "
                                   u"http://. Every request then carries a code made from the database password"_s),
            qPrintable(report.text()));
        QVERIFY(report.text().contains(u"try passwords offline"_s));
        QCOMPARE(report.httpsSiteUrl, offered ? httpsUrl : QString());
        QCOMPARE(report.text().contains(u"The same site answers on https://"_s), offered);

        QTemporaryDir folder;
        TConnectionSettings stored;
        TfrmSettings dialog(stored, folder.path() + u'/', &http);
        // Set before the click, so the dialog's own check tries the same https address as the
        // direct call above.
        dialog.setHttpsProbeUrlForTests(httpsUrl);
        // isVisible() is false for every child of a hidden dialog, so the checks of the warning
        // label mean something only once the dialog is shown.
        dialog.show();
        auto* site = dialog.findChild<QLineEdit*>(u"edtSite"_s);
        auto* warning = dialog.findChild<QLabel*>(u"lblInsecure"_s);
        auto* ok = dialog.findChild<QPushButton*>(u"btnOk"_s);
        QVERIFY(warning && !warning->isVisible());
        // setText() emits textChanged just as typing does, and the warning has to appear at once,
        // before any test of the connection.
        site->setText(m_env.url);
        QVERIFY(warning->isVisible());
        QVERIFY(warning->text().contains(u"try passwords against it offline"_s));
        // The warning takes up room, so Ok must lie below it and still inside the dialog. bottom()
        // is y + height - 1, hence the strict comparison with the dialog's height.
        QVERIFY(ok->geometry().bottom() < dialog.height() && ok->y() > warning->geometry().bottom());
        dialog.findChild<QLineEdit*>(u"edtPassword"_s)->setText(m_env.dbPassword);
        MsgMain::clearShown();
        MsgMain::setAutoAnswer(true, MsgMain::Answer::Ok); // yes to the switch
        QTest::mouseClick(dialog.findChild<QPushButton*>(u"btnTestConnection"_s), Qt::LeftButton);
        // With an offer there is a second box for the question, answered with Ok here; without one
        // there is only the result.
        QCOMPARE(MsgMain::shown().size(), offered ? 2 : 1);
        // Accepting puts the https address in the field, and the warning goes with the http one.
        // Without an offer both stay as they were.
        QCOMPARE(site->text(), offered ? httpsUrl : m_env.url);
        QCOMPARE(warning->isVisible(), !offered);
        QVERIFY(ok->geometry().bottom() < dialog.height());
    }

    // The site answers http:// with a permanent redirect on the same host: every action still
    // arrives as its signed POST, and the user learns the address to put in Settings once.
    void permanentRedirectOnTheSameHost()
    {
        FakeHttpServer front;
        QVERIFY(front.start());
        // 127.0.0.1 on another port: the same host, as http on 80 and https on 443 are.
        front.setDefaultReply({301, "", {"Location: " + m_env.url.toUtf8() + "/pollactions.php"}, 0, false});
        HttpClient http;
        // The settings name only the redirecting server, so each success below came through the
        // redirect. Many HTTP clients turn a POST into a GET after a 301, and the signed action
        // would be lost that way.
        const TConnectionSettings s = settings(front.url(), m_env.dbPassword);
        TSiteClients clients(http, s);
        TPollService& service = clients.polls;
        QList<TPollRow> rows;
        QVERIFY2(service.ListPolls(rows), qPrintable(service.lastError()));
        TThemeRecord dummy;
        QStringList themes;
        QVERIFY(service.ListThemes(themes));
        QVERIFY(!themes.isEmpty());
        // The script name is cut from the redirect's target: "/pollactions.php" goes and the
        // address of the site remains, ready to be used as the Site URL.
        QCOMPARE(service.takeMovedSiteUrl(), m_env.url);
        QCOMPARE(service.takeMovedSiteUrl(), QString()); // told once

        const TConnectionReport report = RunConnectionCheck(clients, s);
        QVERIFY2(report.ok, qPrintable(report.text()));
        // The report names the new address although takeMovedSiteUrl() has already handed it out
        // once.
        QVERIFY2(report.text().contains(u"put "_s + m_env.url + u" as the Site URL"_s), qPrintable(report.text()));
    }

    // The dialog's button tests the values as typed, before anything is written.
    void settingsDialogButton()
    {
        QTemporaryDir folder;
        TConnectionSettings stored;
        HttpClient http;
        TfrmSettings dialog(stored, folder.path() + u'/', &http);
        auto* button = dialog.findChild<QPushButton*>(u"btnTestConnection"_s);
        QVERIFY(button);
        QCOMPARE(button->text(), u"&Test Connection"_s);
        // On the row of Ok and Cancel, left of them, whole and inside the dialog.
        auto* ok = dialog.findChild<QPushButton*>(u"btnOk"_s);
        // The dialog is not shown in this test, so the positions must already be right after
        // construction. right() is x + width - 1, so a value below ok->x() means the buttons do
        // not overlap.
        QCOMPARE(button->y(), ok->y());
        QVERIFY(button->geometry().right() < ok->x() && button->x() >= 0);
        QVERIFY(button->width() >= button->sizeHint().width());
        dialog.findChild<QLineEdit*>(u"edtSite"_s)->setText(m_env.url);
        dialog.findChild<QLineEdit*>(u"edtPassword"_s)->setText(m_env.dbPassword);
        MsgMain::clearShown();
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(MsgMain::shown().size(), 1);
        QCOMPARE(MsgMain::shown().first().kind, MsgMain::Kind::Information);
        QVERIFY2(MsgMain::lastText().startsWith(u"The connection works."_s), qPrintable(MsgMain::lastText()));
        QVERIFY(MsgMain::lastText().contains(u"Poll tables ready: passed"_s));

        // Two hours are 7200 seconds, which the message must give as 120 minutes behind. The clock
        // is replaced after the first click, so the same button and the same typed values now fail
        // on the clock alone.
        dialog.setClockForTests([] { return (QDateTime::currentSecsSinceEpoch() - 2 * 3600) * 1000000; });
        QTest::mouseClick(button, Qt::LeftButton);
        // The list was not cleared after the first click, so last() picks the box of the second
        // one.
        QCOMPARE(MsgMain::shown().last().kind, MsgMain::Kind::Warning);
        QVERIFY2(MsgMain::lastText().contains(u"Computer clock: FAILED\n    The server refused the request: this "
                                              u"computer's clock is 120 minutes behind"_s),
                 qPrintable(MsgMain::lastText()));
        // Nothing was written or taken over.
        QVERIFY(!QFile::exists(folder.filePath(u"pollsettings.php"_s)));
        QCOMPARE(stored.webserver, QString());
    }
};

QTEST_MAIN(TestConnectionCheckLive)
#include "TestConnectionCheckLive.moc"
