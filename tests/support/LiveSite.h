#pragma once

#include "PollServerEnv.h"
#include "files/ConnectionSettings.h"
#include "service/HttpClient.h"
#include "service/SiteClients.h"

#include <memory>

// Where the live suites start: the poll_server fixture's server, settings for it and the clients of its features.
// False, with the reason in env.error, when that server is not there.
[[nodiscard]] bool OpenLiveSite(PollServerEnv& env, TConnectionSettings& settings, std::unique_ptr<HttpClient>& http,
                                std::unique_ptr<TSiteClients>& clients);
