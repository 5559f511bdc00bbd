/*
 * Converts between UTF-16 text and Windows-1252 bytes, with one table serving 0x80..0x9F in both
 * directions and other bytes keeping their value. Encoding searches the table by character and
 * decoding indexes it by byte, so its order matters to both.
 */
#include "util/Windows1252.h"

#include <array>

namespace {

// Characters of bytes 0x80..0x9F; unassigned bytes keep their C1 control code point so they round-trip.
constexpr std::array<char16_t, 32> kHighControls = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                                    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

std::optional<char> byteFor(char16_t ch)
{
    // U+0080..U+009F must go through the table: U+0081 is found there, but U+0085 is not and gives
    // no byte. U+20AC sits at index 0 and becomes 0x80.
    if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF))
        return static_cast<char>(ch);
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == ch)
            return static_cast<char>(0x80 + i);
    }
    return std::nullopt;
}

} // namespace

namespace Windows1252 {

std::optional<QByteArray> encode(QStringView text)
{
    QByteArray out;
    out.reserve(text.size());
    // A character beyond U+FFFF arrives as two surrogates, and the first one already ends the
    // encoding.
    for (QChar ch : text) {
        const auto byte = byteFor(ch.unicode());
        if (!byte)
            return std::nullopt;
        out.append(*byte);
    }
    return out;
}

QString decode(QByteArrayView bytes)
{
    // Left uninitialized because the loop writes exactly one QChar per byte.
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* dst = out.data();
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        *dst++ = QChar(b >= 0x80 && b < 0xA0 ? kHighControls[b - 0x80] : char16_t(b));
    }
    return out;
}

bool canEncode(QStringView text)
{
    // Empty text passes, matching encode, which then returns an empty array.
    for (QChar ch : text) {
        if (!byteFor(ch.unicode()))
            return false;
    }
    return true;
}

} // namespace Windows1252
