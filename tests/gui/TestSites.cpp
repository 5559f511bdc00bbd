// Several sites in the main window: the selector and its keys, Settings adding and removing sites, and
// copying or moving polls to another site, each site a fake server.
#include "SitesFixture.h"
#include "files/SettingsFile.h"
#include "files/SiteStore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QLockFile>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;

// Runs the main window against two fake servers, m_alpha and m_beta, and checks the rows shown,
// the site recorded in the folder and the requests each server received. Replies are queued before
// the action that fetches them, and dialog callbacks are registered before the click or key that
// opens the dialog. startWindow(true) begins with Alpha shown and Beta to switch to,
// startWindow(false) with a single site. What a server was not asked matters as much as what is
// shown, hence the checks for zero requests and for a delete never sent.
class TestSites : public SitesFixture
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { setUpCase(); }
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void oneSiteShowsNoChoice();
    void switchingListsTheOtherSite_data();
    void switchingListsTheOtherSite();
    void failedListShowsNothingOfTheOldSite();
    void switchWaitsWithoutFreezing_data();
    void switchWaitsWithoutFreezing();
    void settingsAddsASiteAndKeepsTheTypedValues();
    void settingsRemovesTheSiteShown();
    void moveDeletesOnlyWhatArrived_data();
    void moveDeletesOnlyWhatArrived();
};

void TestSites::oneSiteShowsNoChoice()
{
    startWindow(false);
    QVERIFY(child<QComboBox>("cbxSite")->isHidden());
    QVERIFY(child<QWidget>("lblSite")->isHidden());
    // The commands that keep polls safe are there all the same.
    QVERIFY(child<QToolButton>("btnBackup")->isVisible());
    QVERIFY(child<QPushButton>("btnTrash")->isVisible());
    // The site keys do nothing with nothing to switch to.
    QTest::keyClick(m_window.get(), Qt::Key_2, Qt::ControlModifier);
    QTest::keyClick(m_window.get(), Qt::Key_PageDown, Qt::ControlModifier);
    // Alpha's list is on screen and yet the count is 0, so a reload set off by either key would
    // show here.
    QCOMPARE(m_alpha->requestCount(), 0);
    QCOMPARE(titles(), (QStringList{u"Lunch"_s, u"Dinner"_s}));
}

void TestSites::switchingListsTheOtherSite_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Ctrl+2") << u"ctrl2"_s;
    QTest::newRow("Ctrl+PgDown") << u"next"_s;
    // With two sites, one step back from the first wraps round to the last, so this key has to
    // reach Beta just as Ctrl+PgDown does.
    QTest::newRow("Ctrl+PgUp wraps") << u"previous"_s;
    QTest::newRow("site selector") << u"combo"_s;
}

void TestSites::switchingListsTheOtherSite()
{
    QFETCH(QString, how);
    startWindow(true);
    auto* combo = child<QComboBox>("cbxSite");
    QVERIFY(combo->isVisible());
    QCOMPARE(combo->currentText(), u"Alpha"_s);
    QVERIFY(combo->toolTip().contains(u"Ctrl+PgDown"_s));

    // Queued first because the switch asks Beta for its list at once, and the checks after it read
    // the rows without waiting.
    m_beta->enqueue(200, kBetaList);
    if (how == u"ctrl2")
        QTest::keyClick(m_window.get(), Qt::Key_2, Qt::ControlModifier);
    else if (how == u"next")
        QTest::keyClick(m_window.get(), Qt::Key_PageDown, Qt::ControlModifier);
    else if (how == u"previous")
        QTest::keyClick(m_window.get(), Qt::Key_PageUp, Qt::ControlModifier);
    else
        combo->activated(combo->findText(u"Beta"_s));

    QCOMPARE(titles(), QStringList{u"Beta only"_s});
    QCOMPARE(combo->currentText(), u"Beta"_s);
    // Alpha must hear nothing of the switch, and Beta gets a single request, the one with action
    // 5.
    QCOMPARE(m_alpha->requestCount(), 0);
    QCOMPARE(GuiTest::actions(*m_beta), QList<QByteArray>{"5"});
    // Beta's own password signs its requests.
    QVERIFY(m_beta->requests().first().hasHeader("X-Quorvex-Auth"));
    QCOMPARE(m_window->connectionSettings().webserver, m_beta->url());
    QCOMPARE(m_window->connectionSettings().dbpassword, u"Beta-secret"_s);
    QVERIFY(MsgMain::shown().isEmpty());

    // And back: Alpha's values came through the switch unharmed.
    m_alpha->enqueue(200, kAlphaList);
    QTest::keyClick(m_window.get(), Qt::Key_1, Qt::ControlModifier);
    QCOMPARE(titles(), (QStringList{u"Lunch"_s, u"Dinner"_s}));
    QCOMPARE(m_window->connectionSettings().dbpassword, u"alpha-secret"_s);
    // A separate SiteStore on the same folder: the choice has to be recorded there and not only in
    // the window.
    QCOMPARE(SiteStore(folder()).current(), u"Alpha"_s);
}

