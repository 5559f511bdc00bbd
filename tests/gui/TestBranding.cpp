// The edition's branding of the main window and the welcome page, on real enciphered editions.
#include "EditionMaker.h"
#include "FakeHttpServer.h"
#include "GuiTestUtil.h"
#include "service/PollService.h"
#include "ui/main/FMain.h"
#include "ui/widgets/ClickLabel.h"
#include "ui/widgets/MsgMain.h"
#include "ui/widgets/WebViews.h"
#include "util/Platform.h"

#include <QApplication>
#include <QDir>
#include <QMovie>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>

#include <memory>

// Each test writes an edition and its image files into a fresh folder, then opens a window on that
// folder and looks at the widgets. The order matters, because a window is expected to find its
// edition in place when it is built.
class TestBranding : public QObject
{
    Q_OBJECT
public:
    // QTEST_MAIN calls this before it creates the application, the only time at which this
    // attribute may be set. Qt WebEngine needs it when it is loaded after the application exists.
    static void initMain() { QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts); }

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void withoutEditionKeepsDesignLook();
    void captionAndMakeMoney();
    void newsButton_data();
    void newsButton();
    void welcomePageHoldsStartupBack();
    void closingOnWelcomePageSendsNothing();
    void mainPageLaidOutAfterWelcomePage();
    void oneOfSeveralPagesAndBanners();
    void banner_data();
    void banner();
    void brokenBannerEntriesAreSkipped();
    void bannerStaysCentred();
    void links_data();
    void links();
    void skinAndIcon_data();
    void skinAndIcon();
    void addressesOpenInBrowser();

private:
    // EditionMaker::write appends its file names directly, so the separator at the end is
    // required.
    [[nodiscard]] QString folder() const { return m_dir->path() + u'/'; }
    // The window stays owned by m_window; the returned pointer is valid until the next reset or
    // makeWindow.
    TfrmMain* makeWindow();
    template <typename T>
    T* child(const char* name) const
    {
        return m_window->findChild<T*>(QLatin1String(name));
    }

    // Declared before the window, so the window is destroyed before its folder is deleted.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TfrmMain> m_window;
    // Addresses the window asked to open, in order; init empties it for each test.
    QStringList m_opened;
};

void TestBranding::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    MsgMain::setAutoAnswer(true);
    // The fake servers answer as scripts from before UTF-8 do.
    TActionTransport::setNewSiteTextEncoding(TTextEncoding::Windows1252);
    // Replaces the browser for the whole run. Returning true reports the address as opened, so the
    // window has no failure to show. The hook keeps a pointer to this object.
    SetOpenUrlHookForTests([this](const QString& address) {
        m_opened.append(address);
        return true;
    });
}

void TestBranding::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_opened.clear();
    MsgMain::clearShown();
}

void TestBranding::cleanup()
{
    // Closes the window before its folder disappears, as a running GIF may still have its file in
    // use.
    m_window.reset();
    m_dir.reset();
}

TfrmMain* TestBranding::makeWindow()
{
    m_window = std::make_unique<TfrmMain>(folder());
    m_window->show();
    return m_window.get();
}

// The folder is empty here, so this shows the look that the editions of the other tests change:
// both panels visible and a first link with a caption.
void TestBranding::withoutEditionKeepsDesignLook()
{
    makeWindow();
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Quorvex"));
    QVERIFY(child<QToolButton>("btnNews")->isVisible());
    QCOMPARE(child<QPushButton>("btnMakeMoney")->text(), QStringLiteral("Make Money"));
    QVERIFY(child<QWidget>("panBanner")->isVisible());
    QVERIFY(child<QWidget>("panLinks")->isVisible());
    QVERIFY(!child<ClickLabel>("lblLink1URL")->text().isEmpty());
    QVERIFY(m_window->welcomeHtml().isEmpty());
    QVERIFY(qApp->styleSheet().startsWith(QStringLiteral("/* Quorvex built-in skin")));
}

