// The updater end to end: a temporary installation, a release signed with a key made here and
// served by PHP, and the test build of the updater (the only build that takes a key from the
// environment).
#include "FakeHttpServer.h"
#include "PhpServer.h"
#include "publisher/RunningCopies.h"
#include "publisher/UpdateInstaller.h"
#include "publisher/UpdateManifest.h"
#include "service/HttpClient.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

using Snapshot = QMap<QString, QByteArray>;

// Missing parent folders are made first, so a caller can write "lib/new/extra.txt" into an empty
// folder. An existing file is truncated and replaced. False means the file could not be opened,
// took fewer bytes than given, or could not be made executable.
bool writeFile(const QString& path, const QByteArray& data, bool executable = false)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
        return false;
    file.close();
    if (executable)
        return QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner | QFile::ExeUser);
    return true;
}

// A missing file and an empty one both give an empty array. The checks that no program was started
// rely on this, since started.txt does not exist until the first start.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every file below the folder (work folders included) with its hash and executable flag; the
// updater's log, the restart marker and the program's locks are not part of the installation.
Snapshot snapshot(const QString& folder)
{
    Snapshot files;
    // Hidden is needed because the updater's work folders and its .update-installed record begin
    // with a dot. Only files are listed, so an empty folder leaves no trace in a snapshot, and
    // links to folders are not descended into.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Relative names keep the keys independent of the temporary folder's own path, and they
        // make the exclusions below apply at the top level only: "lib/started.txt" would still be
        // counted.
        const QString rel = QDir(folder).relativeFilePath(path);
        if (rel == u"Updater.log" || rel == u"started.txt" || rel == u"Updater.lock" ||
            (rel.startsWith(u"Running-") && rel.endsWith(u".lock")))
            continue;
        // The flag is part of the value, so a file restored with the right bytes but without its
        // executable bit makes two snapshots differ.
        files.insert(rel, QCryptographicHash::hash(readFile(path), QCryptographicHash::Sha256).toHex() +
                              (QFileInfo(path).isExecutable() ? " x" : " -"));
    }
    return files;
}

// A stand-alone shell script plays the program. Each start appends one line to started.txt beside
// the script: the version, a space, and the arguments. Started without arguments, "v1" leaves "v1
// \n", so the file tells which version ran, how often, and that nothing was passed to it.
QByteArray program(const QByteArray& version)
{
    return "#!/bin/sh\necho \"" + version + " $*\" >> \"$(dirname \"$0\")/started.txt\"\n";
}

struct Run
{
    // Stays -1 when the process did not start, crashed or ran out of time, so it cannot be
    // mistaken for one of the exit codes the tests expect by number.
    int exitCode = -1;
    QString output;
};

} // namespace

// Qt Test runs the private slots in order of declaration, after initTestCase. The keys, the web
// server and m_work are shared; each test publishes its release afresh and installs into a folder
// of its own, so tampering in one does not reach the next. The updater's exit codes seen here are
// 0 for an update applied or not needed, 1 for one refused or blocked, 2 for one rolled back after
// it had begun, and 86 for the crash asked for by a test.
class TestUpdater : public QObject
{
    Q_OBJECT

    QTemporaryDir m_work;
    // Declared after m_work, so it is destroyed first and the server object is gone before the
    // folder it serves is deleted.
    std::unique_ptr<PhpServer> m_php;
    // The text genkey prints, not a path. Tests hand it to the updater through the environment,
    // while the private halves stay in the .pem files under m_work.
    QString m_publicKey;
    QString m_otherPublicKey;

    QString keyPath() const { return m_work.filePath(u"maker.pem"_s); }
    QString otherKeyPath() const { return m_work.filePath(u"other.pem"_s); }
    QString updateFolder() const { return m_work.filePath(u"site/liveupdate/quorvex"_s); }
    QString updateUrl() const { return m_php->url() + u"/liveupdate/quorvex/"_s; }

    // Runs a tool to its end and returns its exit code with standard output and errors merged, so
    // a failed check can print everything the tool said. An empty working folder means the test's
    // own current folder.
    static Run runTool(const QString& exe, const QStringList& args, const QString& workingFolder = {})
    {
        QProcess p;
        p.setWorkingDirectory(workingFolder);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(exe, args);
        Run run;
        // exitCode() has a meaning only after a normal exit, so a timeout or a crash leaves the -1
        // in place.
        if (p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit)
            run.exitCode = p.exitCode();
        run.output = QString::fromLocal8Bit(p.readAll());
        return run;
    }

