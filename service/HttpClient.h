#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

// Why an exchange failed, for callers that put the cause into their own words.
enum class HttpFailure {
    None,
    HostNotFound,
    Refused,
    TimedOut,
    Certificate,    // the server's certificate was refused; error says which problem
    SecureChannel,  // TLS could not be set up for another reason
    HttpStatus,     // a final status outside 2xx
    MovedElsewhere, // a redirect to another host (or from https to http) was not followed
    TooLarge,       // the reply passed the request's size cap and was stopped
    Cancelled,      // the user gave up, or an abortable request was aborted
    SinkStopped,    // the receiver of a streamed body stopped it (it knows why)
    Other,
};

// Outcome of one HTTP exchange. ok is true only for a complete reply whose final status
// (after redirects) is 2xx.
struct HttpResult
{
    bool ok = false;
    long status = 0;
    QByteArray body;
    QString error; // plain words, naming the host or address
    HttpFailure failure = HttpFailure::None;
    // MovedElsewhere: the address the server pointed to. After a followed permanent redirect
    // (301, 308): the address that finally answered, so the caller can suggest it.
    QString location;
    bool movedPermanently = false;
    qint64 serverDate = 0; // Unix seconds of the last reply's Date header; 0 when it had none
};

// What one request may take beyond the read time-out. Every request has a cap and a deadline,
// so a broken or hostile server can neither fill the memory nor hold the one request forever.
// The defaults fit the actions script: a list of 10,000 polls whose titles and descriptions are
// all as long as allowed and full of escaped characters (about 70 MB) stays under two thirds of
// the cap; a usual list of that size is a few megabytes.
struct HttpLimits
{
    static constexpr qint64 kDefaultMaxBytes = qint64(128) << 20;
    static constexpr int kDefaultDeadlineMs = 120000;

    qint64 maxBytes = kDefaultMaxBytes;  // a body longer than this fails at its first byte beyond; -1: no cap
    int deadlineMs = kDefaultDeadlineMs; // the whole exchange must end within this; 0: no deadline
    bool abortable = false;              // abort() may end it early (a window closed while it waits)
    bool sameSiteOnly = false;           // a GET that must not be sent on to another site (a probe)
};

// The program's one HTTP client: one libcurl handle for the whole run (cookies, keep-alive),
// driven through a multi handle on the calling thread. While it waits it hands control to the
// event pump every 250 ms so windows repaint; a reply that arrives ends the wait at once.
//
// Redirects are followed here, not by libcurl: a POST, or a request with headers of its own,
// follows only redirects that stay on the same site (same host give or take "www.", http may
// become https) and keeps its method, body and headers; anything else is reported, not
// followed. HTTPS certificates are always verified against the system's trust store.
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

    // Test seam: trust the certificate authorities in this PEM file instead of the system's.
    // Verification itself cannot be switched off.
    void setTrustedCaFileForTests(const QString& pemPath);

    // Same site for a redirect: same host apart from a leading "www.", and no step down from
    // https to http. Ports may differ (http to https moves from 80 to 443).
    [[nodiscard]] static bool isSameSite(const QString& from, const QString& to);

    [[nodiscard]] HttpResult get(const QString& url, const HttpLimits& limits = {});
    [[nodiscard]] HttpResult post(const QString& url, const QByteArray& body, const QByteArray& contentType,
                                  const QList<QByteArray>& extraHeaders = {}, const HttpLimits& limits = {});
    // Receives a 2xx reply's body as it arrives, instead of HttpResult::body (which then stays empty;
    // any other status's body is kept there as usual). Returning false stops the request.
    using BodySink = std::function<bool(QByteArrayView bytes)>;
    [[nodiscard]] HttpResult post(const QString& url, const QByteArray& body, const QByteArray& contentType,
                                  const QList<QByteArray>& extraHeaders, const HttpLimits& limits,
                                  const BodySink& sink);
    // Streams the body into a file; on any failure no file is left at the path.
    [[nodiscard]] HttpResult getToFile(const QString& url, const QString& path, const HttpLimits& limits = {});

    // Drops the kept connection; cookies stay.
    void disconnectFromHost();

    [[nodiscard]] bool isBusy() const { return m_busy; }
    // True while an abortable request waits; abort() then ends it as soon as control comes back.
    [[nodiscard]] bool isAbortable() const { return m_busy && m_abortable; }
    void abort();
    // The user gave up waiting: ends the waiting request, abortable or not, as soon as control
    // comes back; it fails as cancelled.
    void cancel();

Q_SIGNALS:
    void requestStarted();
    void requestFinished();

public:
    // Opaque state of one exchange, shared with libcurl's callbacks.
    struct Request;

private:
    HttpResult perform(Request& request);
    void transfer(Request& request);

    struct Handles;
    std::unique_ptr<Handles> m_handles;
    int m_readTimeoutMs = kDefaultReadTimeoutMs;
    std::function<void()> m_pump;
    bool m_busy = false;
    bool m_abortable = false;
    bool m_abortRequested = false;
    bool m_cancelRequested = false;
};
