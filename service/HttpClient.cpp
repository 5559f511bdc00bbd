/*
 * Runs one HTTP exchange at a time on the calling thread and returns only when it has ended. The
 * get and post calls fill a Request on their own stack and pass it to perform(), which repeats
 * transfer() for each redirect it agrees to follow. In transfer() libcurl works in short waits,
 * its callbacks write into that same Request, and the event pump runs in between, so handlers can
 * call back into this object while it is busy. Such handlers can set the abort and cancel flags,
 * but a second request is refused. The end of each transfer is turned into words and a failure by
 * DescribeHttpEnd().
 */
#include "service/HttpClient.h"

#include "service/HttpOutcome.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QUrl>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <curl/curl.h>

namespace {

using Clock = std::chrono::steady_clock;

const char* const kAccept = "Accept: text/html, */*";
const char* const kUserAgent = "User-Agent: Mozilla/4.0 (compatible; MSIE 5.5; Windows NT 4.0)";
// Ten redirects are followed, so one request makes at most eleven transfers; a redirect in the
// eleventh is reported as a loop.
constexpr int kMaxRedirects = 10;

// Other 3xx codes, such as 304, are not followed and end up as an ordinary status outside 2xx.
bool isRedirect(long status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// The static's initialiser runs once however many clients are created, and before the first
// curl_easy_init().
void initCurlOnce()
{
    static const bool done = [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        return true;
    }();
    Q_UNUSED(done);
}

// Owns a header list for one transfer. libcurl keeps the pointer and does not copy the list, so
// this must outlive the transfer, and the option must be cleared before it goes.
struct HeaderList
{
    curl_slist* list = nullptr;
    ~HeaderList() { curl_slist_free_all(list); }
    void add(const QByteArray& header) { list = curl_slist_append(list, header.constData()); }
};

} // namespace

// The easy handle carries cookies and options for the life of the client; the multi handle can be
// replaced at any time when no transfer is attached to it.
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
    // Call this only while the easy handle is not added to the multi handle. Cookies survive
    // because they belong to the easy handle.
    void resetConnections()
    {
        // The multi handle owns the connection cache; a new one starts without connections.
        if (multi)
            curl_multi_cleanup(multi);
        multi = curl_multi_init();
    }
};

// The callbacks hold a plain pointer to this, so it must stay in place until perform() returns.
// The deadline and the received count run on across redirects, while headerStatus, redirectUrl and
// curlError start afresh in each transfer.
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
    // Starts at -1 so that the first progress call, even with 0 bytes sent, differs and counts as
    // activity.
    curl_off_t lastUpload = -1;
    Clock::time_point deadline;
    long headerStatus = 0; // status line of the reply whose headers are arriving
    QString redirectUrl;
    char curlError[CURL_ERROR_SIZE] = {};
};

namespace {

// Returning anything but n makes libcurl stop with a write error. The flag set before each return
// of 0 is what lets transfer() tell the reasons apart.
size_t onBody(char* data, size_t size, size_t count, void* userdata)
{
    auto* request = static_cast<HttpClient::Request*>(userdata);
    const size_t n = size * count;
    request->lastActivity = Clock::now();
    if (isRedirect(request->headerStatus))
        return n; // a redirect's own page is never the reply
    const qint64 cap = request->limits.maxBytes;
    // Compares with the room left: with a cap of 1000 and 900 received, a chunk of 100 passes and
    // one of 101 stops the transfer. No part of the chunk that goes over is delivered.
    if (cap >= 0 && static_cast<qint64>(n) > cap - request->received) {
        request->tooLarge = true;
        return 0;
    }
    request->received += static_cast<qint64>(n);
    // The sink sees only 2xx bytes, so an error page is never taken for data; it goes to the
    // result's body instead. A file has no such test and receives an error page too, which
    // getToFile() then discards.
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

// libcurl calls this once per header line. A later status line replaces an earlier one, so
// headerStatus belongs to the reply whose body comes next.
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
        // curl_getdate() gives -1 for a date it cannot read, which is stored as 0, the same as no
        // Date header.
        const time_t when = curl_getdate(line.mid(5).trimmed().constData(), nullptr);
        request->result.serverDate = when > 0 ? static_cast<qint64>(when) : 0;
    }
    return n;
}

