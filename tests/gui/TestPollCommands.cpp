// The poll commands of the main window on a controlled server: their checks, requests and
// messages, and the output and preview windows they open.
#include "MainWindowFixture.h"

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWebEngineView>

using GuiTest::actions;

// Clicks the command buttons of the main window and checks each command from its first question to
// its last request. Boxes are recorded by MsgMain and answered without a user, so a click runs
// straight through them. Output and preview windows are modal and would block the click that opens
// them; those tests hand a callback to GuiTest::whenModal first, which reads the window and closes
// it. Commands for a single poll use the highlighted row, while Delete Selected uses the ticks,
// and many tests set one without the other to keep the two apart.
class TestPollCommands : public MainWindowFixture
{
    Q_OBJECT
public:
    // Must run before the application object exists, which Qt Test ensures by calling initMain
    // first. The preview window's QWebEngineView depends on this attribute.
    static void initMain() { QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts); }

private Q_SLOTS:
    void initTestCase() { setUpCase(); }
    void init() { setUp(); }
    void cleanup() { tearDown(); }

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
    void generatePollOutput();
    void generatePollOutputFraming_data();
    void generatePollOutputFraming();
    void preview_data();
    void preview();
};

void TestPollCommands::singlePollCommandsNeedSelection_data()
{
    QTest::addColumn<QString>("command");
    // Edit, output, preview and results share one rule and one message, so the button name is the
    // only thing that varies.
    for (const char* name : {"bsSkinButton6", "btnLoad", "btnPreview", "btnResults"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestPollCommands::singlePollCommandsNeedSelection()
{
    QFETCH(QString, command);
    startWindow();
    tick({0, 1}); // ticks are not a selection
    list()->clearSelection();
    QTest::mouseClick(m_window->findChild<QPushButton*>(command), Qt::LeftButton);
    // Exactly one box, no request and no modal window: the command stops at its selection check,
    // before it does any work.
    QCOMPARE(MsgMain::shown().size(), 1);
    QCOMPARE(MsgMain::lastText(), kNoSelection);
    QCOMPARE(MsgMain::shown().first().kind, MsgMain::Kind::Warning);
    QCOMPARE(m_server->requestCount(), 0);
    QVERIFY(!QApplication::activeModalWidget());
}

void TestPollCommands::editPoll()
{
    startWindow();
    list()->setCurrentItem(list()->topLevelItem(0));

    // A failed fetch: its reason, and no theme request.
    m_server->enqueue(200, "ERROR DATABASE UNREACHABLE");
    QTest::mouseClick(button("bsSkinButton6"), Qt::LeftButton);
    QCOMPARE(actions(*m_server), QList<QByteArray>{"9"});
    QCOMPARE(GuiTest::field(m_server->requests().first(), "poll_id"), QByteArray("7"));
    QCOMPARE(MsgMain::shown().size(), 1);
    QVERIFY2(MsgMain::lastText().startsWith(u"The poll could not be loaded for editing.\n\nThe poll scripts cannot "
                                            u"reach the database server."),
             qPrintable(MsgMain::lastText()));
    // Boxes and requests are recorded separately, so both are cleared before the second half looks
    // at them.
    MsgMain::clearShown();

    // Fetched, but the site has no themes.
    m_server->clearRequests();
    // The poll is fetched first and the themes after it, so the replies are queued in that order.
    // A bare OK is a valid reply without records, here an empty theme list.
    m_server->enqueue(200, kPoll);
    m_server->enqueue(200, "OK");
    QTest::mouseClick(button("bsSkinButton6"), Qt::LeftButton);
    QCOMPARE(actions(*m_server), (QList<QByteArray>{"9", "11"}));
    // Takes the part before the first blank line, because what follows it is the particular
    // reason.
    QCOMPARE(MsgMain::lastText().section(QStringLiteral("\n\n"), 0, 0),
             QStringLiteral("There are no themes! Check your connection or install again your product!"));
    QVERIFY(m_window->themeLines().isEmpty());
}

void TestPollCommands::addPollWithoutThemes()
{
    startWindow();
    // An unreachable server and no theme list from before: the no-themes message, not a
    // connection message.
    m_window->connectionSettings().webserver = QStringLiteral("http://127.0.0.1:1");
    QTest::mouseClick(button("bsSkinButton5"), Qt::LeftButton);
    QCOMPARE(MsgMain::shown().size(), 1);
    QCOMPARE(MsgMain::lastText(), QStringLiteral("There are no themes to create a poll! Check your connection or "
                                                 "install again your product!\n\nThe server 127.0.0.1 refused the "
                                                 "connection. Check the Site URL (and its port) in Settings, and "
                                                 "that the web server is running."));
}

void TestPollCommands::deleteSelectedSendsTickedIdsInListOrder_data()
{
    // The rows hold list positions, not poll ids: 0, 1 and 2 stand for polls 7, 9 and 12.
    QTest::addColumn<QList<int>>("tickOrder");
    QTest::addColumn<QByteArray>("ids");
    QTest::newRow("single row, no comma") << QList<int>{1} << QByteArray("9");
    // Poll 12 is ticked before poll 7, yet the request must say 7,12: the ids are collected by
    // walking the list, not in the order of the clicks.
    QTest::newRow("ticked against list order") << QList<int>{2, 0} << QByteArray("7,12");
    QTest::newRow("every row") << QList<int>{1, 2, 0} << QByteArray("7,9,12");
}

void TestPollCommands::deleteSelectedSendsTickedIdsInListOrder()
{
    QFETCH(QList<int>, tickOrder);
    QFETCH(QByteArray, ids);
    startWindow();
    tick(tickOrder);
    // No answer is set for the confirmation box, so this test relies on the default one letting
    // the delete go ahead. The first reply is for the delete, the second for the reload after it.
    m_server->enqueue(200, "OK");
    m_server->enqueue(200, kListAfterDelete);
    QTest::mouseClick(button("bsSkinButton3"), Qt::LeftButton);

    QCOMPARE(MsgMain::shown().size(), 1);
    QCOMPARE(MsgMain::shown().first().kind, MsgMain::Kind::Confirmation);
    QCOMPARE(MsgMain::lastText(), QStringLiteral("Are you sure do you want to delete the selected polls?\n\rThis "
                                                 "action will remove also the statistics related these polls."));
    QCOMPARE(actions(*m_server), (QList<QByteArray>{"4", "5"}));
    QCOMPARE(GuiTest::field(m_server->requests().first(), "polldeleteids"), ids);
    // The row count comes from the reloaded list. With one row ticked, taking it out locally would
    // have left two rows, not one.
    QCOMPARE(list()->topLevelItemCount(), 1);
}

void TestPollCommands::deleteCancelSendsNothing_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("Delete Selected") << QStringLiteral("bsSkinButton3");
    QTest::newRow("Delete All") << QStringLiteral("bsSkinButton4");
}

void TestPollCommands::deleteCancelSendsNothing()
{
    QFETCH(QString, command);
    startWindow();
    tick({0, 2});
    // The answer has to be set before the click, since the box is answered while the click is
    // still running.
    MsgMain::setNextAnswer(MsgMain::Answer::Cancel);
    QTest::mouseClick(m_window->findChild<QPushButton*>(command), Qt::LeftButton);
    QCOMPARE(MsgMain::shown().size(), 1);
    QCOMPARE(m_server->requestCount(), 0);
    // Cancelling keeps the ticks, so the user can change them and try again.
    QCOMPARE(m_window->tickedPollIds(), QStringLiteral("7,12"));
}

void TestPollCommands::deleteWithNothingToDelete()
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
    // Forgets the refresh just made, so that the count below is about Delete All alone.
    m_server->clearRequests();
    QTest::mouseClick(button("bsSkinButton4"), Qt::LeftButton);
    QVERIFY(MsgMain::shown().isEmpty());
    QCOMPARE(m_server->requestCount(), 0);
}

void TestPollCommands::deleteAll()
{
    startWindow();
    // One ticked row must make no difference: the request below asks for all and not for poll 9.
    tick({1});
    m_server->enqueue(200, "OK");
    // This second OK answers the reload and is an empty list, which is why no rows remain.
    m_server->enqueue(200, "OK");
    QTest::mouseClick(button("bsSkinButton4"), Qt::LeftButton);
    QCOMPARE(MsgMain::lastText(), QStringLiteral("Are you sure do you want to delete all?.\n\r This action will "
                                                 "remove also the statistics related these polls."));
    QCOMPARE(actions(*m_server), (QList<QByteArray>{"4", "5"}));
    QCOMPARE(GuiTest::field(m_server->requests().first(), "polldeleteids"), QByteArray("all"));
    QCOMPARE(list()->topLevelItemCount(), 0);
}

void TestPollCommands::deleteFailureShowsMessage_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("reply");
    // As with the connection test, success is exactly OK with status 200; a line break after it or
    // an error status makes the delete a failure.
    QTest::newRow("selected, OK with a line break") << QStringLiteral("bsSkinButton3") << 200 << QByteArray("OK\r\n");
    QTest::newRow("selected, HTTP 500") << QStringLiteral("bsSkinButton3") << 500 << QByteArray("OK");
    QTest::newRow("all, BAD") << QStringLiteral("bsSkinButton4") << 200 << QByteArray("BAD");
}