// Two editions in turn, one with a name and one with nothing in it.
void TestBranding::captionAndMakeMoney()
{
    EditionMaker edition;
    edition.fields = {{QStringLiteral("ApplicationName"), QStringLiteral("Poll Pro")},
                      {QStringLiteral("MakeMoneyButton"), QStringLiteral("Earn with us")}};
    QVERIFY(edition.write(folder()));
    makeWindow();
    // The version is appended to the edition's name; without an edition the title is the bare
    // program name.
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Poll Pro v2.0"));
    QCOMPARE(child<QPushButton>("btnMakeMoney")->text(), QStringLiteral("Earn with us"));
    // An edition without banners or links hides both panels.
    QVERIFY(!child<QWidget>("panBanner")->isVisible());
    QVERIFY(!child<QWidget>("panLinks")->isVisible());

    m_window.reset();
    // No fields at all, so the enciphered text is empty. The file still counts as an edition: the
    // title becomes the empty name plus " v2.0" and does not fall back to "Quorvex". The button
    // caption does fall back.
    EditionMaker unnamed;
    QVERIFY(unnamed.write(folder()));
    makeWindow();
    QCOMPARE(m_window->windowTitle(), QStringLiteral(" v2.0"));
    QCOMPARE(child<QPushButton>("btnMakeMoney")->text(), QStringLiteral("Make Money"));
    QVERIFY(child<QPushButton>("btnMakeMoney")->isVisible());
}

// The button shows only if the type is known and the edition has both the identifier and the
// address of the level that belongs to that type.
void TestBranding::newsButton_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("level"); // whose identifier and address the edition carries
    QTest::addColumn<bool>("complete");
    QTest::addColumn<bool>("visible");
    QTest::newRow("Master") << "Master"
                            << "Master" << true << true;
    QTest::newRow("Platinum") << "Platinum"
                              << "Platinum" << true << true;
    QTest::newRow("Gold") << "Gold"
                          << "Gold" << true << true;
    // Free has no values of its own and borrows those of Master.
    QTest::newRow("Free uses the Master values") << "Free"
                                                 << "Master" << true << true;
    // The type is compared with regard to case, so complete Master values do not help here.
    QTest::newRow("master in lower case") << "master"
                                          << "Master" << true << false;
    QTest::newRow("Gold without its address") << "Gold"
                                              << "Gold" << false << false;
    // Both Gold values are present, but a Platinum edition does not fall back to them.
    QTest::newRow("Platinum with Gold values") << "Platinum"
                                               << "Gold" << true << false;
    // The tag is written with an empty value, which is not the same as leaving it out.
    QTest::newRow("no type") << ""
                             << "Master" << true << false;
}

void TestBranding::newsButton()
{
    QFETCH(QString, type);
    QFETCH(QString, level);
    QFETCH(bool, complete);
    QFETCH(bool, visible);
    EditionMaker edition;
    edition.fields.insert(QStringLiteral("BranderType"), type);
    // Builds the tag name from the level, such as "GoldPublID", so type and values can be made to
    // disagree.
    edition.fields.insert(level + QStringLiteral("PublID"), QStringLiteral("P-77"));
    if (complete)
        edition.fields.insert(level + QStringLiteral("NewsBaseURL"), QStringLiteral("https://news.example.com/"));
    QVERIFY(edition.write(folder()));
    makeWindow();
    QCOMPARE(child<QToolButton>("btnNews")->isVisible(), visible);
}

