#pragma once

#include "files/ConnectionSettings.h"
#include "service/SiteClients.h"

#include <QList>
#include <QString>

// The Settings dialog's connection test: one signed status request (action 20) and what its
// outcome says about each link of the chain from this computer to the database, in order. The
// first link that fails carries the cause and what to do; the ones after it are not checked.
// Scripts older than the status action are a working site: the test then runs the actions every
// version has (the signature check, the poll list, the theme list) and says that newer scripts
// add the status check.
struct TCheckStep
{
    // The links of the chain in the order they are checked: each one's place in the report's steps.
    enum Link {
        SiteUrl,
        Reachable,
        SecureConnection,
        ScriptsFound,
        ServerSettings,
        Clock,
        Password,
        Database,
        Tables,
        ScriptsVersion,
        LinkCount,
    };
    enum State {
        Passed,
        Failed,
        NotChecked,
        Older,    // works, but the scripts predate this check
        Insecure, // the site works without it: an http:// Site URL
    };
    QString name;
    State state = NotChecked;
    QString detail;
};

struct TConnectionReport
{
    QList<TCheckStep> steps;
    bool ok = false;
    TFailureCause cause = TFailureCause::None;
    TServerStatus status;
    bool olderScripts = false; // the site works with scripts that predate the status action
    QString httpsSiteUrl;      // for an http:// Site URL: the https:// one that answers too, if any

    // The first sentence: whether the connection works, and what else the user should know.
    [[nodiscard]] QString summary() const;
    // One line per step, for a message box.
    [[nodiscard]] QString text() const;
    // The link that failed; LinkCount when none did.
    [[nodiscard]] TCheckStep::Link failedLink() const;
};

// Runs the test with `clients`, whose settings are the ones to test. For an http:// Site URL it
// also asks whether the scripts answer at httpsProbeUrl (empty: HttpsSiteUrlFor the Site URL;
// tests give a server on another port).
[[nodiscard]] TConnectionReport RunConnectionCheck(TSiteClients& clients, const TConnectionSettings& settings,
                                                   const QString& httpsProbeUrl = {});

// The https:// form of an http:// Site URL, on the default port; empty for anything else.
[[nodiscard]] QString HttpsSiteUrlFor(const QString& siteUrl);
// What an http:// Site URL exposes, in plain words.
[[nodiscard]] QString HttpSiteWarning();
