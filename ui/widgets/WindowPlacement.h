#pragma once

#include <QObject>

class QWidget;

// Opens every dialog at the centre of its screen, as the forms ask, also where no window manager
// places windows (a dialog otherwise keeps wherever its native window was first created).
class WindowPlacement : public QObject
{
    Q_OBJECT
public:
    // Watches the whole application for as long as it lives.
    explicit WindowPlacement(QObject* parent = nullptr);
    ~WindowPlacement() override;

    // Centres a window on the screen of its parent (or its own), keeping it on that screen.
    static void CentreOnScreen(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
