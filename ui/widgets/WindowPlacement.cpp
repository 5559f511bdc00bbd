#include "ui/widgets/WindowPlacement.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QScreen>
#include <QWidget>

namespace {

const char* const kPlaced = "quorvexPlaced";

} // namespace

WindowPlacement::WindowPlacement(QObject* parent)
    : QObject(parent)
{
    qApp->installEventFilter(this);
}

WindowPlacement::~WindowPlacement()
{
    qApp->removeEventFilter(this);
}

void WindowPlacement::CentreOnScreen(QWidget* window)
{
    const QWidget* owner = window->parentWidget() ? window->parentWidget()->window() : window;
    const QScreen* screen = owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    QPoint topLeft = area.center() - window->rect().center();
    // A window larger than the screen keeps its title bar on it.
    topLeft.setX(std::max(topLeft.x(), area.x()));
    topLeft.setY(std::max(topLeft.y(), area.y()));
    window->move(topLeft);
}

bool WindowPlacement::eventFilter(QObject* watched, QEvent* event)
{
    // Show reaches the dialog before its native window maps and before the dialog's own placing,
    // which a position set here replaces.
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* window = static_cast<QWidget*>(watched);
        if (window->isWindow() && qobject_cast<QDialog*>(window) && !window->property(kPlaced).toBool()) {
            window->setProperty(kPlaced, true);
            CentreOnScreen(window);
        }
    }
    return QObject::eventFilter(watched, event);
}
