// The main window's backups, "Recently Deleted" and copying to another site against the real
// scripts: a second stored site points at the same server, so that a copy shows up in one list.
#include "GuiTestUtil.h"
#include "LiveSite.h"
#include "files/SettingsFile.h"
#include "files/SiteStore.h"
#include "service/BackupDocument.h"
#include "service/HttpClient.h"
#include "service/SiteClients.h"
#include "ui/main/FMain.h"
#include "ui/widgets/MsgMain.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <memory>

using namespace Qt::Literals::StringLiterals;

// Takes the real main window through one long scenario in which each stage builds on what the
// stage before left on the server: two polls are added, backed up, one is deleted and brought
// back, the other copied, and both added again from a part of the backup. Results are read in two
// ways, from the window's own rows (rowOf) and straight from the server (idsOf). The titles end in
// the random number m_tag, and cleanupTestCase deletes by that ending. Dialogs and menus hold up
// the code that opens them, so whatever answers one is armed before the step that opens it.
class TestSitesLive : public QObject, private TLiveSite
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void backupTrashCopyAndRestore();

private:
    // A list, because the copy and the restore leave several polls with the same title.
    [[nodiscard]] QStringList idsOf(const QString& title);
    [[nodiscard]] QStringList tagged();
    [[nodiscard]] int rowOf(const QString& title) const;
    void clickButton(const char* name);

    QTemporaryDir m_dir;
    QString m_tag;
    // Declared after m_dir, so the window is destroyed before the folder it works in is removed,
    // even if nothing has reset it.
    std::unique_ptr<TfrmMain> m_window;
};

void TestSitesLive::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // Nobody is there to answer a message; the test reads what was said through MsgMain::shown()
    // and lastText().
    MsgMain::setAutoAnswer(true);
    QVERIFY2(openLiveSite(), qPrintable(m_env.error));
    m_tag = QString::number(QRandomGenerator::global()->generate());
}

void TestSitesLive::cleanupTestCase()
{
    m_window.reset();
    // What this run made leaves no trace, in the list or in the trash.
    const QStringList ids = tagged();
    // Two steps, because deleting moves polls to the trash and purging removes them from there.
    // Both take the ids as one text joined by commas, such as "7,9". With nothing found, neither
    // is called.
    if (!ids.isEmpty() && m_clients->polls.DeletePolls(ids.join(u','))) {
        qint64 purged = 0;
        (void)m_clients->trash.purge(ids.join(u','), purged);
    }
}

QStringList TestSitesLive::idsOf(const QString& title)
{
    QList<TPollRow> rows;
    QStringList ids;
    // A failed request gives the same empty list as a title that is not there; the checks on the
    // number of ids then fail.
    if (m_clients->polls.ListPolls(rows)) {
        for (const TPollRow& row : rows) {
            if (row.title == title)
                ids.append(row.pollId);
        }
    }
    return ids;
}

QStringList TestSitesLive::tagged()
{
    QList<TPollRow> rows;
    QStringList ids;
    if (m_clients->polls.ListPolls(rows)) {
        for (const TPollRow& row : rows) {
            if (row.title.endsWith(m_tag))
                ids.append(row.pollId);
        }
    }
    return ids;
}

// Reads what the window shows, not the server. The result is also used as the index of a top-level
// item in lvwItems, so pollRows() must have the order of that list. With equal titles the first
// row counts; -1 means none.
int TestSitesLive::rowOf(const QString& title) const
{
    const QList<TPollRow> rows = m_window->pollRows();
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (rows.at(i).title == title)
            return int(i);
    }
    return -1;
}

void TestSitesLive::clickButton(const char* name)
{
    // Looked up as QAbstractButton, so push buttons and tool buttons both work. If the click opens
    // a modal dialog, this returns after that dialog has closed.
    QTest::mouseClick(m_window->findChild<QAbstractButton*>(QLatin1String(name)), Qt::LeftButton);
}

