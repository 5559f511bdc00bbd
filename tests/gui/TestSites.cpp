// Several sites in the main window, backups, copy and move, and "Recently Deleted", each site a
// fake server so that the test sees which site got which request.
#include "FakeHttpServer.h"
#include "GuiTestUtil.h"
#include "files/SettingsFile.h"
#include "files/SiteStore.h"
#include "ui/main/FMain.h"
#include "ui/widgets/MessageHint.h"
#include "ui/widgets/MsgMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

const QByteArray kAlphaList = "\"7\",\"Lunch\",\"Where\",\"N\"^\"9\",\"Dinner\",\"When\",\"N\"^OK";
const QByteArray kBetaList = "\"3\",\"Beta only\",\"\",\"N\"^OK";
// One poll, one theme, with counts: what the scripts send for a backup of poll 7.
const QByteArray kBackup =
    R"({"format":"quorvex-backup","version":1,"created":"2026-12-15 01:20:00","time_zone":"Europe/Berlin",)"
    R"("site":"https://alpha.example/polls/","scripts":"3.0","counts":true,)"
    R"("themes":[{"id":"3","title":"Plain","border_width":1,"border_color":"#2B5797","bg_color":"#FFFFFF",)"
    R"("results_color":"#2B5797","button_text":"Vote","header_bg":"#2B5797","header_fore":"#FFFFFF",)"
    R"("header_font":"Arial","header_size":12,"footer_bg":"#FFFFFF","footer_fore":"#000000","footer_font":"Arial",)"
    R"("footer_size":9,"question_fore":"#000000","question_font":"Arial","question_size":12,)"
    R"("answer_fore":"#000000","answer_font":"Arial","answer_size":10}],)"
    R"("polls":[{"id":"7","title":"Lunch","question":"Where?","description":"Where","width":150,"unit":0,)"
    R"("status":"N","header":{"text":"","visible":"N","url":"","image":""},)"
    R"("footer":{"text":"","visible":"N","url":"","image":""},"type":0,"theme_id":"3",)"
    R"("schedule":{"opens":"","closes":"","results":"after"},"integrity":"adaptive",)"
    R"("answers":[{"position":0,"text":"Café","votes":2},{"position":1,"text":"Home","votes":1}],)"
    R"("voters":3,"days":[{"day":"2026-12-14","ballots":3}]}]})";
const QByteArray kTrash = "\"trash\",\"30\",\"2026-12-15 02:00:00\",\"Europe/Berlin\"^"
                          "\"poll\",\"12\",\"Old, gone\",\"2026-12-14 10:00:00\",\"2027-01-13 10:00:00\",\"3\",\"5\"^"
                          "\"poll\",\"11\",\"Older\",\"2026-12-01 09:00:00\",\"2026-12-31 09:00:00\",\"2\",\"0\"^OK";
const QString kNewerScripts = u"Upload the newer scripts to back up and restore the site"_s;

// Runs action on the next modal window other than the one showing now.
void whenNextModal(std::function<void(QWidget*)> action)
{
    QWidget* showing = QApplication::activeModalWidget();
    auto* timer = new QTimer;
    auto tries = std::make_shared<int>(0);
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, tries, showing, action] {
        QWidget* modal = QApplication::activeModalWidget();
        if ((!modal || modal == showing) && ++*tries < 250)
            return;
        timer->stop();
        timer->deleteLater();
        if (modal && modal != showing)
            action(modal);
    });
    timer->start();
}

QByteArray fieldOf(const FakeHttpServer& server, const QByteArray& action, const QByteArray& name)
{
    for (const auto& request : server.requests()) {
        if (GuiTest::field(request, "action") == action)
            return GuiTest::field(request, name);
    }
    return "(not sent)";
}

} // namespace

class TestSites : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void oneSiteShowsNoChoice();
    void switchingListsTheOtherSite_data();
    void switchingListsTheOtherSite();
    void failedListShowsNothingOfTheOldSite();
    void settingsAddsASiteAndKeepsTheTypedValues();
    void settingsRemovesTheSiteShown();
    void moveDeletesOnlyWhatArrived_data();
    void moveDeletesOnlyWhatArrived();
    void olderScriptsSayWhatNewerAdd_data();
    void olderScriptsSayWhatNewerAdd();
    void backupThenRestoreReplacing();
    void unreadableBackupIsRefused();
    void recentlyDeletedRestoresAndPurges();

