/*
 * Maps an edition's brander type to the publisher ID, base URL and type code for its news
 * requests, and builds script URLs from that base.
 */
#include "publisher/NewsChannel.h"

#include "files/EditionConfig.h"

QString TNewsChannel::scriptUrl(const QString& script) const
{
    if (baseUrl.endsWith(u'/'))
        return baseUrl + script;
    return baseUrl + u'/' + script;
}

std::optional<TNewsChannel> NewsChannelFor(const TEditionConfig& edition)
{
    TNewsChannel channel;
    if (edition.BranderType == u"Master") {
        channel = {QStringLiteral("BM"), edition.MasterPublID, edition.MasterNewsBaseURL, {}};
    } else if (edition.BranderType == u"Platinum") {
        channel = {QStringLiteral("BP"), edition.PlatinumPublID, edition.PlatinumNewsBaseURL, {}};
    } else if (edition.BranderType == u"Gold") {
        channel = {QStringLiteral("BG"), edition.GoldPublID, edition.GoldNewsBaseURL, {}};
    } else {
        return std::nullopt;
    }
    // Tested once for all three types; CheckForNewMessage takes the empty result as its signal to
    // send nothing.
    if (channel.publisherId.isEmpty())
        return std::nullopt;
    channel.productCode = edition.BranderCode;
    return channel;
}
