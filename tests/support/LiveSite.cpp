/*
 * Loads the poll server's address and password, then builds the HTTP client and the feature
 * clients on them.
 */
#include "LiveSite.h"

bool TLiveSite::openLiveSite()
{
    m_env = PollServerEnv::load();
    if (!m_env.isValid())
        return false;
    m_settings.webserver = m_env.url;
    m_settings.dbpassword = m_env.dbPassword;
    m_http = std::make_unique<HttpClient>();
    m_clients = std::make_unique<TSiteClients>(*m_http, m_settings);
    return true;
}
