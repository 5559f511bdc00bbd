#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The wire speaks Windows-1252. These convert at the edge and never replace silently.
namespace Windows1252 {

// Bytes of the text, or nothing when a character has no Windows-1252 byte.
[[nodiscard]] std::optional<QByteArray> encode(QStringView text);
// Every byte maps to one character; the five bytes Windows-1252 leaves unassigned map to U+0081 etc.
[[nodiscard]] QString decode(QByteArrayView bytes);
[[nodiscard]] bool canEncode(QStringView text);

} // namespace Windows1252
