#pragma once

#include <QWebEngineView>

#include <functional>

// Read-only HTML view: takes its document from a string and hands every link the user follows
// to openLink instead of following it.
class HtmlView : public QWebEngineView
{
    Q_OBJECT
    Q_PROPERTY(QString document READ document WRITE setDocument)
public:
    HtmlView(QWidget* parent, std::function<void(const QString&)> openLink);

    void setDocument(const QString& html);
    [[nodiscard]] QString document() const { return m_html; }

private:
    QString m_html;
};