private:
    [[nodiscard]] QString folder() const { return m_dir->path() + u'/'; }
    void addSite(const QString& name, const FakeHttpServer& server);
    void startWindow(bool twoSites);
    [[nodiscard]] QStringList titles() const;
    [[nodiscard]] QTreeWidget* list() const { return child<QTreeWidget>("lvwItems"); }
    template <typename T>
    [[nodiscard]] T* child(const char* name) const
    {
        return m_window->findChild<T*>(QLatin1String(name));
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<FakeHttpServer> m_alpha;
    std::unique_ptr<FakeHttpServer> m_beta;
    std::unique_ptr<TfrmMain> m_window;
};

void TestSites::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    MsgMain::setAutoAnswer(true, MsgMain::Answer::Ok);
}

void TestSites::init()
{
    MsgMain::clearShown();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    for (auto* server : {&m_alpha, &m_beta}) {
        *server = std::make_unique<FakeHttpServer>();
        QVERIFY((*server)->start());
        (*server)->setDefaultReply({200, "BAD", {}, 0, false});
    }
}

void TestSites::cleanup()
{
    m_window.reset();
    m_alpha.reset();
    m_beta.reset();
    m_dir.reset();
}

void TestSites::addSite(const QString& name, const FakeHttpServer& server)
{
    SiteStore store(folder());
    QString error;
    QVERIFY2(store.add(name, &error), qPrintable(error));
    TConnectionSettings settings;
    settings.webserver = server.url();
    settings.dbpassword = name + u"-secret"_s;
    QVERIFY2(SaveConnectionSettings(store.folderOf(name), settings, &error), qPrintable(error));
}

void TestSites::startWindow(bool twoSites)
{
    TConnectionSettings alpha;
    alpha.webserver = m_alpha->url();
    alpha.dbpassword = u"alpha-secret"_s;
    QString error;
    QVERIFY2(SaveConnectionSettings(folder(), alpha, &error), qPrintable(error));
    if (twoSites) {
        SiteStore store(folder());
        QVERIFY2(store.rename(store.current(), u"Alpha"_s, &error), qPrintable(error));
        addSite(u"Beta"_s, *m_beta);
    }
    m_alpha->enqueue(200, "OK");
    m_alpha->enqueue(200, kAlphaList);
    m_window = std::make_unique<TfrmMain>(folder());
    QSignalSpy done(m_window.get(), &TfrmMain::startupTasksDone);
    m_window->show();
    QVERIFY(done.wait(5000));
    QCOMPARE(titles(), (QStringList{u"Lunch"_s, u"Dinner"_s}));
    m_alpha->clearRequests();
    MsgMain::clearShown();
}

QStringList TestSites::titles() const
{
    QStringList out;
    for (const TPollRow& row : m_window->pollRows())
        out.append(row.title);
    return out;
}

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
    QCOMPARE(m_alpha->requestCount(), 0);
    QCOMPARE(titles(), (QStringList{u"Lunch"_s, u"Dinner"_s}));
}

void TestSites::switchingListsTheOtherSite_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Ctrl+2") << u"ctrl2"_s;
    QTest::newRow("Ctrl+PgDown") << u"next"_s;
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
    QCOMPARE(SiteStore(folder()).current(), u"Alpha"_s);
}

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

void TestSites::settingsAddsASiteAndKeepsTheTypedValues()
{
    startWindow(false);
    QStringList fieldsOfNewSite;
    QString title;
    GuiTest::whenModal([&](QWidget* dialog) {
        // A change typed for this site before adding another is kept.
        dialog->findChild<QLineEdit*>(u"edtDatabase"_s)->setText(u"alphadb"_s);
        whenNextModal([](QWidget* ask) {
            if (auto* input = qobject_cast<QInputDialog*>(ask)) {
                input->setTextValue(u"Gamma"_s);
                input->accept();
            } else {
                ask->close();
            }
        });
        QTest::mouseClick(dialog->findChild<QPushButton*>(u"btnAddSite"_s), Qt::LeftButton);
        for (const char* name : {"edtSite", "edtDatabase", "edtPassword"})
            fieldsOfNewSite.append(dialog->findChild<QLineEdit*>(QLatin1String(name))->text());
        title = dialog->windowTitle();
        dialog->findChild<QLineEdit*>(u"edtSite"_s)->setText(m_beta->url());
        dialog->findChild<QLineEdit*>(u"edtPassword"_s)->setText(u"gamma-secret"_s);
        QTest::mouseClick(dialog->findChild<QPushButton*>(u"btnOk"_s), Qt::LeftButton);
    });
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
    QVERIFY(LoadConnectionSettings(folder(), gamma));
    QCOMPARE(gamma.dbpassword, u"gamma-secret"_s);
    const QString alphaName = store.names().at(store.names().indexOf(u"Gamma"_s) == 0 ? 1 : 0);
    QVERIFY(LoadConnectionSettings(store.folderOf(alphaName), alpha));
    QCOMPARE(alpha.webserver, m_alpha->url());
    QCOMPARE(alpha.dbdatabase, u"alphadb"_s);
    QCOMPARE(alpha.dbpassword, u"alpha-secret"_s);
    QVERIFY(QFile::exists(store.folderOf(alphaName) + u"pollsettings.php"_s));
}

