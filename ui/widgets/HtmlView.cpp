#include "ui/widgets/HtmlView.h"

#include "util/Platform.h"

#include <QContextMenuEvent>
#include <QWebEnginePage>

namespace {

// Hands every link the user follows to the browser, and keeps the view on its document.
class ExternalLinkPage : public QWebEnginePage
{
public:
    using QWebEnginePage::QWebEnginePage;

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override
    {
        if (type == NavigationTypeLinkClicked || (m_popup && isMainFrame)) {
            OpenUrlInBrowser(url.toString());
            if (m_popup)
                deleteLater();
            return false;
        }
        return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
    }

    // Links with a target open a page of their own; it passes its first address on and goes.
    QWebEnginePage* createWindow(WebWindowType) override
    {
        auto* popup = new ExternalLinkPage(profile(), this);
        popup->m_popup = true;
        return popup;
    }

private:
    bool m_popup = false;
};

} // namespace

HtmlView::HtmlView(QWidget* parent)
    : QWebEngineView(parent)
{
    setPage(new ExternalLinkPage(this));
    setContextMenuPolicy(Qt::NoContextMenu);
}

void HtmlView::setDocument(const QString& html)
{
    m_html = html;
    setHtml(html);
}