// Must return 0, since any other value except libcurl's own continue code would abort the
// transfer.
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
    // An HTTP/1.0 connection closes after each reply unless asked otherwise, which is why
    // transfer() sends a keep-alive header.
    curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_0);
    // libcurl would turn a POST into a GET and send our headers to any host: see perform().
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_COOKIEFILE, ""); // cookies in memory for the run
    curl_easy_setopt(easy, CURLOPT_PROXY, "");
    // The asterisk exempts every host from a proxy, including one named in environment variables.
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "*");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, onProgress);
    // Progress reports are off by default in libcurl; without this onProgress() would not be
    // called.
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
}

HttpClient::HttpClient(QObject* parent)
    : QObject(parent)
    , m_handles(std::make_unique<Handles>())
{
    // The default pump may run any slot or event handler, including one that calls this client
    // again; perform() relies on m_busy to turn such a request away.
    m_pump = [] {
        if (QCoreApplication::instance())
            QCoreApplication::processEvents(QEventLoop::AllEvents);
    };
}

// Defined here because the unique_ptr can only delete Handles where that type is complete.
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
    // An empty function counts as no sink, and the body is collected as usual. The address of the
    // caller's object is enough because the call does not return before the transfer has ended.
    request.sink = sink ? &sink : nullptr;
    request.headers.append("Content-Type: " + contentType);
    request.headers.append(extraHeaders);
    return perform(request);
}

// QSaveFile writes to a temporary file and puts it in place on commit(), so an existing file at
// the path stays as it was if the download fails.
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
    // Commit only after a complete 2xx reply; the body of a 404, for example, has been written to
    // the temporary file by now and must be dropped.
    if (result.ok && !file.commit()) {
        result.ok = false;
        result.error = tr("Cannot write %1: %2").arg(path, file.errorString());
    }
    if (!result.ok)
        file.cancelWriting();
    return result;
}

// Only sets a flag, which transfer() reads after its next wait. With no abortable request running
// it does nothing, so it cannot hit a later request.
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

// Ignored during a request, because transfer() is then using the multi handle that this would
// destroy.
void HttpClient::disconnectFromHost()
{
    if (!m_busy)
        m_handles->resetConnections();
}

void HttpClient::setTrustedCaFileForTests(const QString& pemPath)
{
    const QByteArray path = QFile::encodeName(pemPath);
    curl_easy_setopt(m_handles->easy, CURLOPT_CAINFO, path.constData()); // libcurl copies it
    // Without clearing the directory, its authorities would be accepted in addition to the file's.
    // Both options stay in force for all later requests, as the handle is not reset.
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
    // The step from http to https passes and the reverse does not. An address without a host is
    // never the same site, even compared with itself.
    return schemeOk && !bareHost(a).isEmpty() && bareHost(a) == bareHost(b);
}

