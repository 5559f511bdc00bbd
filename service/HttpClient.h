#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

// Outcome of one HTTP exchange. ok is true only for a complete reply whose final status
// (after redirects) is 2xx.
struct HttpResult
{
    bool ok = false;
    long status = 0;
    QByteArray body;
    QString error;
};

// The program's one HTTP client: one libcurl handle for the whole run (cookies, keep-alive),
// driven through a multi handle on the calling thread. While it waits it hands control to the
// event pump every 250 ms so windows repaint; a reply that arrives ends the wait at once.
class HttpClient : public QObject
{
    Q_OBJECT
public:
    static constexpr int kDefaultReadTimeoutMs = 60000;
    static constexpr int kPumpSliceMs = 250;

    explicit HttpClient(QObject* parent = nullptr);
    ~HttpClient() override;

    // No byte for this long fails the request.
    void setReadTimeoutMs(int ms) { m_readTimeoutMs = ms; }
    [[nodiscard]] int readTimeoutMs() const { return m_readTimeoutMs; }

    // Called between waiting slices; by default dispatches pending Qt events.
    void setEventPump(std::function<void()> pump) { m_pump = std::move(pump); }

    [[nodiscard]] HttpResult get(const QString& url);
    [[nodiscard]] HttpResult post(const QString& url, const QByteArray& body, const QByteArray& contentType,
                                  const QList<QByteArray>& extraHeaders = {});
    // Streams the body into a file; on any failure no file is left at the path.
    [[nodiscard]] HttpResult getToFile(const QString& url, const QString& path);

    // Drops the kept connection; cookies stay.
    void disconnectFromHost();

    [[nodiscard]] bool isBusy() const { return m_busy; }

Q_SIGNALS:
    void requestStarted();
    void requestFinished();

public:
    // Opaque state of one exchange, shared with libcurl's callbacks.
    struct Request;

private:
    HttpResult perform(Request& request);

    struct Handles;
    std::unique_ptr<Handles> m_handles;
    int m_readTimeoutMs = kDefaultReadTimeoutMs;
    std::function<void()> m_pump;
    bool m_busy = false;
};