// While the welcome page shows, the window must send nothing. Leaving the page starts the start-up
// tasks, and they run once.
void TestBranding::welcomePageHoldsStartupBack()
{
    FakeHttpServer server;
    QVERIFY(server.start());
    // A plain OK serves as the reply to both start-up requests; for the poll list it means a list
    // without polls.
    server.setDefaultReply({200, "OK", {}, 0, false});
    EditionMaker edition;
    edition.welcomePages = {QStringLiteral("<html><body><h1>Welcome aboard</h1></body></html>")};
    QVERIFY(edition.write(folder()));

    m_window = std::make_unique<TfrmMain>(folder());
    m_window->connectionSettings().webserver = server.url();
    QSignalSpy done(m_window.get(), &TfrmMain::startupTasksDone);
    m_window->show();
    m_window->activateWindow();
    // The key press below needs an active window.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));

    auto* pages = child<QStackedWidget>("pgcPrinc");
    QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("stsWelcome"));
    auto* view = child<QWidget>("prfWelcome");
    QVERIFY(view);
    // Checked by class name, which needs no WebEngine header here. If the engine could not be
    // loaded, its own error text is printed.
    QVERIFY2(view->inherits("QWebEngineView"), qPrintable(WebViews::loadError()));
    QCOMPARE(WebViews::document(view), edition.welcomePages.first());
    // Four times the start-up delay, so a start-up that was not held back would have been seen by
    // now.
    QTest::qWait(4 * TfrmMain::kStartupDelayMs);
    QCOMPARE(server.requestCount(), 0);
    QCOMPARE(done.count(), 0);

    // Enter presses the welcome button wherever the focus is.
    QTest::keyClick(m_window.get(), Qt::Key_Return);
    QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("stsMain"));
    // Leaving the page only schedules the start-up. Nothing has been sent when the key press
    // returns.
    QCOMPARE(server.requestCount(), 0);
    QVERIFY(done.wait(5000));
    QCOMPARE(GuiTest::actions(server), (QList<QByteArray>{"1", "5"}));
    QTest::qWait(3 * TfrmMain::kStartupDelayMs);
    // Waits past the delay once more, to show that no second start-up follows.
    QCOMPARE(done.count(), 1);
}

void TestBranding::closingOnWelcomePageSendsNothing()
{
    FakeHttpServer server;
    QVERIFY(server.start());
    EditionMaker edition;
    edition.welcomePages = {QStringLiteral("<p>Hello</p>")};
    QVERIFY(edition.write(folder()));
    makeWindow();
    // The window is already showing, but the welcome page holds the start-up back, so the address
    // is set in time. If closing were to let the start-up run, its requests would reach this
    // server and be counted.
    m_window->connectionSettings().webserver = server.url();
    QVERIFY(m_window->close());
    // The window object still exists after close, so a timer left running would fire within this
    // wait.
    QTest::qWait(4 * TfrmMain::kStartupDelayMs);
    QCOMPARE(server.requestCount(), 0);
}

// The main page is hidden while the welcome page shows, so its bars only get their width when the
// user leaves the welcome page: the image buttons and the banner must be placed on that width.
void TestBranding::mainPageLaidOutAfterWelcomePage()
{
    EditionMaker edition;
    edition.welcomePages = {QStringLiteral("<p>Hello</p>")};
    edition.banners = {QStringLiteral("wide.bmp^https://b.example.com/")};
    QVERIFY(edition.write(folder()));
    // An odd width makes the rounding in the centring check below matter.
    QVERIFY(writeBytes(folder() + QStringLiteral("banner1.dat"), imageBytes({701, 41}, "bmp")));
    makeWindow();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QTest::mouseClick(child<QPushButton>("bsSkinButton1"), Qt::LeftButton);
    auto* bar = child<QWidget>("bsSkinPanel3");
    // Retries, because the layout reaches the bar only some time after the page changes.
    QTRY_COMPARE(bar->width(), m_window->width());
    QCoreApplication::processEvents();

    // Left edges on the design's bar, 840 pixels wide. The buttons keep their distance from the
    // right edge: the first lies 840 - 701 = 139 pixels from it, so on a bar of 1000 pixels its x
    // would be 861.
    const int designLefts[] = {701, 744, 787};
    const char* names[] = {"btnNews", "bsSkinSpeedButton1", "bsSkinSpeedButton2"};
    const QRect lastText = child<QPushButton>("btnAbout")->geometry();
    for (int i = 0; i < 3; ++i) {
        const QRect button = child<QToolButton>(names[i])->geometry();
        QCOMPARE(button.x(), bar->width() - (840 - designLefts[i]));
        // The image buttons must not slide over the last text button, which happens if they are
        // placed on a width from before the layout.
        QVERIFY2(button.left() > lastText.right(), names[i]);
    }
    auto* panel = child<QWidget>("panBanner");
    auto* image = child<QWidget>("imgBanner");
    QCOMPARE(panel->width(), m_window->width());
    // Integer halves: 701 / 2 is 350, so a panel of 840 puts the image at 420 - 350 = 70.
    QCOMPARE(image->x(), panel->width() / 2 - 701 / 2);
    QVERIFY(image->x() >= 0);
}