namespace {

// What the words for a transfer that ended so need to know.
THttpEnd endOf(const HttpClient::Request& request, THttpEnd::Cause cause, CURLcode code, CURL* easy, int readTimeoutMs)
{
    THttpEnd end;
    end.cause = cause;
    end.url = request.url;
    end.limits = request.limits;
    end.readTimeoutMs = readTimeoutMs;
    // A redirect status without a target does not count as a redirect here, so it is reported by
    // its status number.
    end.redirect = isRedirect(request.result.status) && !request.redirectUrl.isEmpty();
    const QString curlError = QString::fromUtf8(request.curlError);
    // libcurl's detailed text is preferred to the generic one for the code. For a certificate an
    // empty detail is left empty, so that certificateProblem() can supply its own words.
    end.detail = curlError.isEmpty() && cause != THttpEnd::Cause::Certificate
                     ? QString::fromUtf8(curl_easy_strerror(code))
                     : curlError;
    if (request.file) {
        end.fileName = request.file->fileName();
        end.fileError = request.file->errorString();
    }
    if (cause == THttpEnd::Cause::NoConnection) {
        long osError = 0;
        curl_easy_getinfo(easy, CURLINFO_OS_ERRNO, &osError);
        // libcurl has one code for all failed connections; the system's error number tells an
        // active refusal from a host that could not be reached.
        end.refused = osError == ECONNREFUSED;
    } else if (cause == THttpEnd::Cause::Certificate) {
        curl_easy_getinfo(easy, CURLINFO_SSL_VERIFYRESULT, &end.verifyResult);
    }
    return end;
}

} // namespace