void TestPollCommands::deleteFailureShowsMessage()
{
    QFETCH(QString, command);
    QFETCH(int, status);
    QFETCH(QByteArray, reply);
    startWindow();
    tick({0});
    m_server->enqueue(status, reply);
    QTest::mouseClick(m_window->findChild<QPushButton*>(command), Qt::LeftButton);
    // The first box is the confirmation, the second the failure.
    QCOMPARE(MsgMain::shown().size(), 2);
    QVERIFY2(MsgMain::lastText().startsWith(kDeleteTrouble + u"\n\n"), qPrintable(MsgMain::lastText()));
    QCOMPARE(actions(*m_server), QList<QByteArray>{"4"}); // no reload
    QCOMPARE(list()->topLevelItemCount(), 3);
    // The tick stays on poll 7, so the same delete can be repeated without choosing again.
    QCOMPARE(m_window->tickedPollIds(), QStringLiteral("7"));
}

void TestPollCommands::generatePollOutput()
{
    startWindow();
    const QString site = m_server->url() + QStringLiteral("/polls");
    m_window->connectionSettings().webserver = site;
    list()->setCurrentItem(list()->topLevelItem(0));
    // Answers action 47, which asks how the site may be framed when the output window opens.
    m_server->enqueue(200, "\"framing\",\"self\",\"new\"^OK");

    QString code;
    bool stayedOpen = false;
    QString clipboard;
    // Must be set up before the click on btnLoad, because that click does not return until the
    // window is closed.
    GuiTest::whenModal([&](QWidget* dialog) {
        code = dialog->findChild<QPlainTextEdit*>(QStringLiteral("memForm"))->toPlainText();
        auto* copy = dialog->findChild<QPushButton*>(QStringLiteral("btnOk"));
        QTest::mouseClick(copy, Qt::LeftButton);
        // Emptying the clipboard between the two copies proves that the second click copied again,
        // and so that the first did not close the window or use up the button.
        QGuiApplication::clipboard()->clear();
        QTest::mouseClick(copy, Qt::LeftButton);
        clipboard = QGuiApplication::clipboard()->text();
        stayedOpen = dialog->isVisible();
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Poll Output"));
        // Without this click the window would stay open and the test would hang in the click that
        // opened it.
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("btnCancel")), Qt::LeftButton);
    });
    QTest::mouseClick(button("btnLoad"), Qt::LeftButton);

    // The frame as before, then the listener that fits its height (run in Chromium by tests/wordpress).
    const QString frame = QStringLiteral("<iframe src=\"") + site +
                          QStringLiteral("/pollshow.php?poll_id=7\" width=300 height=300 frameborder=0 "
                                         "scrolling=no></iframe>\n");
    // The script has to come directly after the frame, because it finds its frame as the element
    // just before itself. Anything put between them would break the pasted code.
    QVERIFY2(code.startsWith(frame + u"<script>"), qPrintable(code));
    QVERIFY2(code.endsWith(u"})(document.currentScript.previousElementSibling);</script>"), qPrintable(code));
    // The listener accepts a message only if both the origin and the sending window are those of
    // its own frame, so two polls on one page do not resize each other.
    QVERIFY(code.contains(u"e.origin !== origin || e.source !== f.contentWindow"));
    QCOMPARE(code.count(u"<script>"), 1);
    QCOMPARE(clipboard, code);
    QVERIFY(stayedOpen);
    QVERIFY(!QApplication::activeModalWidget());
    // Only the site's framing was asked, for the line under the code.
    QCOMPARE(actions(*m_server), QList<QByteArray>{"47"});
}

