// This program against the scripts as they were released before UTF-8, on the same database as the
// fixture's newer scripts: it falls back to the older exchange, saves what that exchange can carry,
// and refuses the rest with words that name the cause, writing nothing.
#include "PollServerEnv.h"
#include "TestConfig.h"
#include "service/HttpClient.h"
#include "service/PollService.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// The last commit whose scripts speak only Windows-1252.
constexpr const char* kOlderScripts = "a36113c";

// Appends a random 32-bit number because the database is shared and the test finds its poll by
// exact title; a poll left by an earlier run would otherwise match or cause a conflict.
QString unique(const QString& title)
{
    return title + u" #"_s + QString::number(QRandomGenerator::global()->generate());
}

// The question and answers are plain ASCII, so the title alone decides whether the older exchange
// can carry the poll.
TPollRecord newPoll(const QString& title)
{
    TPollRecord r;
    r.poll_title = title;
    r.poll_question = u"Which one?"_s;
    r.theme_id = u"1"_s;
    r.pollanswers = QStringList{u"Oui"_s, u"Non"_s};
    return r;
}

// Runs a program to its end and returns true if it exited normally with status 0. On failure
// *error gets the command line and the program's stderr; on success it is left as it was.
bool run(const QString& program, const QStringList& arguments, QString* error)
{
    QProcess p;
    p.start(program, arguments);
    // waitForFinished is also false when the program could not be started, so a missing git or tar
    // ends here too.
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        *error = program + u' ' + arguments.join(u' ') + u": "_s + QString::fromLocal8Bit(p.readAllStandardError());
        return false;
    }
    return true;
}

} // namespace

class TestOlderScriptsLive : public QObject
{
    Q_OBJECT

    PollServerEnv m_env;
    // Declared before m_php, so it is destroyed after it: the folder that PHP serves outlives the
    // process object.
    QTemporaryDir m_dir;
    QProcess m_php;
    QString m_olderUrl;

private Q_SLOTS:
    void initTestCase()
    {
        m_env = PollServerEnv::load();
        QVERIFY2(m_env.isValid(), qPrintable(m_env.error));
        QVERIFY(m_dir.isValid());
        const QString tar = m_dir.filePath(u"older.tar"_s);
        QString error;
        // A shallow clone or a source tree without git lacks the commit. A skip in initTestCase
        // leaves out the test functions as well.
        if (!run(u"git"_s,
                 {u"-C"_s, QStringLiteral(QUORVEX_SOURCE_DIR), u"archive"_s, u"-o"_s, tar,
                  QString::fromLatin1(kOlderScripts), u"server"_s},
                 &error))
            QSKIP(qPrintable(u"the older scripts are not in this checkout's history: "_s + error));
        QVERIFY2(run(u"tar"_s, {u"-xf"_s, tar, u"-C"_s, m_dir.path()}, &error), qPrintable(error));
        // git archive keeps the path it was given, so the scripts unpack into a server folder
        // inside m_dir.
        const QString root = m_dir.filePath(u"server"_s);
        // The settings files come from the fixture's web root, which puts both sets of scripts on
        // one database. A file the fixture lacks is passed over; QFile::copy does not overwrite,
        // so a file already in the archive would fail the test.
        for (const QString& name : {u"pollsettings.php"_s, u"pollkey.php"_s, u"polloptions.php"_s}) {
            const QString from = m_env.webRoot + u'/' + name;
            if (QFile::exists(from))
                QVERIFY(QFile::copy(from, root + u'/' + name));
        }
        // Listening without a port number lets the system choose a free one. The probe must be
        // closed before PHP can bind that port.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        const quint16 port = probe.serverPort();
        probe.close();
        m_php.start(QStringLiteral(QUORVEX_PHP), {u"-S"_s, u"127.0.0.1:%1"_s.arg(port), u"-t"_s, root});
        QVERIFY(m_php.waitForStarted());
        m_olderUrl = u"http://127.0.0.1:%1"_s.arg(port);
        HttpClient http;
        // waitForStarted tells that the process runs, not that it listens yet, so the page is
        // requested again for up to ten seconds.
        QTRY_VERIFY_WITH_TIMEOUT(http.get(m_olderUrl + u"/pollactions.php"_s).ok, 10000);
    }
    void cleanupTestCase()
    {
        m_php.kill();
        m_php.waitForFinished();
    }

    void fallsBackAndLosesNothing_data()
    {
        QTest::addColumn<QString>("title");
        // True when Windows-1252 has the title's characters: it has é, « and €, but not ż or ł,
        // nor the Japanese ones.
        QTest::addColumn<bool>("saved");
        QTest::newRow("Western European") << u"Café « déjà » €"_s << true;
        QTest::newRow("Polish") << u"Ankieta zażółć"_s << false;
        QTest::newRow("Japanese") << u"好きな季節"_s << false;
    }
    void fallsBackAndLosesNothing()
    {
        QFETCH(QString, title);
        QFETCH(bool, saved);
        title = unique(title);
        TConnectionSettings older;
        older.webserver = m_olderUrl;
        older.dbpassword = m_env.dbPassword;
        TConnectionSettings newer = older;
        newer.webserver = m_env.url;
        HttpClient http;
        TPollService oldSite(http, older);
        TPollService newSite(http, newer);

        QList<TPollRow> rows;
        // The list is read before a title is sent: after this one exchange the service must
        // already know which encoding the scripts speak.
        QVERIFY2(oldSite.ListPolls(rows), qPrintable(oldSite.lastError()));
        QCOMPARE(oldSite.textEncoding(), TTextEncoding::Windows1252);

        const TSaveResult result = oldSite.AddPoll(newPoll(title));
        QCOMPARE(result, saved ? srOk : srFailed);
        if (!saved) {
            QCOMPARE(oldSite.lastCause(), TFailureCause::Unsendable);
            QVERIFY2(oldSite.lastError().contains(u"newer scripts take every language"_s),
                     qPrintable(oldSite.lastError()));
        }
        // The newer scripts, on the same database, show what the older ones stored, exactly.
        QVERIFY(newSite.ListPolls(rows));
        QCOMPARE(newSite.textEncoding(), TTextEncoding::Utf8);
        const auto row = std::find_if(rows.cbegin(), rows.cend(), [&](const TPollRow& r) { return r.title == title; });
        // Checks both ways: a saved title is found letter for letter, and a refused one is absent
        // from the list.
        QCOMPARE(row != rows.cend(), saved);
        if (row != rows.cend())
            QVERIFY(newSite.DeletePolls(row->pollId));
    }
};

QTEST_GUILESS_MAIN(TestOlderScriptsLive)
#include "TestOlderScriptsLive.moc"
