#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

// A loopback HTTP server on its own thread, for tests that must see or control exact bytes.
// Each connection carries one request; replies come from a queue, then the default reply.
class FakeHttpServer
{
public:
    struct Reply
    {
        int status = 200;
        QByteArray body;
        QList<QByteArray> headers;   // extra header lines, e.g. "Set-Cookie: a=b"
        int stallMs = 0;             // wait this long before answering
        bool dropConnection = false; // close without a reply
        int dripMs = 0;              // send the body one byte at a time, this far apart
        bool endless = false;        // no length; the body again and again until the client leaves
    };

    struct Request
    {
        QByteArray raw; // exactly what arrived: head and body
        QByteArray method;
        QByteArray target;
        QByteArray version;
        QByteArray body;
        QList<std::pair<QByteArray, QByteArray>> headers; // in arrival order, names as sent

        [[nodiscard]] QByteArray header(const QByteArray& name) const; // case-insensitive; empty when absent
        [[nodiscard]] bool hasHeader(const QByteArray& name) const;
    };

    FakeHttpServer();
    ~FakeHttpServer();
    FakeHttpServer(const FakeHttpServer&) = delete;
    FakeHttpServer& operator=(const FakeHttpServer&) = delete;

    [[nodiscard]] bool start();
    [[nodiscard]] quint16 port() const { return m_port; }
    [[nodiscard]] QString url() const; // http://127.0.0.1:PORT

    void enqueue(const Reply& reply);
    void enqueue(int status, const QByteArray& body);
    void setDefaultReply(const Reply& reply);

    [[nodiscard]] QList<Request> requests() const;
    [[nodiscard]] int requestCount() const;
    void clearRequests();

    // Splits a multipart/form-data body into (name, value) pairs in order.
    [[nodiscard]] static QList<std::pair<QByteArray, QByteArray>> formFields(const Request& request);

private:
    void serve();
    void handle(int socket);
    Reply nextReply();

    int m_listener = -1;
    quint16 m_port = 0;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
    mutable std::mutex m_mutex;
    QList<Reply> m_queue;
    Reply m_default;
    QList<Request> m_requests;
};
