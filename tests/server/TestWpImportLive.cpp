// quorvex-site import wp-polls against the real scripts on MariaDB: WP-Polls' tables built from their
// column list in the scripts' database, a dry run that writes nothing, the import with its titles as the
// visitor saw them, a second import that keeps everything, and each refusal with its exit status.
#include "PollServerEnv.h"

#include <QDateTime>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// What one run of the command line tool left behind: its exit status and both output streams as
// text, kept apart because the tests check rows in out and messages in err.
struct Run
{
    // Stays -1 when the tool did not start, ran out of time or crashed, so a comparison with an
    // expected exit status of 0 or more fails instead of passing by accident.
    int status = -1;
    QString out;
    QString err;
};

// WP-Polls' three tables as it creates them, under prefix.
QString wpTables(const QString& prefix)
{
    // One arg() call fills each %1, so the three tables share the prefix. The defaults and
    // AUTO_INCREMENT keys let wpRows() leave out columns.
    return uR"(CREATE TABLE %1pollsq (pollq_id int NOT NULL AUTO_INCREMENT PRIMARY KEY,
  pollq_question varchar(200) NOT NULL DEFAULT '', pollq_timestamp varchar(20) NOT NULL DEFAULT '',
  pollq_totalvotes int NOT NULL DEFAULT 0, pollq_active tinyint(1) NOT NULL DEFAULT 1,
  pollq_expiry int NOT NULL DEFAULT 0, pollq_multiple tinyint(3) NOT NULL DEFAULT 0,
  pollq_totalvoters int NOT NULL DEFAULT 0) DEFAULT CHARSET=utf8mb4;
CREATE TABLE %1pollsa (polla_aid int NOT NULL AUTO_INCREMENT PRIMARY KEY, polla_qid int NOT NULL DEFAULT 0,
  polla_answers varchar(200) NOT NULL DEFAULT '', polla_votes int NOT NULL DEFAULT 0) DEFAULT CHARSET=utf8mb4;
CREATE TABLE %1pollsip (pollip_id int NOT NULL AUTO_INCREMENT PRIMARY KEY, pollip_qid int NOT NULL DEFAULT 0,
  pollip_aid int NOT NULL DEFAULT 0, pollip_ip varchar(100) NOT NULL DEFAULT '',
  pollip_host varchar(200) NOT NULL DEFAULT '', pollip_timestamp int NOT NULL DEFAULT 0,
  pollip_user tinytext NOT NULL, pollip_userid int NOT NULL DEFAULT 0) DEFAULT CHARSET=utf8mb4;
)"_s.arg(prefix);
}

// Four polls: open with entities and a tag, closed, open past its expiry, not yet started with
// at most 2 answers; ballots over three days.
QString wpRows(const QString& p, qint64 now)
{
    const qint64 day = 86400;
    // Values follow the column order of wpTables(). The vote totals agree with the answers: poll 1
    // has 5 votes, 3 for answer 10 and 2 for answer 11. Poll 3 is still marked active but its
    // expiry is a day ago; poll 4 has a start time five days ahead.
    QString sql = uR"(INSERT INTO %1pollsq VALUES
  (1, 'Tea &amp; coffee? &quot;Both&quot; &#039;fine&#039; <strong>now</strong>', '%2', 5, 1, 0, 0, 5),
  (2, 'Closed one', '%2', 2, 0, 0, 0, 2),
  (3, 'Past its end', '%2', 1, 1, %3, 0, 1),
  (4, 'Zaż&oacute;łć later', '%4', 0, -1, 0, 2, 0);
INSERT INTO %1pollsa VALUES (10, 1, 'Tea', 3), (11, 1, 'Coffee &amp; milk', 2), (12, 2, 'Yes', 1),
  (13, 2, 'No', 1), (14, 3, 'Only', 1), (15, 4, 'A', 0), (16, 4, 'B', 0);
)"_s.arg(p)
                      .arg(now - 20 * day)
                      .arg(now - day)
                      .arg(now + 5 * day);
    sql += u"INSERT INTO %1pollsip (pollip_qid, pollip_aid, pollip_ip, pollip_host, pollip_timestamp, pollip_user, "
           u"pollip_userid) VALUES "_s.arg(p);
    QStringList rows;
    // Each entry is poll id, answer id and age in days. The counts per answer must match
    // polla_votes above: three entries for answer 10, two for 11, one each for 12, 13 and 14. Poll
    // 4 has none.
    const int ballots[][3] = {{1, 10, 3}, {1, 10, 3}, {1, 10, 2}, {1, 11, 2},
                              {1, 11, 1}, {2, 12, 9}, {2, 13, 9}, {3, 14, 4}};
    int n = 0;
    for (const auto& b : ballots) {
        // n gives each ballot its own address. The third entry {1, 10, 2} becomes poll 1, answer
        // 10, an address ending in 3, and a time of now - 172800 seconds.
        rows.append(u"(%1, %2, '192.0.2.%3', '', %4, 'Guest', 0)"_s.arg(b[0]).arg(b[1]).arg(++n).arg(now - b[2] * day));
    }
    return sql + rows.join(u", "_s) + u";\n"_s;
}

} // namespace