// A refused list does not undo the switch: the selector says Beta. Alpha's rows therefore have to
// go, or the user would see them, and act on them, under the wrong site.
void TestSites::failedListShowsNothingOfTheOldSite()
{
    startWindow(true);
    m_beta->enqueue(200, "BAD");
    QTest::keyClick(m_window.get(), Qt::Key_2, Qt::ControlModifier);
    QVERIFY(titles().isEmpty());
    QCOMPARE(MsgMain::shown().size(), 1);
    QCOMPARE(MsgMain::shown().first().kind, MsgMain::Kind::Warning);
    QCOMPARE(child<QComboBox>("cbxSite")->currentText(), u"Beta"_s);
}

void TestSites::switchWaitsWithoutFreezing_data()
{
    QTest::addColumn<bool>("giveUp");
    QTest::newRow("the user stops waiting") << true;
    QTest::newRow("the other copy finishes") << false;
}

// While another copy holds the sites, the window says that it waits, keeps answering, and lets the user
// give up (before: it froze for up to 5 s, then refused).
void TestSites::switchWaitsWithoutFreezing()
{
    QFETCH(bool, giveUp);
    startWindow(true);
    // Plays the other copy by holding sites.lock, which the switch needs. tryLock(0) does not
    // wait, so a lock that is already taken fails the test at once.
    auto busy = std::make_unique<QLockFile>(folder() + u"sites.lock"_s);
    QVERIFY(busy->tryLock(0));
    // Queued for both rows of data; when the user gives up it has to stay unused, which the
    // request count of 0 confirms.
    m_beta->enqueue(200, kBetaList);
    QString waitingFor;
    bool seen = false;
    GuiTest::whenModal([&](QWidget* dialog) {
        // Stays false if the callback never runs or meets some other dialog, so a switch that did
        // not wait visibly is caught.
        seen = dialog->objectName() == u"prgSitesBusy"_s;
        if (auto* progress = qobject_cast<QProgressDialog*>(dialog))
            waitingFor = progress->labelText();
        // Giving up takes a click on the dialog's button. In the other row only the lock is
        // released, and the wait has to end by itself.
        if (giveUp)
            QTest::mouseClick(dialog->findChild<QPushButton*>(), Qt::LeftButton);
        else
            busy->unlock();
    });
    QTest::keyClick(m_window.get(), Qt::Key_2, Qt::ControlModifier);
    QVERIFY(seen);
    QVERIFY2(waitingFor.contains(u"Beta"_s), qPrintable(waitingFor));
    QVERIFY(MsgMain::shown().isEmpty());
    // Selector, recorded site, rows and settings have to agree: all four stay with Alpha after
    // giving up, and all four move to Beta once the lock is free.
    const QString shown = giveUp ? u"Alpha"_s : u"Beta"_s;
    QCOMPARE(child<QComboBox>("cbxSite")->currentText(), shown);
    QCOMPARE(SiteStore(folder()).current(), shown);
    if (giveUp) {
        QCOMPARE(titles(), (QStringList{u"Lunch"_s, u"Dinner"_s}));
        QCOMPARE(m_window->connectionSettings().webserver, m_alpha->url());
        QCOMPARE(m_beta->requestCount(), 0);
    } else {
        QCOMPARE(titles(), QStringList{u"Beta only"_s});
        QCOMPARE(m_window->connectionSettings().webserver, m_beta->url());
    }
}

