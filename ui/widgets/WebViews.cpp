/*
 * Builds web widgets through a plugin, or plain Qt widgets when it cannot be loaded. factory makes
 * one attempt per run and keeps the outcome in a static Engine, which loadError and the browser's
 * notice read. Clicked links go through the same open function whether the view comes from the
 * engine or the fallback. The engine's widgets are driven by property name, so no engine type is
 * needed here.
 */
#include "ui/widgets/WebViews.h"

#include "ui/widgets/WebViewFactory.h"
#include "util/Platform.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPluginLoader>
#include <QTextBrowser>

namespace {

struct Engine
{
    bool tried = false;
    IWebViewFactory* factory = nullptr;
    QString error;
};

Engine& engine()
{
    static Engine e;
    return e;
}

IWebViewFactory* factory()
{
    Engine& e = engine();
    if (e.tried)
        return e.factory;
    // Set before loading, so a failure is remembered as well and later calls return null without
    // searching again.
    e.tried = true;
    // Beside the program first; from the build tree for the test suites.
    const QString name = QStringLiteral(QUORVEX_WEB_MODULE_NAME);
    const QStringList candidates = {QCoreApplication::applicationDirPath() + u'/' + name,
                                    QStringLiteral(QUORVEX_WEB_MODULE_BUILD_PATH)};
    for (const QString& path : candidates) {
        if (!QFileInfo::exists(path))
            continue;
        // Destroying the loader does not unload the plugin, so the factory pointer stays valid
        // after this scope.
        QPluginLoader loader(path);
        if (auto* f = qobject_cast<IWebViewFactory*>(loader.instance())) {
            e.factory = f;
            e.error.clear();
            return f;
        }
        e.error = loader.errorString();
    }
    // An error from a file that exists but would not load is kept in preference to this text.
    if (e.error.isEmpty())
        e.error = QCoreApplication::translate("WebViews", "%1 was not found beside the program.").arg(name);
    return nullptr;
}

} // namespace

namespace WebViews {

QWidget* createHtmlView(QWidget* parent, HtmlSource source)
{
    const bool remote = source == HtmlSource::Remote;
    const auto open = [remote](const QString& address) {
        const QString scheme = QUrl(address).scheme().toLower();
        // A local document may open any address; from a remote one, a mailto or file link does
        // nothing.
        if (!remote || scheme == u"http" || scheme == u"https")
            OpenUrlInBrowser(address);
    };
    if (IWebViewFactory* f = factory()) {
        QWidget* view = f->createHtmlView(parent, open);
        if (remote)
            view->setProperty("restricted", true);
        return view;
    }
    auto* text = new QTextBrowser(parent);
    text->setOpenLinks(false);
    QObject::connect(text, &QTextBrowser::anchorClicked, text, [open](const QUrl& url) { open(url.toString()); });
    return text;
}

void setDocument(QWidget* view, const QString& html)
{
    if (auto* text = qobject_cast<QTextBrowser*>(view))
        text->setHtml(html);
    view->setProperty("document", html);
}

QString document(const QWidget* view)
{
    return view->property("document").toString();
}

QWidget* createBrowser(QWidget* parent)
{
    if (IWebViewFactory* f = factory())
        return f->createBrowser(parent);
    auto* notice = new QLabel(parent);
    notice->setAlignment(Qt::AlignCenter);
    notice->setWordWrap(true);
    notice->setText(
        QCoreApplication::translate("WebViews", "The embedded browser is not available: %1").arg(engine().error));
    return notice;
}

void setUrl(QWidget* browser, const QUrl& url)
{
    // On the fallback label this just stores a dynamic property, so callers need not know which
    // widget they hold.
    browser->setProperty("url", url);
}

QString loadError()
{
    return engine().error;
}

} // namespace WebViews
