#pragma once

#include <QString>

#include <optional>

struct TEditionConfig;

// Which publisher news service an edition uses and how it names itself there.
struct TNewsChannel
{
    QString productType; // "BM", "BP" or "BG"
    QString publisherId;
    QString baseUrl;
    QString productCode; // the edition's BranderCode

    // The base URL and the script joined by exactly one "/" when the base has none at its end.
    [[nodiscard]] QString scriptUrl(const QString& script) const;
};

// The channel of the edition's brander type ("Master", "Platinum" or "Gold", compared exactly),
// or nothing for any other type or an empty publisher ID: then no request may be made.
[[nodiscard]] std::optional<TNewsChannel> NewsChannelFor(const TEditionConfig& edition);
