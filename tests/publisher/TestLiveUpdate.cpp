// The program's side of live update against a local update folder served by PHP.
#include "FakeHttpServer.h"
#include "PhpServer.h"
#include "publisher/LiveUpdate.h"
#include "service/HttpClient.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// The prefixes ask:, inform: and warn: name the callback that showed the text, so one list checks
// kind, wording and order together. The version occurs once in this text, which lets rows for
// other versions build theirs with replace().
const QString kOffer21 = u"ask:There is a new update: (version 2.1) available for your application!. "
                         "Do you want download this update now?"_s;
// The line break is \n\r, in that order, and is compared exactly.
const QString kConfirm = u"ask:To update your software the application will close to\n\r"
                         "replace some files. Do you want to update now?"_s;
const QString kNoUpdate = u"inform:There's no new updates for this application!"_s;
const QString kMissing = u"warn:The updater module is missing. Please reinstall again the current version!"_s;
// A failed check says so, followed by the reason.
const QString kFailed = u"warn:The check for updates failed: "_s;

// Each shown text equals its expected one, or starts with it when that ends in ": ".
bool sameShown(const QStringList& shown, const QStringList& expected)
{
    // Checked first because the loop uses the same index for both lists.
    if (shown.size() != expected.size())
        return false;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const bool prefix = expected[i].endsWith(u": "_s);
        // An expected text ending in ": " asks for a reason after it. The bare text "warn:The
        // check for updates failed: " is therefore rejected, while the same text followed by "404"
        // matches.
        if (prefix ? !shown[i].startsWith(expected[i]) || shown[i].size() == expected[i].size()
                   : shown[i] != expected[i])
            return false;
    }
    return true;
}

