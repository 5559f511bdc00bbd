#include "service/HttpClient.h"

#include <QCoreApplication>
#include <QSaveFile>

#include <algorithm>
#include <chrono>
#include <curl/curl.h>

namespace {

using Clock = std::chrono::steady_clock;

const char* const kAccept = "Accept: text/html, */*";
const char* const kUserAgent = "User-Agent: Mozilla/4.0 (compatible; MSIE 5.5; Windows NT 4.0)";

void initCurlOnce()
{
    static const bool done = [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        return true;
    }();
    Q_UNUSED(done);
}

struct HeaderList
{
    curl_slist* list = nullptr;
    ~HeaderList() { curl_slist_free_all(list); }
    void add(const QByteArray& header) { list = curl_slist_append(list, header.constData()); }
};

} // namespace

struct HttpClient::Handles
{
    CURL* easy = nullptr;
    CURLM* multi = nullptr;

    Handles()
    {
        initCurlOnce();
        easy = curl_easy_init();
        multi = curl_multi_init();
        if (easy)
            setFixedOptions();
    }
    ~Handles()
    {
        if (multi)
            curl_multi_cleanup(multi);
        if (easy)
            curl_easy_cleanup(easy);
    }
    void setFixedOptions();
    void resetConnections()
    {
        // The multi handle owns the connection cache; a new one starts without connections.
        if (multi)
            curl_multi_cleanup(multi);
        multi = curl_multi_init();
    }
};

struct HttpClient::Request
{
    QString url;
    bool post = false;
    QByteArray body;
    QList<QByteArray> headers;
    QSaveFile* file = nullptr;
    HttpLimits limits;

    // Filled while running.
    HttpResult result;
    Clock::time_point lastActivity;
    bool writeFailed = false;
    bool tooLarge = false;
    qint64 received = 0;
    curl_off_t lastUpload = -1;
};

namespace {

size_t onBody(char* data, size_t size, size_t count, void* userdata)
{
    auto* request = static_cast<HttpClient::Request*>(userdata);
    const size_t n = size * count;
    request->lastActivity = Clock::now();
    const qint64 cap = request->limits.maxBytes;
    if (cap >= 0 && static_cast<qint64>(n) > cap - request->received) {
        request->tooLarge = true;
        return 0;
    }
    request->received += static_cast<qint64>(n);
    if (request->file) {
        if (request->file->write(data, static_cast<qint64>(n)) != static_cast<qint64>(n)) {
            request->writeFailed = true;
            return 0;
        }
    } else {
        request->result.body.append(data, static_cast<qsizetype>(n));
    }
    return n;
}

size_t onHeader(char*, size_t size, size_t count, void* userdata)
{
    static_cast<HttpClient::Request*>(userdata)->lastActivity = Clock::now();
    return size * count;
}

int onProgress(void* userdata, curl_off_t, curl_off_t, curl_off_t, curl_off_t ulnow)
{
    // Bytes going out count as activity too, so a slow upload is not taken for a silent server.
    auto* request = static_cast<HttpClient::Request*>(userdata);
    if (ulnow != request->lastUpload) {
        request->lastUpload = ulnow;
        request->lastActivity = Clock::now();
    }
    return 0;
}

} // namespace

void HttpClient::Handles::setFixedOptions()
{
    curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_0);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 20L);
    curl_easy_setopt(easy, CURLOPT_COOKIEFILE, ""); // cookies in memory for the run
    curl_easy_setopt(easy, CURLOPT_PROXY, "");
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "*");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
}

HttpClient::HttpClient(QObject* parent)
    : QObject(parent)
    , m_handles(std::make_unique<Handles>())
{
    m_pump = [] {
        if (QCoreApplication::instance())
            QCoreApplication::processEvents(QEventLoop::AllEvents);
    };
}

HttpClient::~HttpClient() = default;

HttpResult HttpClient::get(const QString& url, const HttpLimits& limits)
{
    Request request;
    request.url = url;
    request.limits = limits;
    return perform(request);
}

HttpResult HttpClient::post(const QString& url, const QByteArray& body, const QByteArray& contentType,
                            const QList<QByteArray>& extraHeaders)
{
    Request request;
    request.url = url;
    request.post = true;
    request.body = body;
    request.headers.append("Content-Type: " + contentType);
    request.headers.append(extraHeaders);
    return perform(request);
}

HttpResult HttpClient::getToFile(const QString& url, const QString& path, const HttpLimits& limits)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        HttpResult failed;
        failed.error = tr("Cannot create %1: %2").arg(path, file.errorString());
        return failed;
    }
    Request request;
    request.url = url;
    request.file = &file;
    request.limits = limits;
    HttpResult result = perform(request);
    if (result.ok && !file.commit()) {
        result.ok = false;
        result.error = tr("Cannot write %1: %2").arg(path, file.errorString());
    }
    if (!result.ok)
        file.cancelWriting();
    return result;
}