void TestSites::settingsAddsASiteAndKeepsTheTypedValues()
{
    startWindow(false);
    QStringList fieldsOfNewSite;
    QString title;
    GuiTest::whenModal([&](QWidget* dialog) {
        // A change typed for this site before adding another is kept.
        dialog->findChild<QLineEdit*>(u"edtDatabase"_s)->setText(u"alphadb"_s);
        // Registered from inside the Settings callback and before the click on Add, because the
        // question for the name opens on top of Settings and has to be answered before the click
        // returns. Any other dialog is closed, so the checks fail instead of the run hanging.
        whenNextModal([](QWidget* ask) {
            if (auto* input = qobject_cast<QInputDialog*>(ask)) {
                input->setTextValue(u"Gamma"_s);
                input->accept();
            } else {
                ask->close();
            }
        });
        QTest::mouseClick(dialog->findChild<QPushButton*>(u"btnAddSite"_s), Qt::LeftButton);
        // Read before anything is typed for Gamma: empty fields show that nothing of the first
        // site was carried over.
        for (const char* name : {"edtSite", "edtDatabase", "edtPassword"})
            fieldsOfNewSite.append(dialog->findChild<QLineEdit*>(QLatin1String(name))->text());
        title = dialog->windowTitle();
        dialog->findChild<QLineEdit*>(u"edtSite"_s)->setText(m_beta->url());
        dialog->findChild<QLineEdit*>(u"edtPassword"_s)->setText(u"gamma-secret"_s);
        QTest::mouseClick(dialog->findChild<QPushButton*>(u"btnOk"_s), Qt::LeftButton);
    });
    // Runs before the callback above, which waits for the click below. Gamma is given the address
    // of Beta's server, so its list comes from there.
    m_beta->enqueue(200, kBetaList);
    QTest::mouseClick(child<QPushButton>("bsSkinButton7"), Qt::LeftButton);

    QCOMPARE(fieldsOfNewSite, (QStringList{QString(), QString(), QString()}));
    QCOMPARE(title, u"Settings - Gamma"_s);
    SiteStore store(folder());
    QCOMPARE(store.current(), u"Gamma"_s);
    QCOMPARE(store.names().size(), 2);
    // The new site is listed and chosen, and its values are its own.
    QCOMPARE(child<QComboBox>("cbxSite")->currentText(), u"Gamma"_s);
    QVERIFY(child<QComboBox>("cbxSite")->isVisible());
    QCOMPARE(titles(), QStringList{u"Beta only"_s});
    TConnectionSettings gamma;
    TConnectionSettings alpha;
    // The current site's settings lie in the main folder itself, while the other site is read from
    // the folder that folderOf() names.
    QVERIFY(LoadConnectionSettings(folder(), gamma));
    QCOMPARE(gamma.dbpassword, u"gamma-secret"_s);
    // The first site is found as the one that is not Gamma: if Gamma stands at index 0 this takes
    // 1, otherwise 0.
    const QString alphaName = store.names().at(store.names().indexOf(u"Gamma"_s) == 0 ? 1 : 0);
    QVERIFY(LoadConnectionSettings(store.folderOf(alphaName), alpha));
    QCOMPARE(alpha.webserver, m_alpha->url());
    QCOMPARE(alpha.dbdatabase, u"alphadb"_s);
    QCOMPARE(alpha.dbpassword, u"alpha-secret"_s);
    // Adding a site confirms the edits made to the one before it, so that site has its script
    // written too, not just its settings.
    QVERIFY(QFile::exists(store.folderOf(alphaName) + u"pollsettings.php"_s));
}

void TestSites::settingsRemovesTheSiteShown()
{
    startWindow(true);
    QString shownAfter;
    bool lastKept = false;
    GuiTest::whenModal([&](QWidget* dialog) {
        QTest::mouseClick(dialog->findChild<QPushButton*>(u"btnRemoveSite"_s), Qt::LeftButton);
        // Read while the dialog is still open: with Alpha removed it has to turn to Beta and
        // refuse a further removal. The Cancel that follows does not bring Alpha back.
        shownAfter = dialog->findChild<QLineEdit*>(u"edtSite"_s)->text();
        lastKept = !dialog->findChild<QPushButton*>(u"btnRemoveSite"_s)->isEnabled();
        QTest::mouseClick(dialog->findChild<QPushButton*>(u"btnCancel"_s), Qt::LeftButton);
    });
    m_beta->enqueue(200, kBetaList);
    QTest::mouseClick(child<QPushButton>("bsSkinButton7"), Qt::LeftButton);
    // The question about the removal comes first and is answered automatically, so it is the first
    // message recorded.
    QVERIFY(MsgMain::shown().first().text.contains(u"Remove Alpha"_s));
    QCOMPARE(shownAfter, m_beta->url());
    QVERIFY(lastKept); // the one site left cannot go
    QCOMPARE(SiteStore(folder()).names(), QStringList{u"Beta"_s});
    QVERIFY(child<QComboBox>("cbxSite")->isHidden());
    QCOMPARE(titles(), QStringList{u"Beta only"_s});
}

