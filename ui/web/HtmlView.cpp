/*
 * Shows HTML set by the program and keeps the view on it: a clicked link goes to a callback
 * instead of being followed. HtmlView passes its restricted state to its page, which decides on
 * each navigation request. In restricted mode scripts are off and the page admits just one load,
 * announced by setDocument, so setRestricted has to be called before setDocument.
 */
#include "ui/web/HtmlView.h"

#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>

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

    void setRestricted(bool restricted)
    {
        m_restricted = restricted;
        QWebEngineSettings* s = settings();
        s->setAttribute(QWebEngineSettings::JavascriptEnabled, !restricted);
        s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, !restricted);
        // Plugins stay off in both modes, while the other settings follow the restriction.
        s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
        s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, !restricted);
    }

    // The next main-frame load is the document the program itself set.
    void expectOwnDocument() { m_ownDocumentPending = true; }

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override
    {
        if (m_restricted)
            return acceptRestricted(url, type, isMainFrame);
        // In a popup page each main-frame request counts as the link, whatever its type, because
        // the page exists only to learn that address. It goes by deleteLater, since it is still
        // inside its own callback here.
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
        // The popup takes over the callback and the restriction; without the latter, a link with a
        // target would get round the limits of the view.
        auto* popup = new ExternalLinkPage(profile(), this, m_openLink, true);
        popup->setRestricted(m_restricted);
        return popup;
    }

private:
    bool acceptRestricted(const QUrl& url, NavigationType type, bool isMainFrame)
    {
        // The permission is used up by the first load, so a later redirect or reload in the main
        // frame is refused. Popups and clicked links never use it.
        if (!m_popup && isMainFrame && m_ownDocumentPending && type != NavigationTypeLinkClicked) {
            m_ownDocumentPending = false;
            return true;
        }
        // Only what the user clicked leaves the view, and only for the web.
        const QString scheme = url.scheme().toLower();
        // Other schemes, such as mailto or file, are dropped without a message.
        if (type == NavigationTypeLinkClicked && (scheme == u"http" || scheme == u"https") && m_openLink)
            m_openLink(url.toString());
        if (m_popup && isMainFrame)
            deleteLater();
        return false;
    }

    std::function<void(const QString&)> m_openLink;
    bool m_popup;
    bool m_restricted = false;
    bool m_ownDocumentPending = false;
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
    // Must come before setHtml, which starts the load that the page would otherwise refuse.
    if (m_restricted)
        static_cast<ExternalLinkPage*>(page())->expectOwnDocument();
    setHtml(html);
}

void HtmlView::setRestricted(bool restricted)
{
    m_restricted = restricted;
    static_cast<ExternalLinkPage*>(page())->setRestricted(restricted);
}
