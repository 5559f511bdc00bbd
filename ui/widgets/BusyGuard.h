#pragma once

#include <QObject>
#include <QPointer>

class HttpClient;
class QTimer;
class QWidget;

// While the HTTP client waits, every window of the application ignores the user (mouse, keys,
// wheel, close) but keeps repainting, and the wait cursor shows. Together with the client's own
// refusal of a second exchange, a user command can never start a request while one is waiting.
// A request marked abortable is the exception for closing the window set with setAbortingWindow:
// that close goes through and ends the request.
//
// The user can always give up: Escape ends any waiting request, and once a request has waited
// for a moment a small panel says so and offers "Cancel". The request then fails as cancelled.
class BusyGuard : public QObject
{
    Q_OBJECT
public:
    explicit BusyGuard(HttpClient& http, QObject* parent = nullptr);
    ~BusyGuard() override;

    static constexpr int kCancelPanelDelayMs = 1500;

    // The window whose close ends an abortable request (a hint that closes itself never does).
    void setAbortingWindow(QWidget* window);
    // Seam for tests: how long a request waits before the cancel panel shows.
    void setCancelPanelDelayMs(int ms) { m_cancelDelayMs = ms; }
    // The panel while it shows, else null.
    [[nodiscard]] QWidget* cancelPanel() const;

    [[nodiscard]] bool isActive() const { return m_depth > 0; }
    // How many user events were dropped since construction; for tests.
    [[nodiscard]] int droppedEvents() const { return m_dropped; }

Q_SIGNALS:
    // A window's close was ignored because a request was waiting.
    void closeDropped(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void begin();
    void end();
    void showCancelPanel();
    void cancelRequest();
    [[nodiscard]] bool reachesPanel(QObject* watched, QEvent* event) const;

    QPointer<HttpClient> m_http;
    QPointer<QWidget> m_abortingWindow;
    QPointer<QWidget> m_panel;
    QTimer* m_cancelTimer = nullptr;
    int m_cancelDelayMs = kCancelPanelDelayMs;
    int m_depth = 0;
    int m_dropped = 0;
};
