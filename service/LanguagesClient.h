#pragma once

#include "service/FeatureClient.h"
#include "service/PollLanguages.h"

#include <QString>

// Visitor languages (36 to 39), in UTF-8 both ways. NotSupported once the site answered "INVALID action",
// without asking it again for the rest of the run.
class TLanguagesClient : public TFeatureClient
{
public:
    using TFeatureClient::TFeatureClient;

    // language: whose texts to list (empty: the site's); pollId: whose language to tell too (empty: none).
    [[nodiscard]] TFeatureStatus get(const QString& language, const QString& pollId, TSiteLanguages& out);
    [[nodiscard]] TFeatureStatus setSiteLanguage(const QString& tag, bool negotiate);
    // An empty value goes back to the catalogue's text.
    [[nodiscard]] TFeatureStatus setVisitorText(const QString& language, const QString& key, const QString& value);
    // An empty tag: the poll speaks the site's language.
    [[nodiscard]] TFeatureStatus setPollLanguage(const QString& pollId, const QString& tag);
    [[nodiscard]] bool knownMissing() const { return m_transport.lacks(TSiteFeature::Languages); }

private:
    [[nodiscard]] TReply post(int action, const QList<TWireField>& fields);
    [[nodiscard]] TFeatureStatus languagesStatus(const QString& reply, bool parsed);
    // Outside these calls: the tag is not one the scripts could ship.
    TFeatureStatus refuseTag(const QString& tag);
};