    // A release of version 2.1 with a new program, changed and new files, signed with key.
    bool publish(const QString& key, const QString& version = u"2.1"_s, const QString& issued = {})
    {
        const QString release = m_work.filePath(u"release"_s);
        QDir(release).removeRecursively();
        // Clears what an earlier test published or tampered with. Only this inner folder goes:
        // "site" itself stays, because the running PHP server has it as its root.
        QDir(updateFolder()).removeRecursively();
        if (!writeFile(release + u"/quorvex"_s, program("v2"), true) ||
            !writeFile(release + u"/readme.txt"_s, "new readme\n") ||
            !writeFile(release + u"/lib/data.bin"_s, QByteArray(70000, '\x07')) ||
            !writeFile(release + u"/lib/new/extra.txt"_s, "extra"))
            return false;
        // Relative folders, as a maker would type them.
        QStringList args{u"sign"_s, u"--key"_s, key, u"--version"_s, version};
        // Without a given time the option is left out altogether; only the replay test needs to
        // fix the time of issue.
        if (!issued.isEmpty())
            args << u"--issued"_s << issued;
        const Run run = runTool(QStringLiteral(SIGN_RELEASE_EXE), args << u"release"_s << u"site/liveupdate/quorvex"_s,
                                m_work.path());
        // Callers see only true or false, so the tool's own message is printed here or it would be
        // lost.
        if (run.exitCode != 0)
            qWarning("%s", qPrintable(run.output));
        return run.exitCode == 0;
    }

    // An installation of version 2.0 holding the given updater build.
    static bool install(const QString& folder, const QString& updater = QStringLiteral(TEST_UPDATER_EXE))
    {
        // The files cover the different cases of an update: quorvex, readme.txt and lib/data.bin
        // are replaced, keep.txt is not in the release and must survive, and lib/new/extra.txt is
        // absent here so that the update has to add it. QFile::copy does not overwrite, so the
        // folder must not hold an Updater yet.
        return writeFile(folder + u"/quorvex"_s, program("v1"), true) &&
               writeFile(folder + u"/readme.txt"_s, "old readme\n") &&
               writeFile(folder + u"/lib/data.bin"_s, "old data") && writeFile(folder + u"/keep.txt"_s, "mine") &&
               QFile::copy(updater, folder + u"/Updater"_s);
    }

    // waitMs limits how long the updater waits for the program to close: tests that keep a lock
    // held pass 300 to fail quickly. A negative crashAfter leaves the crash variable unset; the
    // crash tests pass 3, which ends the updater with the update half applied.
    QProcessEnvironment updaterEnvironment(int waitMs = 10000, int crashAfter = -1) const
    {
        // Starts from the test's own environment, so the updater and the scripts it starts still
        // find PATH and the rest.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"QUORVEX_UPDATER_TEST_DEADLINE_MS"_s, u"3000"_s);
        env.insert(u"QUORVEX_UPDATER_TEST_PUBLIC_KEY"_s, m_publicKey);
        env.insert(u"QUORVEX_UPDATER_TEST_WAIT_MS"_s, QString::number(waitMs));
        if (crashAfter >= 0)
            env.insert(u"QUORVEX_UPDATER_TEST_CRASH_AFTER"_s, QString::number(crashAfter));
        return env;
    }

    // Runs the updater from inside the installation and blocks until it ends. Without args it gets
    // the update address, "2.0" and "A". The version stays "2.0" even when a newer release is
    // already installed, which the rollback test depends on. If args are given, url is ignored.
    Run runUpdater(const QString& folder, const QProcessEnvironment& env, const QStringList& args = {},
                   const QString& url = {})
    {
        QProcess p;
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(folder + u"/Updater"_s,
                args.isEmpty() ? QStringList{url.isEmpty() ? updateUrl() : url, u"2.0"_s, u"A"_s} : args);
        Run run;
        if (p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit)
            run.exitCode = p.exitCode();
        run.output = QString::fromLocal8Bit(p.readAll());
        return run;
    }

