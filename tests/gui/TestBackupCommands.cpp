// "Back Up Site...", "Restore Backup..." and "Recently Deleted..." in the main window, on a fake
// server that shows what each command sends.
#include "SitesFixture.h"
#include "ui/widgets/MessageHint.h"

#include <QAction>
#include <QDate>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <sys/stat.h>

using namespace Qt::Literals::StringLiterals;

// Each test queues the server's replies first, then triggers a command and checks the requests,
// the messages and the files that result. A dialog blocks the click that opens it, so its handler
// is registered before the click.
class TestBackupCommands : public SitesFixture
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { setUpCase(); }
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void olderScriptsSayWhatNewerAdd_data();
    void olderScriptsSayWhatNewerAdd();
    void backupThenRestoreReplacing();
    void unreadableBackupIsRefused();
    void savedFilesAreTheOwnersAlone_data();
    void savedFilesAreTheOwnersAlone();
    void recentlyDeletedRestoresAndPurges();
};

void TestBackupCommands::olderScriptsSayWhatNewerAdd_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("Back Up Site...") << u"btnBackup"_s;
    QTest::newRow("Recently Deleted...") << u"btnTrash"_s;
}

// Runs once per command. A server that does not know the action must lead to one explaining
// message, and not to an error or a file dialog.
void TestBackupCommands::olderScriptsSayWhatNewerAdd()
{
    QFETCH(QString, button);
    startWindow(false);
    // Stands for scripts that do not know the requested action.
    m_alpha->enqueue(200, "INVALID action");
    m_window->setFileChooser([](QWidget*, const QString&, const QString&, const QString&) {
        // A chooser that opens here fails the test, since there is no backup to save. It still
        // returns an empty name, so the command can end.
        QTest::qFail("no file is asked for", __FILE__, __LINE__);
        return QString();
    });
    // Looked up by the common base class, because btnBackup is a tool button and btnTrash a push
    // button.
    QTest::mouseClick(m_window->findChild<QAbstractButton*>(button), Qt::LeftButton);
    QCOMPARE(MsgMain::shown().size(), 1);
    QCOMPARE(MsgMain::shown().first().kind, MsgMain::Kind::Information);
    QVERIFY2(MsgMain::lastText().contains(kNewerScripts), qPrintable(MsgMain::lastText()));
    // One request is enough to find out; the command must not try again.
    QCOMPARE(m_alpha->requestCount(), 1);
}

// Saves a backup through the button, then restores that same file in replace mode, so the second
// half also shows that the written file can be read back.
void TestBackupCommands::backupThenRestoreReplacing()
{
    startWindow(false);
    const QString file = m_dir->path() + u"/backup.json"_s;
    QString suggested;
    m_window->setFileChooser([&](QWidget*, const QString&, const QString& name, const QString&) {
        suggested = name;
        return file;
    });
    m_alpha->enqueue(200, kBackup);
    QTest::mouseClick(child<QToolButton>("btnBackup"), Qt::LeftButton);
    // Sent empty, which stands for the whole site. Had the request not been made, fieldOf would
    // give "(not sent)" and the check would fail.
    QCOMPARE(fieldOf(*m_alpha, "34", "poll_ids"), QByteArray());
    QCOMPARE(fieldOf(*m_alpha, "34", "counts"), QByteArray("Y"));
    QFile written(file);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // The file holds the reply byte for byte, so nothing is re-encoded on the way, not even the
    // "é" in an answer.
    QCOMPARE(written.readAll(), kBackup);
    QVERIFY2(suggested.endsWith(QDate::currentDate().toString(Qt::ISODate) + u".json"_s), qPrintable(suggested));
    // The suggestion must be a plain file name, without the characters that a site's address would
    // bring in.
    QVERIFY(!suggested.contains(u'/') && !suggested.contains(u':'));
    QCOMPARE(MsgMain::shown().constLast().kind, MsgMain::Kind::Information);

    m_alpha->clearRequests();
    MsgMain::clearShown();
    m_window->setOpenFileChooser([&](QWidget*, const QString&, const QString&, const QString&) { return file; });
    QString summary;
    // The handler captures locals by reference. That works because trigger returns only after the
    // dialog has closed, while they are still alive.
    GuiTest::whenModal([&](QWidget* dialog) {
        summary = dialog->findChild<QLabel*>(u"lblSummary"_s)->text();
        dialog->findChild<QRadioButton*>(u"rbReplace"_s)->setChecked(true);
        QTest::mouseClick(dialog->findChild<QPushButton*>(u"btnOk"_s), Qt::LeftButton);
    });
    // The restore reply pairs old and new identifiers: theme 3 stays 3, poll 7 becomes 40. The
    // list queued after it is the reload, which shows the poll under its new number.
    m_alpha->enqueue(200, "\"theme\",\"3\",\"3\"^\"poll\",\"7\",\"40\"^OK");
    m_alpha->enqueue(200, "\"40\",\"Lunch\",\"Where\",\"N\"^OK");
    auto* backup = child<QToolButton>("btnBackup");
    backup->menu()->findChild<QAction*>(u"actRestoreBackup"_s)->trigger();

    // The figures come from kBackup, where the two answers have 2 and 1 votes, 3 together.
    QVERIFY2(summary.contains(u"https://alpha.example/polls/"_s) && summary.contains(u"1 poll(s)"_s) &&
                 summary.contains(u"3 vote(s)"_s) && summary.contains(u"2026-12-15 01:20:00"_s),
             qPrintable(summary));
    // The question before replacing and the report after it, in that order.
    QCOMPARE(MsgMain::shown().size(), 2);
    QCOMPARE(MsgMain::shown().first().kind, MsgMain::Kind::Confirmation);
    QVERIFY(MsgMain::shown().first().text.contains(u"Recently Deleted"_s));
    QCOMPARE(fieldOf(*m_alpha, "35", "mode"), QByteArray("replace"));
    QCOMPARE(fieldOf(*m_alpha, "35", "counts"), QByteArray("Y"));
    // The list had two polls before the restore, so a single title proves that it was loaded
    // again.
    QCOMPARE(titles(), QStringList{u"Lunch"_s});
    QVERIFY2(MsgMain::lastText().contains(u"7 is now 40"_s), qPrintable(MsgMain::lastText()));
}

