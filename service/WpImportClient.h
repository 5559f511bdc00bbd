#pragma once

#include "service/FeatureClient.h"
#include "service/WpImport.h"

#include <QList>
#include <QString>

// The import from WP-Polls (40): the scripts read WP-Polls' tables in database (empty: their own) under the
// table prefix and write Quorvex polls; a dry run writes nothing. rows: what became, or would become, of
// each WP-Polls poll. NotFound when the tables are not there; NotSupported once the site answered
// "INVALID action", without asking it again for the rest of the run.
class TWpImportClient : public TFeatureClient
{
public:
    using TFeatureClient::TFeatureClient;

    [[nodiscard]] TFeatureStatus importPolls(const QString& database, const QString& prefix, bool dryRun,
                                             QList<TWpImportRow>& rows);
    [[nodiscard]] bool knownMissing() const { return m_transport.lacks(TSiteFeature::WpImport); }

private:
    [[nodiscard]] TFeatureStatus importStatus(const QString& reply, bool parsed, const QString& database,
                                              const QString& prefix);
    // Why the site refused the import, or empty when the reply is none of its refusals.
    [[nodiscard]] static QString refusalText(const QString& reply, const QString& database, const QString& prefix);
};
