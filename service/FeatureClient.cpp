/*
 * Turns a reply of the poll scripts into a TFeatureStatus and leaves a matching error text in
 * m_transport. Clients of a single feature go through featureStatus(), which also records whether
 * the site lacks that feature.
 */
#include "service/FeatureClient.h"

#include <QCoreApplication>

namespace {

class Text
{
    Q_DECLARE_TR_FUNCTIONS(TPollService)
};

} // namespace

TFeatureStatus TFeatureClient::statusOf(const QString& reply, bool parsed)
{
    if (reply == u"INVALID action") {
        m_transport.setError(Text::tr("The poll scripts on your site are older than this program. Upload the newer "
                                      "scripts to get results, schedules and exports in the program."));
        return TFeatureStatus::NotSupported;
    }
    if (reply == u"DON'T EXIST RECORD") {
        m_transport.setError(Text::tr("This poll no longer exists on the server. Refresh the list."));
        return TFeatureStatus::NotFound;
    }
    if (parsed)
        return TFeatureStatus::Ok;
    // An error already recorded by the transport is kept, as it came first. Otherwise the eight
    // characters of "INVALID " are cut off, so "INVALID count" names "count".
    if (m_transport.lastError().isEmpty())
        m_transport.setError(reply.startsWith(u"INVALID ")
                                 ? Text::tr("The server refused the value of \"%1\".").arg(reply.mid(8))
                                 : Text::tr("The server's reply could not be read."));
    return TFeatureStatus::Failed;
}

TFeatureStatus TFeatureClient::featureStatus(TSiteFeature feature, const QString& reply, bool parsed,
                                             const QString& missingText)
{
    // lacksBy() goes first so that the feature's own text is used instead of the general one in
    // statusOf().
    return lacksBy(feature, reply, missingText) ? TFeatureStatus::NotSupported : statusOf(reply, parsed);
}

bool TFeatureClient::lacksBy(TSiteFeature feature, const QString& reply, const QString& missingText)
{
    const bool missing = reply == u"INVALID action";
    // Noted for either outcome, so the transport also hears when the feature is there.
    m_transport.noteLacks(feature, missing);
    if (missing)
        m_transport.setError(missingText);
    return missing;
}

TFeatureStatus TFeatureClient::refuse(const QString& text)
{
    m_transport.setError(text);
    return TFeatureStatus::Failed;
}
