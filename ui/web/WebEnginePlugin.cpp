// The browser-engine module: the web views the windows use, behind IWebViewFactory.
#include "ui/web/HtmlView.h"
#include "ui/widgets/WebViewFactory.h"

#include <QObject>
#include <QWebEngineSettings>
#include <QWebEngineView>

class WebEnginePlugin : public QObject, public IWebViewFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID IWebViewFactory_iid)
    Q_INTERFACES(IWebViewFactory)
public:
    QWidget* createHtmlView(QWidget* parent, std::function<void(const QString&)> openLink) override
    {
        return new HtmlView(parent, std::move(openLink));
    }

    QWidget* createBrowser(QWidget* parent) override
    {
        auto* view = new QWebEngineView(parent);
        // A loading page must not take the keyboard from the window's own buttons (Enter, Escape).
        view->settings()->setAttribute(QWebEngineSettings::FocusOnNavigationEnabled, false);
        return view;
    }
};

#include "WebEnginePlugin.moc"
