// The main window on a controlled server: start-up, the poll commands and their messages, the
// busy guard, and the output and preview windows it opens.
#include "FakeHttpServer.h"
#include "GuiTestUtil.h"

#include "service/PollService.h"
#include "ui/main/FMain.h"
#include "ui/widgets/MsgMain.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QWebEngineView>

#include <memory>

using GuiTest::actions;

namespace {

const QByteArray kList = "\"7\",\"First poll\",\"About things\",\"Y\"^\"9\",\"Second\",\"Two\",\"N\"^"
                         "\"12\",\"Third\",\"\",\" Y \"^OK";
const QByteArray kListAfterDelete = "\"9\",\"Second\",\"Two\",\"N\"^OK";
const QByteArray kPoll = "\"7\",\"First poll\",\"150\",\"0\",\"About\",\"Y\",\"\",\"N\",\"\",\"\",\"\",\"N\",\"\",\"\","
                         "\"0\",\"Which?\",\"3\",\"\xA5Yes\xA5No\xA5\"^OK";
const QString kNoSelection = QStringLiteral("You need to select first a poll.");
const QString kDeleteTrouble =
    QStringLiteral("There is a trouble deleting polls, please check your settings and your internet connection.");

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT
public:
    static void initMain() { QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts); }

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void startupLoadsListAfterDelay();
    void startupStopsWhenTestFails_data();
    void startupStopsWhenTestFails();
    void closeBeforeStartupSendsNothing();
    void refreshReplacesRowsAndTicks();
    void refreshFailureKeepsRows_data();
    void refreshFailureKeepsRows();
    void selectAllAndClearKeepHighlight();
    void singlePollCommandsNeedSelection_data();
    void singlePollCommandsNeedSelection();
    void editPoll();
    void addPollWithoutThemes();
    void deleteSelectedSendsTickedIdsInListOrder_data();
    void deleteSelectedSendsTickedIdsInListOrder();
    void deleteCancelSendsNothing_data();
    void deleteCancelSendsNothing();
    void deleteWithNothingToDelete();
    void deleteAll();
    void deleteFailureShowsMessage_data();
    void deleteFailureShowsMessage();
    void keyboardAndDoubleClick();
    void busyGuardIgnoresInputWhileWaiting();
    void generatePollOutput();
    void preview_data();
    void preview();

private:
    // A shown main window whose start-up has loaded kList from the fake server.
    void startWindow();
    QTreeWidget* list() const { return m_window->findChild<QTreeWidget*>(QStringLiteral("lvwItems")); }
    QPushButton* button(const char* name) const { return m_window->findChild<QPushButton*>(QLatin1String(name)); }
    void tick(const QList<int>& rows);

    std::unique_ptr<FakeHttpServer> m_server;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TfrmMain> m_window;
};

void TestMainWindow::initTestCase()
{
    MsgMain::setAutoAnswer(true, MsgMain::Answer::Ok);
}