HttpResult HttpClient::perform(Request& request)
{
    // Reached when a handler run by the pump starts a request. It returns without signals and
    // leaves the running request's flags alone.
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
    // Set before requestStarted() is emitted, so a slot cannot start a second request. The stop
    // flags are cleared before it too, so a cancel() from such a slot still takes effect.
    m_busy = true;
    m_abortable = request.limits.abortable;
    m_abortRequested = false;
    m_cancelRequested = false;
    // Set once for all hops: with the default of 120 seconds, a redirect that took 100 leaves 20
    // for the rest. With a deadline of 0 this value is not looked at.
    request.deadline = Clock::now() + std::chrono::milliseconds(request.limits.deadlineMs);
    Q_EMIT requestStarted();

    // A request that carries a body or headers of its own must not hand them to another site.
    const bool sameSiteOnly = request.post || request.headers.size() > 0 || request.limits.sameSiteOnly;
    bool movedPermanently = false;
    for (int hop = 0;; ++hop) {
        transfer(request);
        HttpResult& result = request.result;
        // DescribeHttpEnd() gives a redirect the failure HttpStatus. A redirect reply that broke
        // off carries another failure, such as TimedOut, and must end the request and not be
        // followed.
        if (!isRedirect(result.status) || request.redirectUrl.isEmpty() || result.failure != HttpFailure::HttpStatus)
            break; // a reply, or a failure of its own (time-out, abort, deadline ...)
        if (hop == kMaxRedirects) {
            result.error = tr("The server at %1 redirects in a loop.").arg(HttpHost(request.url));
            result.failure = HttpFailure::HttpStatus;
            break;
        }
        if (sameSiteOnly && !isSameSite(request.url, request.redirectUrl)) {
            result.error = tr("The address has moved to another server: %1").arg(request.redirectUrl);
            result.failure = HttpFailure::MovedElsewhere;
            result.location = request.redirectUrl;
            break;
        }
        // One permanent step anywhere in the chain is enough: 302 and then 301 sets it, and the
        // address reported in the end is the last one.
        movedPermanently = movedPermanently || result.status == 301 || result.status == 308;
        request.url = request.redirectUrl;
        // Drops the redirect's status and failure so that they do not leak into the next hop's
        // result.
        result = HttpResult();
    }
    HttpResult& result = request.result;
    if (result.ok && movedPermanently) {
        result.movedPermanently = true;
        result.location = request.url;
    }
    // Cleared before requestFinished() is emitted, so a slot connected to it can start the next
    // request.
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
    // The callbacks' pointers are set for each transfer because each request is a different object
    // on the stack.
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
    // A header name with no value removes the one libcurl would add, here the Expect: 100-continue
    // that can delay a large POST.
    headers.add("Expect:");
    for (const QByteArray& h : request.headers)
        headers.add(h);
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers.list);

    if (request.post) {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        // libcurl does not copy the body; request.body has to stay unchanged until the transfer
        // ends.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.constData());
    } else {
        // The handle is reused, so this is needed to undo the POST setting of an earlier request.
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    }

    curl_multi_add_handle(multi, easy);
    // The read time-out starts here, so time spent on looking up and connecting to the host counts
    // as silence too.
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
        // Runs before the time-outs are tested, so bytes that arrived while the pump had control
        // refresh lastActivity first and are not taken for silence.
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
        // The wait is the shortest of the times left. If the last pump was 100 ms ago the slice
        // leaves 150; if libcurl wants to act in 20 the wait is 20; a deadline 5 ms away makes it
        // 5.
        auto wait = slice - std::chrono::duration_cast<std::chrono::milliseconds>(now - lastPump);
        if (m_readTimeoutMs > 0)
            wait = std::min(wait, std::chrono::duration_cast<std::chrono::milliseconds>(readTimeout -
                                                                                        (now - request.lastActivity)));
        // A negative value means that libcurl has no timer running, so it does not shorten the
        // wait.
        if (curlWant >= 0)
            wait = std::min(wait, std::chrono::milliseconds(curlWant));
        if (request.limits.deadlineMs > 0)
            wait = std::min(wait, std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now));
        // A slice already used up gives a negative time, which is raised to 0 so that the poll
        // returns at once.
        wait = std::max(wait, std::chrono::milliseconds(0));
        curl_multi_poll(multi, nullptr, 0, static_cast<int>(wait.count()), nullptr);
        // Measured by the clock and not by the poll, which returns early on network activity; so a
        // fast download still lets windows repaint, yet does not pump for every chunk.
        if (Clock::now() - lastPump >= slice) {
            if (m_pump)
                m_pump();
            lastPump = Clock::now();
        }
        // Checked after the pump, because it is the pump's handlers that set these flags.
        if (m_abortRequested || m_cancelRequested) {
            aborted = true;
            break;
        }
    }
    // A transfer stopped by this loop has no result message from libcurl; code then stays CURLE_OK
    // and the flags decide the cause below.
    if (!timedOut && !pastDeadline && !aborted) {
        int queued = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
            if (msg->msg == CURLMSG_DONE && msg->easy_handle == easy)
                code = msg->data.result;
        }
    }
    // Detach before the multi handle may be replaced further down. The header list and the error
    // buffer are unset because the handle outlives both.
    curl_multi_remove_handle(multi, easy);
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, nullptr);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, nullptr);

    HttpResult& result = request.result;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &result.status);
    char* location = nullptr;
    // With following switched off, libcurl reports here the address it would have gone to, already
    // made absolute. The text belongs to the handle, so it is copied.
    if (curl_easy_getinfo(easy, CURLINFO_REDIRECT_URL, &location) == CURLE_OK && location)
        request.redirectUrl = QString::fromUtf8(location);
    if (timedOut || pastDeadline || aborted || request.tooLarge || request.sinkStopped) {
        result.body = QByteArray(); // a cut-off body is no reply; give its memory back at once
        // The rest of the stopped reply could still be on its way, so the connection cannot serve
        // another request. The local multi pointer is invalid from here on.
        m_handles->resetConnections();
    }
    // The flags come before libcurl's code: a callback that stopped the transfer shows up there
    // only as a write error, which HttpCauseOf() would report as OtherCurl.
    const THttpEnd::Cause cause = timedOut              ? THttpEnd::Cause::ReadTimeOut
                                  : pastDeadline        ? THttpEnd::Cause::PastDeadline
                                  : aborted             ? THttpEnd::Cause::Aborted
                                  : request.tooLarge    ? THttpEnd::Cause::TooLarge
                                  : request.sinkStopped ? THttpEnd::Cause::SinkStopped
                                  : request.writeFailed ? THttpEnd::Cause::WriteFailed
                                                        : HttpCauseOf(code);
    DescribeHttpEnd(endOf(request, cause, code, easy, m_readTimeoutMs), result);
}