// Drives the site tool as a child process and prepares its source tables through the mariadb
// client. initTestCase() creates the tables under random prefixes, the tests compare the tool's
// output and the poll list before and after each command, and cleanupTestCase() drops the tables.
class TestWpImportLive : public QObject
{
    Q_OBJECT

    PollServerEnv m_env;
    // Serves as the tool's configuration home, so settings of the account running the test stay
    // out of the results.
    QTemporaryDir m_dir;
    // Both prefixes stay empty until initTestCase() has passed its first checks; cleanupTestCase()
    // relies on that.
    QString m_prefix;
    QString m_notWp;

    // Runs the tool against the test site with args appended and waits up to two minutes. The
    // password travels in the environment rather than in the arguments.
    Run site(const QStringList& args)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"QUORVEX_PASSWORD"_s, m_env.dbPassword);
        env.insert(u"XDG_CONFIG_HOME"_s, m_dir.filePath(u"config"_s));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(QUORVEX_SITE_TOOL), QStringList{u"--site"_s, m_env.url} + args);
        if (!p.waitForFinished(120000))
            return {};
        // exitCode() means nothing after a crash, hence the check of exitStatus() first.
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
                QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
    }

    // Feeds the statements to the client on standard input, so several can go in one call. On
    // failure the client's error text is logged and the result is false.
    bool sql(const QString& statements)
    {
        QProcess p;
        p.start(u"mariadb"_s,
                {u"--socket="_s + m_env.dbSocket, u"--user="_s + m_env.dbUser, u"--password="_s + m_env.dbPassword,
                 u"--default-character-set=utf8mb4"_s, m_env.dbName});
        p.write(statements.toUtf8());
        // The client reads until end of input; without this it would wait for more statements and
        // the call would time out.
        p.closeWriteChannel();
        if (!p.waitForFinished(60000) || p.exitCode() != 0) {
            qWarning("mariadb: %s", p.readAllStandardError().constData());
            return false;
        }
        return true;
    }

    // Drops the empty piece after the last newline. Tabs are left alone, so empty fields at the
    // end of a row survive.
    QStringList lines(const Run& r) { return r.out.split(u'\n', Qt::SkipEmptyParts); }

