#pragma once

#include "service/ActionTransport.h"
#include "service/SiteFeatures.h"

#include <QString>

// What the clients of the newer actions share: the site's transport, with its memo of what the site's
// scripts lack and its last error, and the one reading of a reply's outcome.
class TFeatureClient
{
public:
    explicit TFeatureClient(TActionTransport& transport)
        : m_transport(transport)
    {
    }

    [[nodiscard]] QString lastError() const { return m_transport.lastError(); }
    [[nodiscard]] TFailureCause lastCause() const { return m_transport.lastCause(); }
    [[nodiscard]] QString failureText(const QString& message) const { return m_transport.failureText(message); }

protected:
    // Status of a reply that the parser could (parsed) or could not read.
    [[nodiscard]] TFeatureStatus statusOf(const QString& reply, bool parsed);
    // A newer action's outcome: NotSupported, with missingText as the error, once the scripts answered
    // "INVALID action" to it, which is then noted for the site; otherwise as statusOf() reads it.
    [[nodiscard]] TFeatureStatus featureStatus(TSiteFeature feature, const QString& reply, bool parsed,
                                               const QString& missingText);
    // Notes for the site whether its scripts lack feature, by this reply; true, with missingText as the error,
    // when they answered "INVALID action".
    bool lacksBy(TSiteFeature feature, const QString& reply, const QString& missingText);
    // A request refused before it was sent.
    TFeatureStatus refuse(const QString& text);

    TActionTransport& m_transport;
};
