#include "ui/web/HtmlView.h"

#include <QWebEnginePage>
#include <QWebEngineProfile>

namespace {

// Passes links on and keeps the view on its document.
class ExternalLinkPage : public QWebEnginePage
{
public:
    ExternalLinkPage(QWebEngineProfile* profile, QObject* parent, std::function<void(const QString&)> openLink,
                     bool popup)
        : QWebEnginePage(profile, parent)
        , m_openLink(std::move(openLink))
        , m_popup(popup)
    {
    }

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override
    {
        if (type == NavigationTypeLinkClicked || (m_popup && isMainFrame)) {
            if (m_openLink)
                m_openLink(url.toString());
            if (m_popup)
                deleteLater();
            return false;
        }
        return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
    }

    // A link with a target asks for a page of its own; that page passes its address on and goes.
    QWebEnginePage* createWindow(WebWindowType) override
    {
        return new ExternalLinkPage(profile(), this, m_openLink, true);
    }

private:
    std::function<void(const QString&)> m_openLink;
    bool m_popup;
};

} // namespace

HtmlView::HtmlView(QWidget* parent, std::function<void(const QString&)> openLink)
    : QWebEngineView(parent)
{
    setPage(new ExternalLinkPage(QWebEngineProfile::defaultProfile(), this, std::move(openLink), false));
    setContextMenuPolicy(Qt::NoContextMenu);
}

void HtmlView::setDocument(const QString& html)
{
    m_html = html;
    setHtml(html);
}
