/*
 * Holds back user input across the application from the first requestStarted to the matching
 * requestFinished, and lets the user call the wait off. begin() and end() keep a depth count, and
 * only the outermost pair sets up and takes down the application-wide event filter, the override
 * cursor and the timer for the cancel panel. While the filter is installed, eventFilter() checks
 * closes first, then events for the panel, then Escape, then other input. Escape and the panel's
 * button both end in cancelRequest().
 */
#include "ui/widgets/BusyGuard.h"

#include "service/HttpClient.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

bool isUserInput(QEvent::Type type)
{
    // Close is not listed because eventFilter() deals with it earlier. Types not listed, such as
    // paint, timer and mouse move events, pass through.
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

} // namespace

BusyGuard::BusyGuard(HttpClient& http, QObject* parent)
    : QObject(parent)
    , m_http(&http)
    , m_cancelTimer(new QTimer(this))
{
    m_cancelTimer->setSingleShot(true);
    connect(m_cancelTimer, &QTimer::timeout, this, &BusyGuard::showCancelPanel);
    connect(&http, &HttpClient::requestStarted, this, &BusyGuard::begin);
    connect(&http, &HttpClient::requestFinished, this, &BusyGuard::end);
}

BusyGuard::~BusyGuard()
{
    // Without this, an override cursor set for a request that is still open would outlast the
    // guard.
    while (m_depth > 0)
        end();
}

void BusyGuard::begin()
{
    // The first request takes the count from 0 to 1 and does the setup; a nested one takes it from
    // 1 to 2 and returns here.
    if (m_depth++ > 0)
        return;
    qApp->installEventFilter(this);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_cancelTimer->start(m_cancelDelayMs);
}

void BusyGuard::end()
{
    // A surplus call at 0 returns before the decrement, so the count never goes negative. Going
    // from 2 to 1 leaves the guard in place.
    if (m_depth == 0 || --m_depth > 0)
        return;
    qApp->removeEventFilter(this);
    QApplication::restoreOverrideCursor();
    m_cancelTimer->stop();
    delete m_panel; // null when it never showed
}

QWidget* BusyGuard::cancelPanel() const
{
    return m_panel;
}

void BusyGuard::showCancelPanel()
{
    if (m_depth == 0 || m_panel)
        return;
    // Inside the window the user looks at, so that no window manager places it elsewhere.
    QWidget* host = QApplication::activeWindow();
    if (!host && m_abortingWindow && m_abortingWindow->isVisible())
        host = m_abortingWindow;
    // Without a host the panel is a frameless tool window of its own. With one it is a child that
    // is destroyed along with the host, and the QPointer m_panel then turns null.
    auto* panel = new QFrame(host, host ? Qt::WindowFlags() : Qt::Tool | Qt::FramelessWindowHint);
    panel->setObjectName(QStringLiteral("panCancelRequest"));
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setAutoFillBackground(true);
    auto* layout = new QHBoxLayout(panel);
    auto* label = new QLabel(tr("Waiting for the server's reply..."), panel);
    auto* button = new QPushButton(tr("Cancel"), panel);
    button->setObjectName(QStringLiteral("btnCancelRequest"));
    button->setToolTip(tr("Stop waiting (Esc)"));
    button->setFocusPolicy(Qt::NoFocus); // the focus stays where the user left it; Esc works anyway
    layout->addWidget(label);
    layout->addWidget(button);
    connect(button, &QPushButton::clicked, this, &BusyGuard::cancelRequest);
    panel->adjustSize();
    if (host) {
        // Centred, 8 pixels above the host's lower edge: a panel 300 wide in a host 800 wide
        // starts at x = 250.
        panel->move((host->width() - panel->width()) / 2, host->height() - panel->height() - 8);
        panel->raise();
    }
    panel->show();
    m_panel = panel;
    // Replaces the cursor that begin() pushed instead of pushing a second one, so the single
    // restore in end() is enough.
    QApplication::changeOverrideCursor(Qt::BusyCursor); // an arrow that can reach the button
}

bool BusyGuard::reachesPanel(QObject* watched, QEvent* event) const
{
    if (!m_panel)
        return false;
    if (watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        return widget == m_panel || m_panel->isAncestorOf(widget);
    }
    // A click reaches the window first, which hands it on to the widget under it.
    auto* window = qobject_cast<QWindow*>(watched);
    if (!window || window != m_panel->window()->windowHandle())
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
        // The position is relative to the top-level window, so it is mapped into the panel's
        // coordinates before the test.
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        return m_panel->rect().contains(m_panel->mapFrom(m_panel->window(), at));
    }
    default:
        return false;
    }
}

void BusyGuard::cancelRequest()
{
    if (m_http)
        m_http->cancel();
}

void BusyGuard::setAbortingWindow(QWidget* window)
{
    m_abortingWindow = window;
}

bool BusyGuard::eventFilter(QObject* watched, QEvent* event)
{
    // Must come before the general close check below, which would ignore this close too.
    if (event->type() == QEvent::Close && watched == m_abortingWindow && m_http && m_http->isAbortable()) {
        m_http->abort();
        return QObject::eventFilter(watched, event);
    }
    if (event->type() == QEvent::Close && watched->isWidgetType()) {
        event->ignore();
        ++m_dropped;
        Q_EMIT closeDropped(static_cast<QWidget*>(watched));
        return true;
    }
    if (reachesPanel(watched, event))
        return QObject::eventFilter(watched, event);
    // Holding Escape down cancels once: the repeats skip this branch and are dropped as ordinary
    // input below.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
        !static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
        cancelRequest();
        ++m_dropped;
        return true;
    }
    if (isUserInput(event->type())) {
        ++m_dropped;
        return true;
    }
    return QObject::eventFilter(watched, event);
}
