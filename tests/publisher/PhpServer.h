#pragma once

#include <QProcess>
#include <QString>

#include <memory>
#include <optional>

// PHP's built-in web server on a free loopback port, serving one folder, for as long as the
// object lives.
class PhpServer
{
public:
    explicit PhpServer(QString documentRoot);
    ~PhpServer();
    PhpServer(const PhpServer&) = delete;
    PhpServer& operator=(const PhpServer&) = delete;

    [[nodiscard]] bool start(QString* error);
    [[nodiscard]] QString url() const; // http://127.0.0.1:PORT, no trailing slash

    // Runs a PHP command-line script in the document root; its standard output, or nothing.
    [[nodiscard]] static std::optional<QByteArray> runCli(const QString& folder, const QStringList& arguments,
                                                          QString* error);

private:
    QString m_root;
    quint16 m_port = 0;
    std::unique_ptr<QProcess> m_process;
};