    static QString started(const QString& folder) { return QString::fromUtf8(readFile(folder + u"/started.txt"_s)); }
    // The program each run starts again writes into the folder; let it finish before the folder goes.
    static void waitForRestarts(const QString& folder, int times)
    {
        // The restarted program can outlive the updater, so its line may appear after runUpdater
        // has returned. The count is compared over and over for up to ten seconds. On failure the
        // macro records it and returns from this helper only, not from the test that called it.
        QTRY_COMPARE_WITH_TIMEOUT(started(folder).count(u'\n'), times, 10000);
    }

    // Checks the replaced, added and untouched files and that both work folders are gone. For
    // quorvex it checks only the executable flag; which version is in place shows in started.txt
    // once it runs. A failed check returns from this helper, and the calling test goes on.
    void verifyNewVersion(const QString& folder)
    {
        QCOMPARE(readFile(folder + u"/readme.txt"_s), QByteArray("new readme\n"));
        QCOMPARE(readFile(folder + u"/lib/data.bin"_s), QByteArray(70000, '\x07'));
        QCOMPARE(readFile(folder + u"/lib/new/extra.txt"_s), QByteArray("extra"));
        QCOMPARE(readFile(folder + u"/keep.txt"_s), QByteArray("mine"));
        QVERIFY(QFileInfo(folder + u"/quorvex"_s).isExecutable());
        QVERIFY(!QFileInfo::exists(folder + u"/.update-staging"_s));
        QVERIFY(!QFileInfo::exists(folder + u"/.update-backup"_s));
    }

private Q_SLOTS:
    // Qt Test runs this once before the other slots and skips them if it fails. The order matters:
    // the keys come first, and the site folder must exist before the server is started on it.
    void initTestCase()
    {
        QVERIFY(m_work.isValid());
        Run run = runTool(QStringLiteral(SIGN_RELEASE_EXE), {u"genkey"_s, keyPath()});
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));
        // The tool ends its output with a line break, which must not become part of the key.
        m_publicKey = run.output.trimmed();
        QCOMPARE(m_publicKey.size(), 64);
        // The private key is the owner's alone, whatever the umask.
        QCOMPARE(QFile::permissions(keyPath()) & ~(QFile::ReadUser | QFile::WriteUser),
                 QFile::ReadOwner | QFile::WriteOwner);
        // A second, equally valid key pair lets tests tell a signature by the wrong maker from a
        // broken signature.
        run = runTool(QStringLiteral(SIGN_RELEASE_EXE), {u"genkey"_s, otherKeyPath()});
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));
        m_otherPublicKey = run.output.trimmed();
        QVERIFY(QDir().mkpath(updateFolder()));
        m_php = std::make_unique<PhpServer>(m_work.filePath(u"site"_s));
        QString error;
        QVERIFY2(m_php->start(&error), qPrintable(error));
    }

    void signingToolChecksItsWork()
    {
        QVERIFY(publish(keyPath()));
        Run run =
            runTool(QStringLiteral(SIGN_RELEASE_EXE), {u"verify"_s, u"--public-key"_s, m_publicKey, updateFolder()});
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));
        // The same folder checked against the other public key must fail; otherwise the success
        // above would prove nothing about the signature.
        run = runTool(QStringLiteral(SIGN_RELEASE_EXE),
                      {u"verify"_s, u"--public-key"_s, m_otherPublicKey, updateFolder()});
        QVERIFY(run.exitCode != 0);
        QCOMPARE(readFile(updateFolder() + u"/mainappupdate.inf"_s),
                 QByteArray("[APPLICATION]\r\nName=Quorvex\r\nVersion=2.1\r\n"));
        // maker.pem exists since initTestCase. The later tests sign with it and expect it to match
        // m_publicKey, so replacing it would break them as well.
        run = runTool(QStringLiteral(SIGN_RELEASE_EXE), {u"genkey"_s, keyPath()});
        QVERIFY2(run.exitCode != 0, "an existing key must never be overwritten");
    }

    void goodUpdateIsAppliedAndRestarts()
    {
        QVERIFY(publish(keyPath()));
        QTemporaryDir folder;
        QVERIFY(install(folder.path()));
        const Run run = runUpdater(folder.path(), updaterEnvironment());
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));
        verifyNewVersion(folder.path());
        // Comparing the whole text shows more than a restart: it was the new program, started
        // exactly once so far and without arguments.
        QTRY_COMPARE(started(folder.path()), u"v2 \n"_s);
    }

    void refusedUpdateChangesNothing_data()
    {
        // Each row is one way to spoil a release, and its word selects the branch in the test.
        // "otherkey" has no branch, because the spoiling is done by the key passed to publish.
        QTest::addColumn<QString>("tamper");
        QTest::newRow("release file changed after signing") << u"file"_s;
        QTest::newRow("release file missing") << u"missing"_s;
        QTest::newRow("manifest changed") << u"manifest"_s;
        QTest::newRow("signed with another key") << u"otherkey"_s;
        QTest::newRow("no signature") << u"nosig"_s;
        QTest::newRow("signature of other bytes") << u"swapsig"_s;
    }
    void refusedUpdateChangesNothing()
    {
        QFETCH(QString, tamper);
        QVERIFY(publish(tamper == u"otherkey" ? otherKeyPath() : keyPath()));
        const QString files = updateFolder() + u"/files"_s;
        const QString manifest = updateFolder() + u"/update-manifest.txt"_s;
        const QString signature = updateFolder() + u"/update-manifest.sig"_s;
        if (tamper == u"file") {
            // "evil readme" has 11 bytes, just as "new readme\n" has, so the size in the manifest
            // still fits and only a check of the contents can notice the change.
            QVERIFY(writeFile(files + u"/readme.txt"_s, "evil readme"));
        } else if (tamper == u"missing") {
            QVERIFY(QFile::remove(files + u"/lib/new/extra.txt"_s));
        } else if (tamper == u"manifest") {
            QByteArray text = readFile(manifest);
            // The text stays well formed and keeps its length, so what no longer fits is the
            // signature over it.
            text.replace("version 2.1", "version 9.1");
            QVERIFY(writeFile(manifest, text));
        } else if (tamper == u"nosig") {
            QVERIFY(QFile::remove(signature));
        } else if (tamper == u"swapsig") {
            // Must be read before the second publish, which empties the update folder. The
            // signature of the 2.1 manifest then lies beside the 2.2 manifest: both were made with
            // the right key, but they do not belong together.
            const QByteArray goodSig = readFile(signature);
            QVERIFY(publish(keyPath(), u"2.2"_s));
            QVERIFY(writeFile(signature, goodSig));
        }
        QTemporaryDir folder;
        QVERIFY(install(folder.path()));
        const Snapshot before = snapshot(folder.path());
        const Run run = runUpdater(folder.path(), updaterEnvironment());
        QVERIFY2(run.exitCode == 1, qPrintable(run.output));
        // The snapshot covers hidden folders too, so a staged file left behind after the refusal
        // would also fail here.
        QCOMPARE(snapshot(folder.path()), before);
        // The program closed for the update, so the old one comes back.
        QTRY_COMPARE(started(folder.path()), u"v1 \n"_s);
    }

    void sameVersionIsLeftAlone()
    {
        // The release carries the version the updater is told is installed. Its files do differ
        // from the installed ones, so an update applied by mistake would show in the snapshot.
        QVERIFY(publish(keyPath(), u"2.0"_s));
        QTemporaryDir folder;
        QVERIFY(install(folder.path()));
        const Snapshot before = snapshot(folder.path());
        const Run run = runUpdater(folder.path(), updaterEnvironment());
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));
        QCOMPARE(snapshot(folder.path()), before);
    }

    void failureMidwayRollsBack()
    {
        QVERIFY(publish(keyPath()));
        QTemporaryDir folder;
        QVERIFY(install(folder.path()));
        // "lib/new/" cannot be made where the installation holds a file "lib/new"; "lib/data.bin"
        // is replaced before that step is reached.
        QVERIFY(writeFile(folder.path() + u"/lib/new"_s, "a file in the way"));
        // Taken after the obstacle is in place, because the rollback must bring back that state,
        // including the file "lib/new".
        const Snapshot before = snapshot(folder.path());
        const Run run = runUpdater(folder.path(), updaterEnvironment());
        // Exit code 2 sets this apart from a refusal, which gives 1: here files had already been
        // replaced and were put back.
        QVERIFY2(run.exitCode == 2, qPrintable(run.output));
        QVERIFY2(run.output.contains(u"restored"_s), qPrintable(run.output));
        QCOMPARE(snapshot(folder.path()), before);
        QTRY_COMPARE(started(folder.path()), u"v1 \n"_s);
    }

    void crashMidwayIsUndoneByTheNextRun()
    {
        QVERIFY(publish(keyPath()));
        QTemporaryDir folder;
        QVERIFY(install(folder.path()));
        const Snapshot before = snapshot(folder.path());
        Run run = runUpdater(folder.path(), updaterEnvironment(10000, 3));
        // The updater leaves with this code at the point set by the environment. Any other end,
        // such as a real crash reported as -1, fails the test.
        QCOMPARE(run.exitCode, 86);
        // Makes sure the crash came late enough to leave something to undo; without it the
        // recovery check below could pass with no recovery at all.
        QVERIFY(snapshot(folder.path()) != before);
        QVERIFY(QFileInfo::exists(folder.path() + u"/.update-backup/journal"_s));

        // The next run puts the old files back before it looks at any update; this one is refused.
        QFile::remove(updateFolder() + u"/update-manifest.sig"_s);
        // With the signature gone no update can follow the recovery. A good release would replace
        // the restored files at once, and they could not be compared with the first snapshot.
        run = runUpdater(folder.path(), updaterEnvironment());
        QVERIFY2(run.exitCode == 1, qPrintable(run.output));
        QCOMPARE(snapshot(folder.path()), before);

        // And a good run after that applies the update.
        QVERIFY(publish(keyPath()));
        run = runUpdater(folder.path(), updaterEnvironment());
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));
        verifyNewVersion(folder.path());
        // Two starts for three runs: the refused run and the good one each start the program, the
        // crashed run does not.
        waitForRestarts(folder.path(), 2);
    }

    void waitsForTheProgramToClose()
    {
        QVERIFY(publish(keyPath()));
        QTemporaryDir folder;
        QVERIFY(install(folder.path()));
        const Snapshot before = snapshot(folder.path());
        // The test process holds the lock in place of the running program. The pointer lets it be
        // released halfway through the test. snapshot leaves this file out, so the lock does not
        // count as a change.
        auto running = std::make_unique<QLockFile>(folder.path() + u"/Updater.lock"_s);
        QVERIFY(running->tryLock(0));

        // runUpdater would block until the end, but this test has to look at the folder while the
        // updater is still waiting.
        QProcess updater;
        // The wait of 30 seconds is far longer than the 1.5 seconds for which the lock is kept
        // below, so the updater does not give up before the release.
        updater.setProcessEnvironment(updaterEnvironment(30000));
        updater.start(folder.path() + u"/Updater"_s, {updateUrl(), u"2.0"_s, u"A"_s});
        QVERIFY(updater.waitForStarted());
        // Nothing in the installation is touched while the program runs, not even a staging folder.
        QVERIFY(!updater.waitForFinished(1500));
        QCOMPARE(snapshot(folder.path()), before);

        running.reset();
        QVERIFY(updater.waitForFinished(30000));
        QCOMPARE(updater.exitCode(), 0);
        verifyNewVersion(folder.path());
        waitForRestarts(folder.path(), 1);
    }

    // An interrupted update is undone only once the program has closed: the program may be
    // running from the very files recovery would move.
    void recoveryWaitsForTheProgramToClose()
    {
        QVERIFY(publish(keyPath()));
        QTemporaryDir folder;
        QVERIFY(install(folder.path()));
        const Snapshot before = snapshot(folder.path());
        QCOMPARE(runUpdater(folder.path(), updaterEnvironment(10000, 3)).exitCode, 86);
        // The half-updated state is kept for comparison, since the blocked run must leave exactly
        // this state and not a partly recovered one.
        const Snapshot interrupted = snapshot(folder.path());
        QVERIFY(interrupted != before);

        QLockFile running(folder.path() + u"/Updater.lock"_s);
        QVERIFY(running.tryLock(0));
        // The lock outlasts the 300 ms wait, so the updater gives up with 1 before recovery moves
        // any file.
        Run run = runUpdater(folder.path(), updaterEnvironment(300));
        QVERIFY2(run.exitCode == 1, qPrintable(run.output));
        QCOMPARE(snapshot(folder.path()), interrupted);
        running.unlock();

        QFile::remove(updateFolder() + u"/update-manifest.sig"_s);
        run = runUpdater(folder.path(), updaterEnvironment());
        QVERIFY2(run.exitCode == 1, qPrintable(run.output));
        QCOMPARE(snapshot(folder.path()), before);
        // One start for three runs: the crashed run and the blocked run start nothing, only the
        // last run does.
        waitForRestarts(folder.path(), 1);
    }

    // A validly signed older release never replaces what the updater installed, whatever version
    // the program says it is; nor does a newer version issued before the installed release.
    void rollbackAndReplayAreRefused()
    {
        QVERIFY(publish(keyPath(), u"3.0"_s, u"2026-06-01T12:00:00Z"_s));
        QTemporaryDir folder;
        QVERIFY(install(folder.path()));
        Run run = runUpdater(folder.path(), updaterEnvironment());
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));
        // The updater's own record of what it installed. The next runs are measured against it and
        // not only against the "2.0" on the command line.
        QCOMPARE(readFile(folder.path() + u"/.update-installed"_s),
                 QByteArray("version 3.0\nissued 2026-06-01T12:00:00Z\n"));
        const Snapshot installed = snapshot(folder.path());

        // Version 2.5 is above the claimed 2.0 and issued after the installed release, so only the
        // recorded 3.0 can hold it back. That counts as nothing to do, with exit code 0, not as an
        // error.
        QVERIFY(publish(keyPath(), u"2.5"_s, u"2026-07-01T12:00:00Z"_s));
        run = runUpdater(folder.path(), updaterEnvironment()); // the program still says 2.0
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));
        QVERIFY2(run.output.contains(u"Version 3.0 is already installed"_s), qPrintable(run.output));
        QCOMPARE(snapshot(folder.path()), installed);

        // The reverse case: 3.1 is higher than the installed 3.0 but was issued on 1 May, before
        // the recorded 1 June, so it is refused with 1.
        QVERIFY(publish(keyPath(), u"3.1"_s, u"2026-05-01T12:00:00Z"_s));
        run = runUpdater(folder.path(), updaterEnvironment());
        QVERIFY2(run.exitCode == 1, qPrintable(run.output));
        QCOMPARE(snapshot(folder.path()), installed);

        // The same 3.1 with an issue time equal to the recorded one is accepted: only an earlier
        // time is refused.
        QVERIFY(publish(keyPath(), u"3.1"_s, u"2026-06-01T12:00:00Z"_s));
        run = runUpdater(folder.path(), updaterEnvironment());
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));
        QCOMPARE(readFile(folder.path() + u"/.update-installed"_s),
                 QByteArray("version 3.1\nissued 2026-06-01T12:00:00Z\n"));
        // All four runs start the program again, including the one that found nothing to do and
        // the one that refused.
        waitForRestarts(folder.path(), 4);
    }

    // A staged file that changes after its check (another process, a bad disk) never goes live.
    void stagedFileIsCheckedAgainBeforeItsMove()
    {
        QVERIFY(publish(keyPath()));
        QTemporaryDir folder;
        QVERIFY(install(folder.path()));
        const Snapshot before = snapshot(folder.path());
        QString error;
        const auto manifest = ParseUpdateManifest(readFile(updateFolder() + u"/update-manifest.txt"_s), &error);
        QVERIFY2(manifest, qPrintable(error));
        HttpClient http;
        // The installer is used directly in this process, because the file has to be changed
        // between Stage and Apply, and a run of the whole updater leaves no such gap.
        TUpdateInstaller installer(folder.path());
        QVERIFY2(installer.Stage(http, updateUrl(), *manifest, &error), qPrintable(error));
        // Again 11 bytes, like the real readme, so the size alone does not give the change away.
        QVERIFY(writeFile(installer.stagingFolder() + u"readme.txt"_s, "evil readme"));
        QCOMPARE(installer.Apply(*manifest, &error), TUpdateInstaller::ApplyResult::RolledBack);
        QVERIFY2(error.contains(u"changed after it was checked"_s), qPrintable(error));
        QCOMPARE(snapshot(folder.path()), before);
    }

    void damagedRecordRefusesUpdates()
    {
        QVERIFY(publish(keyPath()));
        QTemporaryDir folder;
        QVERIFY(install(folder.path()));
        // A record that exists but cannot be read must stop the update. A missing record, as in
        // every fresh installation here, does not.
        QVERIFY(writeFile(folder.path() + u"/.update-installed"_s, "version x\n"));
        const Snapshot before = snapshot(folder.path());
        const Run run = runUpdater(folder.path(), updaterEnvironment());
        QVERIFY2(run.exitCode == 1, qPrintable(run.output));
        QVERIFY2(run.output.contains(u".update-installed"_s), qPrintable(run.output));
        QCOMPARE(snapshot(folder.path()), before);
        waitForRestarts(folder.path(), 1);
    }

    // A link inside the installation would carry the update's files elsewhere.
    void linkInTheInstallationIsNotFollowed()
    {
        QVERIFY(publish(keyPath()));
        QTemporaryDir folder;
        QTemporaryDir outside;
        QVERIFY(install(folder.path()));
        // rmdir removes only an empty folder, so the file has to go first; the link then takes the
        // name "lib".
        QVERIFY(QFile::remove(folder.path() + u"/lib/data.bin"_s) && QDir(folder.path()).rmdir(u"lib"_s));
        QVERIFY(QFile::link(outside.path(), folder.path() + u"/lib"_s));
        // The target is empty, so any file written through the link would show up in the second
        // snapshot.
        const Snapshot before = snapshot(outside.path());
        const Run run = runUpdater(folder.path(), updaterEnvironment());
        QVERIFY2(run.exitCode == 1, qPrintable(run.output));
        QVERIFY2(run.output.contains(u"is a link"_s), qPrintable(run.output));
        QCOMPARE(snapshot(outside.path()), before);
        // readme.txt does not lie behind the link. That it is still old shows that the whole
        // update was refused, not just the files under "lib".
        QCOMPARE(readFile(folder.path() + u"/readme.txt"_s), QByteArray("old readme\n"));
        waitForRestarts(folder.path(), 1);
    }

    // Update folders that send without end or drip: each download stops at its cap or deadline
    // and nothing is changed.
    void hostileUpdateFolder_data()
    {
        QTest::addColumn<QString>("attack");
        QTest::newRow("endless manifest") << u"manifest"_s;
        QTest::newRow("dripping manifest") << u"drip"_s;
        QTest::newRow("endless signature") << u"signature"_s;
        QTest::newRow("release file beyond its signed size") << u"file"_s;
    }
    void hostileUpdateFolder()
    {
        QFETCH(QString, attack);
        QVERIFY(publish(keyPath()));
        FakeHttpServer server;
        QVERIFY(server.start());
        // Answers with a body of 4096 bytes and, with endless set, goes on sending.
        FakeHttpServer::Reply endless{200, QByteArray(4096, 'a'), {}, 0, false};
        endless.endless = true;
        const QByteArray manifest = readFile(updateFolder() + u"/update-manifest.txt"_s);
        if (attack == u"manifest") {
            server.setDefaultReply(endless);
        } else if (attack == u"drip") {
            // The content is the genuine manifest, only sent slowly, so it is the time limit of
            // 3000 ms from updaterEnvironment that has to end the download.
            FakeHttpServer::Reply drip{200, manifest, {}, 0, false};
            drip.dripMs = 200;
            server.setDefaultReply(drip);
        } else {
            // Queued replies are used up in order before the default one, so the updater gets a
            // good manifest first and meets the bad answer at a later step.
            server.enqueue(200, manifest);
            if (attack == u"signature") {
                server.setDefaultReply(endless);
            } else {
                server.enqueue(200, readFile(updateFolder() + u"/update-manifest.sig"_s));
                // The first file in the manifest is "lib/data.bin" of 70000 bytes: the same bytes, then more.
                endless.body = QByteArray(70000, '\x07');
                server.setDefaultReply(endless);
            }
        }
        QTemporaryDir folder;
        QVERIFY(install(folder.path()));
        const Snapshot before = snapshot(folder.path());
        QElapsedTimer clock;
        clock.start();
        const Run run = runUpdater(folder.path(), updaterEnvironment(), {}, server.url() + u"/liveupdate/quorvex/"_s);
        QVERIFY2(run.exitCode == 1, qPrintable(run.output));
        // The limit lies well above the 3-second deadline, to allow for slow machines, and below
        // the 60 seconds after which runUpdater itself gives up.
        QVERIFY2(clock.elapsed() < 30000, "a download ran past its limits");
        QCOMPARE(snapshot(folder.path()), before);
        // The three requests are the manifest, the signature and lib/data.bin. A fourth would mean
        // that the updater went on to the next file.
        if (attack == u"file")
            QVERIFY2(server.requestCount() == 3, "the updater went on after a file beyond its size");
        waitForRestarts(folder.path(), 1);
    }

    void programThatStaysOpenBlocksTheUpdate()
    {
        QVERIFY(publish(keyPath()));
        QTemporaryDir folder;
        QVERIFY(install(folder.path()));
        QLockFile running(folder.path() + u"/Updater.lock"_s);
        QVERIFY(running.tryLock(0));
        const Snapshot before = snapshot(folder.path());
        // The lock is held for the whole run, so the short wait runs out and the updater ends with
        // 1.
        const Run run = runUpdater(folder.path(), updaterEnvironment(300));
        QVERIFY2(run.exitCode == 1, qPrintable(run.output));
        QCOMPARE(snapshot(folder.path()), before);
        QVERIFY2(started(folder.path()).isEmpty(), "a program still running must not be started twice");
    }

    // Another copy of the program running from the folder (here: this test process, holding a
    // marker as the program does) keeps the update off its files; a marker its copy left behind
    // when it ended does not.
    void anotherRunningCopyBlocksTheUpdate()
    {
        QVERIFY(publish(keyPath()));
        QTemporaryDir folder;
        QVERIFY(install(folder.path()));
        const Snapshot before = snapshot(folder.path());
        auto other = std::make_unique<TRunningCopy>(folder.path() + u'/');
        QVERIFY(other->held());
        Run run = runUpdater(folder.path(), updaterEnvironment(300));
        QVERIFY2(run.exitCode == 1, qPrintable(run.output));
        QVERIFY2(run.output.contains(u"Another copy of the program is still running"_s), qPrintable(run.output));
        QCOMPARE(snapshot(folder.path()), before);
        QVERIFY2(started(folder.path()).isEmpty(), "a program still running must not be started twice");

        // A copy that crashed leaves its marker behind, naming a process that no longer runs.
        const QString marker = other->path();
        // Path and contents are taken while the marker's owner still exists; the marker is written
        // again only after the owner has been destroyed.
        QByteArray contents = readFile(marker);
        // Replaces the first line, which holds the process number, and keeps the rest:
        // "1234\nrest" becomes "999999999\nrest". That number is above the highest one Linux gives
        // out, so no running process can have it.
        contents.replace(0, contents.indexOf('\n'), "999999999");
        other.reset();
        QVERIFY(writeFile(marker, contents));
        run = runUpdater(folder.path(), updaterEnvironment(300));
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));
        verifyNewVersion(folder.path());
        // The updater also clears the leftover marker away, so it cannot hold up later updates.
        QVERIFY(!QFileInfo::exists(marker));
        waitForRestarts(folder.path(), 1);
    }

    void shippedUpdaterTakesNoKeyFromOutside()
    {
        QVERIFY(publish(keyPath()));
        QTemporaryDir folder;
        // The environment still offers the test key and the release is correctly signed with it,
        // so the test build would install it. The refusal therefore shows that this build ignores
        // the variable.
        QVERIFY(install(folder.path(), QStringLiteral(SHIPPED_UPDATER_EXE)));
        const Snapshot before = snapshot(folder.path());
        const Run run = runUpdater(folder.path(), updaterEnvironment());
        QVERIFY2(run.exitCode == 1, qPrintable(run.output));
        QCOMPARE(snapshot(folder.path()), before);
    }

    void badCommandLine()
    {
        QVERIFY(publish(keyPath()));
        QTemporaryDir folder;
        QVERIFY(install(folder.path()));
        const Snapshot before = snapshot(folder.path());
        // Three bad calls: an unexpected last argument, an address that is not a web address, and
        // a missing argument. The published release is good, so the arguments alone are the reason
        // for the failure.
        for (const QStringList& args :
             {QStringList{updateUrl(), u"2.0"_s, u"B"_s}, QStringList{u"file:///etc/"_s, u"2.0"_s, u"A"_s},
              QStringList{updateUrl(), u"2.0"_s}}) {
            const Run run = runUpdater(folder.path(), updaterEnvironment(), args);
            QVERIFY2(run.exitCode != 0, qPrintable(args.join(u' ')));
        }
        QCOMPARE(snapshot(folder.path()), before);
    }
};

// Gives the tests an application object without a graphical one, so they run without a display.
// The include below it is needed because the class with Q_OBJECT is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestUpdater)
#include "TestUpdater.moc"
