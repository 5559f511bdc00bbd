#pragma once

#include <QString>

// Where the local poll server of the `poll_server` fixture listens, and its database password
// (QUORVEX_POLL_SERVER_ENV names another fixture's server.env).
struct PollServerEnv
{
    QString url; // web folder of the scripts, no trailing slash
    QString dbPassword;
    QString error; // why loading failed

    [[nodiscard]] bool isValid() const { return !url.isEmpty(); }
    [[nodiscard]] static PollServerEnv load();
};