void TestMainWindow::init()
{
    MsgMain::clearShown();
    m_server = std::make_unique<FakeHttpServer>();
    QVERIFY(m_server->start());
    m_server->setDefaultReply({200, "BAD", {}, 0, false});
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestMainWindow::cleanup()
{
    m_window.reset();
    m_server.reset();
    m_dir.reset();
}

void TestMainWindow::startWindow()
{
    m_server->enqueue(200, "OK");
    m_server->enqueue(200, kList);
    m_window = std::make_unique<TfrmMain>(m_dir->path());
    m_window->connectionSettings().webserver = m_server->url();
    m_window->connectionSettings().dbpassword = QStringLiteral("secret");
    QSignalSpy done(m_window.get(), &TfrmMain::startupTasksDone);
    m_window->show();
    QVERIFY(done.wait(5000));
    QCOMPARE(list()->topLevelItemCount(), 3);
    m_server->clearRequests();
    MsgMain::clearShown();
}

void TestMainWindow::tick(const QList<int>& rows)
{
    for (int row : rows)
        list()->topLevelItem(row)->setCheckState(0, Qt::Checked);
}

void TestMainWindow::startupLoadsListAfterDelay()
{
    m_server->enqueue(200, "OK");
    m_server->enqueue(200, kList);
    QElapsedTimer clock;
    clock.start();
    m_window = std::make_unique<TfrmMain>(m_dir->path());
    m_window->connectionSettings().webserver = m_server->url();
    QSignalSpy done(m_window.get(), &TfrmMain::startupTasksDone);
    m_window->show();

    // No edition: the welcome page is gone and the main page shows at once.
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Quorvex"));
    QVERIFY(!m_window->findChild<QWidget*>(QStringLiteral("stsWelcome")));
    auto* pages = m_window->findChild<QStackedWidget*>(QStringLiteral("pgcPrinc"));
    QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("stsMain"));
    QCOMPARE(m_server->requestCount(), 0);

    QVERIFY(done.wait(5000));
    QVERIFY2(clock.elapsed() >= TfrmMain::kStartupDelayMs, "the start-up tasks ran before the timer's delay");
    QCOMPARE(actions(*m_server), (QList<QByteArray>{"1", "5"}));

    const QList<TPollRow> expected = {{QStringLiteral("First poll"), QStringLiteral("About things"),
                                       QStringLiteral("Active"), QStringLiteral("7")},
                                      {QStringLiteral("Second"), QStringLiteral("Two"), QStringLiteral("No Active"),
                                       QStringLiteral("9")},
                                      {QStringLiteral("Third"), QString(), QStringLiteral("Active"),
                                       QStringLiteral("12")}};
    QCOMPARE(m_window->pollRows(), expected);
    QCOMPARE(list()->columnCount(), 3);
    QCOMPARE(list()->headerItem()->text(0), QStringLiteral("Poll Title"));
    QCOMPARE(list()->columnWidth(1), 400);
    QVERIFY(MsgMain::shown().isEmpty());

    // The timer runs once per run.
    QTest::qWait(3 * TfrmMain::kStartupDelayMs);
    QCOMPARE(done.count(), 1);
    QCOMPARE(m_server->requestCount(), 2);
}

void TestMainWindow::startupStopsWhenTestFails_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("reply");
    QTest::newRow("OK with a line break") << 200 << QByteArray("OK\r\n");
    QTest::newRow("BAD") << 200 << QByteArray("BAD");
    QTest::newRow("HTTP 500") << 500 << QByteArray("OK");
}

void TestMainWindow::startupStopsWhenTestFails()
{
    QFETCH(int, status);
    QFETCH(QByteArray, reply);
    m_server->enqueue(status, reply);
    m_server->enqueue(200, kList);
    m_window = std::make_unique<TfrmMain>(m_dir->path());
    m_window->connectionSettings().webserver = m_server->url();
    QSignalSpy done(m_window.get(), &TfrmMain::startupTasksDone);
    m_window->show();
    QVERIFY(done.wait(5000));
    QCOMPARE(actions(*m_server), QList<QByteArray>{"1"});
    QCOMPARE(list()->topLevelItemCount(), 0);
    QVERIFY(MsgMain::shown().isEmpty());
}

void TestMainWindow::closeBeforeStartupSendsNothing()
{
    m_window = std::make_unique<TfrmMain>(m_dir->path());
    m_window->connectionSettings().webserver = m_server->url();
    m_window->show();
    QVERIFY(m_window->close());
    QTest::qWait(3 * TfrmMain::kStartupDelayMs);
    QCOMPARE(m_server->requestCount(), 0);
}

void TestMainWindow::refreshReplacesRowsAndTicks()
{
    startWindow();
    tick({0, 2});
    m_server->enqueue(200, kListAfterDelete);
    QTest::mouseClick(button("btnRefresh"), Qt::LeftButton);
    QCOMPARE(actions(*m_server), QList<QByteArray>{"5"});
    QCOMPARE(list()->topLevelItemCount(), 1);
    QCOMPARE(list()->topLevelItem(0)->text(0), QStringLiteral("Second"));
    QCOMPARE(list()->topLevelItem(0)->checkState(0), Qt::Unchecked);
    QVERIFY(MsgMain::shown().isEmpty());
}

