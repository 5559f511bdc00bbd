#pragma once

#include <QLabel>

// A label that reports a left click, for the banner images and the footer links. It may carry
// the address it stands for.
class ClickLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ClickLabel(QWidget* parent = nullptr);

    [[nodiscard]] QString url() const { return m_url; }
    void setUrl(const QString& url) { m_url = url; }

Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString m_url;
};
