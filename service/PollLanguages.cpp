/*
 * Reads the reply that describes the site's visitor languages and checks language tags, text keys
 * and text lengths. ParseLanguages dispatches the records by their first value, in whatever order
 * they come, into a local object that replaces the caller's once the known records have passed and
 * a site record was among them. The parse also uses language() itself, to refuse a tag listed
 * twice.
 */
#include "service/PollLanguages.h"

#include "service/PollInsight.h"

#include <QRegularExpression>

// The pointer leads into the languages list, so it holds only while that list is neither changed
// nor destroyed.
const TVisitorLanguage* TSiteLanguages::language(const QString& tag) const
{
    for (const TVisitorLanguage& l : languages) {
        if (l.tag == tag)
            return &l;
    }
    return nullptr;
}

namespace PollLanguages {

bool IsLanguageTag(const QString& tag)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z]{2,3}(-[A-Za-z0-9]{2,8})*$"));
    return tag.size() <= 35 && pattern.match(tag).hasMatch();
}

bool IsTextKey(const QString& key)
{
    static const QRegularExpression pattern(QStringLiteral("^[a-z0-9_]{1,64}$"));
    return pattern.match(key).hasMatch();
}

int TextLength(const QString& text)
{
    if (!text.isValidUtf16())
        return -1;
    int length = 0;
    // After the validity check every low surrogate follows a high one, so skipping the low ones
    // counts each pair once: a letter and an emoji stored as a pair are three units and give 2.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!text.at(i).isLowSurrogate())
            ++length;
    }
    return length;
}

bool ParseLanguages(const QString& reply, const QString& requestedLanguage, TSiteLanguages& languages)
{
    QList<QStringList> records;
    if (!PollInsight::ParseRecords(reply, records))
        return false;
    TSiteLanguages r;
    bool hasSite = false;
    for (const QStringList& v : std::as_const(records)) {
        const QString kind = v.value(0);
        if (kind == u"site") {
            const QString negotiate = v.value(2);
            if (hasSite || v.size() < 3 || !IsLanguageTag(v.at(1)) || (negotiate != u"Y" && negotiate != u"N"))
                return false;
            hasSite = true;
            r.siteLanguage = v.at(1);
            r.negotiate = negotiate == u"Y";
        } else if (kind == u"language") {
            const QString dir = v.value(4);
            if (v.size() < 5 || !IsLanguageTag(v.at(1)) || (dir != u"ltr" && dir != u"rtl") || r.language(v.at(1)))
                return false;
            TVisitorLanguage l{v.at(1), v.at(2), v.at(3), dir == u"rtl"};
            // A name the catalogue lacks still leaves something to show.
            if (l.englishName.isEmpty())
                l.englishName = l.tag;
            // Runs after the English name is settled, so with both names empty the tag fills both.
            if (l.nativeName.isEmpty())
                l.nativeName = l.englishName;
            r.languages.append(l);
        } else if (kind == u"text") {
            if (v.size() < 5 || !IsTextKey(v.at(1)))
                return false;
            r.texts.append({v.at(1), v.at(2), v.at(3), v.at(4)});
        } else if (kind == u"poll") {
            if (r.hasPoll || v.size() < 3 || v.at(1).isEmpty() || (!v.at(2).isEmpty() && !IsLanguageTag(v.at(2))))
                return false;
            r.hasPoll = true;
            r.pollId = v.at(1);
            r.pollLanguage = v.at(2);
        }
        // Records of other kinds come from newer scripts: skipped.
    }
    if (!hasSite)
        return false;
    // No record read here says whose texts are listed, so the request decides.
    r.textsLanguage = requestedLanguage.isEmpty() ? r.siteLanguage : requestedLanguage;
    languages = r;
    return true;
}

} // namespace PollLanguages
