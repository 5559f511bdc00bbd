#pragma once

#include "files/EditionConfig.h"

#include <QByteArray>
#include <QString>

#include <optional>

// A banner or link entry of the edition: image name or caption, then the address.
struct TEditionEntry
{
    QString first;
    QString address;
};

// Splits an entry at "^"; text after a second "^" is ignored. Empty when the entry has no
// address (no "^", or nothing after it): such an entry cannot be shown.
[[nodiscard]] std::optional<TEditionEntry> SplitEditionEntry(const QString& entry);

// Whether the edition's publisher level has a news service to check.
[[nodiscard]] bool NewsButtonVisible(const TEditionConfig& edition);

// The file-name part of an image name written with either kind of separator.
[[nodiscard]] QString BannerFileNamePart(const QString& imageName);

// The image reader format for a still banner, chosen by the name's extension; empty when the
// type cannot be shown (metafiles, unknown types).
[[nodiscard]] QByteArray StillImageFormat(const QString& fileName);