// The window picks one page and one banner at random, so new windows are opened until each choice
// has been seen.
void TestBranding::oneOfSeveralPagesAndBanners()
{
    EditionMaker edition;
    edition.welcomePages = {QStringLiteral("<p>one</p>"), QStringLiteral("<p>two</p>"), QStringLiteral("<p>three</p>")};
    edition.banners = {QStringLiteral("first.jpg^https://one.example.com/"),
                       QStringLiteral("second.jpg^https://two.example.com/")};
    edition.links = {QStringLiteral("Only link^https://link.example.com/")};
    QVERIFY(edition.write(folder()));
    // The two heights differ so that the panel's height reveals which image was loaded, and with
    // it whether image and address belong together.
    QVERIFY(writeBytes(folder() + QStringLiteral("banner1.dat"), imageBytes({100, 20}, "jpeg")));
    QVERIFY(writeBytes(folder() + QStringLiteral("banner2.dat"), imageBytes({200, 30}, "jpeg")));

    QSet<QString> pages;
    QSet<QString> banners;
    // Ends as soon as all three pages and both banners have turned up. If the picks are even, the
    // chance that 30 runs miss one of three pages is about 1 in 60000.
    for (int run = 0; run < 30 && (pages.size() < 3 || banners.size() < 2); ++run) {
        makeWindow();
        QVERIFY(edition.welcomePages.contains(m_window->welcomeHtml()));
        pages.insert(m_window->welcomeHtml());
        const QString url = m_window->bannerUrl();
        banners.insert(url);
        // The image's height plus 10: 20 gives 30 and 30 gives 40.
        const int expectedHeight = url.startsWith(QStringLiteral("https://one")) ? 30 : 40;
        QCOMPARE(child<QWidget>("panBanner")->height(), expectedHeight);
        QCOMPARE(child<ClickLabel>("lblLink1URL")->text(), QStringLiteral("Only link"));
        QVERIFY(child<ClickLabel>("lblLink2URL")->text().isEmpty());
        // Asks isHidden and not isVisible, because the panel lies on the main page, which is
        // itself out of sight behind the welcome page.
        QVERIFY(!child<QWidget>("panLinks")->isHidden());
        m_window.reset();
    }
    QCOMPARE(pages.size(), 3);
    QCOMPARE(banners.size(), 2);
}

