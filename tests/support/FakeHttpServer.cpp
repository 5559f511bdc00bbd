/*
 * Serves scripted HTTP replies on the loopback interface, so that tests can inspect a client's
 * requests and feed it normal, stalled, dropped, dripping or endless answers. After start(), one
 * background thread takes connections one at a time: it reads a request, records it, picks the
 * next queued reply or else the default one, answers and closes the socket. The mutex guards the
 * queue, the default reply and the recorded requests, which the test's own thread uses meanwhile.
 * The destructor ends the thread through m_stop.
 */
#include "FakeHttpServer.h"

#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

// send() may take only part of the data, so the loop goes on from the first unsent byte.
// MSG_NOSIGNAL turns a closed connection into an error here; otherwise SIGPIPE could end the test
// process.
bool sendAll(int socket, const QByteArray& data)
{
    qsizetype sent = 0;
    while (sent < data.size()) {
        const ssize_t n =
            ::send(socket, data.constData() + sent, static_cast<size_t>(data.size() - sent), MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        sent += n;
    }
    return true;
}

} // namespace

QByteArray FakeHttpServer::Request::header(const QByteArray& name) const
{
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

bool FakeHttpServer::Request::hasHeader(const QByteArray& name) const
{
    for (const auto& h : headers) {
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

FakeHttpServer::FakeHttpServer() = default;

FakeHttpServer::~FakeHttpServer()
{
    // The thread uses the listener until it ends, so the order is flag, join, close. Destroying a
    // std::thread that is still joinable would terminate the program.
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    if (m_listener >= 0)
        ::close(m_listener);
}

bool FakeHttpServer::start()
{
    m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
    if (m_listener < 0)
        return false;
    int one = 1;
    ::setsockopt(m_listener, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port, which getsockname() reads back for url(), so
    // tests running side by side do not collide.
    addr.sin_port = 0;
    if (::bind(m_listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(m_listener, 16) != 0)
        return false;
    socklen_t len = sizeof addr;
    ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&addr), &len);
    m_port = ntohs(addr.sin_port);
    // Started last: the socket already listens, so a client that connects before serve() runs
    // waits in the backlog.
    m_thread = std::thread([this] { serve(); });
    return true;
}

QString FakeHttpServer::url() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port);
}

void FakeHttpServer::enqueue(const Reply& reply)
{
    std::lock_guard lock(m_mutex);
    m_queue.append(reply);
}

void FakeHttpServer::enqueue(int status, const QByteArray& body)
{
    Reply reply;
    reply.status = status;
    reply.body = body;
    enqueue(reply);
}

void FakeHttpServer::setDefaultReply(const Reply& reply)
{
    std::lock_guard lock(m_mutex);
    m_default = reply;
}

QList<FakeHttpServer::Request> FakeHttpServer::requests() const
{
    std::lock_guard lock(m_mutex);
    return m_requests;
}

int FakeHttpServer::requestCount() const
{
    std::lock_guard lock(m_mutex);
    return static_cast<int>(m_requests.size());
}

void FakeHttpServer::clearRequests()
{
    std::lock_guard lock(m_mutex);
    m_requests.clear();
}

FakeHttpServer::Reply FakeHttpServer::nextReply()
{
    std::lock_guard lock(m_mutex);
    return m_queue.isEmpty() ? m_default : m_queue.takeFirst();
}

void FakeHttpServer::serve()
{
    while (!m_stop) {
        pollfd pfd{m_listener, POLLIN, 0};
        // Wakes at least every 50 ms to look at m_stop; a bare accept() would hold up the join
        // until another client came.
        if (::poll(&pfd, 1, 50) <= 0)
            continue;
        const int socket = ::accept(m_listener, nullptr, nullptr);
        if (socket < 0)
            continue;
        handle(socket);
        ::close(socket);
    }
}

void FakeHttpServer::handle(int socket)
{
    Request request;
    QByteArray& raw = request.raw;
    qsizetype headEnd = -1;
    qsizetype contentLength = 0;
    char buffer[65536];
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline && !m_stop) {
        // Complete once the head, the four bytes that end it and the announced body are in: with
        // headEnd at 100 and a length of 5, that is at 109 bytes.
        if (headEnd >= 0 && raw.size() >= headEnd + 4 + contentLength)
            break;
        pollfd pfd{socket, POLLIN, 0};
        if (::poll(&pfd, 1, 50) <= 0)
            continue;
        const ssize_t n = ::recv(socket, buffer, sizeof buffer, 0);
        if (n <= 0)
            break;
        raw.append(buffer, n);
        if (headEnd < 0) {
            // Searches everything received so far, as the four bytes may be split over two reads.
            headEnd = raw.indexOf("\r\n\r\n");
            if (headEnd >= 0) {
                const QList<QByteArray> lines = raw.left(headEnd).split('\n');
                const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
                request.method = requestLine.value(0);
                request.target = requestLine.value(1);
                request.version = requestLine.value(2);
                for (qsizetype i = 1; i < lines.size(); ++i) {
                    const QByteArray line = lines.at(i).trimmed();
                    const qsizetype colon = line.indexOf(':');
                    if (colon > 0)
                        request.headers.append({line.left(colon), line.mid(colon + 1).trimmed()});
                }
                contentLength = request.header("Content-Length").toLongLong();
            }
        }
    }
    // A connection without a complete head is neither recorded nor answered, so it uses up nothing
    // from the queue.
    if (headEnd < 0)
        return;
    request.body = raw.mid(headEnd + 4);
    {
        // Recorded before any reply byte leaves, so once a client has its answer, requests()
        // already holds the request.
        std::lock_guard lock(m_mutex);
        m_requests.append(request);
    }

    const Reply reply = nextReply();
    const auto wakeAt = std::chrono::steady_clock::now() + std::chrono::milliseconds(reply.stallMs);
    while (std::chrono::steady_clock::now() < wakeAt && !m_stop)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // A dropped connection still counts as a request and has used up its reply; the client just
    // sees the socket close.
    if (reply.dropConnection || m_stop)
        return;
    QByteArray response = "HTTP/1.0 " + QByteArray::number(reply.status) + ' ' + reasonPhrase(reply.status) + "\r\n";
    response += "Content-Type: text/html\r\n";
    if (!reply.endless)
        response += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    for (const QByteArray& h : reply.headers)
        response += h + "\r\n";
    response += "Connection: close\r\n\r\n";
    if (reply.dripMs <= 0 && !reply.endless) {
        sendAll(socket, response + reply.body);
        return;
    }
    // A client that stops reading must not hold this thread forever.
    const timeval sendLimit{1, 0};
    ::setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &sendLimit, sizeof sendLimit);
    if (!sendAll(socket, response))
        return;
    // An endless reply starts its body over until sending fails or m_stop is set. The check for an
    // empty body keeps the loop from spinning without sending anything.
    do {
        // Dripping sends one byte per round, so 20 bytes at 100 ms take about two seconds;
        // otherwise a single round sends the whole body.
        for (qsizetype i = 0; i < reply.body.size() && !m_stop; i += reply.dripMs > 0 ? 1 : reply.body.size()) {
            if (!sendAll(socket, reply.dripMs > 0 ? reply.body.mid(i, 1) : reply.body))
                return;
            if (reply.dripMs > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(reply.dripMs));
        }
    } while (reply.endless && !m_stop && !reply.body.isEmpty());
}

