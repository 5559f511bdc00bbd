#include "PhpServer.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <optional>

namespace {

// Listening on port 0 makes the system choose a free port. The probe closes on return, which
// releases the port for php; 0 means that listening failed.
quint16 freePort()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    return probe.serverPort();
}

bool accepts(quint16 port)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    return socket.waitForConnected(200);
}

} // namespace

PhpServer::PhpServer(QString documentRoot)
    : m_root(std::move(documentRoot))
{
}

PhpServer::~PhpServer()
{
    if (m_process && m_process->state() != QProcess::NotRunning) {
        m_process->kill();
        m_process->waitForFinished(5000);
    }
}

bool PhpServer::start(QString* error)
{
    // A port found free can be taken before php binds it; try a few.
    for (int attempt = 0; attempt < 5; ++attempt) {
        m_port = freePort();
        m_process = std::make_unique<QProcess>();
        // Merged so that readAll() below gives both output streams as the error text.
        m_process->setProcessChannelMode(QProcess::MergedChannels);
        // Without the opcode cache a test's change to a script or settings file shows at once.
        m_process->start(QStringLiteral("php"),
                         {QStringLiteral("-d"), QStringLiteral("opcache.enable=0"), QStringLiteral("-S"),
                          QStringLiteral("127.0.0.1:%1").arg(m_port), QStringLiteral("-t"), m_root});
        // A program that cannot be launched would fail on each attempt, so this returns at once
        // instead of trying another port.
        if (!m_process->waitForStarted(5000)) {
            *error = QStringLiteral("php cannot be started: %1").arg(m_process->errorString());
            return false;
        }
        QElapsedTimer clock;
        clock.start();
        // Stops early when php exits, for example because its port was taken, and goes on to the
        // next port. The error text is that of the last attempt.
        while (clock.elapsed() < 5000 && m_process->state() == QProcess::Running) {
            if (accepts(m_port))
                return true;
            QThread::msleep(20);
        }
        m_process->kill();
        m_process->waitForFinished(2000);
        *error = QString::fromLocal8Bit(m_process->readAll());
    }
    return false;
}

QString PhpServer::url() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port);
}

std::optional<QByteArray> PhpServer::runCli(const QString& folder, const QStringList& arguments, QString* error)
{
    QProcess php;
    php.setWorkingDirectory(folder);
    php.start(QStringLiteral("php"), arguments);
    // The first condition covers a php that did not launch as well as one still running after 30
    // seconds.
    if (!php.waitForFinished(30000) || php.exitStatus() != QProcess::NormalExit || php.exitCode() != 0) {
        *error = QString::fromLocal8Bit(php.readAllStandardError() + php.readAllStandardOutput());
        return std::nullopt;
    }
    return php.readAllStandardOutput();
}
