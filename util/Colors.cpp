#include "util/Colors.h"

std::optional<quint32> HtmlToColor(const QString& text)
{
    QString digits = text;
    digits.remove(u'#');
    const QString red = digits.mid(0, 2);
    const QString green = digits.mid(2, 2);
    const QString blue = digits.mid(4, 2);

    quint32 value = 0;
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