void HttpClient::abort()
{
    if (isAbortable())
        m_abortRequested = true;
}

void HttpClient::disconnectFromHost()
{
    if (!m_busy)
        m_handles->resetConnections();
}

HttpResult HttpClient::perform(Request& request)
{
    if (m_busy) {
        request.result.error = tr("Another request is still in progress.");
        return request.result;
    }
    CURL* easy = m_handles->easy;
    CURLM* multi = m_handles->multi;
    if (!easy || !multi) {
        request.result.error = tr("The HTTP client could not be initialised.");
        return request.result;
    }

    // No curl_easy_reset between requests: it would drop the cookie engine's file list without
    // freeing it. The options that differ per request are all set here.
    const QByteArray url = request.url.toUtf8();
    curl_easy_setopt(easy, CURLOPT_URL, url.constData());
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &request);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &request);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &request);

    HeaderList headers;
    headers.add("Connection: keep-alive");
    headers.add(kAccept);
    headers.add(kUserAgent);
    headers.add("Expect:");
    for (const QByteArray& h : request.headers)
        headers.add(h);
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers.list);

    if (request.post) {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.constData());
    } else {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    }

    m_busy = true;
    m_abortable = request.limits.abortable;
    m_abortRequested = false;
    Q_EMIT requestStarted();

    curl_multi_add_handle(multi, easy);
    request.lastActivity = Clock::now();
    const auto deadline = Clock::now() + std::chrono::milliseconds(request.limits.deadlineMs);
    auto lastPump = Clock::now();
    const auto slice = std::chrono::milliseconds(kPumpSliceMs);
    const auto readTimeout = std::chrono::milliseconds(m_readTimeoutMs);
    CURLcode code = CURLE_OK;
    bool timedOut = false;
    bool pastDeadline = false;
    bool aborted = false;
    int running = 1;
    while (true) {
        curl_multi_perform(multi, &running);
        if (running == 0)
            break;
        const auto now = Clock::now();
        if (m_readTimeoutMs > 0 && now - request.lastActivity >= readTimeout) {
            timedOut = true;
            break;
        }
        if (request.limits.deadlineMs > 0 && now >= deadline) {
            pastDeadline = true;
            break;
        }
        long curlWant = -1;
        curl_multi_timeout(multi, &curlWant);
        auto wait = slice - std::chrono::duration_cast<std::chrono::milliseconds>(now - lastPump);
        if (m_readTimeoutMs > 0)
            wait = std::min(wait, std::chrono::duration_cast<std::chrono::milliseconds>(readTimeout -
                                                                                        (now - request.lastActivity)));
        if (curlWant >= 0)
            wait = std::min(wait, std::chrono::milliseconds(curlWant));
        if (request.limits.deadlineMs > 0)
            wait = std::min(wait, std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now));
        wait = std::max(wait, std::chrono::milliseconds(0));
        curl_multi_poll(multi, nullptr, 0, static_cast<int>(wait.count()), nullptr);
        if (Clock::now() - lastPump >= slice) {
            if (m_pump)
                m_pump();
            lastPump = Clock::now();
        }
        if (m_abortRequested) {
            aborted = true;
            break;
        }
    }
    if (!timedOut && !pastDeadline && !aborted) {
        int queued = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
            if (msg->msg == CURLMSG_DONE && msg->easy_handle == easy)
                code = msg->data.result;
        }
    }
    curl_multi_remove_handle(multi, easy);
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, nullptr);

    HttpResult& result = request.result;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &result.status);
    if (timedOut) {
        result.error = tr("No reply from the server for %1 seconds.").arg(m_readTimeoutMs / 1000.0);
        m_handles->resetConnections();
    } else if (pastDeadline) {
        result.error = tr("The download did not finish within %1 seconds.").arg(request.limits.deadlineMs / 1000.0);
        m_handles->resetConnections();
    } else if (aborted) {
        result.error = tr("The request was cancelled.");
        m_handles->resetConnections();
    } else if (request.tooLarge) {
        result.error = tr("The reply is larger than the %1 bytes expected.").arg(request.limits.maxBytes);
        m_handles->resetConnections();
    } else if (request.writeFailed) {
        result.error = request.file
                           ? tr("Cannot write %1: %2").arg(request.file->fileName(), request.file->errorString())
                           : tr("Cannot store the reply.");
    } else if (code != CURLE_OK) {
        result.error = QString::fromUtf8(curl_easy_strerror(code));
    } else if (result.status < 200 || result.status > 299) {
        result.error = tr("The server answered with HTTP status %1.").arg(result.status);
    } else {
        result.ok = true;
    }

    m_busy = false;
    m_abortable = false;
    m_abortRequested = false;
    Q_EMIT requestFinished();
    return result;
}
