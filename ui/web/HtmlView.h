#pragma once

#include <QWebEngineView>

#include <functional>

// Read-only HTML view: takes its document from a string and hands every link the user follows
// to openLink instead of following it.
//
// Restricted (for HTML that comes from outside, such as the publisher's news): no JavaScript, no
// plug-ins, no navigation of its own (refresh, redirects, forms, frames), and only http and https
// links go on to openLink.
class HtmlView : public QWebEngineView
{
    Q_OBJECT
    Q_PROPERTY(QString document READ document WRITE setDocument)
    Q_PROPERTY(bool restricted READ isRestricted WRITE setRestricted)
public:
    HtmlView(QWidget* parent, std::function<void(const QString&)> openLink);

    void setDocument(const QString& html);
    [[nodiscard]] QString document() const { return m_html; }

    void setRestricted(bool restricted);
    [[nodiscard]] bool isRestricted() const { return m_restricted; }

private:
    QString m_html;
    bool m_restricted = false;
};
