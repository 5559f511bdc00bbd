#pragma once

#include <QString>

// Where the local poll server of the `poll_server` fixture listens, and its database password; the
// environment variable QUORVEX_POLL_SERVER_ENV may name another server's file.
struct PollServerEnv
{
    QString url; // web folder of the scripts, no trailing slash
    QString dbPassword;
    QString webRoot;  // the served copy of the scripts
    QString dbSocket; // MariaDB's socket
    QString dbName;
    QString dbUser;
    QString caFile;  // TLS stacks: the test CA that signed the server's certificate
    QString httpUrl; // TLS stacks: plain http address that answers 301 to `url`
    QString error;   // why loading failed

    [[nodiscard]] bool isValid() const { return !url.isEmpty(); }
    [[nodiscard]] static PollServerEnv load();
    // Another fixture's server.env.
    [[nodiscard]] static PollServerEnv load(const QString& envFile);
};
