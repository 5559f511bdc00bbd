/*
 * Reads the scripts' replies about voting codes, brings typed codes into the site's form, and
 * builds personal links and their CSV. The two parsers work on local values and assign the
 * caller's object last, so a bad reply changes nothing. Csv() makes one row per code through
 * PersonalLink() and leaves the formatting to ResultsCsv.
 */
#include "service/PollCodes.h"

#include "service/PollInsight.h"
#include "service/ResultsCsv.h"

#include <QRegularExpression>

namespace {

// Crockford's base32, as the scripts make codes: 12 symbols in three groups of four.
const QString kAlphabet = QStringLiteral("0123456789ABCDEFGHJKMNPQRSTVWXYZ");
constexpr int kSymbols = 12;
constexpr int kGroup = 4;

// Strict where Normal() is lenient: capitals and both dashes are required, and I, L, O and U are
// left out of the classes.
bool isShownCode(const QString& text)
{
    static const QRegularExpression shown(
        QStringLiteral("^[0-9A-HJKMNP-TV-Z]{4}-[0-9A-HJKMNP-TV-Z]{4}-[0-9A-HJKMNP-TV-Z]{4}$"));
    return shown.match(text).hasMatch();
}

} // namespace

namespace PollCodes {

bool ParseMade(const QString& reply, QStringList& codes)
{
    QList<QStringList> records;
    if (!PollInsight::ParseRecords(reply, records) || records.isEmpty())
        return false;
    QStringList made;
    made.reserve(records.size());
    for (const QStringList& v : records) {
        // The size test must come first, as at() needs an existing index. Further fields are
        // ignored, but one bad record rejects the whole reply.
        if (v.size() < 2 || v.at(0) != u"code" || !isShownCode(v.at(1)))
            return false;
        made.append(v.at(1));
    }
    codes = made;
    return true;
}

bool ParseCounts(const QString& reply, TCodeCounts& counts)
{
    QList<QStringList> records;
    if (!PollInsight::ParseRecords(reply, records) || records.size() != 1)
        return false;
    const QStringList& v = records.first();
    // value() gives an empty string when the field is missing, which matters because the size is
    // checked only afterwards.
    TCodeCounts c{v.value(1)};
    // Used and revoked are each held to made, but not their sum, since a code can be both: 10
    // made, 8 used and 5 revoked is accepted.
    if (v.size() < 5 || v.at(0) != u"codes" || c.pollId.isEmpty() || !PollInsight::ParseCount(v.at(2), c.made) ||
        !PollInsight::ParseCount(v.at(3), c.used) || !PollInsight::ParseCount(v.at(4), c.revoked) ||
        c.used > c.made || c.revoked > c.made)
        return false;
    counts = c;
    return true;
}

// Typing "abcd efgh-jkmo" gives "ABCD-EFGH-JKM0": the separators drop out, letters become capitals
// and the O is read as zero.
QString Normal(const QString& typed)
{
    if (typed.size() > 64)
        return {};
    QString code;
    for (const QChar c : typed) {
        // Dashes, also the typographic ones a text copied from a document brings, and blanks.
        if (c == u'-' || c.isSpace() || (c.unicode() >= 0x2010 && c.unicode() <= 0x2014) || c.unicode() == 0x2212)
            continue;
        const QChar upper = c.toUpper();
        const QChar read = upper == u'O' ? u'0' : (upper == u'I' || upper == u'L') ? u'1' : upper;
        if (!kAlphabet.contains(read))
            return {};
        code.append(read);
    }
    if (code.size() != kSymbols)
        return {};
    return code.left(kGroup) + u'-' + code.mid(kGroup, kGroup) + u'-' + code.mid(2 * kGroup);
}

QString PersonalLink(const QString& siteUrl, const QString& pollId, const QString& code)
{
    QString base = siteUrl.trimmed();
    // Strips all trailing slashes, so the path added below starts with exactly one.
    while (base.endsWith(u'/'))
        base.chop(1);
    return base + QStringLiteral("/pollshow.php?poll_id=") + pollId + QStringLiteral("&code=") + code;
}

QByteArray Csv(const QString& siteUrl, const QString& pollId, const QStringList& codes)
{
    // The heading row is there from the start, so an empty list of codes still gives a document
    // with headings.
    QList<QStringList> rows{{QStringLiteral("code"), QStringLiteral("link")}};
    for (const QString& code : codes)
        rows.append({code, PersonalLink(siteUrl, pollId, code)});
    return ResultsCsv::Document(rows);
}

} // namespace PollCodes
