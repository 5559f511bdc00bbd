// quorvex-site against the real scripts: every exit status, a backup that survives "Delete All" and
// comes back with its counts, a replacing restore, and the trash commands. Exact replies the real
// scripts never give (older scripts, a broken database) come from a server the test controls.
#include "FakeHttpServer.h"
#include "FormVoter.h"
#include "LiveSite.h"
#include "files/FolderLock.h"
#include "files/SecretStore.h"
#include "files/SettingsFile.h"
#include "service/HttpClient.h"
#include "service/SiteClients.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// The outcome of one run of the tool. status is its exit code, or -1 if it crashed, did not start
// or ran past the time limit; in the last two cases the default object comes back with empty
// output.
struct Run
{
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// The random number keeps titles apart from those of other suites and earlier runs. idOf looks a
// poll up by exact title, so two alike would be mixed up.
QString unique(const QString& title)
{
    return title + u" #"_s + QString::number(QRandomGenerator::global()->generate());
}

// The question holds a comma, quotes, a caret and an ampersand, and two texts have accented
// letters, so that quoting and encoding are tried wherever this poll travels. resultsAsCsv spells
// out the question and the third answer byte by byte; change them together.
TPollRecord newPoll(const QString& title)
{
    TPollRecord r;
    r.poll_title = title;
    r.poll_width = 150;
    r.poll_question = u"Caf\u00e9, \"quoted\" ^ & more?"_s;
    r.poll_status = true;
    r.poll_headertitle = u"Head"_s;
    r.poll_headervisible = true;
    r.theme_id = u"2"_s;
    r.pollanswers = QStringList{u"Yes"_s, u"No"_s, u"\u00c0 peine"_s};
    return r;
}

// A file that cannot be opened or holds no JSON object gives an empty object, so a broken backup
// fails at the checks on its fields.
QJsonObject jsonOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(f.readAll()).object() : QJsonObject();
}

} // namespace

// Reaches the same site in two ways: the tool runs as a separate process and is what is tested,
// while the clients from TLiveSite mostly prepare polls and remove them, so that a fault in the
// tool does not hide in its own preparation.
class TestSiteCommandLive : public QObject, private TLiveSite
{
    Q_OBJECT

private:
    // The tool's working directory: relative names in the tests, such as data, pw.txt or
    // full.json, are found here. It also holds the tool's configuration folder.
    QTemporaryDir m_dir;
    bool m_trash = false; // the scripts have the trash and backups
    bool m_codes = false; // the scripts have voting codes

