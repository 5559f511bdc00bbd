/*
 * Turns an edition's tagged text into a TEditionConfig, and rewrites one tag in such text. Raw
 * bytes are cut and decoded first, line ends are unified, and ParseEdition then walks the text
 * once with a single position that the tag readers share and move only forward. Tags must
 * therefore appear in reading order: the fixed fields, then the numbered Welcome, Banner and Link
 * lists. A tag that lies before the current position is not found and gives an empty value.
 * SetLastNewsIdInText stands apart: it searches from the start and edits the text as given.
 */
#include "files/EditionConfig.h"
#include "util/TextFields.h"
#include "util/Windows1252.h"

#include <array>

namespace {

struct SimpleField
{
    // The bare tag name; openTag and closeTag add the delimiters.
    const char16_t* name;
    QString TEditionConfig::*member;
};

// Reading order; the affiliate placeholder is replaced after AffiliateID.
const std::array<SimpleField, 17> kFields = {{
    {u"ApplicationName", &TEditionConfig::ApplicationName},
    {u"BranderCode", &TEditionConfig::BranderCode},
    {u"BranderType", &TEditionConfig::BranderType},
    {u"AffiliateURL", &TEditionConfig::AffiliateURL},
    {u"AffiliateTYPE", &TEditionConfig::AffiliateTYPE},
    {u"AffiliateID", &TEditionConfig::AffiliateID},
    {u"MasterNewsBaseURL", &TEditionConfig::MasterNewsBaseURL},
    {u"PlatinumNewsBaseURL", &TEditionConfig::PlatinumNewsBaseURL},
    {u"GoldNewsBaseURL", &TEditionConfig::GoldNewsBaseURL},
    {u"MasterPublID", &TEditionConfig::MasterPublID},
    {u"PlatinumPublID", &TEditionConfig::PlatinumPublID},
    {u"GoldPublID", &TEditionConfig::GoldPublID},
    {u"MakeMoneyButton", &TEditionConfig::MakeMoneyButton},
    {u"AppHelpURL", &TEditionConfig::AppHelpURL},
    {u"CopyrightYears", &TEditionConfig::CopyrightYears},
    {u"CopyrightCompany", &TEditionConfig::CopyrightCompany},
    {u"AboutText", &TEditionConfig::AboutText},
}};

// Folds A to Z only, so 'A' (65) becomes 'a' (97), while letters outside ASCII must match exactly.
char16_t asciiLower(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
}

QString openTag(const QString& name)
{
    return QStringLiteral("<%%") + name + QStringLiteral("%%>");
}

QString closeTag(const QString& name)
{
    return QStringLiteral("<%%/") + name + QStringLiteral("%%>");
}

// Reads one value and reports it to the trace, if one is set. The two searches here only supply
// the trace's offsets; ReadTagValue repeats them and moves position, so read.from has to be stored
// before that call.
QString readTraced(const QString& text, qsizetype& position, const QString& name, const TTagTrace& trace)
{
    const QString open = openTag(name);
    const QString close = closeTag(name);
    TTagRead read;
    read.name = name;
    read.from = position;
    read.openAt = FindEditionTag(text, position, open);
    if (read.openAt >= 0)
        read.closeAt = FindEditionTag(text, read.openAt + open.size(), close);
    read.value = ReadTagValue(text, position, open, close);
    if (trace)
        trace(read);
    return read.value;
}

// Stops at the first absent or empty entry: with Link1 and Link3 present but no Link2, only Link1
// is taken.
void readList(const QString& text, qsizetype& position, const QString& word, QStringList& list, const TTagTrace& trace)
{
    for (int n = 1; n <= kEditionMaxEntries; ++n) {
        QString value = readTraced(text, position, word + QString::number(n), trace);
        if (value.isEmpty())
            break;
        list.append(value);
    }
}

} // namespace

const QStringList& EditionFieldTags()
{
    static const QStringList names = [] {
        QStringList list;
        for (const SimpleField& f : kFields)
            list.append(QString::fromUtf16(f.name));
        return list;
    }();
    return names;
}