void TestSitesLive::backupTrashCopyAndRestore()
{
    const QString kept = u"Live kept "_s + m_tag;
    const QString doomed = u"Live doomed "_s + m_tag;
    for (const QString& title : {kept, doomed}) {
        TPollRecord r;
        r.poll_title = title;
        r.poll_width = 200;
        r.poll_question = u"Caf\u00e9, or home?"_s;
        r.poll_status = true;
        r.theme_id = u"1"_s;
        r.pollanswers = {u"Caf\u00e9"_s, u"Home"_s};
        QCOMPARE(m_clients->polls.AddPoll(r), srOk);
    }
    // value(0) gives an empty string when there is no match, which the next line reports. The id
    // is kept to show later that the poll came back as itself and not as a new one.
    const QString doomedId = idsOf(doomed).value(0);
    QVERIFY(!doomedId.isEmpty());

    // Two stored sites: "Main" is this server, "Mirror" the same one under another name.
    const QString folder = m_dir.path() + u'/';
    QString error;
    QVERIFY2(SaveConnectionSettings(folder, m_settings, &error), qPrintable(error));
    {
        // The store lives in this block alone, so it is gone before the window opens the same
        // folder.
        SiteStore store(folder);
        QVERIFY2(store.rename(store.current(), u"Main"_s, &error), qPrintable(error));
        QVERIFY2(store.add(u"Mirror"_s, &error), qPrintable(error));
        QVERIFY2(SaveConnectionSettings(store.folderOf(u"Mirror"_s), m_settings, &error), qPrintable(error));
    }
    m_window = std::make_unique<TfrmMain>(folder);
    // Connected before show(), so that no early signal is missed. The rows are compared after the
    // startup tasks have reported back.
    QSignalSpy done(m_window.get(), &TfrmMain::startupTasksDone);
    m_window->show();
    QVERIFY(done.wait(20000));
    QVERIFY(rowOf(kept) >= 0 && rowOf(doomed) >= 0);
    MsgMain::clearShown();

    // Back Up Site: the file holds both polls, as this program reads backups.
    const QString file = m_dir.path() + u"/site.json"_s;
    // Takes the place of the file dialog, which would wait for a user.
    m_window->setFileChooser([&](QWidget*, const QString&, const QString&, const QString&) { return file; });
    clickButton("btnBackup");
    QFile saved(file);
    QVERIFY2(saved.open(QIODevice::ReadOnly), qPrintable(MsgMain::lastText()));
    const std::optional<BackupDocument> backup = BackupDocument::parse(saved.readAll(), &error);
    QVERIFY2(backup, qPrintable(error));
    // The server may hold other polls, so the two are picked out by title. Their ids as the backup
    // has them are needed again for the subset to restore.
    QStringList ours;
    for (const TBackupPoll& poll : backup->polls()) {
        if (poll.title == kept || poll.title == doomed)
            ours.append(poll.id);
    }
    QCOMPARE(ours.size(), 2);

    // Delete Selected, then Recently Deleted brings the poll back under its own id.
    auto* list = m_window->findChild<QTreeWidget*>(u"lvwItems"_s);
    list->topLevelItem(rowOf(doomed))->setCheckState(0, Qt::Checked);
    clickButton("bsSkinButton3");
    QCOMPARE(rowOf(doomed), -1);
    // Becomes true if the trash has a row with this title whose column 3 reads 2, so one flag
    // covers both checks.
    bool listed = false;
    GuiTest::whenModal([&](QWidget* dialog) {
        auto* trash = dialog->findChild<QTreeWidget*>(u"lvwTrash"_s);
        for (int i = 0; i < trash->topLevelItemCount(); ++i) {
            if (trash->topLevelItem(i)->text(0) == doomed) {
                listed = trash->topLevelItem(i)->text(3) == u"2";
                trash->topLevelItem(i)->setSelected(true);
            }
        }
        QTest::mouseClick(dialog->findChild<QPushButton*>(u"btnRestore"_s), Qt::LeftButton);
        // Closing ends the dialog's event loop; without it the click on btnTrash below would not
        // return.
        QTest::mouseClick(dialog->findChild<QPushButton*>(u"btnClose"_s), Qt::LeftButton);
    });
    clickButton("btnTrash");
    QVERIFY(listed);
    QVERIFY(rowOf(doomed) >= 0);
    QCOMPARE(m_window->pollRows().at(rowOf(doomed)).pollId, doomedId);

    // Copy to Site "Mirror" (the same server): a second poll of that title, under a new id.
    list->clearSelection();
    // No check mark may remain from the steps above, so that the current row set next is the one
    // poll to copy.
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        list->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
    list->setCurrentItem(list->topLevelItem(rowOf(kept)));
    GuiTest::whenModal(
        [](QWidget* dialog) { QTest::mouseClick(dialog->findChild<QPushButton*>(u"btnOk"_s), Qt::LeftButton); });
    // The menu may run its own event loop inside the signal emitted below, so a timer looks for it
    // every 20 ms and chooses the entry from there.
    auto* picker = new QTimer(this);
    picker->setInterval(20);
    connect(picker, &QTimer::timeout, this, [picker] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        // Stopped before anything is triggered: the entry opens a dialog with an event loop of its
        // own, in which another tick could handle the menu a second time.
        picker->stop();
        picker->deleteLater();
        if (auto* sites = menu->findChild<QMenu*>(u"mnuCopyToSite"_s)) {
            for (QAction* action : sites->actions()) {
                if (action->text() == u"Mirror")
                    action->trigger();
            }
        }
        menu->close();
    });
    picker->start();
    MsgMain::clearShown();
    Q_EMIT list->customContextMenuRequested(QPoint(5, 5));
    // The copy may go on after the menu has closed, so its message is waited for. If "Mirror" was
    // not in the menu, nothing was triggered and this times out.
    QTRY_VERIFY_WITH_TIMEOUT(!MsgMain::shown().isEmpty(), 20000);
    QCOMPARE(MsgMain::shown().constLast().kind, MsgMain::Kind::Information);
    QCOMPARE(idsOf(kept).size(), 2);

    // Restore Backup (add) of our two polls: both come in again beside what is there.
    const QByteArray subset = backup->subset(ours);
    const QString part = m_dir.path() + u"/ours.json"_s;
    QFile out(part);
    QVERIFY(out.open(QIODevice::WriteOnly) && out.write(subset) == subset.size());
    // Closed first, so that buffered bytes are in the file when the window reads it.
    out.close();
    m_window->setOpenFileChooser([&](QWidget*, const QString&, const QString&, const QString&) { return part; });
    GuiTest::whenModal(
        [](QWidget* dialog) { QTest::mouseClick(dialog->findChild<QPushButton*>(u"btnOk"_s), Qt::LeftButton); });
    MsgMain::clearShown();
    m_window->findChild<QToolButton*>(u"btnBackup"_s)->menu()->findChild<QAction*>(u"actRestoreBackup"_s)->trigger();
    QCOMPARE(MsgMain::shown().constLast().kind, MsgMain::Kind::Information);
    QVERIFY2(MsgMain::lastText().startsWith(u"The backup was restored."_s), qPrintable(MsgMain::lastText()));
    // For "kept": the original, the copy and the restored one make 3. For "doomed": the one back
    // from the trash and the restored one make 2.
    QCOMPARE(idsOf(kept).size(), 3);
    QCOMPARE(idsOf(doomed).size(), 2);
    QVERIFY(rowOf(doomed) >= 0);
}

QTEST_MAIN(TestSitesLive)
#include "TestSitesLive.moc"