// An entry is a file name and an address with "^" between them. The name only tells the kind of
// image; the bytes are always read from banner1.dat.
void TestBranding::banner_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QByteArray>("data"); // empty: no banner1.dat
    QTest::addColumn<QString>("shown");   // "gif", "image" or "" for a hidden panel
    QTest::addColumn<int>("height");      // of the shown image
    // The kind must be recognised whatever the case of the extension and with a folder in front of
    // the name.
    QTest::newRow("GIF in capitals") << "img/BANNER.GIF^https://b.example.com/" << gifBytes(120, 40) << "gif" << 40;
    QTest::newRow("jpeg") << "banner.jpg^https://b.example.com/" << imageBytes({90, 25}, "jpeg") << "image" << 25;
    // Backslashes and a drive letter must not get in the way of finding the extension on other
    // platforms.
    QTest::newRow("bitmap, Windows path")
        << "C:\\ads\\wide.bmp^https://b.example.com/" << imageBytes({60, 33}, "bmp") << "image" << 33;
    QTest::newRow("icon") << "logo.ico^https://b.example.com/" << imageBytes({32, 32}, "ico") << "image" << 32;
    QTest::newRow("missing banner file") << "banner.jpg^https://b.example.com/" << QByteArray() << "" << 0;
    // The format is not drawn here, so the panel is hidden just as for a missing file.
    QTest::newRow("metafile") << "banner.wmf^https://b.example.com/" << QByteArray("not drawable") << "" << 0;
    // Begins like a JPEG, so the start of the data looks right and only decoding it fails.
    QTest::newRow("damaged jpeg") << "banner.jpg^https://b.example.com/" << QByteArray("\xff\xd8garbage") << "" << 0;
    // The image is good in this row and the next, so it is the missing address alone that hides
    // the panel.
    QTest::newRow("no separator") << "banner.jpg" << imageBytes({90, 25}, "jpeg") << "" << 0;
    QTest::newRow("empty address") << "banner.jpg^" << imageBytes({90, 25}, "jpeg") << "" << 0;
}

