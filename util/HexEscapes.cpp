/*
 * Copies text while turning each "$" code into one Windows-1252 byte's character, and gives up
 * with an empty string at the first malformed code.
 */
#include "util/HexEscapes.h"

#include "util/Windows1252.h"

namespace {

int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

} // namespace

QString DecodeHexEscapes(const QString& text)
{
    QString result;
    result.reserve(text.size());
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = text.at(i);
        if (c != u'$') {
            result.append(c);
            ++i;
            continue;
        }
        // Only the end of the text can leave a single digit: "A$42$8" yields A, then bytes 42 and
        // 08 in hex, while "$4G" fails at the G and a final "$" fails for want of digits.
        const qsizetype digits = std::min<qsizetype>(2, n - i - 1);
        if (digits == 0)
            return {};
        int code = 0;
        for (qsizetype d = 1; d <= digits; ++d) {
            const int v = hexValue(text.at(i + d));
            if (v < 0)
                return {};
            code = code * 16 + v;
        }
        const char byte = static_cast<char>(code);
        result.append(Windows1252::decode(QByteArrayView(&byte, 1)));
        i += 1 + digits;
    }
    return result;
}
