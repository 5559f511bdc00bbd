/*
 * Makes short-lived certificates with the openssl command line in a temporary folder, then runs
 * `openssl s_server` there with the one the test asked for. start() does both steps in order and
 * returns once a TCP connection to the port succeeds, so url() is meaningful only after it
 * returned true. The child process and its files belong to the object and go with it.
 */
#include "TlsTestServer.h"

#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

TlsTestServer::~TlsTestServer()
{
    // Waits for the killed process to end before the members are destroyed; m_dir is declared
    // before m_server, so the folder is removed after the process object is gone.
    if (m_server.state() != QProcess::NotRunning) {
        m_server.kill();
        m_server.waitForFinished(5000);
    }
}

bool TlsTestServer::openssl(const QStringList& arguments)
{
    QProcess p;
    p.setWorkingDirectory(m_dir.path());
    p.start(QStringLiteral("openssl"), arguments);
    // waitForFinished() is false both when openssl could not be started and when it ran past 30
    // seconds; the exit code is looked at only after a normal end.
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        m_error =
            QStringLiteral("openssl %1: %2").arg(arguments.join(u' '), QString::fromUtf8(p.readAllStandardError()));
        return false;
    }
    return true;
}

bool TlsTestServer::makeCertificates()
{
    // The file closes when the lambda returns, so the text is written out before openssl opens it.
    const auto write = [this](const QString& name, const QByteArray& text) {
        QFile f(m_dir.filePath(name));
        return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
    };
    // -nodes leaves the private keys without a pass phrase, so neither signing nor s_server has to
    // ask for one.
    const QStringList ec = {QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                            QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};
    // The chain stops at the first failure, and its order matters: ca.pem and ca.key must exist
    // before they sign. One request, leaf.csr, is signed twice with different extension files, so
    // loopback.pem and other.pem differ in the address they are valid for but share leaf.key.
    return write(QStringLiteral("loopback.ext"), "subjectAltName=IP:127.0.0.1\n") &&
           write(QStringLiteral("other.ext"), "subjectAltName=DNS:www.example.org\n") &&
           openssl(QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + ec +
                   QStringList{QStringLiteral("-keyout"), QStringLiteral("ca.key"), QStringLiteral("-out"),
                               QStringLiteral("ca.pem"), QStringLiteral("-days"), QStringLiteral("2"),
                               QStringLiteral("-subj"), QStringLiteral("/CN=Quorvex test CA")}) &&
           openssl(QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + ec +
                   QStringList{QStringLiteral("-keyout"), QStringLiteral("self.key"), QStringLiteral("-out"),
                               QStringLiteral("self.pem"), QStringLiteral("-days"), QStringLiteral("2"),
                               QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
                               QStringLiteral("subjectAltName=IP:127.0.0.1")}) &&
           openssl(QStringList{QStringLiteral("req")} + ec +
                   QStringList{QStringLiteral("-keyout"), QStringLiteral("leaf.key"), QStringLiteral("-out"),
                               QStringLiteral("leaf.csr"), QStringLiteral("-subj"), QStringLiteral("/CN=leaf")}) &&
           openssl({QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), QStringLiteral("leaf.csr"),
                    QStringLiteral("-CA"), QStringLiteral("ca.pem"), QStringLiteral("-CAkey"), QStringLiteral("ca.key"),
                    QStringLiteral("-CAcreateserial"), QStringLiteral("-days"), QStringLiteral("2"),
                    QStringLiteral("-extfile"), QStringLiteral("loopback.ext"), QStringLiteral("-out"),
                    QStringLiteral("loopback.pem")}) &&
           openssl({QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), QStringLiteral("leaf.csr"),
                    QStringLiteral("-CA"), QStringLiteral("ca.pem"), QStringLiteral("-CAkey"), QStringLiteral("ca.key"),
                    QStringLiteral("-CAcreateserial"), QStringLiteral("-days"), QStringLiteral("2"),
                    QStringLiteral("-extfile"), QStringLiteral("other.ext"), QStringLiteral("-out"),
                    QStringLiteral("other.pem")});
}

bool TlsTestServer::start(Certificate certificate)
{
    if (!m_dir.isValid() || !makeCertificates())
        return false;
    QString cert;
    QString key = QStringLiteral("leaf.key");
    // The self-signed certificate has its own key pair; the two signed by the CA keep the default
    // leaf.key.
    switch (certificate) {
    case Certificate::SignedForLoopback:
        cert = QStringLiteral("loopback.pem");
        break;
    case Certificate::SignedForOtherName:
        cert = QStringLiteral("other.pem");
        break;
    case Certificate::SelfSigned:
        cert = QStringLiteral("self.pem");
        key = QStringLiteral("self.key");
        break;
    }
    for (int attempt = 0; attempt < 5; ++attempt) {
        {
            // Listening without a port number lets the system choose a free one. The inner block
            // closes the probe so that s_server can bind the port; another process may take it in
            // between, which is why there are several attempts.
            QTcpServer probe;
            if (!probe.listen(QHostAddress::LocalHost))
                continue;
            m_port = probe.serverPort();
        }
        m_server.setWorkingDirectory(m_dir.path());
        m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_server.setStandardInputFile(QProcess::nullDevice());
        m_server.start(QStringLiteral("openssl"),
                       {QStringLiteral("s_server"), QStringLiteral("-quiet"), QStringLiteral("-www"),
                        QStringLiteral("-accept"), QStringLiteral("127.0.0.1:%1").arg(m_port), QStringLiteral("-cert"),
                        cert, QStringLiteral("-key"), key});
        // If the openssl program does not start at all, another port would not help.
        if (!m_server.waitForStarted(5000))
            break;
        // Tries to connect until the server accepts, and gives up early when the process has
        // exited, as it does when its port is taken.
        for (int i = 0; i < 100 && m_server.state() == QProcess::Running; ++i) {
            QTcpSocket socket;
            socket.connectToHost(QHostAddress::LocalHost, m_port);
            if (socket.waitForConnected(200))
                return true;
            QThread::msleep(50);
        }
        // QProcess refuses to start while it is still running, so the old process must be gone
        // before the next attempt.
        m_server.kill();
        m_server.waitForFinished(5000);
    }
    m_error = QStringLiteral("openssl s_server did not start");
    return false;
}

QString TlsTestServer::url() const
{
    return QStringLiteral("https://127.0.0.1:%1").arg(m_port);
}
