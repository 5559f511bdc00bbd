#pragma once

#include <QWebEngineView>

// Read-only HTML view: takes its document from a string and opens clicked links in the user's
// browser instead of following them itself.
class HtmlView : public QWebEngineView
{
    Q_OBJECT
public:
    explicit HtmlView(QWidget* parent = nullptr);

    void setDocument(const QString& html);
    [[nodiscard]] QString document() const { return m_html; }

private:
    QString m_html;
};
