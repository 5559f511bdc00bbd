// The main window on a controlled server: start-up, the list, ticks and selection, keys, and the
// busy guard.
#include "MainWindowFixture.h"
#include "files/SecretStore.h"
#include "files/SettingsFile.h"
#include "service/HttpClient.h"
#include "ui/widgets/CheckListWidget.h"

#include <QElapsedTimer>
#include <QStackedWidget>
#include <QTimer>

using GuiTest::actions;

// Runs TfrmMain against m_server, a local server whose replies are queued before the action that
// will use them. A test then drives the window with simulated mouse and key events and compares
// what the server received, what the list shows and which boxes MsgMain recorded. Replies go out
// in queue order, so the enqueue calls have to follow the order of the requests. The start-up
// tests build the window themselves to watch its delayed steps; the others call startWindow() and
// begin with rows 7, 9 and 12 loaded and no requests on record.
class TestMainWindow : public MainWindowFixture
{
    Q_OBJECT
public:
    // Qt Test calls a public static initMain before it creates the application object. The
    // attribute must be set that early: Qt WebEngine needs shared OpenGL contexts, and setting it
    // on a running application is too late.
    static void initMain() { QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts); }

private Q_SLOTS:
    // Qt Test finds these three slots by name. initTestCase runs once, while init and cleanup run
    // around each test and again around each data row, so each row gets its own setUp() and
    // tearDown().
    void initTestCase() { setUpCase(); }
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void startupLoadsListAfterDelay();
    // A slot ending in _data supplies the rows for the slot of the same name without the suffix,
    // so the two must be renamed together.
    void startupStopsWhenTestFails_data();
    void startupStopsWhenTestFails();
    void closeBeforeStartupSendsNothing();
    void closeDuringStartupTakesEffectAfterIt();
    void refreshReplacesRowsAndTicks();
    void refreshFailureKeepsRows_data();
    void refreshFailureKeepsRows();
    void selectAllAndClearKeepHighlight();
    void ticksAreNotSelection();
    void keyboardAndDoubleClick();
    void busyGuardIgnoresInputWhileWaiting();
    void permanentRedirectIsToldOnce();
    void startupNoticesWaitForTheSteps();
};

void TestMainWindow::startupLoadsListAfterDelay()
{
    // The first reply answers the connection test (action 1), the second the list request (action
    // 5).
    m_server->enqueue(200, "OK");
    m_server->enqueue(200, kList);
    QElapsedTimer clock;
    // The clock starts before the window exists, so the measured time includes the whole delay and
    // a slow machine can only make it longer.
    clock.start();
    m_window = std::make_unique<TfrmMain>(m_dir->path());
    // The address is set before the event loop gets to run, so the delayed start-up steps already
    // find it.
    m_window->connectionSettings().webserver = m_server->url();
    QSignalSpy done(m_window.get(), &TfrmMain::startupTasksDone);
    m_window->show();

    // No edition: the welcome page is gone and the main page shows at once.
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Quorvex"));
    QVERIFY(!m_window->findChild<QWidget*>(QStringLiteral("stsWelcome")));
    auto* pages = m_window->findChild<QStackedWidget*>(QStringLiteral("pgcPrinc"));
    QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("stsMain"));
    // Nothing has been sent yet at this point: showing the window must not contact the server by
    // itself.
    QCOMPARE(m_server->requestCount(), 0);

    QVERIFY(done.wait(5000));
    QVERIFY2(clock.elapsed() >= TfrmMain::kStartupDelayMs, "the start-up tasks ran before the timer's delay");
    // After a loaded list with active polls, the schedule phases of newer scripts (24).
    QCOMPARE(actions(*m_server), (QList<QByteArray>{"1", "5", "24"}));

    // The ids 7, 9 and 12 and the active flags of kList are what the other tests rely on when they
    // tick rows by index or expect an id.
    const QList<TPollRow> expected = {
        {QStringLiteral("First poll"), QStringLiteral("About things"), true, QStringLiteral("7")},
        {QStringLiteral("Second"), QStringLiteral("Two"), false, QStringLiteral("9")},
        {QStringLiteral("Third"), QString(), true, QStringLiteral("12")}};
    QCOMPARE(m_window->pollRows(), expected);
    QCOMPARE(list()->topLevelItem(0)->text(2), QStringLiteral("Active"));
    QCOMPARE(list()->topLevelItem(1)->text(2), QStringLiteral("No Active"));
    QCOMPARE(list()->columnCount(), 3);
    QCOMPARE(list()->headerItem()->text(0), QStringLiteral("Poll Title"));
    QCOMPARE(list()->columnWidth(1), 400);
    QVERIFY(MsgMain::shown().isEmpty());

    // The timer runs once per run.
    QTest::qWait(3 * TfrmMain::kStartupDelayMs);
    // Had the timer repeated, three more delays would have brought a second signal and more than
    // the three requests already seen.
    QCOMPARE(done.count(), 1);
    QCOMPARE(m_server->requestCount(), 3);
}

