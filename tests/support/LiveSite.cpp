#include "LiveSite.h"

bool OpenLiveSite(PollServerEnv& env, TConnectionSettings& settings, std::unique_ptr<HttpClient>& http,
                  std::unique_ptr<TSiteClients>& clients)
{
    env = PollServerEnv::load();
    if (!env.isValid())
        return false;
    settings.webserver = env.url;
    settings.dbpassword = env.dbPassword;
    http = std::make_unique<HttpClient>();
    clients = std::make_unique<TSiteClients>(*http, settings);
    return true;
}
