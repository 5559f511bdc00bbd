#pragma once

#include "files/ConnectionSettings.h"
#include "service/SiteClients.h"

#include <QStringList>
#include <QTextStream>

// The exit statuses of quorvex-site, one per kind of outcome, so that a script can tell them apart.
enum SiteExit : int {
    kExitOk = 0,
    kExitUsage = 2,
    kExitNoSite = 3,      // no such stored site, or a site without address or password
    kExitUnreachable = 4, // the site or its scripts could not be reached
    kExitRefused = 5,     // the scripts refused the request: another password, or this computer's clock
    kExitTooOld = 6,      // the site's scripts predate the command
    kExitFile = 7,        // a file could not be read or written, or is not a backup
    kExitServer = 8,      // the scripts or their database failed, or their reply could not be read
    kExitNotFound = 9,    // a poll named on the command line is not there
    // check: one status per link of the connection test that can fail (3, 4 and 5 keep their meaning).
    kExitSecureChannel = 10,  // the secure connection (HTTPS) failed: a certificate refused, TLS
    kExitNoScripts = 11,      // the server answers, but no poll scripts do there (HTTP 404, another reply)
    kExitServerSettings = 12, // pollsettings.php is missing or unreadable on the server
    kExitClock = 13,          // this computer's clock is off by more than 5 minutes
    kExitDatabase = 14,       // the database does not answer the scripts, or refuses their login
    kExitTables = 15,         // the poll tables are not ready, or the scripts failed on them
};

// The streams the commands write to: results to out, messages to err.
struct SiteConsole
{
    QTextStream& out;
    QTextStream& err;
};

// Where the program says what failed, as "quorvex-site: error: ..." on err, and the exit status for it.
[[nodiscard]] int SiteFailure(SiteConsole& console, const QString& text, int status);
// The exit status for a failure the clients report.
[[nodiscard]] int ExitForCause(TFailureCause cause);

// The exit status of check: the link of the connection test that failed.
[[nodiscard]] int ExitForCheck(const struct TConnectionReport& report);

// Each command runs against one site; arguments are what follows the command word.
[[nodiscard]] int RunCheck(TSiteClients& clients, const TConnectionSettings& settings, SiteConsole& console);
[[nodiscard]] int RunList(TSiteClients& clients, SiteConsole& console);
[[nodiscard]] int RunResults(TSiteClients& clients, SiteConsole& console);
[[nodiscard]] int RunBackup(TSiteClients& clients, const QString& file, bool counts, SiteConsole& console);
[[nodiscard]] int RunRestore(TSiteClients& clients, const QString& file, bool replace, bool counts,
                             SiteConsole& console);
// One line per WP-Polls poll: WP id, state, poll id, title, votes, note.
[[nodiscard]] int RunImportWpPolls(TSiteClients& clients, const QString& database, const QString& prefix, bool dryRun,
                                   SiteConsole& console);
// codes POLL_ID new N | list | revoke CODE: new prints the codes, one per line; list and revoke the
// counts as "made N", "used N", "revoked N" lines.
[[nodiscard]] int RunCodes(TSiteClients& clients, const QStringList& arguments, SiteConsole& console);
[[nodiscard]] int RunTrash(TSiteClients& clients, const QStringList& arguments, bool all, bool expired,
                           SiteConsole& console);