void TestMainWindow::startupStopsWhenTestFails_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("reply");
    // The reply must be exactly OK: a trailing line break already counts as a failed test. The
    // HTTP 500 row shows the other half, that a body of OK does not help when the status is an
    // error.
    QTest::newRow("OK with a line break") << 200 << QByteArray("OK\r\n");
    QTest::newRow("BAD") << 200 << QByteArray("BAD");
    QTest::newRow("HTTP 500") << 500 << QByteArray("OK");
}

void TestMainWindow::startupStopsWhenTestFails()
{
    QFETCH(int, status);
    QFETCH(QByteArray, reply);
    m_server->enqueue(status, reply);
    // A good list is queued although it should stay unused. If start-up went on after the failed
    // test, it would load three rows and the checks below would notice.
    m_server->enqueue(200, kList);
    m_window = std::make_unique<TfrmMain>(m_dir->path());
    m_window->connectionSettings().webserver = m_server->url();
    QSignalSpy done(m_window.get(), &TfrmMain::startupTasksDone);
    m_window->show();
    QVERIFY(done.wait(5000));
    QCOMPARE(actions(*m_server), QList<QByteArray>{"1"});
    QCOMPARE(list()->topLevelItemCount(), 0);
    QVERIFY(MsgMain::shown().isEmpty());
    // No box, but the empty list tells why when pointed at.
    QVERIFY2(list()->toolTip().startsWith(QStringLiteral("The polls could not be loaded at start-up.\n\nThe server ")),
             qPrintable(list()->toolTip()));
}

void TestMainWindow::closeBeforeStartupSendsNothing()
{
    m_window = std::make_unique<TfrmMain>(m_dir->path());
    m_window->connectionSettings().webserver = m_server->url();
    m_window->show();
    // The window object stays alive in m_window after the close, so it is the close itself, not
    // destruction, that must keep the start-up steps from running.
    QVERIFY(m_window->close());
    QTest::qWait(3 * TfrmMain::kStartupDelayMs);
    QCOMPARE(m_server->requestCount(), 0);
}

// A close while the start-up's connection test waits cannot go through then (the busy guard), but
// it is not lost: the window closes once the start-up steps are done.
void TestMainWindow::closeDuringStartupTakesEffectAfterIt()
{
    // This reply is held back for 800 ms, which gives the 20 ms timer below plenty of chances to
    // find the client busy.
    m_server->enqueue({200, "OK", {}, 800, false});
    m_server->enqueue(200, kList);
    m_window = std::make_unique<TfrmMain>(m_dir->path());
    m_window->connectionSettings().webserver = m_server->url();
    m_window->connectionSettings().dbpassword = QStringLiteral("secret");
    QSignalSpy done(m_window.get(), &TfrmMain::startupTasksDone);
    // Starts as true so that the test also fails if the close was never tried.
    bool closed = true;
    QTimer closer;
    closer.setInterval(20);
    // The moment the request starts is not known beforehand, so the timer looks until the client
    // is busy. It stops itself first, which makes this a single close attempt.
    connect(&closer, &QTimer::timeout, this, [&] {
        if (m_window->httpClient().isBusy()) {
            closer.stop();
            closed = m_window->close();
        }
    });
    closer.start();
    m_window->show();
    QVERIFY(done.wait(5000));
    // close() returns false when the window refuses the close event, as the busy guard does here.
    QVERIFY(!closed);
    // The list is still fetched in full after the refused close. The extra parentheses are needed
    // because the preprocessor would otherwise split the braced list at its commas.
    QCOMPARE(GuiTest::actions(*m_server), (QList<QByteArray>{"1", "5", "24"}));
    // The postponed close comes later through the event loop, so this check retries instead of
    // looking once.
    QTRY_VERIFY(!m_window->isVisible());
}

void TestMainWindow::refreshReplacesRowsAndTicks()
{
    startWindow();
    tick({0, 2});
    m_server->enqueue(200, kListAfterDelete);
    // The click returns only after the reply has been handled, because the request waits in an
    // event loop inside it. That is why the checks can follow directly.
    QTest::mouseClick(button("btnRefresh"), Qt::LeftButton);
    QCOMPARE(actions(*m_server), QList<QByteArray>{"5"});
    QCOMPARE(list()->topLevelItemCount(), 1);
    QCOMPARE(list()->topLevelItem(0)->text(0), QStringLiteral("Second"));
    // Row 0 was ticked before the refresh, so a tick carried over by position would show up here.
    QCOMPARE(list()->topLevelItem(0)->checkState(0), Qt::Unchecked);
    QVERIFY(MsgMain::shown().isEmpty());
}

