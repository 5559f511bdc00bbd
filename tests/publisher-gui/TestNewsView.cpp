// The news text view on the real web engine: the publisher's HTML is shown, but it runs no
// script, goes nowhere by itself, and only web links the user clicks reach the desktop browser.
#include "FakeHttpServer.h"
#include "ui/widgets/WebViews.h"
#include "util/Platform.h"

#include <QSignalSpy>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>

using namespace Qt::Literals::StringLiterals;

// Each data row runs between init() and cleanup(), so it starts with an empty list of opened
// addresses and a window of its own. Checks that something happens poll for it; checks that
// nothing happens wait a fixed time first, since there is no event to wait for.
class TestNewsView : public QObject
{
    Q_OBJECT

public:
    // The web engine, loaded as a module after the application starts, needs shared contexts.
    static void initMain() { QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts); }

private:
    // Addresses handed to the hook set in init(), in order of arrival. The real desktop browser is
    // not needed to see what would have been opened.
    QStringList m_opened;
    // Keeps the window made by show() alive while a test uses the returned view. The next show()
    // or cleanup() replaces or drops it, so a view pointer must not be kept beyond that.
    std::unique_ptr<QWidget> m_window;

    // A shown view of the given kind holding html, once its document has loaded.
    QWebEngineView* show(const QString& html, WebViews::HtmlSource source = WebViews::HtmlSource::Remote)
    {
        m_window = std::make_unique<QWidget>();
        m_window->resize(400, 300);
        QWidget* widget = WebViews::createHtmlView(m_window.get(), source);
        widget->setGeometry(0, 0, 400, 300);
        auto* view = qobject_cast<QWebEngineView*>(widget);
        // The cast gives null when the widget made is not a web engine view. Callers then fail
        // with WebViews::loadError() as the text.
        if (!view)
            return nullptr;
        // The spy is connected before the document is set so that no loadFinished can slip past
        // it. wait() runs the event loop and returns as soon as the signal arrives, or false after
        // 15 seconds.
        QSignalSpy loaded(view, &QWebEngineView::loadFinished);
        m_window->show();
        if (!QTest::qWaitForWindowExposed(m_window.get()))
            return nullptr;
        WebViews::setDocument(view, html);
        return loaded.wait(15000) ? view : nullptr;
    }

private Q_SLOTS:
    void init()
    {
        m_opened.clear();
        SetOpenUrlHookForTests([this](const QString& address) {
            m_opened.append(address);
            return true;
        });
    }
    void cleanup()
    {
        // The window goes while the hook is still set, so an address opened during teardown still
        // lands in m_opened.
        m_window.reset();
        SetOpenUrlHookForTests({});
    }

    void clickedLinksOpenOnlyTheWeb_data()
    {
        QTest::addColumn<QString>("href");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("opens");
        // The file address appears with and without _blank because the web engine treats a new
        // window as a request of its own, apart from navigation in the same page. Both ways have
        // to be refused.
        QTest::newRow("http") << u"http://news.example/item?id=4"_s << QString() << true;
        QTest::newRow("https in a new window") << u"https://news.example/a"_s << u"_blank"_s << true;
        QTest::newRow("file") << u"file:///etc/passwd"_s << QString() << false;
        QTest::newRow("file in a new window") << u"file:///etc/passwd"_s << u"_blank"_s << false;
        QTest::newRow("mail") << u"mailto:someone@news.example"_s << QString() << false;
        QTest::newRow("script") << u"javascript:location='http://news.example/js'"_s << QString() << false;
    }
    void clickedLinksOpenOnlyTheWeb()
    {
        QFETCH(QString, href);
        QFETCH(QString, target);
        QFETCH(bool, opens);
        // The link is fixed over the whole viewport, so a click at any point hits it. The address
        // stands in double quotes because the script row has single quotes inside it.
        const QString html = u"<html><body style='margin:0'><a id='x' href=\""_s + href + u"\" target=\""_s + target +
                             u"\" style='position:fixed;left:0;top:0;width:100%;height:100%;display:block'>news</a>"
                             "</body></html>"_s;
        QWebEngineView* view = show(html);
        QVERIFY2(view, qPrintable(WebViews::loadError()));
        const QUrl shown = view->page()->url();
        // QWebEngineView does not take mouse input itself; its focus proxy, the inner widget that
        // renders the page, does. A click sent to the view would never reach the link.
        QWidget* surface = view->focusProxy();
        QVERIFY(surface);
        QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(200, 150));
        if (opens) {
            // Polls for up to 10 seconds, as the click travels through the web engine's own
            // process before the hook is called.
            QTRY_COMPARE_WITH_TIMEOUT(m_opened, QStringList{href}, 10000);
        } else {
            QTest::qWait(1500);
            QCOMPARE(m_opened, QStringList());
        }
        // Holds for opened links too: the address goes to the hook and the view stays on the news
        // document.
        QCOMPARE(view->page()->url(), shown);
    }

    // Neither a script nor the markup itself moves the view or reaches out for another page.
    void documentGoesNowhereByItself_data()
    {
        QTest::addColumn<QString>("html");
        // In each row %1 becomes the fake server's address. The scripts set the title before they
        // try to leave, so a script that ran is noticed even if its navigation was stopped. The
        // refresh and frame rows have no script and rely on the request count.
        QTest::newRow("script changes the location")
            << u"<script>document.title='ran';location.href='%1/script'</script>"_s;
        QTest::newRow("script opens a window") << u"<script>document.title='ran';window.open('%1/popup')</script>"_s;
        QTest::newRow("meta refresh") << u"<meta http-equiv='refresh' content='0;url=%1/refresh'>"_s;
        QTest::newRow("frame") << u"<iframe src='%1/frame'></iframe>"_s;
        QTest::newRow("form that submits itself")
            << u"<form id='f' action='%1/form'><input name='a'></form><script>document.title='ran';"
               "document.getElementById('f').submit()</script>"_s;
    }
    void documentGoesNowhereByItself()
    {
        QFETCH(QString, html);
        FakeHttpServer server;
        QVERIFY(server.start());
        // Any request would get a real page, so a navigation that slipped through could complete
        // and change the view's address as well as the count.
        server.setDefaultReply({200, "<title>elsewhere</title>", {}, 0, false});
        QWebEngineView* view = show(html.arg(server.url()));
        QVERIFY2(view, qPrintable(WebViews::loadError()));
        const QUrl shown = view->page()->url();
        // Refreshes, frames and submissions may start after loadFinished, so the checks wait
        // before they count requests.
        QTest::qWait(1500);
        QCOMPARE(server.requestCount(), 0);
        QCOMPARE(m_opened, QStringList());
        QCOMPARE(view->page()->url(), shown);
        QVERIFY(view->page()->title() != u"ran"_s);
    }

    // The restriction is the news view's own: the edition's welcome page keeps its scripts.
    void localDocumentKeepsItsScripts()
    {
        QWebEngineView* view = show(u"<script>document.title='ran'</script>"_s, WebViews::HtmlSource::Local);
        QVERIFY2(view, qPrintable(WebViews::loadError()));
        // This is the counterpart of the title check in documentGoesNowhereByItself(): it shows
        // that a script that does run is visible in the title. The title arrives from the web
        // engine's process later, hence the polling.
        QTRY_COMPARE(view->page()->title(), u"ran"_s);
    }
};

// The macro calls initMain() before it constructs the application, which is when the shared
// context attribute has to be set.
QTEST_MAIN(TestNewsView)
#include "TestNewsView.moc"