void TestMainWindow::refreshFailureKeepsRows_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("rowsAfter");
    QTest::newRow("BAD") << 200 << QByteArray("BAD") << 3;
    QTest::newRow("HTTP 500") << 500 << QByteArray("OK") << 3;
    // Records read before a broken line stay; the rest are gone.
    QTest::newRow("broken second record") << 200 << QByteArray("\"4\",\"A\",\"B\",\"Y\"^\"5\",\"oops\"^OK") << 1;
}

void TestMainWindow::refreshFailureKeepsRows()
{
    QFETCH(int, status);
    QFETCH(QByteArray, reply);
    QFETCH(int, rowsAfter);
    startWindow();
    tick({1});
    m_server->enqueue(status, reply);
    QTest::mouseClick(button("btnRefresh"), Qt::LeftButton);
    QCOMPARE(list()->topLevelItemCount(), rowsAfter);
    if (rowsAfter == 3)
        QCOMPARE(list()->topLevelItem(1)->checkState(0), Qt::Checked);
    QCOMPARE(MsgMain::lastText(), QStringLiteral("There is a trouble loading polls, please check your settings and "
                                                 "your internet connection."));
    QCOMPARE(MsgMain::shown().first().kind, MsgMain::Kind::Warning);
}

void TestMainWindow::selectAllAndClearKeepHighlight()
{
    startWindow();
    list()->setCurrentItem(list()->topLevelItem(1));
    QTest::mouseClick(button("btnSelectAll"), Qt::LeftButton);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(list()->topLevelItem(i)->checkState(0), Qt::Checked);
    QCOMPARE(m_window->tickedPollIds(), QStringLiteral("7,9,12"));
    QTest::mouseClick(button("bsSkinButton2"), Qt::LeftButton);
    QVERIFY(m_window->tickedPollIds().isEmpty());
    QCOMPARE(m_window->selectedPollId(), QStringLiteral("9"));
    QCOMPARE(m_server->requestCount(), 0);
    QVERIFY(MsgMain::shown().isEmpty());
}