void TestBranding::banner()
{
    QFETCH(QString, entry);
    QFETCH(QByteArray, data);
    QFETCH(QString, shown);
    QFETCH(int, height);
    EditionMaker edition;
    edition.banners = {entry};
    QVERIFY(edition.write(folder()));
    const QString datFile = folder() + QStringLiteral("banner1.dat");
    if (!data.isEmpty())
        QVERIFY(writeBytes(datFile, data));
    // Taken after the edition and image are written and before the window opens, so any difference
    // at the end is the window's doing.
    const QStringList before = QDir(folder()).entryList(QDir::Files);

    makeWindow();
    auto* panel = child<QWidget>("panBanner");
    auto* image = child<ClickLabel>("imgBanner");
    auto* gif = child<ClickLabel>("gifBanner");
    QCOMPARE(panel->isVisible(), !shown.isEmpty());
    if (shown == u"gif") {
        QVERIFY(gif->isVisible());
        QVERIFY(!image->isVisible());
        // A movie can be valid and still stand on its first frame, hence the separate check that
        // it runs. gifBytes loops for ever, so it cannot have ended already.
        QVERIFY(gif->movie() && gif->movie()->isValid());
        QCOMPARE(gif->movie()->state(), QMovie::Running);
    } else if (shown == u"image") {
        QVERIFY(image->isVisible());
        QVERIFY(!gif->isVisible());
    }
    // The panel leaves 10 pixels beyond the image, so the 40 of the GIF make a panel of 50.
    if (!shown.isEmpty())
        QCOMPARE(panel->height(), height + 10);
    // The click cursor follows the address, whether or not the image could be shown.
    const bool hasAddress = entry.endsWith(QStringLiteral(".com/"));
    // Rows such as the damaged JPEG show the difference: their panel is hidden, yet the cursor is
    // the pointing hand because the entry has an address.
    QCOMPARE(image->cursor().shape(), hasAddress ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // The banner file keeps its name and no file under the image's own name is left behind.
    QCOMPARE(QDir(folder()).entryList(QDir::Files), before);
}

// Entries without a usable address are left out of the choice, so the third is picked every time.
void TestBranding::brokenBannerEntriesAreSkipped()
{
    EditionMaker edition;
    edition.banners = {QStringLiteral("first.jpg"), QStringLiteral("second.jpg^"),
                       QStringLiteral("third.jpg^https://three.example.com/")};
    QVERIFY(edition.write(folder()));
    // The image of a banner is named by its tag's number.
    QVERIFY(writeBytes(folder() + QStringLiteral("banner3.dat"), imageBytes({70, 21}, "jpeg")));
    // Repeated because the choice is random; one run could find the good entry by luck.
    for (int run = 0; run < 5; ++run) {
        makeWindow();
        QCOMPARE(m_window->bannerUrl(), QStringLiteral("https://three.example.com/"));
        QVERIFY(child<QWidget>("panBanner")->isVisible());
        // The height of 21 plus 10 also proves that banner3.dat was used, although the entry is
        // the only one left.
        QCOMPARE(child<QWidget>("panBanner")->height(), 31);
        m_window.reset();
    }
}

void TestBranding::bannerStaysCentred()
{
    EditionMaker edition;
    edition.banners = {QStringLiteral("b.bmp^https://b.example.com/")};
    QVERIFY(edition.write(folder()));
    QVERIFY(writeBytes(folder() + QStringLiteral("banner1.dat"), imageBytes({101, 31}, "bmp")));
    makeWindow();
    auto* panel = child<QWidget>("panBanner");
    auto* image = child<QWidget>("imgBanner");
    // Even and odd widths, both narrower and wider than the design. Halving each width by itself
    // matters at 840: 420 - 50 is 370, while half of the difference, 739 / 2, would give 369.
    for (int width : {840, 801, 1001}) {
        m_window->resize(width, 600);
        // Waits for the layout; the image's position is meaningful only once the panel has its new
        // width.
        QTRY_COMPARE(panel->width(), width);
        QCOMPARE(image->x(), panel->width() / 2 - 50);
        // The image is 31 high, so its half is 15. The panel of 41 then puts it at 20 - 15 = 5.
        QCOMPARE(image->y(), panel->height() / 2 - 15);
    }
}

// Covers no links, as many as there are labels, and a list in which one entry of three is usable.
void TestBranding::links_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("captions"); // the captions that may be drawn
    QTest::addColumn<int>("shown");            // how many links show
    QTest::newRow("none") << QStringList() << QStringList() << 0;
    QTest::newRow("two") << QStringList{QStringLiteral("Blog^https://a.example.com/"),
                                        QStringLiteral("Shop^https://b.example.com/")}
                         << QStringList{QStringLiteral("Blog"), QStringLiteral("Shop")} << 2;
    QTest::newRow("broken entries skipped")
        << QStringList{QStringLiteral("No address"), QStringLiteral("Help^https://h.example.com/"),
                       QStringLiteral("Empty address^")}
        << QStringList{QStringLiteral("Help")} << 1;
}

// Which entry lands on which label is left open, so captions are checked for membership and not by
// position.
void TestBranding::links()
{
    QFETCH(QStringList, entries);
    QFETCH(QStringList, captions);
    QFETCH(int, shown);
    EditionMaker edition;
    edition.links = entries;
    QVERIFY(edition.write(folder()));
    makeWindow();
    auto* link1 = child<ClickLabel>("lblLink1URL");
    auto* link2 = child<ClickLabel>("lblLink2URL");
    QCOMPARE(child<QWidget>("panLinks")->isVisible(), shown > 0);
    // Nothing more to check: the hidden panel has no link to click.
    if (shown == 0)
        return;
    QVERIFY(captions.contains(link1->text()));
    if (shown == 2) {
        QVERIFY(captions.contains(link2->text()));
        // With two entries for two labels, the same one must not be drawn twice.
        QVERIFY(link1->text() != link2->text());
    } else {
        QVERIFY(link2->text().isEmpty());
    }
    QTest::mouseClick(link1, Qt::LeftButton);
    // Compared with the label's own address, as either entry may be on it.
    QCOMPARE(m_opened, QStringList{link1->url()});
    QVERIFY(link1->url().startsWith(QStringLiteral("https://")));
}