    // Runs the tool once and waits up to a minute for it. A null password leaves QUORVEX_PASSWORD
    // unset; an empty one that is not null would set it to an empty value, which is a different
    // case.
    Run site(const QStringList& args, const QString& password = QString(), const QByteArray& input = {})
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // A password in the environment of whoever runs the tests would otherwise reach the tool,
        // and the "no password" row could not end with 3.
        env.remove(u"QUORVEX_PASSWORD"_s);
        // As under cron: no desktop keyring, the key in the user's own file.
        env.remove(u"DBUS_SESSION_BUS_ADDRESS"_s);
        // The same config folder in which initTestCase creates quorvex/secretstore.key. With
        // another one the tool would not find the key for the Protected site's password.
        env.insert(u"XDG_CONFIG_HOME"_s, m_dir.filePath(u"config"_s));
        if (!password.isNull())
            env.insert(u"QUORVEX_PASSWORD"_s, password);
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(m_dir.path());
        p.start(QStringLiteral(QUORVEX_SITE_TOOL), args);
        p.write(input);
        // Gives the tool the end of its input, so a command that reads stdin does not wait for
        // more until the time limit.
        p.closeWriteChannel();
        if (!p.waitForFinished(60000))
            return {};
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
                p.readAllStandardError()};
    }

    // On the test site by address, with its password from the environment.
    Run live(QStringList args) { return site(QStringList{u"--site"_s, m_env.url} + args, m_env.dbPassword); }

    // "ID<TAB>state<TAB>title" lines of the site's polls.
    QStringList listed()
    {
        const Run r = live({u"list"_s});
        return QString::fromUtf8(r.out).split(u'\n', Qt::SkipEmptyParts);
    }

    // Looks the poll up through the tool's own list. The title is everything from the third field
    // to the end of the line, so a tab inside it would not cut it short. Empty when no line
    // matches.
    QString idOf(const QString& title)
    {
        for (const QString& line : listed()) {
            if (line.section(u'\t', 2) == title)
                return line.section(u'\t', 0, 0);
        }
        return {};
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(openLiveSite(), qPrintable(m_env.error));
        QVERIFY(m_dir.isValid());

        // A data folder as the program leaves it: the current site and one more under sites/.
        const QByteArray settings =
            "[Settings]\r\nwebserver=" + m_env.url.toUtf8() + "\r\ndbpassword=" + m_env.dbPassword.toUtf8() + "\r\n";
        // This site's file holds the password as plain text, while Protected below gets its file
        // from SaveConnectionSettings, so the tool is tried with both forms.
        QVERIFY(QDir().mkpath(m_dir.filePath(u"data/sites/test-site"_s)));
        QFile stored(m_dir.filePath(u"data/sites/test-site/pollsettings.dat"_s));
        QVERIFY(stored.open(QIODevice::WriteOnly) && stored.write(settings) == settings.size());
        stored.close();
        QFile ini(m_dir.filePath(u"data/sites.ini"_s));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        // The current site, Empty, gets no folder. A command that names no site falls back to it
        // and finds no address, which is the row "current site without address".
        ini.write("[sites]\ncurrent=Empty\n\n[site]\nname=Empty\nfolder=empty\n\n[site]\nname=Test Site\n"
                  "folder=test-site\n\n[site]\nname=Protected\nfolder=protected\n");
        ini.close();
        // One whose password is kept protected, as the program keeps it.
        QVERIFY(QDir().mkpath(m_dir.filePath(u"data/sites/protected"_s)));
        // The key has to lie where the tool will look for it: site() sets XDG_CONFIG_HOME to this
        // config folder.
        SecretStore keys(m_dir.filePath(u"config/quorvex/secretstore.key"_s));
        QString error;
        QVERIFY2(SaveConnectionSettings(m_dir.filePath(u"data/sites/protected/"_s), m_settings, keys, &error),
                 qPrintable(error));
        QFile saved(m_dir.filePath(u"data/sites/protected/pollsettings.dat"_s));
        // If the password stood readable in this file, the "password protected" row would pass
        // without showing that the tool can undo the protection.
        QVERIFY(saved.open(QIODevice::ReadOnly) && !saved.readAll().contains(m_env.dbPassword.toUtf8()));

        int days = 0;
        // Asks the scripts what they can do, because the suite also runs against ones without a
        // trash or codes. The tests for those functions look at these flags and skip themselves.
        m_trash = m_clients->trash.period(days) == TFeatureStatus::Ok;
        TCodeCounts counts;
        // The poll need not exist: a status other than NotSupported is enough to show that the
        // scripts know the action.
        m_codes = m_clients->codes.counts(u"999999999"_s, counts) != TFeatureStatus::NotSupported;
    }

    // The statuses group the causes: 2 is a wrong command line, 3 a site, address or password that
    // is not known, 4 a failed exchange, 5 a wrong password, 7 a local file and 9 a poll that is
    // not there. Scripts that call the tool can branch on them, so a changed number is a changed
    // interface.
    void exitStatuses_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("password"); // null: QUORVEX_PASSWORD unset; "*": the right one
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message"); // in what it printed

        const QString data = u"--data-folder=data"_s;
        QTest::newRow("stored site by name")
            << QStringList{data, u"Test Site"_s, u"check"_s} << QString() << 0 << u"The connection works."_s;
        // The stored name is "Test Site"; the lower case here shows that names are matched without
        // regard to case.
        QTest::newRow("stored site by option")
            << QStringList{data, u"--site-name"_s, u"test site"_s, u"list"_s} << QString() << 0 << QString();
        QTest::newRow("stored site, password protected")
            << QStringList{data, u"Protected"_s, u"list"_s} << QString() << 0 << QString();
        // The sites come out sorted by name, not in the order of sites.ini, where Protected stands
        // last. The star marks the current one.
        QTest::newRow("stored sites") << QStringList{data, u"sites"_s} << QString() << 0
                                      << u"* Empty\n  Protected\n  Test Site"_s;
        QTest::newRow("no command") << QStringList{u"--site"_s, u"http://x"_s} << u"*"_s << 2 << u"no command"_s;
        QTest::newRow("unknown command") << QStringList{u"--site"_s, u"http://x"_s, u"vote"_s} << u"*"_s << 2
                                         << u"unknown command"_s;
        QTest::newRow("password as argument")
            << QStringList{u"--password=secret"_s, u"list"_s} << u"*"_s << 2 << u"never taken from the command line"_s;
        // $PW becomes the real password, so these rows also show that the refusal does not repeat
        // the argument it refuses.
        QTest::newRow("password glued to -p")
            << QStringList{u"-p$PW"_s, u"check"_s} << u"*"_s << 2 << u"never taken from the command line"_s;
        QTest::newRow("password as --passwd")
            << QStringList{u"--passwd=$PW"_s, u"check"_s} << u"*"_s << 2 << u"never taken from the command line"_s;
        QTest::newRow("purge without a choice") << QStringList{u"--site"_s, u"http://x"_s, u"trash"_s, u"purge"_s}
                                                << u"*"_s << 2 << u"--all or --expired"_s;
        QTest::newRow("unknown site") << QStringList{data, u"Nowhere"_s, u"list"_s} << QString() << 3
                                      << u"Empty, Protected, Test Site"_s;
        QTest::newRow("current site without address")
            << QStringList{data, u"list"_s} << QString() << 3 << u"no address"_s;
        QTest::newRow("no password") << QStringList{u"--site"_s, u"$URL"_s, u"list"_s} << QString() << 3
                                     << u"QUORVEX_PASSWORD"_s;
        QTest::newRow("nobody listening") << QStringList{u"--site"_s, u"http://127.0.0.1:1"_s, u"check"_s} << u"*"_s
                                          << 4 << u"refused the connection"_s;
        // check names the link that failed and gives 11 for a 404; list, sent to the same address
        // further down, gives the general 4.
        QTest::newRow("check, no scripts there")
            << QStringList{u"--site"_s, u"$URL/nothing-here"_s, u"check"_s} << u"*"_s << 11 << u"404"_s;
        QTest::newRow("check, wrong password")
            << QStringList{u"--site"_s, u"$URL"_s, u"check"_s} << u"wrong"_s << 5 << u"does not match"_s;
        QTest::newRow("no scripts there")
            << QStringList{u"--site"_s, u"$URL/nothing-here"_s, u"list"_s} << u"*"_s << 4 << QString();
        QTest::newRow("wrong password") << QStringList{u"--site"_s, u"$URL"_s, u"list"_s} << u"wrong"_s << 5
                                        << u"does not match"_s;
        // The file goes before the environment: QUORVEX_PASSWORD is wrong here, and the run still
        // succeeds with the password from pw.txt.
        QTest::newRow("password file") << QStringList{u"--site"_s, u"$URL"_s, u"--password-file"_s, u"pw.txt"_s,
                                                      u"list"_s}
                                       << u"wrong"_s << 0 << QString();
        // The right password is in the environment, yet a password file that was asked for and is
        // missing is an error; the tool does not fall back.
        QTest::newRow("missing password file")
            << QStringList{u"--site"_s, u"$URL"_s, u"--password-file"_s, u"none.txt"_s, u"list"_s} << u"*"_s << 7
            << u"none.txt"_s;
        QTest::newRow("missing backup") << QStringList{u"--site"_s, u"$URL"_s, u"restore"_s, u"none.json"_s} << u"*"_s
                                        << 7 << u"could not be read"_s;
        // pw.txt exists and can be read, so this is about its content, unlike the row before,
        // where there is no file.
        QTest::newRow("not a backup") << QStringList{u"--site"_s, u"$URL"_s, u"restore"_s, u"pw.txt"_s} << u"*"_s << 7
                                      << u"not a backup"_s;
        QTest::newRow("backup into a missing folder")
            << QStringList{u"--site"_s, u"$URL"_s, u"backup"_s, u"no/such/folder/b.json"_s} << u"*"_s << 7
            << u"could not be written"_s;
        // The limits are tried just outside: 0 and 10001 new codes are both refused. ABCD-EFGH has
        // two groups of four characters where a code has three, so it counts as a wrong argument
        // and not as an unknown code.
        for (const auto& [name, codes] : std::initializer_list<std::pair<const char*, QStringList>>{
                 {"codes without a poll", {u"codes"_s, u"list"_s}},
                 {"codes of no number", {u"codes"_s, u"x1"_s, u"list"_s}},
                 {"codes new 0", {u"codes"_s, u"1"_s, u"new"_s, u"0"_s}},
                 {"codes new 10001", {u"codes"_s, u"1"_s, u"new"_s, u"10001"_s}},
                 {"codes new, no count", {u"codes"_s, u"1"_s, u"new"_s}},
                 {"codes revoke, no code", {u"codes"_s, u"1"_s, u"revoke"_s, u"ABCD-EFGH"_s}},
                 {"codes, unknown word", {u"codes"_s, u"1"_s, u"show"_s}}})
            QTest::newRow(name) << QStringList{u"--site"_s, u"$URL"_s} + codes << u"*"_s << 2 << u"code"_s;
        // Scripts without codes would give 6 instead of 9, so the row is added just where the
        // action is known.
        if (m_codes)
            QTest::newRow("codes of no poll")
                << QStringList{u"--site"_s, u"$URL"_s, u"codes"_s, u"999999999"_s, u"new"_s, u"3"_s} << u"*"_s << 9
                << u"no longer exists"_s;
        if (m_trash) // the scripts without the trash answer 6 here: the older-scripts case below
            QTest::newRow("not in the trash")
                << QStringList{u"--site"_s, u"$URL"_s, u"trash"_s, u"restore"_s, u"999999999"_s} << u"*"_s << 9
                << u"no longer there"_s;
        if (m_trash)
            QTest::newRow("purge, not in the trash")
                << QStringList{u"--site"_s, u"$URL"_s, u"trash"_s, u"purge"_s, u"999999999"_s} << u"*"_s << 9
                << u"not in the trash: poll 999999999"_s;
    }

    void exitStatuses()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, password);
        QFETCH(int, status);
        QFETCH(QString, message);
        // Written again for each row, with a line end after the password that the tool has to
        // drop. It serves as the password file and also as the file that is no backup.
        QFile pw(m_dir.filePath(u"pw.txt"_s));
        QVERIFY(pw.open(QIODevice::WriteOnly));
        pw.write(m_env.dbPassword.toUtf8() + "\n");
        pw.close();
        for (QString& a : args)
            a.replace(u"$URL"_s, m_env.url).replace(u"$PW"_s, m_env.dbPassword);
        // An asterisk stands for the right password; other values pass unchanged, so QString()
        // stays null and leaves the variable unset.
        const Run r = site(args, password == u"*"_s ? m_env.dbPassword : password);
        // Successful commands speak on stdout and failing ones on stderr, so the message is looked
        // for in both together.
        const QString printed = QString::fromUtf8(r.out + r.err);
        QVERIFY2(r.status == status, qPrintable(QString::number(r.status) + u": "_s + printed));
        QVERIFY2(printed.contains(message), qPrintable(printed));
        // Holds for the whole table, including the rows that put the password on the command line.
        QVERIFY(!printed.contains(m_env.dbPassword));
        if (status != 0)
            QVERIFY2(!r.err.isEmpty(), "a failure says why on stderr");
    }

    // Replies that the real scripts give only when they are old or their database is down.
    void exactReplies_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("older scripts: trash") << QStringList{u"trash"_s, u"list"_s} << QByteArray("INVALID action") << 6
                                              << u"Newer poll scripts add a trash"_s;
        QTest::newRow("older scripts: results")
            << QStringList{u"results"_s} << QByteArray("INVALID action") << 6 << u"older than this program"_s;
        QTest::newRow("older scripts: codes")
            << QStringList{u"codes"_s, u"1"_s, u"new"_s, u"3"_s} << QByteArray("INVALID action") << 6
            << u"Newer poll scripts add voting codes"_s;
        // The reply is complete, with ^OK at its end, but its value does not have the form of a
        // voting code. The tool must therefore look at the codes themselves, not just at the frame
        // around them.
        QTest::newRow("garbled codes") << QStringList{u"codes"_s, u"1"_s, u"new"_s, u"1"_s}
                                       << QByteArray("\"code\",\"<script>\"^OK") << 8 << u"could not be read"_s;
        QTest::newRow("database down") << QStringList{u"backup"_s, u"x.json"_s}
                                       << QByteArray("ERROR DATABASE UNREACHABLE") << 8 << u"database"_s;
        // The closing ^OK is missing, so this must not pass for a list with one poll.
        QTest::newRow("garbled list") << QStringList{u"list"_s} << QByteArray("\"1\",\"x\"") << 8
                                      << u"could not be read"_s;
        QTest::newRow("backup cut short") << QStringList{u"backup"_s, u"x.json"_s}
                                          << QByteArray("{\"format\":\"quorvex-backup\",\"version\":1,\"polls\":[") << 8
                                          << u"incomplete or damaged"_s;
    }

    void exactReplies()
    {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, reply);
        QFETCH(int, status);
        QFETCH(QString, message);
        FakeHttpServer server;
        QVERIFY(server.start());
        // The same reply goes to whatever the tool asks, so a row does not depend on how many
        // requests a command makes. The HTTP status is 200 throughout: the tool has to judge by
        // the body.
        server.setDefaultReply({200, reply, {}, 0, false});
        const Run r = site(QStringList{u"--site"_s, server.url()} + args, u"secret"_s);
        QVERIFY2(r.status == status, qPrintable(QString::number(r.status) + u": "_s + QString::fromUtf8(r.err)));
        QVERIFY2(QString::fromUtf8(r.err).contains(message), r.err.constData());
        // A failed backup must not leave a file under the name that was asked for, where it could
        // later be taken for a good one.
        QVERIFY(!QFile::exists(m_dir.filePath(u"x.json"_s)));
        // Nothing half-written is left beside it either.
        QCOMPARE(QDir(m_dir.path()).entryList({u".x.json*"_s}, QDir::Files | QDir::Hidden), QStringList());
    }

    // Each link of the connection test that fails has its own exit status, so that a watch tells them apart.
    void checkStatusPerLink_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        const QByteArray none;
        // The server speaks plain HTTP, so the handshake for https fails before a reply is read;
        // the 200 and the OK in this row play no part.
        QTest::newRow("no secure connection") << u"https"_s << 200 << QByteArray("OK") << none << 10 << u"secure"_s;
        QTest::newRow("no scripts (404)") << u"http"_s << 404 << QByteArray() << none << 11 << u"404"_s;
        // A 200 alone does not prove that the scripts are there: a parked domain sends one too.
        // The empty message is contained in any output, so besides the status nothing is compared.
        QTest::newRow("another reply") << u"http"_s << 200 << QByteArray("<html>parked</html>") << none << 11
                                       << QString();
        QTest::newRow("pollsettings.php missing")
            << u"http"_s << 200 << QByteArray("ERROR SETTINGS MISSING") << none << 12 << u"pollsettings.php"_s;
        // The same DENIED stands for two causes. With a Date header years off, the clock is to
        // blame and the status is 13; without that header, in the next row, it is the password and
        // 5.
        QTest::newRow("clock off") << u"http"_s << 200 << QByteArray("DENIED")
                                   << QByteArray("Date: Mon, 01 Jan 2001 00:00:00 GMT") << 13 << u"clock"_s;
        QTest::newRow("other password") << u"http"_s << 200 << QByteArray("DENIED") << none << 5 << u"does not match"_s;
        // The second field tells about the database and the third about the tables: UNREACHABLE
        // gives 14 whatever follows, while Y and then N gives 15.
        QTest::newRow("database down") << u"http"_s << 200 << QByteArray("\"3.0\",\"UNREACHABLE\",\"N\"^OK") << none
                                       << 14 << u"database"_s;
        QTest::newRow("tables not ready")
            << u"http"_s << 200 << QByteArray("\"3.0\",\"Y\",\"N\"^OK") << none << 15 << u"tables"_s;
    }
    void checkStatusPerLink()
    {
        QFETCH(QString, scheme);
        QFETCH(int, httpStatus);
        QFETCH(QByteArray, reply);
        QFETCH(QByteArray, header);
        QFETCH(int, status);
        QFETCH(QString, message);
        FakeHttpServer server;
        QVERIFY(server.start());
        FakeHttpServer::Reply answer{httpStatus, reply, {}, 0, false};
        if (!header.isEmpty())
            answer.headers.append(header);
        server.setDefaultReply(answer);
        // Put together by hand because the scheme changes from row to row while the server stays
        // the same.
        const QString url = scheme + u"://127.0.0.1:"_s + QString::number(server.port());
        const Run r = site({u"--site"_s, url, u"check"_s}, u"secret"_s);
        const QString printed = QString::fromUtf8(r.out + r.err);
        QVERIFY2(r.status == status, qPrintable(QString::number(r.status) + u": "_s + printed));
        QVERIFY2(printed.contains(message), qPrintable(printed));
    }

    // A stored site's files are read under the sites lock: while the program switches sites (and holds
    // it alone), the command waits, and gives up with a sentence rather than read another site's files.
    void readsTheSitesUnderTheLock()
    {
        const QStringList args{u"--data-folder=data"_s, u"Test Site"_s, u"list"_s};
        {
            // The lock is held for as long as this object lives. The end of the block releases it,
            // and just then can the shared lock further down be taken.
            const auto switching =
                FolderLock::take(m_dir.filePath(u"data/sites.readers"_s), FolderLock::Mode::Exclusive, 0);
            QVERIFY(switching);
            const Run r = site(args);
            // The lock is a matter of local files, so the status is 7, as for a file that cannot
            // be read. Nothing may reach stdout, where a caller could take it for a list.
            QVERIFY2(r.status == 7, qPrintable(QString::number(r.status) + u": "_s + QString::fromUtf8(r.err)));
            QVERIFY2(r.err.contains("being changed by another copy"), r.err.constData());
            QVERIFY(r.out.isEmpty());
        }
        // Readers share it: one that reads does not stop another.
        const auto reading = FolderLock::take(m_dir.filePath(u"data/sites.readers"_s), FolderLock::Mode::Shared, 0);
        QVERIFY(reading);
        const Run r = site(args);
        QVERIFY2(r.status == 0, r.err.constData());
    }

    // Older scripts are a working site: check says so and succeeds.
    void checkWithOlderScripts()
    {
        FakeHttpServer server;
        QVERIFY(server.start());
        // Queued replies go out in this order, so they have to follow the order in which check
        // asks. A request beyond these four gets the 404, so a new request in check needs its
        // reply added here.
        server.enqueue(200, "INVALID action"); // the status action
        server.enqueue(200, "OK");             // the signature
        server.enqueue(200, "OK");             // the poll list
        server.enqueue(200, "\"1\",\"Classic\"^OK");
        server.setDefaultReply({404, "", {}, 0, false});
        const Run r = site({u"--site"_s, server.url(), u"check"_s}, u"secret"_s);
        QVERIFY2(r.status == 0, r.out.constData());
        QVERIFY(r.out.contains("newer scripts add the status check"));
    }

    void resultsAsCsv()
    {
        const QString title = unique(u"csv"_s);
        QCOMPARE(m_clients->polls.AddPoll(newPoll(title)), srOk);
        const QString id = idOf(title);
        // Position 2 is the third answer, "À peine", so that answer's line must show a count of 1.
        QVERIFY(FormVoter::vote(*m_http, m_env.url, id, 2, FormVoter::Sender::OlderBrowser));
        const Run r = live({u"results"_s});
        QCOMPARE(r.status, 0);
        QVERIFY(r.out.startsWith("\xEF\xBB\xBF")); // for spreadsheet programs
        // The question has a comma and quotes, so it is wrapped in quotes and its inner ones are
        // doubled: "quoted" becomes ""quoted"". The id, the title and the answer need no quoting
        // and stand bare.
        QVERIFY2(r.out.contains(QByteArray(id.toUtf8() + ',' + title.toUtf8() +
                                           ",\"Caf\xC3\xA9, \"\"quoted\"\" ^ & more?\",\xC3\x80 peine,1,")),
                 r.out.constData());
        QVERIFY(m_clients->polls.DeletePolls(id));
    }

    // The owner's texts in any script reach standard output as UTF-8, whatever the locale (cron runs in C).
    void listAndResultsInAnyScript()
    {
        const QString title = unique(u"Опрос 好き ما 🍕"_s);
        QCOMPARE(m_clients->polls.AddPoll(newPoll(title)), srOk);
        const QString id = idOf(title);
        QVERIFY(!id.isEmpty());
        // site() copies this process's environment for the tool, so setting the variable here is
        // enough for both runs to get the C locale.
        qputenv("LC_ALL", "C");
        const Run list = live({u"list"_s});
        const Run results = live({u"results"_s});
        // Unset before the checks, because a QCOMPARE that fails returns at once and would leave
        // the C locale to the tests that follow.
        qunsetenv("LC_ALL");
        QCOMPARE(list.status, 0);
        QVERIFY2(list.out.contains(QByteArray('\t' + title.toUtf8() + '\n')), list.out.constData());
        QCOMPARE(results.status, 0);
        QVERIFY2(results.out.contains(QByteArray(id.toUtf8() + ',' + title.toUtf8() + ',')), results.out.constData());
        QVERIFY(m_clients->polls.DeletePolls(id));
    }

    // Backup, "Delete All", purge, restore: the same polls under the same ids, with their counts.
    void backupDeleteRestore()
    {
        if (!m_trash)
            QSKIP("the scripts on this server predate backups");
        const QString a = unique(u"kept a"_s);
        const QString b = unique(u"kept b"_s);
        QCOMPARE(m_clients->polls.AddPoll(newPoll(a)), srOk);
        QCOMPARE(m_clients->polls.AddPoll(newPoll(b)), srOk);
        // Gives the backup a count to carry; with no votes, the comparison of the results after
        // the restore would pass even if counts were lost.
        QVERIFY(FormVoter::vote(*m_http, m_env.url, idOf(a), 1, FormVoter::Sender::OlderBrowser));
        const QStringList before = listed();
        const QByteArray results = live({u"results"_s}).out;

        Run r = live({u"backup"_s, u"full.json"_s});
        QVERIFY2(r.status == 0, r.err.constData());
        QVERIFY(r.out.startsWith("Backed up "));
        // Masks out the one bit that matters: users other than the owner and the group must not be
        // able to read the backup.
        QCOMPARE(QFile(m_dir.filePath(u"full.json"_s)).permissions() & QFileDevice::ReadOther,
                 QFileDevice::Permissions());
        const QJsonObject full = jsonOf(m_dir.filePath(u"full.json"_s));
        QCOMPARE(full.value(u"polls"_s).toArray().size(), before.size());

        QVERIFY(m_clients->polls.DeletePolls(u"all"_s));
        QVERIFY(listed().isEmpty());
        r = live({u"trash"_s, u"list"_s});
        QCOMPARE(r.status, 0);
        QVERIFY(QString::fromUtf8(r.out).contains(a));
        // The trash is emptied as well, so the restore has nothing but the file to work from, and
        // the old ids are free for the polls to return to.
        r = live({u"trash"_s, u"purge"_s, u"--all"_s});
        QCOMPARE(r.status, 0);
        QVERIFY(r.out.startsWith("purged "));

        r = live({u"restore"_s, u"full.json"_s});
        QVERIFY2(r.status == 0, r.err.constData());
        QVERIFY(!r.out.contains("is now poll")); // every id was free again
        // The lines hold id, state and title in list order, so equality covers these at once; the
        // results on the next line cover the counts.
        QCOMPARE(listed(), before);
        QCOMPARE(live({u"results"_s}).out, results);
        QVERIFY(live({u"backup"_s, u"again.json"_s}).status == 0);
        // A second backup compared with the first also covers what neither the list nor the
        // results show, such as the header texts and the themes.
        const QJsonObject again = jsonOf(m_dir.filePath(u"again.json"_s));
        QCOMPARE(again.value(u"polls"_s), full.value(u"polls"_s));
        QCOMPARE(again.value(u"themes"_s), full.value(u"themes"_s));

        // In place of what is there: the extra poll goes to the trash, and can come back from it.
        const QString extra = unique(u"extra"_s);
        QCOMPARE(m_clients->polls.AddPoll(newPoll(extra)), srOk);
        const QString extraId = idOf(extra);
        // With --replace, polls that are not in the backup have to leave the list. The extra poll
        // was made after the backup, so it goes, while poll a, which is in the file, must still be
        // there.
        r = live({u"restore"_s, u"full.json"_s, u"--replace"_s, u"--no-counts"_s});
        QVERIFY2(r.status == 0, r.err.constData());
        QVERIFY(idOf(extra).isEmpty());
        QVERIFY(!idOf(a).isEmpty());
        QVERIFY(QString::fromUtf8(live({u"trash"_s, u"list"_s}).out).contains(extra));
        QCOMPARE(live({u"trash"_s, u"restore"_s, extraId}).status, 0);
        // Coming back from the trash must not give the poll a new id, or links to it would break.
        QCOMPARE(idOf(extra), extraId);
    }

    // A backup larger than one request travels in pieces, each restored on the real scripts.
    void restoreInPieces()
    {
        if (!m_trash)
            QSKIP("the scripts on this server predate backups");
        const QString title = unique(u"piece"_s);
        QCOMPARE(m_clients->polls.AddPoll(newPoll(title)), srOk);
        QCOMPARE(live({u"backup"_s, u"one.json"_s}).status, 0);
        QJsonObject doc = jsonOf(m_dir.filePath(u"one.json"_s));
        QJsonObject templ;
        // One real poll from a fresh backup serves as the pattern, so the copies have the fields
        // that the scripts write, without the format being spelled out here.
        for (const QJsonValue& p : doc.value(u"polls"_s).toArray()) {
            if (p.toObject().value(u"title"_s).toString() == title)
                templ = p.toObject();
        }
        QVERIFY(!templ.isEmpty());
        QJsonArray polls;
        constexpr int kPolls = 600; // about 2.5 MB with these descriptions
        // 600 descriptions of 4000 characters make 2,400,000 bytes, more than the 2,097,152
        // checked below. The letter changes with i, from a for 0 to z for 25 and back to a for 26,
        // so neighbouring polls differ.
        for (int i = 0; i < kPolls; ++i) {
            QJsonObject p = templ;
            p.insert(u"id"_s, QString::number(i + 1));
            p.insert(u"title"_s, QString(title + u" / "_s + QString::number(i)));
            p.insert(u"description"_s, QString(4000, QChar(u'a' + i % 26)));
            polls.append(p);
        }
        doc.insert(u"polls"_s, polls);
        QFile big(m_dir.filePath(u"big.json"_s));
        QVERIFY(big.open(QIODevice::WriteOnly));
        QVERIFY(big.write(QJsonDocument(doc).toJson(QJsonDocument::Compact)) > 2 * 1024 * 1024);
        big.close();

        const Run r = live({u"restore"_s, u"big.json"_s});
        QVERIFY2(r.status == 0, r.err.constData());
        // The number of pieces follows from the size of the file: changing kPolls or the length of
        // the descriptions can change the 2 expected here.
        QVERIFY2(r.err.contains("restored piece 2 of 2"), r.err.constData());
        // The ids 1 to 600 in the file may be taken on the site, and a poll then gets another one.
        // The copies are therefore found by the start of their titles.
        QStringList ids;
        for (const QString& line : listed()) {
            if (line.section(u'\t', 2).startsWith(title + u" / "_s))
                ids.append(line.section(u'\t', 0, 0));
        }
        QCOMPARE(ids.size(), kPolls);
        QVERIFY(m_clients->polls.DeletePolls(ids.join(u',') + u',' + idOf(title)));
        QCOMPARE(live({u"trash"_s, u"purge"_s, ids.join(u',')}).status, 0);
    }

    void trashCommands()
    {
        if (!m_trash)
            QSKIP("the scripts on this server predate the trash");
        const QString title = unique(u"trashed"_s);
        QCOMPARE(m_clients->polls.AddPoll(newPoll(title)), srOk);
        const QString id = idOf(title);
        QVERIFY(m_clients->polls.DeletePolls(id));
        Run r = live({u"trash"_s, u"list"_s});
        QCOMPARE(r.status, 0);
        QVERIFY(r.err.contains("keeps deleted polls for"));
        QVERIFY(r.out.startsWith(QByteArray(id.toUtf8() + '\t'))); // newest deletion first
        QVERIFY(r.out.contains(QByteArray('\t' + title.toUtf8() + '\n')));
        r = live({u"trash"_s, u"restore"_s, id});
        QCOMPARE(r.status, 0);
        QCOMPARE(r.out, "restored poll " + id.toUtf8() + '\n');
        QCOMPARE(idOf(title), id);
        QVERIFY(m_clients->polls.DeletePolls(id));
        r = live({u"trash"_s, u"purge"_s, id});
        QCOMPARE(r.status, 0);
        QCOMPARE(r.out, QByteArray("purged 1 polls\n"));
        // Purging is final: the id that could be restored a moment ago now gives 9, the status for
        // a poll that is not there.
        QCOMPARE(live({u"trash"_s, u"restore"_s, id}).status, 9);

        // With a number the command sets the period and prints it; without one it prints the
        // period in force. The second run therefore shows that 45 was stored on the site and not
        // just repeated.
        QCOMPARE(live({u"trash"_s, u"days"_s, u"45"_s}).out, QByteArray("45\n"));
        QCOMPARE(live({u"trash"_s, u"days"_s}).out, QByteArray("45\n"));
        QCOMPARE(live({u"trash"_s, u"days"_s, u"0"_s}).status, 2);
        // The period belongs to the site and outlasts this test, so it is set to 30 again instead
        // of staying at 45; the 0 before it was refused and changed nothing.
        QCOMPARE(live({u"trash"_s, u"days"_s, u"30"_s}).status, 0);
        QCOMPARE(live({u"trash"_s, u"purge"_s, u"--expired"_s}).status, 0);
    }

    // new prints the codes one per line and nothing else on stdout; list and revoke print the counts.
    void codesCommands()
    {
        if (!m_codes)
            QSKIP("the scripts on this server predate voting codes");
        const QString title = unique(u"closed"_s);
        QCOMPARE(m_clients->polls.AddPoll(newPoll(title)), srOk);
        const QString id = idOf(title);
        Run r = live({u"codes"_s, id, u"new"_s, u"5"_s});
        QCOMPARE(r.status, 0);
        const QStringList codes = QString::fromLatin1(r.out).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(codes.size(), 5);
        // Three groups of four from 32 characters: the digits and the capital letters without I,
        // L, O and U.
        static const QRegularExpression shown(u"^[0-9A-HJKMNP-TV-Z]{4}-[0-9A-HJKMNP-TV-Z]{4}-[0-9A-HJKMNP-TV-Z]{4}$"_s);
        for (const QString& code : codes)
            QVERIFY2(shown.match(code).hasMatch(), qPrintable(code));
        // The split above drops empty lines, so five codes alone would not rule out blank ones;
        // five line ends for five codes do.
        QCOMPARE(r.out.count('\n'), 5);
        QVERIFY2(r.err.contains("cannot show them again"), r.err.constData());
        QCOMPARE(live({u"codes"_s, id, u"list"_s}).out, QByteArray("made\t5\nused\t0\nrevoked\t0\n"));
        // As a person types it: lower case, without dashes.
        r = live({u"codes"_s, id, u"revoke"_s, codes.at(3).toLower().remove(u'-')});
        QCOMPARE(r.status, 0);
        // The code is found although it was typed without dashes and in lower case. A revoked code
        // still counts as made, so made stays at 5 while revoked goes from 0 to 1.
        QCOMPARE(r.out, QByteArray("made\t5\nused\t0\nrevoked\t1\n"));
        // This has the right form, so it gets past the check that gives 2 for ABCD-EFGH and fails
        // with 9 because the poll has no such code.
        r = live({u"codes"_s, id, u"revoke"_s, u"ZZZZ-ZZZZ-ZZZZ"_s});
        QCOMPARE(r.status, 9);
        QVERIFY2(r.err.contains("no voting code ZZZZ-ZZZZ-ZZZZ"), r.err.constData());
        QVERIFY(m_clients->polls.DeletePolls(id));
    }
};

QTEST_GUILESS_MAIN(TestSiteCommandLive)
#include "TestSiteCommandLive.moc"