// Covers both directions: a file that is no backup is not sent, and a reply that is no complete
// backup is not saved.
void TestBackupCommands::unreadableBackupIsRefused()
{
    startWindow(false);
    const QString file = m_dir->path() + u"/not-a-backup.json"_s;
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(R"({"format":"something else","version":1})");
    out.close();
    m_window->setOpenFileChooser([&](QWidget*, const QString&, const QString&, const QString&) { return file; });
    child<QToolButton>("btnBackup")->menu()->findChild<QAction*>(u"actRestoreBackup"_s)->trigger();
    QCOMPARE(MsgMain::shown().size(), 1);
    QCOMPARE(MsgMain::shown().first().kind, MsgMain::Kind::Warning);
    // The file is refused before anything reaches the server.
    QCOMPARE(m_alpha->requestCount(), 0);

    // A site whose backup this program cannot read gets no file written either.
    m_alpha->enqueue(200, "{\"format\":\"quorvex-backup\",\"version\":1,\"polls\":[");
    const QString target = m_dir->path() + u"/never.json"_s;
    m_window->setFileChooser([&](QWidget*, const QString&, const QString&, const QString&) { return target; });
    QTest::mouseClick(child<QToolButton>("btnBackup"), Qt::LeftButton);
    QCOMPARE(MsgMain::shown().constLast().kind, MsgMain::Kind::Warning);
    // The chooser did return a name, so only the check of the reply keeps the file from being
    // created.
    QVERIFY(!QFile::exists(target));
}

// Each row names a control, the server's reply and the bytes the saved file must begin with.
void TestBackupCommands::savedFilesAreTheOwnersAlone_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QByteArray>("starts");
    QTest::newRow("Back Up Site...") << u"btnBackup"_s << kBackup << QByteArray("{\"format\"");
    // The reply is Windows-1252, where E9 is "é", and has no byte order mark. The EF BB BF
    // expected in the file is therefore added by the window, which marks the export as UTF-8.
    QTest::newRow("Export All Results") << u"actExportAllResults"_s
                                        << QByteArray("\"7\",\"Lunch\",\"Where\",\"0\",\"2\",\"Caf\xe9\",\"Y\",\"after\"^OK")
                                        << QByteArray("\xEF\xBB\xBF");
}