void TestMainWindow::singlePollCommandsNeedSelection_data()
{
    QTest::addColumn<QString>("command");
    for (const char* name : {"bsSkinButton6", "btnLoad", "btnPreview", "btnResults"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestMainWindow::singlePollCommandsNeedSelection()
{
    QFETCH(QString, command);
    startWindow();
    tick({0, 1}); // ticks are not a selection
    list()->clearSelection();
    QTest::mouseClick(m_window->findChild<QPushButton*>(command), Qt::LeftButton);
    QCOMPARE(MsgMain::shown().size(), 1);
    QCOMPARE(MsgMain::lastText(), kNoSelection);
    QCOMPARE(MsgMain::shown().first().kind, MsgMain::Kind::Warning);
    QCOMPARE(m_server->requestCount(), 0);
    QVERIFY(!QApplication::activeModalWidget());
}

void TestMainWindow::editPoll()
{
    startWindow();
    list()->setCurrentItem(list()->topLevelItem(0));

    // A failed fetch: silence, and no theme request.
    m_server->enqueue(200, "BAD");
    QTest::mouseClick(button("bsSkinButton6"), Qt::LeftButton);
    QCOMPARE(actions(*m_server), QList<QByteArray>{"9"});
    QCOMPARE(GuiTest::field(m_server->requests().first(), "poll_id"), QByteArray("7"));
    QVERIFY(MsgMain::shown().isEmpty());

    // Fetched, but the site has no themes.
    m_server->clearRequests();
    m_server->enqueue(200, kPoll);
    m_server->enqueue(200, "OK");
    QTest::mouseClick(button("bsSkinButton6"), Qt::LeftButton);
    QCOMPARE(actions(*m_server), (QList<QByteArray>{"9", "11"}));
    QCOMPARE(MsgMain::lastText(),
             QStringLiteral("There are no themes! Check your connection or install again your product!"));
    QVERIFY(m_window->themeLines().isEmpty());
}

void TestMainWindow::addPollWithoutThemes()
{
    startWindow();
    // An unreachable server and no theme list from before: the no-themes message, not a
    // connection message.
    m_window->connectionSettings().webserver = QStringLiteral("http://127.0.0.1:1");
    QTest::mouseClick(button("bsSkinButton5"), Qt::LeftButton);
    QCOMPARE(MsgMain::shown().size(), 1);
    QCOMPARE(MsgMain::lastText(), QStringLiteral("There are no themes to create a poll! Check your connection or "
                                                 "install again your product!"));
}

void TestMainWindow::deleteSelectedSendsTickedIdsInListOrder_data()
{
    QTest::addColumn<QList<int>>("tickOrder");
    QTest::addColumn<QByteArray>("ids");
    QTest::newRow("single row, no comma") << QList<int>{1} << QByteArray("9");
    QTest::newRow("ticked against list order") << QList<int>{2, 0} << QByteArray("7,12");
    QTest::newRow("every row") << QList<int>{1, 2, 0} << QByteArray("7,9,12");
}

void TestMainWindow::deleteSelectedSendsTickedIdsInListOrder()
{
    QFETCH(QList<int>, tickOrder);
    QFETCH(QByteArray, ids);
    startWindow();
    tick(tickOrder);
    m_server->enqueue(200, "OK");
    m_server->enqueue(200, kListAfterDelete);
    QTest::mouseClick(button("bsSkinButton3"), Qt::LeftButton);

    QCOMPARE(MsgMain::shown().size(), 1);
    QCOMPARE(MsgMain::shown().first().kind, MsgMain::Kind::Confirmation);
    QCOMPARE(MsgMain::lastText(), QStringLiteral("Are you sure do you want to delete the selected polls?\n\rThis "
                                                 "action will remove also the statistics related these polls."));
    QCOMPARE(actions(*m_server), (QList<QByteArray>{"4", "5"}));
    QCOMPARE(GuiTest::field(m_server->requests().first(), "polldeleteids"), ids);
    QCOMPARE(list()->topLevelItemCount(), 1);
}

void TestMainWindow::deleteCancelSendsNothing_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("Delete Selected") << QStringLiteral("bsSkinButton3");
    QTest::newRow("Delete All") << QStringLiteral("bsSkinButton4");
}

void TestMainWindow::deleteCancelSendsNothing()
{
    QFETCH(QString, command);
    startWindow();
    tick({0, 2});
    MsgMain::setNextAnswer(MsgMain::Answer::Cancel);
    QTest::mouseClick(m_window->findChild<QPushButton*>(command), Qt::LeftButton);
    QCOMPARE(MsgMain::shown().size(), 1);
    QCOMPARE(m_server->requestCount(), 0);
    QCOMPARE(m_window->tickedPollIds(), QStringLiteral("7,12"));
}

void TestMainWindow::deleteWithNothingToDelete()
{
    startWindow();
    // Nothing ticked: Delete Selected does nothing at all, even with a highlighted row.
    list()->setCurrentItem(list()->topLevelItem(0));
    QTest::mouseClick(button("bsSkinButton3"), Qt::LeftButton);
    QVERIFY(MsgMain::shown().isEmpty());

    // An empty list: Delete All does nothing at all.
    m_server->enqueue(200, "OK");
    QTest::mouseClick(button("btnRefresh"), Qt::LeftButton);
    QCOMPARE(list()->topLevelItemCount(), 0);
    m_server->clearRequests();
    QTest::mouseClick(button("bsSkinButton4"), Qt::LeftButton);
    QVERIFY(MsgMain::shown().isEmpty());
    QCOMPARE(m_server->requestCount(), 0);
}

void TestMainWindow::deleteAll()
{
    startWindow();
    tick({1});
    m_server->enqueue(200, "OK");
    m_server->enqueue(200, "OK");
    QTest::mouseClick(button("bsSkinButton4"), Qt::LeftButton);
    QCOMPARE(MsgMain::lastText(), QStringLiteral("Are you sure do you want to delete all?.\n\r This action will "
                                                 "remove also the statistics related these polls."));
    QCOMPARE(actions(*m_server), (QList<QByteArray>{"4", "5"}));
    QCOMPARE(GuiTest::field(m_server->requests().first(), "polldeleteids"), QByteArray("all"));
    QCOMPARE(list()->topLevelItemCount(), 0);
}

void TestMainWindow::deleteFailureShowsMessage_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("reply");
    QTest::newRow("selected, OK with a line break") << QStringLiteral("bsSkinButton3") << 200 << QByteArray("OK\r\n");
    QTest::newRow("selected, HTTP 500") << QStringLiteral("bsSkinButton3") << 500 << QByteArray("OK");
    QTest::newRow("all, BAD") << QStringLiteral("bsSkinButton4") << 200 << QByteArray("BAD");
}

void TestMainWindow::deleteFailureShowsMessage()
{
    QFETCH(QString, command);
    QFETCH(int, status);
    QFETCH(QByteArray, reply);
    startWindow();
    tick({0});
    m_server->enqueue(status, reply);
    QTest::mouseClick(m_window->findChild<QPushButton*>(command), Qt::LeftButton);
    QCOMPARE(MsgMain::shown().size(), 2);
    QCOMPARE(MsgMain::lastText(), kDeleteTrouble);
    QCOMPARE(actions(*m_server), QList<QByteArray>{"4"}); // no reload
    QCOMPARE(list()->topLevelItemCount(), 3);
    QCOMPARE(m_window->tickedPollIds(), QStringLiteral("7"));
}

void TestMainWindow::keyboardAndDoubleClick()
{
    startWindow();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));

    m_server->enqueue(200, kListAfterDelete);
    QTest::keyClick(m_window.get(), Qt::Key_F5);
    QCOMPARE(actions(*m_server), QList<QByteArray>{"5"});
    QCOMPARE(list()->topLevelItemCount(), 1);

    m_server->clearRequests();
    m_server->enqueue(200, "OK");
    QTest::keyClick(m_window.get(), Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(actions(*m_server), QList<QByteArray>{"11"});

    m_server->clearRequests();
    m_server->enqueue(200, "BAD");
    const QPoint row = list()->visualItemRect(list()->topLevelItem(0)).center();
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, row);
    QTest::mouseDClick(list()->viewport(), Qt::LeftButton, {}, row);
    QCOMPARE(actions(*m_server), QList<QByteArray>{"9"});
    QCOMPARE(GuiTest::field(m_server->requests().first(), "poll_id"), QByteArray("9"));
}

