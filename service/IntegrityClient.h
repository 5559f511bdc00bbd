#pragma once

#include "service/FeatureClient.h"
#include "service/PollIntegrity.h"

#include <QString>

// Vote integrity (26 to 29): a poll's guard against stuffing, and the discards of suspicious votes; and the
// views of a discard (41 to 43). Once a site answered "INVALID action", these say NotSupported without
// asking it again for the rest of the run.
class TIntegrityClient : public TFeatureClient
{
public:
    using TFeatureClient::TFeatureClient;

    [[nodiscard]] TFeatureStatus get(const QString& pollId, TPollIntegrity& integrity);
    [[nodiscard]] TFeatureStatus setMode(const QString& pollId, const QString& mode);
    // discardId is empty when the poll had no suspicious votes left (nothing was recorded).
    [[nodiscard]] TFeatureStatus discardSuspicious(const QString& pollId, QString& discardId, qint64& votes);
    // PollClosed when the poll no longer takes votes: its discards stay as they are.
    [[nodiscard]] TFeatureStatus undoDiscard(const QString& pollId, const QString& discardId);
    // Whether this run already learned that the site's scripts lack vote integrity.
    [[nodiscard]] bool knownMissing() const { return m_transport.lacks(TSiteFeature::Integrity); }

    // What a discard with these filters would take out (41); nothing is changed.
    [[nodiscard]] TFeatureStatus previewDiscard(const QString& pollId, const TDiscardFilters& filters,
                                                TDiscardPreview& preview);
    // The discard a preview showed (42): the kept votes up to the preview's last one, taken only while as many
    // match as it showed; otherwise nothing is taken, changed is true and the status Failed. discardId empty:
    // nothing matched.
    [[nodiscard]] TFeatureStatus discardLimited(const QString& pollId, const TDiscardFilters& filters,
                                                const TDiscardPreview& shown, QString& discardId, qint64& votes,
                                                bool& changed);
    // The votes by wider network and per hour per answer (43).
    [[nodiscard]] TFeatureStatus spread(const QString& pollId, TPollSpread& spread);
    // Whether this run learned that the site's scripts lack 41 to 43 (they may still have 26 to 29).
    [[nodiscard]] bool discardViewKnownMissing() const;

private:
    [[nodiscard]] TFeatureStatus integrityStatus(const QString& reply, bool parsed);
    [[nodiscard]] TFeatureStatus discardViewStatus(const QString& reply, bool parsed);
};
