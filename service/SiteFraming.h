#pragma once

#include "service/FeatureClient.h"
#include "service/PollInsight.h"

#include <QString>
#include <QStringList>

// Who may show the site's polls in a frame on their pages (actions 47 and 48). A site set up with
// newer scripts allows only its own pages and the origins its owner lists ("self"); a site that ran
// before keeps allowing any page ("any", source "kept") until its owner chooses. The origins of
// $frame_ancestors in polloptions.php add to the list; only that file changes them.
struct TSiteFraming
{
    QString policy = QStringLiteral("self"); // "self" or "any"
    QString source = QStringLiteral("new");  // "new", "kept" (a site that ran before) or "owner"
    QStringList origins;                     // the owner's list
    QStringList fileOrigins;                 // polloptions.php's, read-only here

    // Any page may frame the polls only because the site ran before this choice existed.
    [[nodiscard]] bool keptFromBefore() const { return policy == u"any" && source == u"kept"; }
};

namespace SiteFraming {

[[nodiscard]] bool ParseFraming(const QString& reply, TSiteFraming& framing);
// "scheme://host[:port]" as the scripts store it (lower case, no default port, "*." for the
// subdomains of a host); empty when the entry is no such origin.
[[nodiscard]] QString NormalOrigin(const QString& entry);
// The polloptions.php line that lets these origins frame the polls, for scripts without the list.
[[nodiscard]] QString FrameAncestorsLine(const QStringList& origins);

} // namespace SiteFraming

// Reads and writes the framing of the site the transport talks to. Once the site answered
// "INVALID action", says NotSupported for the rest of the run without asking it again.
class TFramingClient : public TFeatureClient
{
public:
    using TFeatureClient::TFeatureClient;

    [[nodiscard]] TFeatureStatus Get(TSiteFraming& framing);
    // The whole list replaces the stored one; each origin must pass NormalOrigin().
    [[nodiscard]] TFeatureStatus Set(const QString& policy, const QStringList& origins);

private:
    // The framing actions' own words for a refusal, in place of the transport's.
    [[nodiscard]] TFeatureStatus framingStatus(const QString& reply, bool parsed);
};
