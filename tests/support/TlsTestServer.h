#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A throw-away certificate authority and an `openssl s_server` on a loopback port that shows
// one of its certificates, for tests of certificate checks. The server answers any request that
// completes the handshake with a small status page.
class TlsTestServer
{
public:
    enum class Certificate {
        SignedForLoopback,  // by the test CA, for 127.0.0.1
        SignedForOtherName, // by the test CA, for www.example.org only
        SelfSigned,         // for 127.0.0.1, signed by itself
    };

    TlsTestServer() = default;
    ~TlsTestServer();
    TlsTestServer(const TlsTestServer&) = delete;
    TlsTestServer& operator=(const TlsTestServer&) = delete;

    [[nodiscard]] bool start(Certificate certificate);
    [[nodiscard]] QString url() const; // https://127.0.0.1:PORT
    [[nodiscard]] QString caFile() const { return m_dir.filePath(QStringLiteral("ca.pem")); }
    [[nodiscard]] QString error() const { return m_error; }

private:
    bool openssl(const QStringList& arguments);
    bool makeCertificates();

    QTemporaryDir m_dir;
    QProcess m_server;
    quint16 m_port = 0;
    QString m_error;
};
