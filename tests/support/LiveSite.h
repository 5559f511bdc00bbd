#pragma once

#include "PollServerEnv.h"
#include "files/ConnectionSettings.h"
#include "service/HttpClient.h"
#include "service/PollService.h"

#include <memory>

// Where the live suites start: the poll_server fixture's server, settings for it and a service on them. False,
// with the reason in env.error, when that server is not there.
[[nodiscard]] bool OpenLiveSite(PollServerEnv& env, TConnectionSettings& settings, std::unique_ptr<HttpClient>& http,
                                std::unique_ptr<TPollService>& service);