void TestMainWindow::busyGuardIgnoresInputWhileWaiting()
{
    startWindow();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    FakeHttpServer::Reply slow{200, kList, {}, 1500, false};
    m_server->enqueue(slow);

    bool ranDuringWait = false;
    bool closed = true;
    bool secondLoad = true;
    Qt::CursorShape cursor = Qt::ArrowCursor;
    QTimer::singleShot(400, m_window.get(), [&] {
        ranDuringWait = true;
        if (QGuiApplication::overrideCursor())
            cursor = QGuiApplication::overrideCursor()->shape();
        QTest::mouseClick(button("btnRefresh"), Qt::LeftButton);
        QTest::mouseClick(button("bsSkinButton4"), Qt::LeftButton);
        QTest::keyClick(m_window.get(), Qt::Key_F5);
        closed = m_window->close();
        // Even a command that bypasses the input gets no second request.
        secondLoad = m_window->ListPolls();
    });
    QTest::mouseClick(button("btnRefresh"), Qt::LeftButton);

    QVERIFY(ranDuringWait);
    QCOMPARE(cursor, Qt::WaitCursor);
    QVERIFY(!closed);
    QVERIFY(!secondLoad);
    QVERIFY(m_window->isVisible());
    QCOMPARE(m_server->requestCount(), 1);
    QVERIFY(MsgMain::shown().isEmpty());
    QVERIFY(!QGuiApplication::overrideCursor());
    QCOMPARE(list()->topLevelItemCount(), 3);

    // Input works again once the reply is in.
    m_server->enqueue(200, kListAfterDelete);
    QTest::mouseClick(button("btnRefresh"), Qt::LeftButton);
    QCOMPARE(list()->topLevelItemCount(), 1);
}

