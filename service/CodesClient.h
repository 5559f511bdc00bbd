#pragma once

#include "service/FeatureClient.h"
#include "service/PollCodes.h"

#include <QString>
#include <QStringList>

// Voting codes of closed polls (44 to 46). The codes made come back this once: the site keeps only
// their hashes. NotSupported once the site answered "INVALID action", without asking it again for
// the rest of the run.
class TCodesClient : public TFeatureClient
{
public:
    using TFeatureClient::TFeatureClient;

    // count: 1 to PollCodes::kMaxPerRequest.
    [[nodiscard]] TFeatureStatus make(const QString& pollId, int count, QStringList& codes);
    [[nodiscard]] TFeatureStatus counts(const QString& pollId, TCodeCounts& counts);
    // Takes a code as typed; NotFound when the poll has no such code.
    [[nodiscard]] TFeatureStatus revoke(const QString& pollId, const QString& code, TCodeCounts& counts);
    [[nodiscard]] bool knownMissing() const { return m_transport.lacks(TSiteFeature::Codes); }

private:
    [[nodiscard]] TFeatureStatus codesStatus(const QString& reply, bool parsed);
};
