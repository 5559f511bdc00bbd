#include "LiveSite.h"

bool OpenLiveSite(PollServerEnv& env, TConnectionSettings& settings, std::unique_ptr<HttpClient>& http,
                  std::unique_ptr<TPollService>& service)
{
    env = PollServerEnv::load();
    if (!env.isValid())
        return false;
    settings.webserver = env.url;
    settings.dbpassword = env.dbPassword;
    http = std::make_unique<HttpClient>();
    service = std::make_unique<TPollService>(*http, settings);
    return true;
}