bool writeFile(const QString& path, const QByteArray& data)
{
    // Opening with WriteOnly empties an existing file, so no bytes of an earlier, longer version
    // remain. The file is closed when the function returns.
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // A missing file and an empty one both read as empty, so tests that care about the difference
    // also check that the file exists.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// One PHP server and one update folder serve the whole class, so a test that checks against that
// folder first publishes its own mainappupdate.inf or removes the old one. The program's version
// is given as 2.0 throughout, which makes 2.1 newer and 2.0 equal.
class TestLiveUpdate : public QObject
{
    Q_OBJECT

    QTemporaryDir m_site;
    // Created in initTestCase() because it needs the path of m_site. Declared after m_site so that
    // it is destroyed first and php has stopped before its document root is deleted.
    std::unique_ptr<PhpServer> m_php;
    HttpClient m_http;

    // The same path below the document root as in updateUrl(); the two must be changed together.
    // The address ends with a slash because file names are appended to it.
    QString updateFolder() const { return m_site.filePath(u"liveupdate/quorvex"_s); }
    QString updateUrl() const { return m_php->url() + u"/liveupdate/quorvex/"_s; }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_site.isValid());
        QVERIFY(QDir().mkpath(updateFolder()));
        m_php = std::make_unique<PhpServer>(m_site.path());
        QString error;
        QVERIFY2(m_php->start(&error), qPrintable(error));
    }

    void checkForUpdates_data()
    {
        QTest::addColumn<QByteArray>("info"); // empty: no file in the update folder
        QTest::addColumn<bool>("silent");
        // One value for each expected question, used up in order: true is OK, false is Cancel.
        QTest::addColumn<QList<bool>>("answers");
        QTest::addColumn<bool>("updaterPresent");
        QTest::addColumn<QStringList>("prompts");
        // Whether the updater is launched, and with it whether the program is asked to close.
        QTest::addColumn<bool>("started");

        const QByteArray v21 = "[APPLICATION]\r\nName=Quorvex\r\nVersion=2.1\r\n";
        // An equal version is reported only when the user asked for the check; a silent one shows
        // nothing.
        QTest::newRow("equal, interactive") << QByteArray("[APPLICATION]\r\nName=Q\r\nVersion=2.0\r\n") << false
                                            << QList<bool>{} << true << QStringList{kNoUpdate} << false;
        QTest::newRow("equal, silent") << QByteArray("[APPLICATION]\r\nVersion=2.0\r\n") << true << QList<bool>{}
                                       << true << QStringList{} << false;
        QTest::newRow("2.1, OK and OK") << v21 << true << QList<bool>{true, true} << true
                                        << QStringList{kOffer21, kConfirm} << true;
        // Compared as text, 10.0 would sort before 2.0 and no offer would appear, so this row
        // requires a numeric comparison.
        QTest::newRow("10.0 is newer than 2.0")
            << QByteArray("[APPLICATION]\r\nVersion=10.0\r\n") << false << QList<bool>{true, true} << true
            << QStringList{QString(kOffer21).replace(u"2.1"_s, u"10.0"_s), kConfirm} << true;
        // The offer must say 2.10. Text rebuilt from a parsed number would lose the zero and read
        // 2.1.
        QTest::newRow("offer quotes the text as written")
            << QByteArray("[APPLICATION]\r\nVersion=2.10\r\n") << true << QList<bool>{false} << true
            << QStringList{QString(kOffer21).replace(u"2.1"_s, u"2.10"_s)} << false;
        // A comma is not taken as a decimal point: 2,1 would otherwise count as newer than 2.0 and
        // bring an offer even in a silent check.
        QTest::newRow("comma, silent") << QByteArray("[APPLICATION]\r\nVersion=2,1\r\n") << true << QList<bool>{}
                                       << true << QStringList{} << false;
        // A file that arrived but holds no usable version, or no Version key as in the next row,
        // counts as no update and not as a failed check.
        QTest::newRow("word, interactive") << QByteArray("[APPLICATION]\r\nVersion=three\r\n") << false << QList<bool>{}
                                           << true << QStringList{kNoUpdate} << false;
        QTest::newRow("no Version key") << QByteArray("[APPLICATION]\r\nName=Quorvex\r\n") << false << QList<bool>{}
                                        << true << QStringList{kNoUpdate} << false;
        QTest::newRow("names compared without case") << QByteArray("[application]\r\nversion=2.1\r\n") << true
                                                     << QList<bool>{false} << true << QStringList{kOffer21} << false;
        // A file that cannot be fetched is a failure, told to a user who asked and kept quiet in a
        // silent check.
        QTest::newRow("no file, interactive")
            << QByteArray() << false << QList<bool>{} << true << QStringList{kFailed} << false;
        QTest::newRow("no file, silent") << QByteArray() << true << QList<bool>{} << true << QStringList{} << false;
        QTest::newRow("cancel the offer")
            << v21 << false << QList<bool>{false} << true << QStringList{kOffer21} << false;
        QTest::newRow("cancel the confirmation")
            << v21 << false << QList<bool>{true, false} << true << QStringList{kOffer21, kConfirm} << false;
        // The single answer shows the order: the missing updater is noticed after the offer is
        // accepted and before the confirmation is asked.
        QTest::newRow("updater missing") << v21 << true << QList<bool>{true} << false << QStringList{kOffer21, kMissing}
                                         << false;
    }
    void checkForUpdates()
    {
        QFETCH(QByteArray, info);
        QFETCH(bool, silent);
        QFETCH(QList<bool>, answers);
        QFETCH(bool, updaterPresent);
        QFETCH(QStringList, prompts);
        QFETCH(bool, started);

        const QString published = QDir(updateFolder()).filePath(u"mainappupdate.inf"_s);
        // The folder is shared between rows, so the file of the previous row has to go; otherwise
        // the rows without a file would be served an old one.
        QFile::remove(published);
        if (!info.isEmpty())
            QVERIFY(writeFile(published, info));
        QTemporaryDir program;
        QVERIFY(program.isValid());
        const QString folder = program.path() + u'/';
        // A stub is enough, since the process starter set below takes the place of a real launch.
        if (updaterPresent)
            QVERIFY(writeFile(folder + UpdaterFileName(), "#!/bin/sh\n"));
        // A copy from an earlier check is always replaced.
        QVERIFY(writeFile(folder + u"mainappupdate.inf"_s, "[APPLICATION]\r\nVersion=99\r\n"));

        // The copy just written to the program folder says 99. If the check read it instead of the
        // download, an offer for version 99 would appear and the prompts would not match.
        TLiveUpdate update(m_http, folder, u"2.0"_s, updateUrl());
        QStringList startedWith;
        // Records the program, its working folder and its arguments in one list, in the order
        // compared below, and reports a successful launch.
        update.setProcessStarter([&](const QString& exe, const QStringList& args, const QString& dir, QString*) {
            startedWith = QStringList{exe, dir} + args;
            return true;
        });
        QStringList shown;
        bool closed = false;
        TUpdatePrompts ui;
        ui.askOkCancel = [&](const QString& text) {
            shown.append(u"ask:"_s + text);
            // An unexpected question is answered with Cancel, as takeFirst() must not be called on
            // an empty list. It is still recorded, so the comparison of prompts fails.
            return answers.isEmpty() ? false : answers.takeFirst();
        };
        ui.warn = [&](const QString& text) { shown.append(u"warn:"_s + text); };
        ui.inform = [&](const QString& text) { shown.append(u"inform:"_s + text); };
        ui.closeProgram = [&] { closed = true; };

        CheckForUpdates(update, silent, ui);

        QVERIFY2(sameShown(shown, prompts), qPrintable(shown.join(u" | "_s)));
        // The program is asked to close exactly when the updater was started, never after a
        // cancelled or failed update.
        QCOMPARE(closed, started);
        if (started) {
            // The updater gets the update address, the running version and the letter A as
            // arguments, and the program folder as its working folder.
            QCOMPARE(startedWith, (QStringList{folder + UpdaterFileName(), folder, updateUrl(), u"2.0"_s, u"A"_s}));
        } else {
            QVERIFY(startedWith.isEmpty());
        }
        // The downloaded copy stays; a failed download leaves none, not even the old one.
        QCOMPARE(readFile(folder + u"mainappupdate.inf"_s), info);
        // Needed beside the comparison of contents, where an empty file left behind would look the
        // same as no file.
        QCOMPARE(QFileInfo::exists(folder + u"mainappupdate.inf"_s), !info.isEmpty());
    }

    void updaterThatCannotStart()
    {
        QVERIFY(writeFile(QDir(updateFolder()).filePath(u"mainappupdate.inf"_s), "[APPLICATION]\r\nVersion=2.1\r\n"));
        QTemporaryDir program;
        const QString folder = program.path() + u'/';
        // The file exists, so it passes the check for a missing updater, but it is plain text that
        // cannot be run. No process starter is set here, so a real launch is attempted and fails.
        QVERIFY(writeFile(folder + UpdaterFileName(), "not a program"));
        TLiveUpdate update(m_http, folder, u"2.0"_s, updateUrl());
        QStringList shown;
        bool closed = false;
        // The members are, in order, the question, the warning, the information and the closing of
        // the program. Each question is answered with OK so that the update gets as far as the
        // launch, and only warnings are collected.
        const TUpdatePrompts ui{[](const QString&) { return true; }, [&](const QString& text) { shown.append(text); },
                                [](const QString&) {}, [&] { closed = true; }};
        // The check is silent, yet the failed launch is shown: by then the user has accepted the
        // offer.
        CheckForUpdates(update, true, ui);
        QVERIFY2(!closed, "the program must not close when the updater did not start");
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown.first().startsWith(u"The updater could not be started: "_s), qPrintable(shown.first()));
    }

    // StartUpdater() has to leave Updater.lock held for as long as the TLiveUpdate object lives.
    // The inner block ends that life, which stands for the program exiting.
    void startHoldsTheRunLock()
    {
        QTemporaryDir program;
        const QString folder = program.path() + u'/';
        {
            TLiveUpdate update(m_http, folder, u"2.0"_s, updateUrl());
            update.setProcessStarter([](const QString&, const QStringList&, const QString&, QString*) { return true; });
            QVERIFY(update.StartUpdater(nullptr));
            // A second QLockFile on the same path is refused even within one process, so the test
            // can play the updater's part itself.
            QLockFile updaterSide(folder + u"Updater.lock"_s);
            // With 0 a lock is never taken for stale because of its age, so the refusal below
            // comes from a lock that is really held.
            updaterSide.setStaleLockTime(0);
            QVERIFY2(!updaterSide.tryLock(100), "the updater must wait while the program runs");
        }
        QLockFile updaterSide(folder + u"Updater.lock"_s);
        // Destroying the TLiveUpdate object above released the lock, so an updater that has been
        // waiting can go on.
        QVERIFY2(updaterSide.tryLock(100), "the lock goes with the program");
    }

    void downloadFile_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<bool>("ok");
        QTest::newRow("found") << QByteArray("/liveupdate/quorvex/blob.bin") << true;
        QTest::newRow("404") << QByteArray("/liveupdate/quorvex/none.bin") << false;
    }
    void downloadFile()
    {
        QFETCH(QByteArray, path);
        QFETCH(bool, ok);
        const QByteArray blob = QByteArray(300000, 'x') + "\0end";
        QVERIFY(writeFile(QDir(updateFolder()).filePath(u"blob.bin"_s), blob));
        QTemporaryDir program;
        const QString target = program.filePath(u"copy.bin"_s);
        // The target exists beforehand. A good download has to replace it, and a 404 has to leave
        // no file at all, so the program cannot mistake the old copy for a new one.
        QVERIFY(writeFile(target, "old"));
        TLiveUpdate update(m_http, program.path() + u'/', u"2.0"_s, updateUrl());
        // Called directly, without CheckForUpdates(), so only the transfer and its result are
        // tested.
        QCOMPARE(update.DownloadFile(m_php->url() + QString::fromLatin1(path), target), ok);
        QCOMPARE(QFileInfo::exists(target), ok);
        if (ok)
            QCOMPARE(readFile(target), blob);
    }

    void downloadCutShortLeavesNothing()
    {
        FakeHttpServer server;
        QVERIFY(server.start());
        // Promises more than it sends, then hangs up.
        server.setDefaultReply({200, "[APPLICATION]\r\nVer", {"Content-Length: 1000"}, 0, false});
        QTemporaryDir program;
        const QString folder = program.path() + u'/';
        TLiveUpdate update(m_http, folder, u"2.0"_s, server.url() + u"/liveupdate/quorvex/"_s);
        // The reply announces 1000 bytes and sends 18. The status is 200, so the failure has to be
        // recognised from the missing length.
        QVERIFY(!update.DownloadFile(server.url() + u"/x"_s, folder + u"x"_s));
        QVERIFY(!QFileInfo::exists(folder + u"x"_s));
        // Looks for hidden files too, so a partial download under another name would also be
        // found.
        QVERIFY(QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden).isEmpty());
    }

    // An update folder that streams without end or drips: the check gives up within its limits,
    // says that it failed, and keeps no partial copy.
    void hostileUpdateFolderIsCutShort_data()
    {
        QTest::addColumn<bool>("endless");
        QTest::addColumn<bool>("silent");
        QTest::newRow("endless, silent") << true << true;
        QTest::newRow("endless, interactive") << true << false;
        QTest::newRow("dripping, silent") << false << true;
        QTest::newRow("dripping, interactive") << false << false;
    }
    void hostileUpdateFolderIsCutShort()
    {
        QFETCH(bool, endless);
        QFETCH(bool, silent);
        FakeHttpServer server;
        QVERIFY(server.start());
        // The body is a complete, valid offer of version 2.1. If the check used what had arrived
        // before it gave up, an offer would be shown and the test would fail.
        FakeHttpServer::Reply reply{200, "[APPLICATION]\r\nVersion=2.1\r\n", {}, 0, false};
        reply.endless = endless;
        // Each row uses one kind of trouble: data without end and without pauses, or the short
        // body sent slowly in steps 100 ms apart.
        reply.dripMs = endless ? 0 : 100;
        server.setDefaultReply(reply);
        QTemporaryDir program;
        const QString folder = program.path() + u'/';
        QVERIFY(writeFile(folder + UpdaterFileName(), "#!/bin/sh\n"));
        TLiveUpdate update(m_http, folder, u"2.0"_s, server.url() + u"/liveupdate/quorvex/"_s);
        // Short limits, set before the check, keep each row to about a second.
        update.setCheckDeadlinesMs(600, 900);
        QStringList shown;
        // Every question is recorded and answered with OK, so an offer made by mistake is seen in
        // the list.
        const TUpdatePrompts ui{[&](const QString& t) {
                                    shown.append(u"ask:"_s + t);
                                    return true;
                                },
                                [&](const QString& t) { shown.append(u"warn:"_s + t); },
                                [&](const QString& t) { shown.append(u"inform:"_s + t); }, [] {}};
        CheckForUpdates(update, silent, ui);
        // The user who asked is told of the failure with a reason after it; the silent check shows
        // nothing, though it gave up in the same way.
        QVERIFY2(sameShown(shown, silent ? QStringList{} : QStringList{kFailed}), qPrintable(shown.join(u" | "_s)));
        QVERIFY(!QFileInfo::exists(folder + u"mainappupdate.inf"_s));
        // The stub updater is the only file allowed to remain, hidden ones included.
        QCOMPARE(QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
                 QStringList{UpdaterFileName()});
    }

    // A check that cannot finish never reads as "no new updates": it says that it failed and why.
    void failedCheckSaysWhy_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("url"); // empty: the PHP update folder
        QTest::addColumn<QString>("reason");
        // The reason must name the file that could not be written, with its full path.
        QTest::newRow("folder cannot be written")
            << u"/nonexistent-quorvex-folder/"_s << QString() << u"/nonexistent-quorvex-folder/mainappupdate.inf"_s;
        // Begins with a slash, so the test puts the PHP server's address in front. That folder
        // does not exist there, so the server answers 404.
        QTest::newRow("404") << QString() << u"/liveupdate/elsewhere/"_s << u"404"_s;
        // A complete address on a port where no server is expected to listen, so the connection
        // itself fails and the reason names the host.
        QTest::newRow("refused") << QString() << u"http://127.0.0.1:1/liveupdate/quorvex/"_s << u"127.0.0.1"_s;
    }
    void failedCheckSaysWhy()
    {
        QFETCH(QString, folder);
        QFETCH(QString, url);
        QFETCH(QString, reason);
        // The published version equals the running one, so a failure that was swallowed would show
        // up as "no new updates" and not as kFailed.
        QVERIFY(writeFile(QDir(updateFolder()).filePath(u"mainappupdate.inf"_s), "[APPLICATION]\r\nVersion=2.0\r\n"));
        QTemporaryDir program;
        // Empty values are filled in here: the folder with a fresh temporary one and the address
        // with the PHP update folder. Only an address beginning with a slash gets the server put
        // in front; a complete one is used as it is.
        if (folder.isEmpty())
            folder = program.path() + u'/';
        if (url.isEmpty())
            url = updateUrl();
        else if (url.startsWith(u'/'))
            url.prepend(m_php->url());
        TLiveUpdate update(m_http, folder, u"2.0"_s, url);
        QStringList shown;
        const TUpdatePrompts ui{[&](const QString& t) {
                                    shown.append(u"ask:"_s + t);
                                    return true;
                                },
                                [&](const QString& t) { shown.append(u"warn:"_s + t); },
                                [&](const QString& t) { shown.append(u"inform:"_s + t); }, [] {}};
        CheckForUpdates(update, false, ui);
        QVERIFY2(sameShown(shown, {kFailed}), qPrintable(shown.join(u" | "_s)));
        // sameShown() only requires that some text follows the failure message; this line checks
        // that it is the right reason.
        QVERIFY2(shown.first().contains(reason), qPrintable(shown.first()));
        // Silent, the same failure shows nothing.
        shown.clear();
        // Uses the same object again, so an earlier failure must not leave anything behind that
        // makes a silent check speak.
        CheckForUpdates(update, true, ui);
        QVERIFY(shown.isEmpty());
    }

    // A copy the updater must not change is told how it gets a newer version; it fetches the
    // information file into its data folder and never starts the updater, nor checks unasked.
    void copyThatCannotUpdateItself_data()
    {
        QTest::addColumn<ProgramFolderKind>("kind");
        QTest::addColumn<QByteArray>("info");
        QTest::addColumn<QString>("expected");
        const QByteArray v21 = "[APPLICATION]\r\nVersion=2.1\r\n";
        // A packaged copy is told through inform and given the package manager's command; a
        // read-only one is told through warn and sent to whoever installed it. The prefix in the
        // expected text checks which callback was used.
        QTest::newRow("packaged, newer")
            << ProgramFolderKind::Packaged << v21
            << u"inform:Version 2.1 of this application has been published. This copy was installed by your package "
               "manager, which also updates it once the package is there, for example with:\nsudo apt-get update && "
               "sudo apt-get install quorvex"_s;
        QTest::newRow("read-only, newer")
            << ProgramFolderKind::ReadOnly << v21
            << u"warn:Version 2.1 of this application has been published, but this copy cannot update itself: you "
               "cannot change the files in its folder. Ask whoever installed it to update it."_s;
        // Without a newer version such a copy gets the same message as any other.
        QTest::newRow("packaged, not newer")
            << ProgramFolderKind::Packaged << QByteArray("[APPLICATION]\r\nVersion=2.0\r\n") << kNoUpdate;
    }
    void copyThatCannotUpdateItself()
    {
        QFETCH(ProgramFolderKind, kind);
        QFETCH(QByteArray, info);
        QFETCH(QString, expected);
        QVERIFY(writeFile(QDir(updateFolder()).filePath(u"mainappupdate.inf"_s), info));
        QTemporaryDir program;
        QTemporaryDir data;
        const QString folder = program.path() + u'/';
        QVERIFY(writeFile(folder + UpdaterFileName(), "#!/bin/sh\n"));
        TLiveUpdate update(m_http, folder, u"2.0"_s, updateUrl());
        // Has to come before the check: it sets the kind of installation and the data folder that
        // receives the information file in place of the program folder.
        update.setInstallation(kind, data.path() + u'/');
        bool started = false;
        // Only notes that a launch was attempted; for these copies it must never be called,
        // although the updater stub is present.
        update.setProcessStarter([&](const QString&, const QStringList&, const QString&, QString*) {
            started = true;
            return true;
        });
        QStringList shown;
        const TUpdatePrompts ui{[&](const QString& t) {
                                    shown.append(u"ask:"_s + t);
                                    return true;
                                },
                                [&](const QString& t) { shown.append(u"warn:"_s + t); },
                                [&](const QString& t) { shown.append(u"inform:"_s + t); }, [] {}};
        // The silent check goes first because the interactive one leaves mainappupdate.inf in the
        // data folder. Its absence after this call shows that nothing was downloaded, not merely
        // that nothing was shown.
        CheckForUpdates(update, true, ui);
        QVERIFY(shown.isEmpty());
        QVERIFY2(!QFileInfo::exists(data.filePath(u"mainappupdate.inf"_s)), "a silent check ran");

        CheckForUpdates(update, false, ui);
        // Exactly one message and no question: the user is informed but is not offered an update
        // that this copy cannot carry out.
        QCOMPARE(shown, QStringList{expected});
        QVERIFY(!started);
        QCOMPARE(readFile(data.filePath(u"mainappupdate.inf"_s)), info);
        // The program folder still holds only the updater stub, so neither the information file
        // nor a temporary one was written there.
        QCOMPARE(QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
                 QStringList{UpdaterFileName()});
    }
};

// A core application without windows is enough, because the prompts are plain callbacks that the
// tests supply.
QTEST_GUILESS_MAIN(TestLiveUpdate)
#include "TestLiveUpdate.moc"