QString NormalizeEditionText(const QString& text)
{
    const qsizetype nul = text.indexOf(QChar(0));
    const QStringList lines = SplitLines(nul < 0 ? text : text.left(nul));
    QString out;
    for (const QString& line : lines)
        out += line + QStringLiteral("\r\n");
    return out;
}

QString EditionTextFromBytes(QByteArrayView bytes)
{
    // Cut before decoding, so bytes behind the first NUL are not decoded at all.
    const qsizetype nul = bytes.indexOf('\0');
    return NormalizeEditionText(Windows1252::decode(nul < 0 ? bytes : bytes.first(nul)));
}

// Returns the index of the first match at or after from, or -1. Folding maps one code unit to one,
// so the index is valid in the unfolded text.
qsizetype FindEditionTag(QStringView text, qsizetype from, QStringView tag)
{
    const qsizetype n = tag.size();
    if (n == 0)
        return from <= text.size() ? from : -1;
    for (qsizetype i = std::max<qsizetype>(from, 0); i + n <= text.size(); ++i) {
        qsizetype k = 0;
        while (k < n && asciiLower(text[i + k].unicode()) == asciiLower(tag[k].unicode()))
            ++k;
        if (k == n)
            return i;
    }
    return -1;
}

// Without an opening tag position stays put; without a closing tag it ends just past the opening
// one; both give an empty value. On success it lands on the closing tag: a 7-character opening tag
// at 0 followed by the value "x" moves it to 7, then to 8.
QString ReadTagValue(QStringView text, qsizetype& position, QStringView openTag, QStringView closeTag)
{
    const qsizetype open = FindEditionTag(text, position, openTag);
    if (open < 0)
        return {};
    position = open + openTag.size();
    const qsizetype close = FindEditionTag(text, position, closeTag);
    if (close < 0)
        return {};
    QString value = text.mid(position, close - position).toString();
    position = close;
    return value;
}

TEditionConfig ParseEdition(const QString& plainText, const TTagTrace& trace)
{
    const QString text = NormalizeEditionText(plainText);
    TEditionConfig config;
    qsizetype position = 0;
    for (const SimpleField& f : kFields) {
        config.*f.member = readTraced(text, position, QString::fromUtf16(f.name), trace);
        // AffiliateURL is read before AffiliateID, so its placeholder can only be filled now. An
        // absent ID replaces it with nothing.
        if (f.member == &TEditionConfig::AffiliateID)
            config.AffiliateURL.replace(QStringLiteral("%%AFFILIATEID%%"), config.AffiliateID, Qt::CaseSensitive);
    }
    readList(text, position, QStringLiteral("Welcome"), config.WelcomePages, trace);
    readList(text, position, QStringLiteral("Banner"), config.BannerEntries, trace);
    readList(text, position, QStringLiteral("Link"), config.LinkEntries, trace);
    return config;
}

QString SetLastNewsIdInText(const QString& text, const QString& id)
{
    const QString open = openTag(QStringLiteral("LastNewsId"));
    const QString close = closeTag(QStringLiteral("LastNewsId"));
    const QString tag = open + id + close;
    const qsizetype openAt = FindEditionTag(text, 0, open);
    if (openAt < 0) {
        QString out = text;
        // Ends an unfinished last line, so that the new tag starts a line of its own.
        if (!out.isEmpty() && !out.endsWith(u'\n') && !out.endsWith(u'\r'))
            out += QStringLiteral("\r\n");
        return out + tag + QStringLiteral("\r\n");
    }
    // An unclosed tag: the new pair takes the place of the opening tag alone.
    const qsizetype closeAt = FindEditionTag(text, openAt + open.size(), close);
    // With a closing tag the replaced range covers both tags and the old ID between them.
    const qsizetype end = closeAt < 0 ? openAt + open.size() : closeAt + close.size();
    QString out = text;
    out.replace(openAt, end - openAt, tag);
    return out;
}
