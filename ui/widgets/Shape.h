#pragma once

#include <QColor>
#include <QWidget>

// A filled rectangle, with or without a one-pixel border; the theme preview is drawn with these.
class TShape : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor fillColor READ fillColor WRITE setFillColor)
    Q_PROPERTY(bool bordered READ isBordered WRITE setBordered)
public:
    explicit TShape(QWidget* parent = nullptr);

    [[nodiscard]] QColor fillColor() const { return m_fill; }
    void setFillColor(const QColor& color);
    [[nodiscard]] bool isBordered() const { return m_bordered; }
    void setBordered(bool bordered);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_fill = Qt::white;
    bool m_bordered = true;
};