// The last column is what Alpha's delete request has to carry: the id 7, or the marker "(not
// sent)" where no such request may be made.
void TestSites::moveDeletesOnlyWhatArrived_data()
{
    QTest::addColumn<bool>("move");
    QTest::addColumn<QByteArray>("restoreReply");
    QTest::addColumn<QByteArray>("deleted");
    // The reply pairs the old poll id 7 with the new id 31, which the closing message repeats as
    // "7 is now 31".
    QTest::newRow("moved") << true << QByteArray("\"theme\",\"3\",\"1\"^\"poll\",\"7\",\"31\"^OK") << QByteArray("7");
    QTest::newRow("restore failed") << true << QByteArray("BAD") << QByteArray("(not sent)");
    QTest::newRow("copied") << false << QByteArray("\"theme\",\"3\",\"1\"^\"poll\",\"7\",\"31\"^OK")
                            << QByteArray("(not sent)");
}

void TestSites::moveDeletesOnlyWhatArrived()
{
    QFETCH(bool, move);
    QFETCH(QByteArray, restoreReply);
    QFETCH(QByteArray, deleted);
    startWindow(true);
    list()->topLevelItem(0)->setCheckState(0, Qt::Checked);
    // Queued in the order of a full move: the backup from Alpha, the restore into Beta, then
    // Alpha's answer to the delete and its list without Lunch. Only the first row of data may send
    // the delete.
    m_alpha->enqueue(200, kBackup);
    m_beta->enqueue(200, restoreReply);
    m_alpha->enqueue(200, "OK");
    m_alpha->enqueue(200, "\"9\",\"Dinner\",\"When\",\"N\"^OK");

    bool counts = true;
    GuiTest::whenModal([&](QWidget* dialog) {
        auto* keep = dialog->findChild<QCheckBox*>(u"chkCounts"_s);
        keep->setChecked(false);
        // In spite of its name, this records that the replace choice is not offered. isVisibleTo()
        // tells whether the button would show along with the dialog, whatever the dialog's own
        // state.
        counts = !dialog->findChild<QRadioButton*>(u"rbReplace"_s)->isVisibleTo(dialog);
        QTest::mouseClick(dialog->findChild<QPushButton*>(u"btnOk"_s), Qt::LeftButton);
    });
    // The list's context menu, its entry for Beta.
    auto* picker = new QTimer(this);
    picker->setInterval(20);
    connect(picker, &QTimer::timeout, this, [picker, move] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        // Stopped before an action is triggered, since that may open a dialog with its own event
        // loop, where another tick would run this a second time.
        picker->stop();
        picker->deleteLater();
        auto* sites = menu->findChild<QMenu*>(move ? u"mnuMoveToSite"_s : u"mnuCopyToSite"_s);
        // A missing submenu yields an empty list: nothing is triggered, and the wait below runs
        // out instead of the lambda using a null pointer.
        for (QAction* action : sites ? sites->actions() : QList<QAction*>{}) {
            if (action->text() == u"Beta")
                action->trigger();
        }
        menu->close();
    });
    picker->start();
    Q_EMIT list()->customContextMenuRequested(QPoint(5, 5));
    // Questions are recorded as well, so a message alone does not mean the end; the run is over
    // when the latest one is no confirmation.
    QTRY_VERIFY(!MsgMain::shown().isEmpty() && MsgMain::shown().constLast().kind != MsgMain::Kind::Confirmation);
    QVERIFY(counts); // no replace choice when copying
    QCOMPARE(fieldOf(*m_alpha, "34", "poll_ids"), QByteArray("7"));
    QCOMPARE(fieldOf(*m_alpha, "34", "counts"), QByteArray("N"));
    QCOMPARE(fieldOf(*m_beta, "35", "mode"), QByteArray("add"));
    QCOMPARE(fieldOf(*m_beta, "35", "counts"), QByteArray("N"));
    // After a failed restore a delete would leave the poll on neither site, and after a copy it
    // has to stay on both.
    QCOMPARE(fieldOf(*m_alpha, "4", "polldeleteids"), deleted);
    const MsgMain::Shown told = MsgMain::shown().constLast();
    if (restoreReply == "BAD") {
        QCOMPARE(told.kind, MsgMain::Kind::Warning);
        QVERIFY2(told.text.contains(u"Nothing was deleted here."_s), qPrintable(told.text));
    } else {
        QCOMPARE(told.kind, MsgMain::Kind::Information);
        QVERIFY2(told.text.contains(u"7 is now 31"_s), qPrintable(told.text));
    }
}

QTEST_MAIN(TestSites)
#include "TestSites.moc"
