#pragma once

#include <QObject>
#include <QPointer>

class HttpClient;
class QWidget;

// While the HTTP client waits, every window of the application ignores the user (mouse, keys,
// wheel, close) but keeps repainting, and the wait cursor shows. Together with the client's own
// refusal of a second exchange, a user command can never start a request while one is waiting.
// A request marked abortable is the exception for closing: the close goes through and ends it.
class BusyGuard : public QObject
{
    Q_OBJECT
public:
    explicit BusyGuard(HttpClient& http, QObject* parent = nullptr);
    ~BusyGuard() override;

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

    QPointer<HttpClient> m_http;
    int m_depth = 0;
    int m_dropped = 0;
};
