#pragma once

#include "PollServerEnv.h"
#include "files/ConnectionSettings.h"
#include "service/HttpClient.h"
#include "service/SiteClients.h"

#include <memory>

// Where the live suites start: the poll_server fixture's server, settings for it and the clients of its features.
// A suite derives from it beside QObject, so that its cases reach the site as members of their own.
class TLiveSite
{
protected:
    // False, with the reason in m_env.error, when that server is not there.
    [[nodiscard]] bool openLiveSite();

    PollServerEnv m_env;
    TConnectionSettings m_settings;
    std::unique_ptr<HttpClient> m_http;
    std::unique_ptr<TSiteClients> m_clients; // last: it holds on to the client and the settings above
};