void TestSites::settingsRemovesTheSiteShown()
{
    startWindow(true);
    QString shownAfter;
    bool lastKept = false;
    GuiTest::whenModal([&](QWidget* dialog) {
        QTest::mouseClick(dialog->findChild<QPushButton*>(u"btnRemoveSite"_s), Qt::LeftButton);
        shownAfter = dialog->findChild<QLineEdit*>(u"edtSite"_s)->text();
        lastKept = !dialog->findChild<QPushButton*>(u"btnRemoveSite"_s)->isEnabled();
        QTest::mouseClick(dialog->findChild<QPushButton*>(u"btnCancel"_s), Qt::LeftButton);
    });
    m_beta->enqueue(200, kBetaList);
    QTest::mouseClick(child<QPushButton>("bsSkinButton7"), Qt::LeftButton);
    QVERIFY(MsgMain::shown().first().text.contains(u"Remove Alpha"_s));
    QCOMPARE(shownAfter, m_beta->url());
    QVERIFY(lastKept); // the one site left cannot go
    QCOMPARE(SiteStore(folder()).names(), QStringList{u"Beta"_s});
    QVERIFY(child<QComboBox>("cbxSite")->isHidden());
    QCOMPARE(titles(), QStringList{u"Beta only"_s});
}

void TestSites::moveDeletesOnlyWhatArrived_data()
{
    QTest::addColumn<bool>("move");
    QTest::addColumn<QByteArray>("restoreReply");
    QTest::addColumn<QByteArray>("deleted");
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
    m_alpha->enqueue(200, kBackup);
    m_beta->enqueue(200, restoreReply);
    m_alpha->enqueue(200, "OK");
    m_alpha->enqueue(200, "\"9\",\"Dinner\",\"When\",\"N\"^OK");

    bool counts = true;
    GuiTest::whenModal([&](QWidget* dialog) {
        auto* keep = dialog->findChild<QCheckBox*>(u"chkCounts"_s);
        keep->setChecked(false);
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
        picker->stop();
        picker->deleteLater();
        auto* sites = menu->findChild<QMenu*>(move ? u"mnuMoveToSite"_s : u"mnuCopyToSite"_s);
        for (QAction* action : sites ? sites->actions() : QList<QAction*>{}) {
            if (action->text() == u"Beta")
                action->trigger();
        }
        menu->close();
    });
    picker->start();
    Q_EMIT list()->customContextMenuRequested(QPoint(5, 5));
    QTRY_VERIFY(!MsgMain::shown().isEmpty() && MsgMain::shown().constLast().kind != MsgMain::Kind::Confirmation);
    QVERIFY(counts); // no replace choice when copying
    QCOMPARE(fieldOf(*m_alpha, "34", "poll_ids"), QByteArray("7"));
    QCOMPARE(fieldOf(*m_alpha, "34", "counts"), QByteArray("N"));
    QCOMPARE(fieldOf(*m_beta, "35", "mode"), QByteArray("add"));
    QCOMPARE(fieldOf(*m_beta, "35", "counts"), QByteArray("N"));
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

void TestSites::olderScriptsSayWhatNewerAdd_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("Back Up Site...") << u"btnBackup"_s;
    QTest::newRow("Recently Deleted...") << u"btnTrash"_s;
}

void TestSites::olderScriptsSayWhatNewerAdd()
{
    QFETCH(QString, button);
    startWindow(false);
    m_alpha->enqueue(200, "INVALID action");
    m_window->setFileChooser([](QWidget*, const QString&, const QString&, const QString&) {
        QTest::qFail("no file is asked for", __FILE__, __LINE__);
        return QString();
    });
    QTest::mouseClick(m_window->findChild<QAbstractButton*>(button), Qt::LeftButton);
    QCOMPARE(MsgMain::shown().size(), 1);
    QCOMPARE(MsgMain::shown().first().kind, MsgMain::Kind::Information);
    QVERIFY2(MsgMain::lastText().contains(kNewerScripts), qPrintable(MsgMain::lastText()));
    QCOMPARE(m_alpha->requestCount(), 1);
}

