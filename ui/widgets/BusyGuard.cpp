#include "ui/widgets/BusyGuard.h"

#include "service/HttpClient.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace {

bool isUserInput(QEvent::Type type)
{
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
{
    connect(&http, &HttpClient::requestStarted, this, &BusyGuard::begin);
    connect(&http, &HttpClient::requestFinished, this, &BusyGuard::end);
}

BusyGuard::~BusyGuard()
{
    while (m_depth > 0)
        end();
}

void BusyGuard::begin()
{
    if (m_depth++ > 0)
        return;
    qApp->installEventFilter(this);
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void BusyGuard::end()
{
    if (m_depth == 0 || --m_depth > 0)
        return;
    qApp->removeEventFilter(this);
    QApplication::restoreOverrideCursor();
}

bool BusyGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Close && watched->isWidgetType() && m_http && m_http->isAbortable()) {
        m_http->abort();
        return QObject::eventFilter(watched, event);
    }
    if (event->type() == QEvent::Close && watched->isWidgetType()) {
        event->ignore();
        ++m_dropped;
        Q_EMIT closeDropped(static_cast<QWidget*>(watched));
        return true;
    }
    if (isUserInput(event->type())) {
        ++m_dropped;
        return true;
    }
    return QObject::eventFilter(watched, event);
}
