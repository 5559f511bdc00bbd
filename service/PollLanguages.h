#pragma once

#include <QList>
#include <QString>

// The languages of the site's visitor pages: which one the site speaks, whether a visitor's browser
// may choose, the languages the scripts ship, the visitor texts of one language with the owner's
// overrides, and a poll's own language. These travel as UTF-8, since their names and texts are
// not Western text.

struct TVisitorLanguage
{
    QString tag;        // "de", "pt-BR", "zh-Hans"
    QString nativeName; // as its speakers write it
    QString englishName;
    bool rightToLeft = false;
};

struct TVisitorText
{
    QString key;         // "vote_button", "thanks"
    QString source;      // the English text
    QString translation; // the catalogue's text in the listed language
    QString override;    // the site's own text; empty when the catalogue's is used

    // What visitors see.
    [[nodiscard]] QString shown() const { return override.isEmpty() ? translation : override; }
};

struct TSiteLanguages
{
    QString siteLanguage;  // tag of the site's language
    bool negotiate = true; // a visitor's browser language wins over the site's
    QList<TVisitorLanguage> languages;
    QString textsLanguage; // whose texts `texts` lists: the one asked for, or the site's
    QList<TVisitorText> texts;
    bool hasPoll = false; // the reply named the poll asked for
    QString pollId;
    QString pollLanguage; // empty: the site's

    // The shipped language with this tag, or nullptr.
    [[nodiscard]] const TVisitorLanguage* language(const QString& tag) const;
};

namespace PollLanguages {

// The reply of the language settings action; false (languages untouched) when it breaks the grammar.
// requestedLanguage is the "language" field that was sent (empty: the site's).
[[nodiscard]] bool ParseLanguages(const QString& reply, const QString& requestedLanguage, TSiteLanguages& languages);
// A language tag as the scripts name their catalogues: "en", "pt-BR", "zh-Hans".
[[nodiscard]] bool IsLanguageTag(const QString& tag);
// A visitor text's key: lower-case letters, digits and underscores.
[[nodiscard]] bool IsTextKey(const QString& key);
// The longest override the scripts keep, in characters (code points, not UTF-16 units).
inline constexpr int kMaxTextLength = 500;
// Characters as the scripts count them; -1 for text that is not valid Unicode (a lone surrogate).
[[nodiscard]] int TextLength(const QString& text);

} // namespace PollLanguages
