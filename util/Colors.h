#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// Colours travel as "#RRGGBB". Locally a colour is a 32-bit value with red in the lowest byte,
// then green, then blue; the top byte is zero for an ordinary colour.

// "#" signs are dropped, then the first six characters are read as red, green and blue pairs;
// missing characters shorten the last pairs. Nothing when a character is not a hex digit.
[[nodiscard]] std::optional<quint32> HtmlToColor(const QString& text);

// "#" and the three low bytes, red first, in upper-case hex; the top byte is dropped.
[[nodiscard]] QString ColorToHtml(quint32 color);

// WCAG contrast ratio of two colours (1 to 21), from their relative luminance.
[[nodiscard]] double ContrastRatio(quint32 a, quint32 b);
// The least contrast WCAG AA asks of normal-size text.
inline constexpr double kAaContrast = 4.5;
