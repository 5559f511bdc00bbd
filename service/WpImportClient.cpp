// The scripts read WP-Polls' tables and write Quorvex polls.
#include "service/WpImportClient.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// The same number as in WireText.cpp, which decides there whether the request asks for UTF-8; the
// two must stay equal.
constexpr int kWpImport = 40;
// A large WordPress site's votes take the scripts a while, and they say nothing until they are done.
constexpr int kImportDeadlineMs = 30 * 60 * 1000;
constexpr int kImportQuietMs = 10 * 60 * 1000;

// Lends tr() the translation context TPollService to this file's free functions and messages.
// Under another context name, translations stored for these texts would no longer be found.
class Text
{
    Q_DECLARE_TR_FUNCTIONS(TPollService)
};

QString databaseName(const QString& database)
{
    return database.isEmpty() ? Text::tr("the scripts' own database") : Text::tr("the database \"%1\"").arg(database);
}

} // namespace

// Compares the whole reply, not its start, except for the GRANT refusal, which GrantOf takes
// apart. That one counts only when a statement is left after trimming; otherwise the result is
// empty and importStatus treats the reply as an ordinary failure.
QString TWpImportClient::refusalText(const QString& reply, const QString& database, const QString& prefix)
{
    if (reply == u"INVALID wp_prefix")
        return Text::tr("The site refused the table prefix \"%1\": it may hold only letters, digits and \"_\".")
            .arg(prefix);
    if (reply == u"INVALID wp_database")
        return Text::tr("The site refused the database name \"%1\": it may hold only letters, digits and "
                        "\"_\", and scripts that keep their polls in SQLite read WP-Polls' tables only from "
                        "their own database (leave Database empty).")
            .arg(database);
    // Here %1 is the database and %2 the prefix, which fills all three table names; the next
    // message numbers them the other way round.
    if (reply == u"NOT FOUND")
        return Text::tr("No WP-Polls tables were found: %1 has no tables %2pollsq, %2pollsa and %2pollsip. "
                        "Check the database and the table prefix ($table_prefix in WordPress's "
                        "wp-config.php).")
            .arg(databaseName(database), prefix);
    if (reply == u"NOT WP-POLLS")
        return Text::tr("The tables %1pollsq, %1pollsa and %1pollsip in %2 are not WP-Polls' tables: their "
                        "columns differ.")
            .arg(prefix, databaseName(database));
    if (const QString grant = WpImport::GrantOf(reply); !grant.isEmpty())
        return Text::tr("The database user of the poll scripts may not read WP-Polls' tables in %1. Have the "
                        "database's administrator run this, then import again:\n%2")
            .arg(databaseName(database), grant);
    return {};
}

// The order of the checks decides the result: a missing feature first, then success, then the
// refusals known here, and statusOf for whatever remains. parsed must come from the same reply.
TFeatureStatus TWpImportClient::importStatus(const QString& reply, bool parsed, const QString& database,
                                             const QString& prefix)
{
    if (lacksBy(TSiteFeature::WpImport, reply,
                Text::tr("Newer poll scripts add the import from WP-Polls. Upload the scripts that came with this "
                         "program to get it; the site keeps working as it is.")))
        return TFeatureStatus::NotSupported;
    if (parsed)
        return TFeatureStatus::Ok;
    const QString refusal = refusalText(reply, database, prefix);
    if (refusal.isEmpty())
        return statusOf(reply, false);
    // Only missing tables give NotFound; the other refusals give Failed, and the message set here
    // tells them apart.
    m_transport.fail(TFailureCause::FieldRefused, refusal + u' ' + Text::tr("Nothing was imported."));
    return reply == u"NOT FOUND" ? TFeatureStatus::NotFound : TFeatureStatus::Failed;
}

TFeatureStatus TWpImportClient::importPolls(const QString& database, const QString& prefix, bool dryRun,
                                            QList<TWpImportRow>& rows)
{
    // Both names are checked before anything is sent. The prefix is required, while an empty
    // database is valid and means the scripts' own.
    if (!WpImport::IsPlainIdentifier(prefix)) {
        m_transport.fail(TFailureCause::None,
                         Text::tr("The table prefix may hold only letters, digits and \"_\" (WordPress's is \"wp_\" "
                                  "unless it was changed)."));
        return TFeatureStatus::Failed;
    }
    if (!database.isEmpty() && !WpImport::IsPlainIdentifier(database)) {
        m_transport.fail(TFailureCause::None,
                         Text::tr("The database name may hold only letters, digits and \"_\"; leave it empty for the "
                                  "scripts' own database."));
        return TFeatureStatus::Failed;
    }
    // Sends nothing: the reply such a site would give is passed on instead, so that the caller
    // gets the status and message by the usual path.
    if (knownMissing())
        return importStatus(QStringLiteral("INVALID action"), false, database, prefix);
    // A copy, so the longer limits hold for this request alone. std::max only ever raises them: a
    // deadline of 60000 ms becomes 1800000, and one already longer stays.
    TPostOptions options = m_transport.options();
    options.limits.deadlineMs = std::max(options.limits.deadlineMs, kImportDeadlineMs);
    options.readTimeoutMs = std::max(options.readTimeoutMs, kImportQuietMs);
    // toLatin1 loses nothing here, since the checks above let only ASCII letters, digits and "_"
    // through.
    const QString reply = m_transport
                              .post(kWpImport,
                                    {{QByteArrayLiteral("wp_database"), database.toLatin1()},
                                     {QByteArrayLiteral("wp_prefix"), prefix.toLatin1()},
                                     {QByteArrayLiteral("dry_run"), dryRun ? "Y" : "N"}},
                                    options)
                              .text;
    // rows is replaced only when the reply parses as records; after a refusal it still holds what
    // the caller put there.
    return importStatus(reply, WpImport::ParseWpImport(reply, rows), database, prefix);
}
