// The import from WP-Polls (action 40): the scripts read WP-Polls' tables and write Quorvex polls.
#include "service/PollService.h"
#include "service/WpImport.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// Runs the import from WP-Polls as one long request and explains how it ended. ImportWpPolls
// checks the two names, raises the time limits for this call alone and hands the reply with its
// parse result to wpImportStatus. That method notes in m_features whether the site knows the
// action and words each refusal in m_lastError. A site already noted as lacking the import takes
// the same path without a request.
constexpr int kWpImport = 40;
// A large WordPress site's votes take the scripts a while, and they say nothing until they are done.
constexpr int kImportDeadlineMs = 30 * 60 * 1000;
// Becomes the read time-out, so the connection may stay silent for 600000 ms; the deadline above
// still bounds the whole request.
constexpr int kImportQuietMs = 10 * 60 * 1000;

class Text
{
    Q_DECLARE_TR_FUNCTIONS(TPollService)
};

// Worded to fit into the middle of the messages below; an empty name stands for the scripts' own
// database.
QString databaseName(const QString& database)
{
    return database.isEmpty() ? Text::tr("the scripts' own database") : Text::tr("the database \"%1\"").arg(database);
}

} // namespace

bool TPollService::wpImportKnownMissing() const
{
    return m_features.missing(TSiteFeature::WpImport, m_settings.webserver);
}

TInsightStatus TPollService::wpImportStatus(const QString& reply, bool parsed, const QString& database,
                                            const QString& prefix)
{
    // Tested first, because everything after it treats the site as one that knows the action.
    if (reply == u"INVALID action") {
        m_features.note(TSiteFeature::WpImport, m_settings.webserver, true);
        m_lastError = Text::tr("Newer poll scripts add the import from WP-Polls. Upload the scripts that came with "
                               "this program to get it; the site keeps working as it is.");
        return TInsightStatus::NotSupported;
    }
    m_features.note(TSiteFeature::WpImport, m_settings.webserver, false);
    if (parsed)
        return TInsightStatus::Ok;
    const QString nothing = Text::tr("Nothing was imported.");
    TInsightStatus status = TInsightStatus::Failed;
    if (reply == u"INVALID wp_prefix") {
        m_lastError = Text::tr("The site refused the table prefix \"%1\": it may hold only letters, digits and \"_\".")
                          .arg(prefix);
    } else if (reply == u"INVALID wp_database") {
        m_lastError = Text::tr("The site refused the database name \"%1\": it may hold only letters, digits and "
                               "\"_\", and scripts that keep their polls in SQLite read WP-Polls' tables only from "
                               "their own database (leave Database empty).")
                          .arg(database);
    } else if (reply == u"NOT FOUND") {
        // The one refusal with a status of its own. For the prefix "wp_" the message names
        // wp_pollsq, wp_pollsa and wp_pollsip.
        status = TInsightStatus::NotFound;
        m_lastError = Text::tr("No WP-Polls tables were found: %1 has no tables %2pollsq, %2pollsa and %2pollsip. "
                               "Check the database and the table prefix ($table_prefix in WordPress's "
                               "wp-config.php).")
                          .arg(databaseName(database), prefix);
    } else if (reply == u"NOT WP-POLLS") {
        m_lastError = Text::tr("The tables %1pollsq, %1pollsa and %1pollsip in %2 are not WP-Polls' tables: their "
                               "columns differ.")
                          .arg(prefix, databaseName(database));
    } else if (const QString grant = WpImport::GrantOf(reply); !grant.isEmpty()) {
        // Both values go into one arg() call, which fills them in a single pass, so a "%1" inside
        // the server's text would stay as it is.
        m_lastError = Text::tr("The database user of the poll scripts may not read WP-Polls' tables in %1. Have the "
                               "database's administrator run this, then import again:\n%2")
                          .arg(databaseName(database), grant);
    } else {
        // Replies not recognised above leave here, so the cause and the "Nothing was imported."
        // below are not added to them.
        return insightStatus(reply, false);
    }
    m_lastCause = TFailureCause::FieldRefused;
    m_lastError += u' ' + nothing;
    return status;
}

TInsightStatus TPollService::ImportWpPolls(const QString& database, const QString& prefix, bool dryRun,
                                           QList<TWpImportRow>& rows)
{
    if (!WpImport::IsPlainIdentifier(prefix)) {
        // No request has run to reset the cause, so it is cleared here; otherwise one from an
        // earlier call would stay beside the new message.
        m_lastCause = TFailureCause::None;
        m_lastError = Text::tr("The table prefix may hold only letters, digits and \"_\" (WordPress's is \"wp_\" "
                               "unless it was changed).");
        return TInsightStatus::Failed;
    }
    // Empty is let through on purpose: it selects the scripts' own database.
    if (!database.isEmpty() && !WpImport::IsPlainIdentifier(database)) {
        m_lastCause = TFailureCause::None;
        m_lastError = Text::tr("The database name may hold only letters, digits and \"_\"; leave it empty for the "
                               "scripts' own database.");
        return TInsightStatus::Failed;
    }
    if (wpImportKnownMissing())
        return wpImportStatus(QStringLiteral("INVALID action"), false, database, prefix);
    const HttpLimits usualLimits = m_limits;
    const int usualQuiet = m_readTimeoutMs;
    // The larger value wins, so limits that are already longer are not cut: a read time-out of 15
    // minutes stays at 15, while one of 30 seconds becomes 10 minutes.
    m_limits.deadlineMs = std::max(m_limits.deadlineMs, kImportDeadlineMs);
    m_readTimeoutMs = std::max(m_readTimeoutMs, kImportQuietMs);
    const QString reply = PostAction(kWpImport,
                                     {{QByteArrayLiteral("wp_database"), database.toLatin1()},
                                      {QByteArrayLiteral("wp_prefix"), prefix.toLatin1()},
                                      {QByteArrayLiteral("dry_run"), dryRun ? "Y" : "N"}},
                                     false);
    // Both values are members that later requests use too, so they go back before the reply is
    // judged.
    m_limits = usualLimits;
    m_readTimeoutMs = usualQuiet;
    return wpImportStatus(reply, WpImport::ParseWpImport(reply, rows), database, prefix);
}
