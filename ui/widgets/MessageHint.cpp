/*
 * Shows a balloon that measures its text once, fixes its window's size around it and paints body,
 * tail and shadow itself. showAt closes the hint held in s_current, builds the new one, places it
 * and then shows it; placeAt works from width(), so the size must be fixed before it runs. The
 * tail's tip is kept on the given point, and the body shifts sideways under it near a screen edge.
 * A time-out or a click closes the window, and closing deletes it.
 */
#include "ui/widgets/MessageHint.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QTimer>

namespace {

constexpr int kTailHeight = 10;
constexpr int kTailWidth = 14;
constexpr int kTailInset = 18; // from the body's right edge to the tip
constexpr int kPadding = 8;
constexpr int kMaxTextWidth = 320;
constexpr int kRadius = 6;

} // namespace

// A QPointer, so it turns null by itself once the hint is destroyed, whether after closing or
// along with its parent window.
QPointer<TMessageHint> TMessageHint::s_current;

TMessageHint::TMessageHint(QWidget* owner, const QString& text, int timeoutMs)
    : QWidget(owner ? owner->window() : nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus)
    , m_text(text)
    , m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("messageHint"));
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));

    QString shown = m_text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Measured with the same font, flags and line-break replacement that paintEvent draws with; if
    // the two differ, the text wraps elsewhere or is cut.
    const QRect bounds =
        fontMetrics().boundingRect(QRect(0, 0, kMaxTextWidth, 10000), Qt::TextWordWrap | Qt::AlignLeft, shown);
    m_textRect = QRect(kPadding, kTailHeight + kPadding, bounds.width(), bounds.height());
    // At least 18 + 14 + 6 = 38 wide, which keeps the tip's limits in placeAt in order: 13 and 25
    // at the narrowest.
    const int bodyWidth = std::max(m_textRect.width() + 2 * kPadding, kTailInset + kTailWidth + kRadius);
    setFixedSize(bodyWidth + kShadow, kTailHeight + m_textRect.height() + 2 * kPadding + kShadow);

    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &QWidget::close);
    // Zero or less starts no timer, so the hint stays until it is clicked, replaced or destroyed
    // with its parent.
    if (timeoutMs > 0)
        m_timer->start(timeoutMs);
}

TMessageHint* TMessageHint::showAt(QWidget* owner, const QPoint& globalPoint, const QString& text, int timeoutMs)
{
    if (s_current)
        s_current->close();
    auto* hint = new TMessageHint(owner, text, timeoutMs);
    hint->placeAt(globalPoint);
    s_current = hint;
    hint->show();
    return hint;
}

TMessageHint* TMessageHint::current()
{
    return s_current.data();
}

void TMessageHint::placeAt(const QPoint& globalPoint)
{
    // The tip sits near the body's right edge, so the balloon hangs below and left of the point.
    const int bodyWidth = width() - kShadow;
    // With a body 200 wide and the point at 1000, x is 818 and the tip 182. With the point at 50
    // on a screen starting at 0, x rises from -132 to 0 and the tip becomes 50.
    int x = globalPoint.x() - (bodyWidth - kTailInset);
    const QScreen* screen = QGuiApplication::screenAt(globalPoint);
    if (screen) {
        const QRect area = screen->availableGeometry();
        x = std::clamp(x, area.left(), std::max(area.left(), area.right() - width()));
    }
    // The tip keeps clear of the rounded corners, and the window is then placed from the tip, so
    // it meets the point even if the body has to pass the screen edge.
    m_tipX = std::clamp(globalPoint.x() - x, kRadius + kTailWidth / 2, bodyWidth - kRadius - kTailWidth / 2);
    move(globalPoint.x() - m_tipX, globalPoint.y());
}

QPoint TMessageHint::tipPosition() const
{
    return pos() + QPoint(m_tipX, 0);
}

QRect TMessageHint::bodyRect() const
{
    return QRect(0, kTailHeight, width() - kShadow, height() - kTailHeight - kShadow);
}

void TMessageHint::paintEvent(QPaintEvent*)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(bodyRect()).adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);
    QPainterPath tail;
    tail.moveTo(m_tipX + 0.5, 0.5);
    // The base reaches one pixel into the body, so the united path has one outline with no line
    // across the tail.
    tail.lineTo(m_tipX - kTailWidth / 2.0, kTailHeight + 1.0);
    tail.lineTo(m_tipX + kTailWidth / 2.0, kTailHeight + 1.0);
    tail.closeSubpath();
    path = path.united(tail);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(path.translated(kShadow, kShadow), QColor(0, 0, 0, 70));
    painter.setPen(palette().color(QPalette::ToolTipText));
    painter.setBrush(palette().color(QPalette::ToolTipBase));
    painter.drawPath(path);

    QString shown = m_text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    painter.setPen(palette().color(QPalette::ToolTipText));
    painter.drawText(m_textRect, Qt::TextWordWrap | Qt::AlignLeft, shown);
}

void TMessageHint::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    close();
}

void ShowMessageHint(QWidget* anchor, const QString& text, int timeoutMs)
{
    // anchor must not be null here, although showAt accepts a null owner.
    const QPoint centre(anchor->width() / 2, anchor->height() / 2);
    TMessageHint::showAt(anchor, anchor->mapToGlobal(centre), text, timeoutMs);
}
