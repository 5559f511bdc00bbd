/*
 * Converts colours between HTML text and a number with red in the lowest byte, and compares two
 * such numbers for contrast. For six-digit colours the two conversions undo each other, apart from
 * letter case.
 */
#include "util/Colors.h"

#include <algorithm>
#include <cmath>

std::optional<quint32> HtmlToColor(const QString& text)
{
    QString digits = text;
    digits.remove(u'#');
    const QString red = digits.mid(0, 2);
    const QString green = digits.mid(2, 2);
    const QString blue = digits.mid(4, 2);

    quint32 value = 0;
    // Blue goes first so that red ends in the lowest byte: "#FF8000" becomes 0080FF. The short
    // "#FF8" joins to 8FF, so green is 8 and blue 0; empty text gives 0.
    const QString joined = blue + green + red;
    for (const QChar c : joined) {
        const char16_t u = c.unicode();
        quint32 nibble = 0;
        if (u >= u'0' && u <= u'9')
            nibble = u - u'0';
        else if (u >= u'a' && u <= u'f')
            nibble = u - u'a' + 10;
        else if (u >= u'A' && u <= u'F')
            nibble = u - u'A' + 10;
        else
            return std::nullopt;
        value = value << 4 | nibble;
    }
    return value;
}

QString ColorToHtml(quint32 color)
{
    const auto hex = [](quint32 byte) {
        return QStringLiteral("%1").arg(byte & 0xFF, 2, 16, QLatin1Char('0')).toUpper();
    };
    return u'#' + hex(color) + hex(color >> 8) + hex(color >> 16);
}

namespace {

double luminance(quint32 color)
{
    const auto channel = [](quint32 v) {
        const double c = static_cast<double>(v & 0xFF) / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(color) + 0.7152 * channel(color >> 8) + 0.0722 * channel(color >> 16);
}

} // namespace

double ContrastRatio(quint32 a, quint32 b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // The 0.05 keeps the divisor above zero: black and white give 1.05 / 0.05 = 21, equal colours
    // 1, in either order.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