// What the window saves holds a site's data: never readable by others, whatever the umask, and
// never left half-written over an older file.
void TestBackupCommands::savedFilesAreTheOwnersAlone()
{
    QFETCH(QString, command);
    QFETCH(QByteArray, reply);
    QFETCH(QByteArray, starts);
    startWindow(false);
    // With this umask an ordinary new file gets mode 0644, readable by everyone. Only a window
    // that restricts the file itself can pass. The old mask is put back before the checks, because
    // a failed one returns early.
    const mode_t usual = ::umask(022);
    const QString file = m_dir->path() + u"/saved"_s;
    m_window->setFileChooser([&](QWidget*, const QString&, const QString&, const QString&) { return file; });
    m_alpha->enqueue(200, reply);
    // The first row names a button and the second a menu action, so the lookup decides how the
    // command is started.
    if (auto* button = m_window->findChild<QAbstractButton*>(command))
        QTest::mouseClick(button, Qt::LeftButton);
    else
        m_window->findChild<QAction*>(command)->trigger();
    ::umask(usual);
    QFile written(file);
    QVERIFY2(written.open(QIODevice::ReadOnly), qPrintable(MsgMain::lastText()));
    QVERIFY(written.readAll().startsWith(starts));
    // On Unix, Qt also reports the rights of the current user as ReadUser and WriteUser. They are
    // masked out, which leaves exactly the owner's read and write, mode 0600.
    QCOMPARE(written.permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
             QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// Goes through restoring two polls, deleting one from the main list, and emptying the trash. The
// middle part relies on the first, because the window learns from the trash reply that this site
// keeps deleted polls, and for how long.
void TestBackupCommands::recentlyDeletedRestoresAndPurges()
{
    startWindow(false);
    m_alpha->enqueue(200, kTrash);
    QStringList rows;
    bool emptied = false;
    GuiTest::whenModal([&](QWidget* dialog) {
        auto* trash = dialog->findChild<QTreeWidget*>(u"lvwTrash"_s);
        for (int i = 0; i < trash->topLevelItemCount(); ++i) {
            QStringList cells;
            for (int c = 0; c < trash->columnCount(); ++c)
                cells.append(trash->topLevelItem(i)->text(c));
            rows.append(cells.join(u'|'));
        }
        // Restore both, picked in reverse: sent in list order.
        trash->topLevelItem(1)->setSelected(true);
        trash->topLevelItem(0)->setSelected(true);
        // Queued in the order of use: the restore itself, then the trash read again, now without
        // polls.
        m_alpha->enqueue(200, "\"poll\",\"12\",\"12\"^\"poll\",\"11\",\"11\"^OK");
        m_alpha->enqueue(200, "\"trash\",\"30\",\"2026-12-15 02:00:00\",\"Europe/Berlin\"^OK");
        m_alpha->enqueue(200, kAlphaList); // the main window's list, once the dialog has closed
        QTest::mouseClick(dialog->findChild<QPushButton*>(u"btnRestore"_s), Qt::LeftButton);
        // Taken while the dialog is open, since its widgets may be gone once it has closed.
        emptied = trash->topLevelItemCount() == 0 && !dialog->findChild<QPushButton*>(u"btnPurgeAll"_s)->isEnabled();
        QTest::mouseClick(dialog->findChild<QPushButton*>(u"btnClose"_s), Qt::LeftButton);
    });
    // Returns only when the handler has closed the dialog, so the checks below see its results.
    QTest::mouseClick(child<QPushButton>("btnTrash"), Qt::LeftButton);

    QCOMPARE(rows, (QStringList{u"Old, gone|2026-12-14 10:00:00|2027-01-13 10:00:00|3|5"_s,
                                u"Older|2026-12-01 09:00:00|2026-12-31 09:00:00|2|0"_s}));
    QVERIFY(emptied);
    // Row 1 was selected first, yet poll 12 of row 0 is sent first.
    QCOMPARE(fieldOf(*m_alpha, "31", "poll_id"), QByteArray("12,11"));
    // Lists the trash, restores, lists the trash again and reloads the polls.
    QCOMPARE(GuiTest::actions(*m_alpha), (QList<QByteArray>{"30", "31", "30", "5"}));
    QVERIFY2(MsgMain::lastText().startsWith(u"2 poll(s) restored."_s), qPrintable(MsgMain::lastText()));

    // A site known to keep what it deletes says so after a delete, in the balloon.
    list()->topLevelItem(0)->setCheckState(0, Qt::Checked);
    m_alpha->clearRequests();
    MsgMain::clearShown();
    m_alpha->enqueue(200, "OK");
    m_alpha->enqueue(200, "\"9\",\"Dinner\",\"When\",\"N\"^OK");
    QTest::mouseClick(child<QPushButton>("bsSkinButton3"), Qt::LeftButton);
    QCOMPARE(GuiTest::actions(*m_alpha), (QList<QByteArray>{"4", "5"}));
    QCOMPARE(MsgMain::shown().size(), 1); // only the confirmation, worded as ever
    QVERIFY(TMessageHint::current());
    // The 30 comes from the first record of the trash reply.
    QVERIFY(TMessageHint::current()->text().contains(u"Recently Deleted for 30 day"_s));

    // Purging everything asks first.
    m_alpha->clearRequests();
    MsgMain::clearShown();
    m_alpha->enqueue(200, kTrash);
    GuiTest::whenModal([&](QWidget* dialog) {
        m_alpha->enqueue(200, "\"purged\",\"2\"^OK");
        m_alpha->enqueue(200, "\"trash\",\"30\",\"2026-12-15 02:00:00\",\"Europe/Berlin\"^OK");
        QTest::mouseClick(dialog->findChild<QPushButton*>(u"btnPurgeAll"_s), Qt::LeftButton);
        QTest::mouseClick(dialog->findChild<QPushButton*>(u"btnClose"_s), Qt::LeftButton);
    });
    QTest::mouseClick(child<QPushButton>("btnTrash"), Qt::LeftButton);
    QCOMPARE(MsgMain::shown().first().kind, MsgMain::Kind::Confirmation);
    QCOMPARE(fieldOf(*m_alpha, "32", "poll_id"), QByteArray("all"));
    // The missing "5" at the end is the point: the main list is reloaded after a restore, but not
    // after a purge.
    QCOMPARE(GuiTest::actions(*m_alpha), (QList<QByteArray>{"30", "32", "30"})); // nothing came back: no reload
}

QTEST_MAIN(TestBackupCommands)
#include "TestBackupCommands.moc"