void TestMainWindow::refreshFailureKeepsRows_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("rowsAfter");
    QTest::newRow("BAD") << 200 << QByteArray("BAD") << 3;
    // The first record has four fields and becomes a row; the second has two and stops the
    // reading. The three old rows have been dropped by then, which leaves 1.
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
    // Row 1 is the ticked poll only while the old rows are still there; after the broken record
    // the list has a single new row.
    if (rowsAfter == 3)
        QCOMPARE(list()->topLevelItem(1)->checkState(0), Qt::Checked);
    const QString trouble =
        QStringLiteral("There is a trouble loading polls, please check your settings and your internet connection.");
    // The fixed sentence comes first, then a blank line and the particular reason, which differs
    // per row and is printed if the check fails.
    QVERIFY2(MsgMain::lastText().startsWith(trouble + u"\n\n"), qPrintable(MsgMain::lastText()));
    QCOMPARE(MsgMain::shown().first().kind, MsgMain::Kind::Warning);
}

void TestMainWindow::selectAllAndClearKeepHighlight()
{
    startWindow();
    // Makes row 1 (poll 9) the highlighted one, which must survive both ticking and clearing all
    // the boxes.
    list()->setCurrentItem(list()->topLevelItem(1));
    QTest::mouseClick(button("btnSelectAll"), Qt::LeftButton);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(list()->topLevelItem(i)->checkState(0), Qt::Checked);
    QCOMPARE(m_window->tickedPollIds(), QStringLiteral("7,9,12"));
    QTest::mouseClick(button("bsSkinButton2"), Qt::LeftButton);
    QVERIFY(m_window->tickedPollIds().isEmpty());
    QCOMPARE(m_window->selectedPollId(), QStringLiteral("9"));
    // Both buttons work on the loaded rows alone, without asking the server.
    QCOMPARE(m_server->requestCount(), 0);
    QVERIFY(MsgMain::shown().isEmpty());
}

void TestMainWindow::ticksAreNotSelection()
{
    startWindow();
    auto* view = qobject_cast<CheckListWidget*>(list());
    QVERIFY(view);
    QTreeWidgetItem* second = view->topLevelItem(1);
    const QPoint box = view->checkBoxRect(second).center();
    // The centre of a default, empty rectangle is the point 0,0, so this catches a row for which
    // no check box was found.
    QVERIFY(!box.isNull());

    // Clicking a check box ticks without highlighting; a double click on it ticks twice and
    // does not open the poll.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, box);
    QCOMPARE(second->checkState(0), Qt::Checked);
    QVERIFY(view->selectedItems().isEmpty());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, box);
    QCOMPARE(second->checkState(0), Qt::Unchecked);
    // The click before this one took the tick away and the double click sets it again, so the pair
    // flips the box twice and ends where it began.
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, box);
    QCOMPARE(second->checkState(0), Qt::Checked);
    // Opening a poll would have sent action 9, so an empty record shows that the double click
    // stayed with the box.
    QCOMPARE(m_server->requestCount(), 0);

    // Clicking the row's text highlights it and leaves its tick alone.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualItemRect(second).center());
    QCOMPARE(m_window->selectedPollId(), QStringLiteral("9"));
    QCOMPARE(second->checkState(0), Qt::Checked);
}

