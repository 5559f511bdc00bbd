#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class QTimer;

// A balloon hint pointing at a spot: the balloon lies below and to the left of the point, with
// a 4-pixel shadow. At most one shows at a time; a click on it or its time-out removes it.
class TMessageHint : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kShadow = 4;
    static constexpr int kDefaultTimeoutMs = 20000;

    // Removes a hint still showing, then shows this one. owner's window outlives the hint.
    static TMessageHint* showAt(QWidget* owner, const QPoint& globalPoint, const QString& text,
                                int timeoutMs = kDefaultTimeoutMs);
    // The hint showing now, if any.
    static TMessageHint* current();

    [[nodiscard]] QString text() const { return m_text; }
    // Where the tail's tip points, in screen coordinates.
    [[nodiscard]] QPoint tipPosition() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    TMessageHint(QWidget* owner, const QString& text, int timeoutMs);
    void placeAt(const QPoint& globalPoint);
    [[nodiscard]] QRect bodyRect() const;

    QString m_text;
    QRect m_textRect;
    int m_tipX = 0; // tip of the tail, in widget coordinates (its y is 0)
    QTimer* m_timer = nullptr;

    static QPointer<TMessageHint> s_current;
};

// Shows text in the balloon pointing at the centre of anchor.
void ShowMessageHint(QWidget* anchor, const QString& text, int timeoutMs = TMessageHint::kDefaultTimeoutMs);
