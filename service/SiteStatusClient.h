#pragma once

#include "service/FeatureClient.h"

#include <QString>

// The status action's reply: the scripts' version, whether the database answers ("Y", or
// "UNREACHABLE" / "LOGIN") and whether the tables are ready.
struct TServerStatus
{
    QString version;
    QString database;
    bool tablesReady = false;
    bool takesUtf8 = false; // newer scripts say so in a fourth value
    // Newer still: whether this front end has the site's voter key ("Y", "N"; empty when the tables are
    // not ready) and its name ("host:/folder"), so that the owner knows which one to give it.
    QString voterKey;
    QString frontEnd;
};

// Whether the site answers and how it stands: the connection test every version of the scripts has,
// the status action of newer ones, and whether the scripts answer at another Site URL.
class TSiteStatusClient : public TFeatureClient
{
public:
    using TFeatureClient::TFeatureClient;

    [[nodiscard]] bool TestConnection();
    // Action 20 of newer scripts. False with ScriptsOutdated when they answer "INVALID action".
    [[nodiscard]] bool ServerStatus(TServerStatus& status);
    // An unsigned GET of the actions script under another Site URL (the https:// form of an
    // http:// one): true when it answers 2xx there, its certificate verified. Changes nothing,
    // lastError included.
    [[nodiscard]] bool ScriptsAnswerAt(const QString& siteUrl);

    [[nodiscard]] QString movedSiteUrl() const { return m_transport.movedSiteUrl(); }

    // Pure part, exposed for tests.
    [[nodiscard]] static bool ParseServerStatus(const QString& reply, TServerStatus& status);
};