void TestMainWindow::generatePollOutput()
{
    startWindow();
    m_window->connectionSettings().webserver = QStringLiteral("http://www.example.com/polls");
    list()->setCurrentItem(list()->topLevelItem(0));

    QString code;
    bool stayedOpen = false;
    QString clipboard;
    GuiTest::whenModal([&](QWidget* dialog) {
        code = dialog->findChild<QPlainTextEdit*>(QStringLiteral("memForm"))->toPlainText();
        auto* copy = dialog->findChild<QPushButton*>(QStringLiteral("btnOk"));
        QTest::mouseClick(copy, Qt::LeftButton);
        QGuiApplication::clipboard()->clear();
        QTest::mouseClick(copy, Qt::LeftButton);
        clipboard = QGuiApplication::clipboard()->text();
        stayedOpen = dialog->isVisible();
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Poll Output"));
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("btnCancel")), Qt::LeftButton);
    });
    QTest::mouseClick(button("btnLoad"), Qt::LeftButton);

    const QString expected = QStringLiteral("<iframe src=\"http://www.example.com/polls/pollshow.php?poll_id=7\" "
                                            "width=300 height=300 frameborder=0 scrolling=no></iframe>");
    QCOMPARE(code, expected);
    QCOMPARE(clipboard, expected);
    QVERIFY(stayedOpen);
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(m_server->requestCount(), 0);
}

void TestMainWindow::preview_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("webserver");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("address");
    QTest::newRow("poll") << QStringLiteral("btnPreview") << QStringLiteral("http://127.0.0.1:1/site")
                          << QStringLiteral("Preview Poll") << QStringLiteral("http://127.0.0.1:1/site/pollshow.php?poll_id=9");
    QTest::newRow("results, trailing slash")
        << QStringLiteral("btnResults") << QStringLiteral("http://127.0.0.1:1/site/")
        << QStringLiteral("Preview Results") << QStringLiteral("http://127.0.0.1:1/site//pollresults.php?poll_id=9");
}

void TestMainWindow::preview()
{
    QFETCH(QString, command);
    QFETCH(QString, webserver);
    QFETCH(QString, caption);
    QFETCH(QString, address);
    startWindow();
    m_window->connectionSettings().webserver = webserver;
    list()->setCurrentItem(list()->topLevelItem(1));

    QString shownCaption;
    QString shownAddress;
    QUrl browserUrl;
    GuiTest::whenModal([&](QWidget* dialog) {
        shownCaption = dialog->windowTitle();
        shownAddress = dialog->findChild<QLineEdit*>(QStringLiteral("edtAddress"))->text();
        browserUrl = dialog->findChild<QWebEngineView*>(QStringLiteral("WebBrowser1"))->url();
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
    });
    QTest::mouseClick(m_window->findChild<QPushButton*>(command), Qt::LeftButton);
    QCOMPARE(shownCaption, caption);
    QCOMPARE(shownAddress, address);
    QCOMPARE(browserUrl, QUrl(address));
    QVERIFY(!QApplication::activeModalWidget());
}

QTEST_MAIN(TestMainWindow)
#include "TestMainWindow.moc"
