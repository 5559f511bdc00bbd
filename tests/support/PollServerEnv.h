#pragma once

#include <QString>

// Where the local poll server of the `poll_server` fixture listens, and its database password.
struct PollServerEnv
{
    QString url; // web folder of the scripts, no trailing slash
    QString dbPassword;
    QString webRoot;  // the served copy of the scripts
    QString dbSocket; // MariaDB's socket
    QString dbName;
    QString dbUser;
    QString error; // why loading failed

    [[nodiscard]] bool isValid() const { return !url.isEmpty(); }
    [[nodiscard]] static PollServerEnv load();
};