private Q_SLOTS:
    void initTestCase()
    {
        m_env = PollServerEnv::load();
        QVERIFY2(m_env.isValid(), qPrintable(m_env.error));
        QVERIFY(m_dir.isValid());
        if (m_env.dbSocket.isEmpty())
            QSKIP("the poll server keeps its polls in SQLite here");
        // Digits only, so the prefixes keep to letters, digits and _, the rule the tool enforces
        // in refusals(). A tag of 123 gives wpt123_ and wpx123_.
        const QString tag = QString::number(QRandomGenerator::global()->bounded(1u << 30));
        m_prefix = u"wpt"_s + tag + u'_';
        m_notWp = u"wpx"_s + tag + u'_';
        QVERIFY(sql(wpTables(m_prefix) + wpRows(m_prefix, QDateTime::currentSecsSinceEpoch())));
        // The right table names with the wrong columns, for the "other tables" refusal.
        QVERIFY(sql(
            u"CREATE TABLE %1pollsq (id int); CREATE TABLE %1pollsa (id int); CREATE TABLE %1pollsip (id int);"_s.arg(
                m_notWp)));
        // This must be a dry run: a real import here would make dryRunImportAgain() find its polls
        // kept instead of new.
        const Run probe = site({u"import"_s, u"wp-polls"_s, u"--prefix"_s, m_prefix, u"--dry-run"_s});
        if (probe.status == 6)
            QSKIP("the scripts here predate the import from WP-Polls");
    }
    void cleanupTestCase()
    {
        // With an empty prefix this would name plain pollsq, pollsa and pollsip, hence the guard.
        // IF EXISTS covers a set-up that stopped halfway.
        if (!m_prefix.isEmpty())
            (void)sql(u"DROP TABLE IF EXISTS %1pollsq, %1pollsa, %1pollsip, %2pollsq, %2pollsa, %2pollsip;"_s.arg(
                m_prefix, m_notWp));
    }

    // The dry run writes nothing, the import writes each poll once, and again keeps them all.
    void dryRunImportAgain()
    {
        const QStringList before = lines(site({u"list"_s}));
        const Run dry = site({u"import"_s, u"wp-polls"_s, u"--prefix"_s, m_prefix, u"--dry-run"_s});
        QCOMPARE(dry.status, 0);
        QStringList dryLines = lines(dry);
        QCOMPARE(dryLines.size(), 4);
        const QString title = u"Tea & coffee? \"Both\" 'fine' now"_s;
        // Six tab-separated fields: source poll id, outcome, new poll id, title, votes and a last
        // one that is empty here. The new id is empty too, since a dry run creates no poll.
        QCOMPARE(dryLines.first(), u"1\tnew\t\t%1\t5\t"_s.arg(title));
        QVERIFY2(dry.err.contains(u"Dry run, nothing written: 4 new, 0 kept as imported before, 0 skipped"_s),
                 qPrintable(dry.err));
        QCOMPARE(lines(site({u"list"_s})), before);

        const Run done = site({u"import"_s, u"wp-polls"_s, u"--prefix"_s, m_prefix});
        QCOMPARE(done.status, 0);
        const QStringList doneLines = lines(done);
        QCOMPARE(doneLines.size(), 4);
        QStringList ids;
        for (const QString& line : doneLines) {
            const QStringList v = line.split(u'\t');
            QCOMPARE(v.size(), 6);
            QCOMPARE(v.at(1), u"new"_s);
            QVERIFY2(!v.at(2).isEmpty(), qPrintable(line));
            // Kept in output order, because the second import is compared with these ids row by
            // row.
            ids.append(v.at(2));
        }
        QCOMPARE(doneLines.at(1).section(u'\t', 3, 4), u"Closed one\t2"_s);
        // The entity is decoded while the letters stored as UTF-8 come through unchanged.
        QCOMPARE(doneLines.at(3).section(u'\t', 3, 3), u"Zażółć later"_s);
        const QStringList after = lines(site({u"list"_s}));
        QCOMPARE(after.size(), before.size() + 4);
        // The list has the poll id in its first column and the title from the third on.
        QVERIFY(std::any_of(after.cbegin(), after.cend(), [&](const QString& l) {
            return l.section(u'\t', 0, 0) == ids.first() && l.section(u'\t', 2) == title;
        }));

        const Run again = site({u"import"_s, u"wp-polls"_s, u"--prefix"_s, m_prefix});
        QCOMPARE(again.status, 0);
        const QStringList againLines = lines(again);
        QCOMPARE(againLines.size(), 4);
        for (int i = 0; i < 4; ++i) {
            // Fields 1 and 2 together: the outcome is now kept, and the id is the one the first
            // import assigned, not a new one.
            QCOMPARE(againLines.at(i).section(u'\t', 1, 2), u"kept\t"_s + ids.at(i));
            QCOMPARE(againLines.at(i).section(u'\t', 4, 4), doneLines.at(i).section(u'\t', 4, 4));
        }
        QCOMPARE(lines(site({u"list"_s})).size(), after.size());
    }

    void refusals_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("no tables") << QStringList{u"--prefix"_s, u"none_at_all_"_s} << 9
                                   << u"has no tables none_at_all_pollsq"_s;
        // $NOTWP is a placeholder that refusals() replaces with the random m_notWp.
        QTest::newRow("other tables") << QStringList{u"--prefix"_s, u"$NOTWP"_s} << 8 << u"are not WP-Polls' tables"_s;
        // Needs a database account without read access to the mysql schema; with a more privileged
        // one this row would fail.
        QTest::newRow("no access") << QStringList{u"--database"_s, u"mysql"_s} << 8
                                   << u"GRANT SELECT ON `mysql`.* TO"_s;
        // QProcess passes arguments without a shell, so the semicolon reaches the tool as written.
        QTest::newRow("prefix not plain")
            << QStringList{u"--prefix"_s, u"wp_;DROP"_s} << 2 << u"letters, digits and _ only"_s;
        QTest::newRow("stray argument") << QStringList{u"--dry-run"_s, u"extra"_s} << 2 << u"import takes wp-polls"_s;
    }
    void refusals()
    {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, message);
        args.replaceInStrings(u"$NOTWP"_s, m_notWp);
        const QStringList before = lines(site({u"list"_s}));
        const Run r = site(QStringList{u"import"_s, u"wp-polls"_s} + args);
        QCOMPARE(r.status, status);
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        // A refusal explains itself on standard error only; standard output must hold no rows, and
        // the poll list must be the same as before.
        QVERIFY(r.out.isEmpty());
        QCOMPARE(lines(site({u"list"_s})), before);
    }
};

// Starts a QCoreApplication, enough for QProcess, so the test runs without a display.
QTEST_GUILESS_MAIN(TestWpImportLive)
#include "TestWpImportLive.moc"