// Skin files hold a style sheet packed by qCompress, which puts the unpacked size in four bytes,
// high byte first, before the data.
void TestBranding::skinAndIcon_data()
{
    QTest::addColumn<QByteArray>("skin");
    QTest::addColumn<QByteArray>("icon");
    QTest::addColumn<bool>("applied");
    const QByteArray sheet = "QWidget#TfrmMain { background: rgb(1, 2, 3); }";
    QTest::newRow("edition skin and icon") << qCompress(sheet) << imageBytes({16, 16}, "ico") << true;
    // The length is given because the text contains zero bytes and would otherwise end at the
    // first. The header promises 4096 bytes, but what follows cannot be unpacked.
    QTest::newRow("damaged files keep the built-in look")
        << QByteArray("\x00\x00\x10\x00garbage", 11) << QByteArray("not an icon") << false;
    // The header claims 2147483647 bytes for three bytes of data. The window must open with the
    // built-in look all the same. The empty icon means that no main.ico is written.
    QTest::newRow("absurd size in the skin header") << QByteArray("\x7f\xff\xff\xffxyz", 7) << QByteArray() << false;
}

// The style sheet and the icon belong to the application and outlive a window. The damaged rows
// run after the good one, so they also show that a new window does not keep the look of the one
// before.
void TestBranding::skinAndIcon()
{
    QFETCH(QByteArray, skin);
    QFETCH(QByteArray, icon);
    QFETCH(bool, applied);
    EditionMaker edition;
    // An edition without fields, so only the skin and icon files can change the look.
    QVERIFY(edition.write(folder()));
    QVERIFY(writeBytes(folder() + QStringLiteral("mainskin.dat"), skin));
    if (!icon.isEmpty())
        QVERIFY(writeBytes(folder() + QStringLiteral("main.ico"), icon));
    makeWindow();
    QCOMPARE(qApp->styleSheet() == QStringLiteral("QWidget#TfrmMain { background: rgb(1, 2, 3); }"), applied);
    if (!applied)
        QVERIFY(qApp->styleSheet().startsWith(QStringLiteral("/* Quorvex built-in skin")));
    // Brought to RGB32, the format imageBytes starts from, before a pixel from the middle is
    // compared.
    const QImage shownIcon = QApplication::windowIcon().pixmap(16, 16).toImage().convertToFormat(QImage::Format_RGB32);
    // The fill colour of imageBytes, by which the edition's icon is told from the built-in one.
    const bool blue = shownIcon.pixelColor(8, 8) == QColor(0x2f, 0x6f, 0xdf);
    QCOMPARE(blue, applied);
}

// Clicks the three controls that lead to an address and compares the whole list, so a missing,
// doubled or swapped call would show.
void TestBranding::addressesOpenInBrowser()
{
    EditionMaker edition;
    edition.fields = {{QStringLiteral("AppHelpURL"), QStringLiteral("https://help.example.com/quorvex")}};
    edition.banners = {QStringLiteral("b.jpg^https://banner.example.com/?a=1&b=2")};
    QVERIFY(edition.write(folder()));
    QVERIFY(writeBytes(folder() + QStringLiteral("banner1.dat"), imageBytes({50, 20}, "jpeg")));
    makeWindow();
    // An empty affiliate address still starts the browser, without an address.
    QTest::mouseClick(child<QPushButton>("btnMakeMoney"), Qt::LeftButton);
    QTest::mouseClick(child<QToolButton>("bsSkinSpeedButton2"), Qt::LeftButton);
    QTest::mouseClick(child<ClickLabel>("imgBanner"), Qt::LeftButton);
    // The first entry is the empty affiliate address. The "&" in the banner's address must arrive
    // unchanged, neither escaped nor cut off.
    QCOMPARE(m_opened, (QStringList{QString(), QStringLiteral("https://help.example.com/quorvex"),
                                    QStringLiteral("https://banner.example.com/?a=1&b=2")}));
}

QTEST_MAIN(TestBranding)
#include "TestBranding.moc"
