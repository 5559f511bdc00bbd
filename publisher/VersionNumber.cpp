/*
 * Compares version strings as exact decimals of any length, without going through floating point.
 * parse() reduces a string to a sign, integer digits and fraction digits in one canonical form, so
 * equal values end up with equal parts. CompareDecimalNumbers() settles the sign first and the
 * digits second, and IsNewerVersion() rests on its result.
 */
#include "publisher/VersionNumber.h"

namespace {

struct Decimal
{
    bool negative = false;
    QString integer;  // no leading zeros
    QString fraction; // no trailing zeros

    [[nodiscard]] bool isZero() const { return integer.isEmpty() && fraction.isEmpty(); }
};

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool parse(const QString& text, Decimal& out)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    if (i < n && (text.at(i) == u'+' || text.at(i) == u'-')) {
        out.negative = text.at(i) == u'-';
        ++i;
    }
    const qsizetype intStart = i;
    while (i < n && isDigit(text.at(i)))
        ++i;
    const qsizetype intEnd = i;
    qsizetype fracStart = i;
    qsizetype fracEnd = i;
    if (i < n && text.at(i) == u'.') {
        fracStart = ++i;
        while (i < n && isDigit(text.at(i)))
            ++i;
        fracEnd = i;
    }
    // Leftover characters fail, and so does text without a single digit: "1." and ".5" pass, "."
    // and "1.2.3" do not.
    if (i != n || (intEnd == intStart && fracEnd == fracStart))
        return false;
    qsizetype lead = intStart;
    while (lead < intEnd && text.at(lead) == u'0')
        ++lead;
    out.integer = text.mid(lead, intEnd - lead);
    qsizetype trail = fracEnd;
    while (trail > fracStart && text.at(trail - 1) == u'0')
        --trail;
    out.fraction = text.mid(fracStart, trail - fracStart);
    // "-0.0" must equal "0", and CompareDecimalNumbers() looks at the sign before the digits.
    if (out.isZero())
        out.negative = false;
    return true;
}

Decimal valueOr0(const QString& text)
{
    Decimal d;
    // parse() may have set the sign before it failed, as for "-x", so a fresh Decimal is returned
    // instead of d.
    if (!parse(text, d))
        return {};
    return d;
}

int compareMagnitude(const Decimal& a, const Decimal& b)
{
    // With leading zeros gone, more digits means a larger number: "10" beats "9". At equal length,
    // text order is numeric order.
    if (a.integer.size() != b.integer.size())
        return a.integer.size() < b.integer.size() ? -1 : 1;
    if (const int c = a.integer.compare(b.integer))
        return c < 0 ? -1 : 1;
    // Fractions compare digit by digit; a missing digit is a zero.
    const qsizetype len = std::max(a.fraction.size(), b.fraction.size());
    for (qsizetype k = 0; k < len; ++k) {
        const QChar da = k < a.fraction.size() ? a.fraction.at(k) : QChar(u'0');
        const QChar db = k < b.fraction.size() ? b.fraction.at(k) : QChar(u'0');
        if (da != db)
            return da < db ? -1 : 1;
    }
    return 0;
}

} // namespace

bool IsDecimalNumber(const QString& text)
{
    Decimal d;
    return parse(text, d);
}

int CompareDecimalNumbers(const QString& a, const QString& b)
{
    const Decimal x = valueOr0(a);
    const Decimal y = valueOr0(b);
    if (x.negative != y.negative)
        return x.negative ? -1 : 1;
    const int m = compareMagnitude(x, y);
    // Below zero the larger magnitude is the smaller number: for -3 and -2, m is 1 and the result
    // -1.
    return x.negative ? -m : m;
}

bool IsNewerVersion(const QString& published, const QString& own)
{
    return CompareDecimalNumbers(published, own) > 0;
}
