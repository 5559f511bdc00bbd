#include "service/HttpClient.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QSaveFile>
#include <QUrl>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <curl/curl.h>
#include <openssl/x509_vfy.h>

namespace {

using Clock = std::chrono::steady_clock;

const char* const kAccept = "Accept: text/html, */*";
const char* const kUserAgent = "User-Agent: Mozilla/4.0 (compatible; MSIE 5.5; Windows NT 4.0)";
constexpr int kMaxRedirects = 10;

bool isRedirect(long status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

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
    const HttpClient::BodySink* sink = nullptr;
    HttpLimits limits;

    // Filled while running.
    HttpResult result;
    Clock::time_point lastActivity;
    bool writeFailed = false;
    bool sinkStopped = false;
    bool tooLarge = false;
    qint64 received = 0;
    curl_off_t lastUpload = -1;
    Clock::time_point deadline;
    long headerStatus = 0; // status line of the reply whose headers are arriving
    QString redirectUrl;
    char curlError[CURL_ERROR_SIZE] = {};
};

namespace {

size_t onBody(char* data, size_t size, size_t count, void* userdata)
{
    auto* request = static_cast<HttpClient::Request*>(userdata);
    const size_t n = size * count;
    request->lastActivity = Clock::now();
    if (isRedirect(request->headerStatus))
        return n; // a redirect's own page is never the reply
    const qint64 cap = request->limits.maxBytes;
    if (cap >= 0 && static_cast<qint64>(n) > cap - request->received) {
        request->tooLarge = true;
        return 0;
    }
    request->received += static_cast<qint64>(n);
    if (request->sink && request->headerStatus >= 200 && request->headerStatus <= 299) {
        if (!(*request->sink)(QByteArrayView(data, static_cast<qsizetype>(n)))) {
            request->sinkStopped = true;
            return 0;
        }
    } else if (request->file) {
        if (request->file->write(data, static_cast<qint64>(n)) != static_cast<qint64>(n)) {
            request->writeFailed = true;
            return 0;
        }
    } else {
        request->result.body.append(data, static_cast<qsizetype>(n));
    }
    return n;
}

size_t onHeader(char* data, size_t size, size_t count, void* userdata)
{
    auto* request = static_cast<HttpClient::Request*>(userdata);
    const size_t n = size * count;
    request->lastActivity = Clock::now();
    const QByteArray line = QByteArray(data, static_cast<qsizetype>(n)).trimmed();
    if (line.startsWith("HTTP/")) {
        const QList<QByteArray> parts = line.split(' ');
        request->headerStatus = parts.size() > 1 ? parts.at(1).toLong() : 0;
    } else if (line.size() > 5 && qstrnicmp(line.constData(), "Date:", 5) == 0) {
        const time_t when = curl_getdate(line.mid(5).trimmed().constData(), nullptr);
        request->result.serverDate = when > 0 ? static_cast<qint64>(when) : 0;
    }
    return n;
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
    // libcurl would turn a POST into a GET and send our headers to any host: see perform().
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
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
                            const QList<QByteArray>& extraHeaders, const HttpLimits& limits)
{
    Request request;
    request.url = url;
    request.limits = limits;
    request.post = true;
    request.body = body;
    request.headers.append("Content-Type: " + contentType);
    request.headers.append(extraHeaders);
    return perform(request);
}

HttpResult HttpClient::post(const QString& url, const QByteArray& body, const QByteArray& contentType,
                            const QList<QByteArray>& extraHeaders, const HttpLimits& limits, const BodySink& sink)
{
    Request request;
    request.url = url;
    request.limits = limits;
    request.post = true;
    request.body = body;
    request.sink = sink ? &sink : nullptr;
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

void HttpClient::cancel()
{
    if (m_busy)
        m_cancelRequested = true;
}

void HttpClient::disconnectFromHost()
{
    if (!m_busy)
        m_handles->resetConnections();
}

void HttpClient::setTrustedCaFileForTests(const QString& pemPath)
{
    const QByteArray path = QFile::encodeName(pemPath);
    curl_easy_setopt(m_handles->easy, CURLOPT_CAINFO, path.constData()); // libcurl copies it
    curl_easy_setopt(m_handles->easy, CURLOPT_CAPATH, nullptr);
}

bool HttpClient::isSameSite(const QString& from, const QString& to)
{
    const QUrl a(from);
    const QUrl b(to);
    const auto bareHost = [](const QUrl& url) {
        QString host = url.host().toLower();
        if (host.startsWith(u"www."))
            host.remove(0, 4);
        return host;
    };
    const QString schemeA = a.scheme().toLower();
    const QString schemeB = b.scheme().toLower();
    const bool schemeOk = schemeA == schemeB || (schemeA == u"http" && schemeB == u"https");
    return schemeOk && !bareHost(a).isEmpty() && bareHost(a) == bareHost(b);
}

namespace {

QString hostOf(const QString& url)
{
    const QString host = QUrl(url).host();
    return host.isEmpty() ? url : host;
}

QString sizeText(qint64 bytes)
{
    if (bytes < 1024)
        return HttpClient::tr("%n byte(s)", nullptr, static_cast<int>(bytes));
    const bool whole = bytes < (1 << 20) ? bytes % 1024 == 0 : bytes % (1 << 20) == 0;
    return QLocale().formattedDataSize(bytes, whole ? 0 : 1, QLocale::DataSizeTraditionalFormat);
}

QString certificateProblem(long verifyResult, const char* curlError)
{
    switch (verifyResult) {
    case X509_V_ERR_CERT_HAS_EXPIRED:
        return HttpClient::tr("the certificate has expired");
    case X509_V_ERR_CERT_NOT_YET_VALID:
        return HttpClient::tr("the certificate is not valid yet (or this computer's clock is wrong)");
    case X509_V_ERR_DEPTH_ZERO_SELF_SIGNED_CERT:
        return HttpClient::tr("the certificate is self-signed");
    case X509_V_ERR_SELF_SIGNED_CERT_IN_CHAIN:
    case X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT:
    case X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT_LOCALLY:
    case X509_V_ERR_UNABLE_TO_VERIFY_LEAF_SIGNATURE:
        return HttpClient::tr("the certificate was not issued by an authority this computer trusts");
    case X509_V_ERR_CERT_REVOKED:
        return HttpClient::tr("the certificate has been revoked");
    case X509_V_ERR_HOSTNAME_MISMATCH:
        return HttpClient::tr("the certificate belongs to another host name");
    default:
        break;
    }
    const QString detail = QString::fromUtf8(curlError);
    if (detail.contains(u"subject name") || detail.contains(u"host name"))
        return HttpClient::tr("the certificate belongs to another host name");
    return detail.isEmpty() ? HttpClient::tr("it could not be verified") : detail;
}

} // namespace

HttpResult HttpClient::perform(Request& request)
{
    if (m_busy) {
        request.result.error = tr("Another request is still in progress.");
        request.result.failure = HttpFailure::Other;
        return request.result;
    }
    if (!m_handles->easy || !m_handles->multi) {
        request.result.error = tr("The HTTP client could not be initialised.");
        request.result.failure = HttpFailure::Other;
        return request.result;
    }
    m_busy = true;
    m_abortable = request.limits.abortable;
    m_abortRequested = false;
    m_cancelRequested = false;
    request.deadline = Clock::now() + std::chrono::milliseconds(request.limits.deadlineMs);
    Q_EMIT requestStarted();

    // A request that carries a body or headers of its own must not hand them to another site.
    const bool sameSiteOnly = request.post || request.headers.size() > 0 || request.limits.sameSiteOnly;
    bool movedPermanently = false;
    for (int hop = 0;; ++hop) {
        transfer(request);
        HttpResult& result = request.result;
        if (!isRedirect(result.status) || request.redirectUrl.isEmpty() || result.failure != HttpFailure::HttpStatus)
            break; // a reply, or a failure of its own (time-out, abort, deadline ...)
        if (hop == kMaxRedirects) {
            result.error = tr("The server at %1 redirects in a loop.").arg(hostOf(request.url));
            result.failure = HttpFailure::HttpStatus;
            break;
        }
        if (sameSiteOnly && !isSameSite(request.url, request.redirectUrl)) {
            result.error = tr("The address has moved to another server: %1").arg(request.redirectUrl);
            result.failure = HttpFailure::MovedElsewhere;
            result.location = request.redirectUrl;
            break;
        }
        movedPermanently = movedPermanently || result.status == 301 || result.status == 308;
        request.url = request.redirectUrl;
        result = HttpResult();
    }
    HttpResult& result = request.result;
    if (result.ok && movedPermanently) {
        result.movedPermanently = true;
        result.location = request.url;
    }
    m_busy = false;
    m_abortable = false;
    m_abortRequested = false;
    m_cancelRequested = false;
    Q_EMIT requestFinished();
    return result;
}

void HttpClient::transfer(Request& request)
{
    CURL* easy = m_handles->easy;
    CURLM* multi = m_handles->multi;

    // No curl_easy_reset between requests: it would drop the cookie engine's file list without
    // freeing it. The options that differ per request are all set here.
    const QByteArray url = request.url.toUtf8();
    curl_easy_setopt(easy, CURLOPT_URL, url.constData());
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &request);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &request);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &request);
    request.curlError[0] = '\0';
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, request.curlError);
    request.headerStatus = 0;
    request.redirectUrl.clear();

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

    curl_multi_add_handle(multi, easy);
    request.lastActivity = Clock::now();
    const auto deadline = request.deadline; // for the whole exchange, redirects included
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
        if (m_abortRequested || m_cancelRequested) {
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
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, nullptr);

    HttpResult& result = request.result;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &result.status);
    char* location = nullptr;
    if (curl_easy_getinfo(easy, CURLINFO_REDIRECT_URL, &location) == CURLE_OK && location)
        request.redirectUrl = QString::fromUtf8(location);
    const QString host = hostOf(request.url);
    if (timedOut || pastDeadline || aborted || request.tooLarge || request.sinkStopped)
        result.body = QByteArray(); // a cut-off body is no reply; give its memory back at once
    if (timedOut) {
        result.error = tr("No reply from the server for %1 seconds.").arg(m_readTimeoutMs / 1000.0);
        result.failure = HttpFailure::TimedOut;
        m_handles->resetConnections();
    } else if (pastDeadline) {
        result.error = tr("The server %1 did not finish its reply within %2 seconds.")
                           .arg(host)
                           .arg(request.limits.deadlineMs / 1000.0);
        result.failure = HttpFailure::TimedOut;
        m_handles->resetConnections();
    } else if (aborted) {
        result.error = tr("The request to %1 was cancelled before its reply arrived.").arg(host);
        result.failure = HttpFailure::Cancelled;
        m_handles->resetConnections();
    } else if (request.tooLarge) {
        result.error = tr("The reply of the server %1 is larger than %2 and was stopped.")
                           .arg(host, sizeText(request.limits.maxBytes));
        result.failure = HttpFailure::TooLarge;
        m_handles->resetConnections();
    } else if (request.sinkStopped) {
        result.error = tr("The reply of the server %1 was stopped as it arrived.").arg(host);
        result.failure = HttpFailure::SinkStopped;
        m_handles->resetConnections();
    } else if (request.writeFailed) {
        result.error = request.file
                           ? tr("Cannot write %1: %2").arg(request.file->fileName(), request.file->errorString())
                           : tr("Cannot store the reply.");
        result.failure = HttpFailure::Other;
    } else if (code == CURLE_COULDNT_RESOLVE_HOST) {
        result.error = tr("The server name \"%1\" was not found.").arg(host);
        result.failure = HttpFailure::HostNotFound;
    } else if (code == CURLE_COULDNT_CONNECT) {
        long osError = 0;
        curl_easy_getinfo(easy, CURLINFO_OS_ERRNO, &osError);
        const bool refused = osError == ECONNREFUSED;
        result.error = refused ? tr("The server %1 refused the connection.").arg(host)
                               : tr("The server %1 could not be reached.").arg(host);
        result.failure = HttpFailure::Refused;
    } else if (code == CURLE_OPERATION_TIMEDOUT) {
        result.error = tr("The server %1 did not answer in time.").arg(host);
        result.failure = HttpFailure::TimedOut;
    } else if (code == CURLE_PEER_FAILED_VERIFICATION) {
        long verifyResult = 0;
        curl_easy_getinfo(easy, CURLINFO_SSL_VERIFYRESULT, &verifyResult);
        result.error = tr("The security certificate of %1 was refused: %2.")
                           .arg(host, certificateProblem(verifyResult, request.curlError));
        result.failure = HttpFailure::Certificate;
    } else if (code == CURLE_SSL_CONNECT_ERROR || code == CURLE_SSL_CACERT_BADFILE) {
        result.error =
            tr("A secure connection to %1 could not be set up: %2")
                .arg(host, QString::fromUtf8(request.curlError[0] ? request.curlError : curl_easy_strerror(code)));
        result.failure = HttpFailure::SecureChannel;
    } else if (code != CURLE_OK) {
        result.error = QString::fromUtf8(request.curlError[0] ? request.curlError : curl_easy_strerror(code));
        result.failure = HttpFailure::Other;
    } else if (isRedirect(result.status) && !request.redirectUrl.isEmpty()) {
        result.failure = HttpFailure::HttpStatus; // perform() decides
    } else if (result.status == 404) {
        result.error = tr("Nothing was found at %1 (HTTP status 404).").arg(request.url);
        result.failure = HttpFailure::HttpStatus;
    } else if (result.status < 200 || result.status > 299) {
        result.error = tr("The server answered with HTTP status %1.").arg(result.status);
        result.failure = HttpFailure::HttpStatus;
    } else {
        result.ok = true;
    }
}