void TestMainWindow::keyboardAndDoubleClick()
{
    startWindow();
    m_window->activateWindow();
    // Key shortcuts fire in the active window only, so the keys must wait until the window system
    // has made it so.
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
    // The failed fetch ends the edit command after its first request, so no editor window opens to
    // hold up the test.
    m_server->enqueue(200, "BAD");
    const QPoint row = list()->visualItemRect(list()->topLevelItem(0)).center();
    // The plain click highlights the row first, as a user's double click would; the double click
    // then opens it. The one row left is poll 9.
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

    // The starting values are the ones that fail, so a callback that never ran cannot pass. The
    // results are checked after the click because a failing check inside the lambda would leave
    // just the lambda.
    bool ranDuringWait = false;
    bool closed = true;
    bool secondLoad = true;
    Qt::CursorShape cursor = Qt::ArrowCursor;
    // Fires 400 ms into the 1500 ms reply, from the event loop in which the first click is
    // waiting.
    QTimer::singleShot(400, m_window.get(), [&] {
        ranDuringWait = true;
        if (QGuiApplication::overrideCursor())
            cursor = QGuiApplication::overrideCursor()->shape();
        QTest::mouseClick(button("btnRefresh"), Qt::LeftButton);
        // This is Delete All. Had the click come through, its confirmation box would be on record
        // below.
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
    // The count also shows that ignored input is dropped, not kept and replayed once the reply
    // arrives.
    QCOMPARE(m_server->requestCount(), 2); // the list, then the schedule phases after it
    QCOMPARE(actions(*m_server), (QList<QByteArray>{"5", "24"}));
    QVERIFY(MsgMain::shown().isEmpty());
    QVERIFY(!QGuiApplication::overrideCursor());
    QCOMPARE(list()->topLevelItemCount(), 3);

    // Input works again once the reply is in.
    m_server->enqueue(200, kListAfterDelete);
    QTest::mouseClick(button("btnRefresh"), Qt::LeftButton);
    QCOMPARE(list()->topLevelItemCount(), 1);
}

void TestMainWindow::permanentRedirectIsToldOnce()
{
    startWindow();
    m_window->connectionSettings().webserver = m_server->url() + QStringLiteral("/old");
    // The redirect names the full script address, while the box is expected to end with /new: the
    // script's name is taken off before the user is told.
    const QByteArray moved = "Location: " + m_server->url().toUtf8() + "/new/pollactions.php";
    // In each round the request to /old takes the 301 and its repeat at the new address takes the
    // list. The second round meets the redirect again, so a second box would appear if the first
    // were not remembered.
    for (int i = 0; i < 2; ++i) {
        m_server->enqueue({301, "", {moved}, 0, false});
        m_server->enqueue(200, kList);
        QTest::mouseClick(button("btnRefresh"), Qt::LeftButton);
    }
    // Both lists arrived through the redirect as signed POSTs (each followed by the schedule phases); the new
    // address was told once.
    QCOMPARE(actions(*m_server), (QList<QByteArray>{"5", "5", "24", "5", "5", "24"}));
    QCOMPARE(m_server->requests().at(1).target, QByteArray("/new/pollactions.php"));
    QCOMPARE(MsgMain::shown().size(), 1);
    QCOMPARE(MsgMain::shown().first().kind, MsgMain::Kind::Information);
    QVERIFY2(MsgMain::lastText().endsWith(m_server->url() + QStringLiteral("/new")), qPrintable(MsgMain::lastText()));
    QCOMPARE(list()->topLevelItemCount(), 3);
}

// The boxes the start-up steps have to tell (a stored password this run cannot read, a site that
// answers from a new address) wait until every step has run: a box held open must not hold up
// the poll list behind it.
void TestMainWindow::startupNoticesWaitForTheSteps()
{
    TConnectionSettings stored;
    stored.webserver = m_server->url() + QStringLiteral("/old");
    stored.dbpassword = QStringLiteral("secret");
    // The password is stored with a key from another file than the window uses, so the window
    // finds it but cannot read it.
    SecretStore away(m_dir->filePath(QStringLiteral("key-elsewhere")));
    QString error;
    QVERIFY2(SaveConnectionSettings(m_dir->path() + u'/', stored, away, &error), qPrintable(error));
    const QByteArray moved = "Location: " + m_server->url().toUtf8() + "/new/pollactions.php";
    // The connection test and the list request are each redirected, so each needs a 301 before its
    // real reply. Together they still lead to one box about the address.
    m_server->enqueue({301, "", {moved}, 0, false});
    m_server->enqueue(200, "OK");
    m_server->enqueue({301, "", {moved}, 0, false});
    m_server->enqueue(200, kList);

    m_window = std::make_unique<TfrmMain>(m_dir->path());
    // With -1 as the start, a signal that never came differs from one that came while no box was
    // shown.
    qsizetype shownWhenListed = -1;
    qsizetype shownWhenDone = -1;
    connect(m_window.get(), &TfrmMain::pollListLoaded, this, [&] { shownWhenListed = MsgMain::shown().size(); });
    connect(m_window.get(), &TfrmMain::startupTasksDone, this, [&] { shownWhenDone = MsgMain::shown().size(); });
    m_window->show();
    QTRY_COMPARE_WITH_TIMEOUT(MsgMain::shown().size(), 2, 5000);
    QCOMPARE(shownWhenListed, 0);
    QCOMPARE(shownWhenDone, 0);
    QCOMPARE(list()->topLevelItemCount(), 3);
    QVERIFY2(MsgMain::shown().at(0).text.contains(QStringLiteral("Type it again in Settings")),
             qPrintable(MsgMain::shown().at(0).text));
    QVERIFY2(MsgMain::shown().at(1).text.startsWith(QStringLiteral("Your site answers from a new address.")),
             qPrintable(MsgMain::shown().at(1).text));
    // Leaves time for a further box, such as the second redirect being told again.
    QTest::qWait(100);
    QCOMPARE(MsgMain::shown().size(), 2);
}

// Creates the application and runs the tests. The moc file has to be included below because the
// Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestMainWindow)
#include "TestMainWindow.moc"