void TestSites::backupThenRestoreReplacing()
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
    QCOMPARE(fieldOf(*m_alpha, "34", "poll_ids"), QByteArray());
    QCOMPARE(fieldOf(*m_alpha, "34", "counts"), QByteArray("Y"));
    QFile written(file);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), kBackup);
    QVERIFY2(suggested.endsWith(QDate::currentDate().toString(Qt::ISODate) + u".json"_s), qPrintable(suggested));
    QVERIFY(!suggested.contains(u'/') && !suggested.contains(u':'));
    QCOMPARE(MsgMain::shown().constLast().kind, MsgMain::Kind::Information);

    m_alpha->clearRequests();
    MsgMain::clearShown();
    m_window->setOpenFileChooser([&](QWidget*, const QString&, const QString&, const QString&) { return file; });
    QString summary;
    GuiTest::whenModal([&](QWidget* dialog) {
        summary = dialog->findChild<QLabel*>(u"lblSummary"_s)->text();
        dialog->findChild<QRadioButton*>(u"rbReplace"_s)->setChecked(true);
        QTest::mouseClick(dialog->findChild<QPushButton*>(u"btnOk"_s), Qt::LeftButton);
    });
    m_alpha->enqueue(200, "\"theme\",\"3\",\"3\"^\"poll\",\"7\",\"40\"^OK");
    m_alpha->enqueue(200, "\"40\",\"Lunch\",\"Where\",\"N\"^OK");
    auto* backup = child<QToolButton>("btnBackup");
    backup->menu()->findChild<QAction*>(u"actRestoreBackup"_s)->trigger();

    QVERIFY2(summary.contains(u"https://alpha.example/polls/"_s) && summary.contains(u"1 poll(s)"_s) &&
                 summary.contains(u"3 vote(s)"_s) && summary.contains(u"2026-12-15 01:20:00"_s),
             qPrintable(summary));
    QCOMPARE(MsgMain::shown().size(), 2);
    QCOMPARE(MsgMain::shown().first().kind, MsgMain::Kind::Confirmation);
    QVERIFY(MsgMain::shown().first().text.contains(u"Recently Deleted"_s));
    QCOMPARE(fieldOf(*m_alpha, "35", "mode"), QByteArray("replace"));
    QCOMPARE(fieldOf(*m_alpha, "35", "counts"), QByteArray("Y"));
    QCOMPARE(titles(), QStringList{u"Lunch"_s});
    QVERIFY2(MsgMain::lastText().contains(u"7 is now 40"_s), qPrintable(MsgMain::lastText()));
}

void TestSites::unreadableBackupIsRefused()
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
    QCOMPARE(m_alpha->requestCount(), 0);

    // A site whose backup this program cannot read gets no file written either.
    m_alpha->enqueue(200, "{\"format\":\"quorvex-backup\",\"version\":1,\"polls\":[");
    const QString target = m_dir->path() + u"/never.json"_s;
    m_window->setFileChooser([&](QWidget*, const QString&, const QString&, const QString&) { return target; });
    QTest::mouseClick(child<QToolButton>("btnBackup"), Qt::LeftButton);
    QCOMPARE(MsgMain::shown().constLast().kind, MsgMain::Kind::Warning);
    QVERIFY(!QFile::exists(target));
}

void TestSites::recentlyDeletedRestoresAndPurges()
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
        m_alpha->enqueue(200, "\"poll\",\"12\",\"12\"^\"poll\",\"11\",\"11\"^OK");
        m_alpha->enqueue(200, "\"trash\",\"30\",\"2026-12-15 02:00:00\",\"Europe/Berlin\"^OK");
        m_alpha->enqueue(200, kAlphaList); // the main window's list, once the dialog has closed
        QTest::mouseClick(dialog->findChild<QPushButton*>(u"btnRestore"_s), Qt::LeftButton);
        emptied = trash->topLevelItemCount() == 0 && !dialog->findChild<QPushButton*>(u"btnPurgeAll"_s)->isEnabled();
        QTest::mouseClick(dialog->findChild<QPushButton*>(u"btnClose"_s), Qt::LeftButton);
    });
    QTest::mouseClick(child<QPushButton>("btnTrash"), Qt::LeftButton);

    QCOMPARE(rows, (QStringList{u"Old, gone|2026-12-14 10:00:00|2027-01-13 10:00:00|3|5"_s,
                                u"Older|2026-12-01 09:00:00|2026-12-31 09:00:00|2|0"_s}));
    QVERIFY(emptied);
    QCOMPARE(fieldOf(*m_alpha, "31", "poll_id"), QByteArray("12,11"));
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
    QCOMPARE(MsgMain::shown().size(), 1); // the confirmation, as the Parts word it
    QVERIFY(TMessageHint::current());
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
    QCOMPARE(GuiTest::actions(*m_alpha), (QList<QByteArray>{"30", "32", "30"})); // nothing came back: no reload
}

QTEST_MAIN(TestSites)
#include "TestSites.moc"