// The line under the code: who may show the poll in a frame, and where that is chosen.
void TestPollCommands::generatePollOutputFraming_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QStringList>("says");
    // Shared by the four rows with a readable reply, which must all tell the user where the choice
    // is made.
    const QString where = QStringLiteral("\"Sites That May Show the Polls...\" in the menu of the Results button");
    QTest::newRow("new site, no list")
        << QByteArray("\"framing\",\"self\",\"new\"^OK")
        << QStringList{QStringLiteral("other sites' pages cannot show it until you list those sites"), where};
    // The reply has one site from the owner's list (origin) and one from polloptions.php (file).
    // The note joins them in reply order, with a comma between and a full stop at the end.
    QTest::newRow("listed, and in polloptions.php")
        << QByteArray("\"framing\",\"self\",\"owner\"^\"origin\",\"https://blog.example.com\"^"
                      "\"file\",\"https://www.example.org\"^OK")
        << QStringList{QStringLiteral("these sites may show this poll in a frame: https://blog.example.com, "
                                      "https://www.example.org."),
                       where};
    // This row and the next both allow any site. They differ in the third field: kept is told as
    // an older state carried on, owner as a choice that needs no explanation.
    QTest::newRow("ran before: what changed")
        << QByteArray("\"framing\",\"any\",\"kept\"^OK")
        << QStringList{QStringLiteral("Any site's pages may still show this poll in a frame, as before. Sites set up "
                                      "with the newer scripts allow only their own pages"),
                       where};
    QTest::newRow("the owner chose any site")
        << QByteArray("\"framing\",\"any\",\"owner\"^OK")
        << QStringList{QStringLiteral("Any site's pages may show this poll in a frame."), where};
    // The framing record has one field where the readable ones have three, so the note gives the
    // reason instead of a guess about who may show the poll.
    QTest::newRow("unreadable reply") << QByteArray("\"framing\"^OK")
                                      << QStringList{QStringLiteral("could not be read: The server's reply could "
                                                                    "not be read.")};
    // Scripts that do not know action 47 answer like this, and the note then points to
    // polloptions.php instead of reporting a fault.
    QTest::newRow("older scripts") << QByteArray("INVALID action")
                                   << QStringList{QStringLiteral("Where polloptions.php beside the scripts lists")};
}