QList<std::pair<QByteArray, QByteArray>> FakeHttpServer::formFields(const Request& request)
{
    QList<std::pair<QByteArray, QByteArray>> fields;
    const QByteArray type = request.header("Content-Type");
    const qsizetype at = type.indexOf("boundary=");
    if (at < 0)
        return fields;
    const QByteArray delimiter = "--" + type.mid(at + 9);
    const QByteArray& body = request.body;
    qsizetype pos = body.indexOf(delimiter);
    while (pos >= 0) {
        pos += delimiter.size();
        if (body.mid(pos, 2) == "--")
            break;
        pos += 2; // CR LF after the delimiter
        const qsizetype headEnd = body.indexOf("\r\n\r\n", pos);
        // The line break before a delimiter belongs to the delimiter, so both are searched for
        // together and the break stays out of the field's value.
        const qsizetype next = body.indexOf(QByteArray("\r\n" + delimiter), headEnd);
        if (headEnd < 0 || next < 0)
            break;
        const QByteArray head = body.mid(pos, headEnd - pos);
        const qsizetype nameAt = head.indexOf("name=\"") + 6;
        const QByteArray name = head.mid(nameAt, head.indexOf('"', nameAt) - nameAt);
        fields.append({name, body.mid(headEnd + 4, next - headEnd - 4)});
        // Skips only the line break, leaving pos on the delimiter that the loop steps over next.
        pos = next + 2;
    }
    return fields;
}