void TestPollCommands::generatePollOutputFraming()
{
    QFETCH(QByteArray, reply);
    QFETCH(QStringList, says);
    startWindow();
    list()->setCurrentItem(list()->topLevelItem(0));
    m_server->enqueue(200, reply);
    QString note;
    bool fits = false;
    GuiTest::whenModal([&](QWidget* dialog) {
        auto* label = dialog->findChild<QLabel*>(QStringLiteral("lblFraming"));
        // A missing label leaves the note empty and fits false, so the test fails in its checks
        // and not in the callback.
        note = label ? label->text() : QString();
        // The wording differs in length from row to row, so the whole label must lie inside the
        // window or part of the text would be cut off.
        fits = label && dialog->rect().contains(label->geometry());
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("btnCancel")), Qt::LeftButton);
    });
    QTest::mouseClick(button("btnLoad"), Qt::LeftButton);
    for (const QString& part : std::as_const(says))
        QVERIFY2(note.contains(part), qPrintable(note));
    QVERIFY(fits);
    // Even the unreadable and unknown replies are told in the note alone, without a box.
    QVERIFY(MsgMain::shown().isEmpty());
}

void TestPollCommands::preview_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("webserver");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("address");
    QTest::newRow("poll") << QStringLiteral("btnPreview") << QStringLiteral("http://127.0.0.1:1/site")
                          << QStringLiteral("Preview Poll")
                          << QStringLiteral("http://127.0.0.1:1/site/pollshow.php?poll_id=9");
    // The address is joined with a slash whether or not the setting already ends in one, so site/
    // gives the double slash expected here.
    QTest::newRow("results, trailing slash")
        << QStringLiteral("btnResults") << QStringLiteral("http://127.0.0.1:1/site/")
        << QStringLiteral("Preview Results") << QStringLiteral("http://127.0.0.1:1/site//pollresults.php?poll_id=9");
}

void TestPollCommands::preview()
{
    QFETCH(QString, command);
    QFETCH(QString, webserver);
    QFETCH(QString, caption);
    QFETCH(QString, address);
    startWindow();
    // No server answers at this address. The test compares the address the browser was given, so
    // the page itself need not load.
    m_window->connectionSettings().webserver = webserver;
    // Row 1 is poll 9, the poll_id at the end of both expected addresses.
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
    // The address line is compared as text and the browser's as a QUrl, so both must name the same
    // page.
    QCOMPARE(browserUrl, QUrl(address));
    QVERIFY(!QApplication::activeModalWidget());
}

// Defines main for this file, so each of the two test classes needs a program of its own.
QTEST_MAIN(TestPollCommands)
#include "TestPollCommands.moc"
