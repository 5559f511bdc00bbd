/*
 * Measures the texts, addresses and font names of a poll or theme and answers with a translated
 * message for the first one that fails, or an empty string. Poll texts are taken from
 * TPollService::PollFields() and counted with TWireText::characters(), so the limits apply to the
 * wire form and not to the record's own strings. Links, images and fonts go through the two
 * IsAccepted functions, which an editor can also call on a single value. No state is kept between
 * calls except the compiled patterns.
 */
#include "service/FieldLimits.h"

#include "service/PollService.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QUrl>

namespace {

// Gives the free functions here a tr() whose translation context is FieldLimits.
class Text
{
    Q_DECLARE_TR_FUNCTIONS(FieldLimits)
};

QString tooLong(const QString& label, int limit, qsizetype length)
{
    return Text::tr("The %1 is too long for the server: at most %2 characters, it has %3.")
        .arg(label)
        .arg(limit)
        .arg(length);
}

} // namespace

bool FieldLimits::IsAcceptedAddress(const QString& address)
{
    // An empty address fails here, so a caller for whom the address is optional has to test for
    // that first, as CheckPoll() does.
    if (address.isEmpty() || address.size() > kAddress)
        return false;
    for (const QChar c : address) {
        if (c.unicode() <= 0x20 || c.unicode() == 0x7F || c == u'"' || c == u'<' || c == u'>' || c == u'\\' ||
            c == u'`')
            return false;
    }
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.\\-]*:"));
    // Text with neither a scheme nor leading slashes in a pair is a path: "images/logo.gif"
    // returns here, while "javascript:x" has a scheme and goes on to fail the web pattern below.
    if (!scheme.match(address).hasMatch() && !address.startsWith(u"//"))
        return true; // a path on the site
    static const QRegularExpression web(QStringLiteral("^(https?:)?//[^/?#]+"),
                                        QRegularExpression::CaseInsensitiveOption);
    if (!web.match(address).hasMatch())
        return false;
    // An address that starts with two slashes has no scheme, so https is put in front for this
    // parse only; the caller's text is not changed.
    const QUrl url(address.startsWith(u"//") ? u"https:" + address : address);
    return url.isValid() && !url.host().isEmpty();
}

bool FieldLimits::IsAcceptedFontName(const QString& name)
{
    // The \p classes take letters and digits of any script, so "Café Sans 2" passes; an empty name
    // fails because at least one character is required.
    static const QRegularExpression pattern(QStringLiteral("^[\\p{L}\\p{N} _.\\-+&()']{1,64}$"));
    return pattern.match(name).hasMatch();
}

QString FieldLimits::CheckPoll(const TPollRecord& record)
{
    const auto label = [](const char* key) { return TActionTransport::FieldLabel(QString::fromLatin1(key)); };
    for (const TWireField& field : TPollService::PollFields(record)) {
        // A field that matches no name below keeps limit 0, which means it is not measured. A
        // poll_question of 1001 characters gets limit 1000 and is refused.
        int limit = 0;
        if (field.name == "poll_title")
            limit = kPollTitle;
        else if (field.name == "poll_question")
            limit = kQuestion;
        else if (field.name == "poll_desc")
            limit = kDescription;
        else if (field.name == "poll_headertitle" || field.name == "poll_footertitle")
            limit = kBarText;
        const qsizetype length = TWireText::characters(field.text);
        if (limit > 0 && length > limit)
            return tooLong(label(field.name.constData()), limit, length);
    }
    const std::pair<const char*, const QString*> addresses[] = {
        {"poll_headerurl", &record.poll_headerurl},
        {"poll_headerimg", &record.poll_headerimg},
        {"poll_footerurl", &record.poll_footerurl},
        {"poll_footerimg", &record.poll_footerimg},
    };
    // These four are optional, so an empty one passes; the key is used only to find the label for
    // the message.
    for (const auto& [key, value] : addresses) {
        if (!value->isEmpty() && !IsAcceptedAddress(*value))
            return Text::tr("The %1 is not an address the server accepts. Use an address starting with http:// or "
                            "https://, or a path on your site such as /images/logo.gif, without blanks.")
                .arg(label(key));
    }
    // The count is tested before the lengths, so a poll with 101 answers gets this message even if
    // one of them is also too long.
    if (record.pollanswers.size() > kAnswerCount)
        return Text::tr("A poll can have at most %1 answers; this one has %2.")
            .arg(kAnswerCount)
            .arg(record.pollanswers.size());
    for (qsizetype i = 0; i < record.pollanswers.size(); ++i) {
        const qsizetype length = TWireText::characters(record.pollanswers.at(i));
        // Answers are numbered from 1 in the message: index 0 is reported as answer 1.
        if (length > kAnswer)
            return tooLong(Text::tr("answer %1").arg(i + 1), kAnswer, length);
    }
    return {};
}

QString FieldLimits::CheckTheme(const TThemeRecord& theme)
{
    using P = TThemeRecord::Position;
    const auto label = [](P p) {
        return TActionTransport::FieldLabel(QString::fromLatin1(TThemeRecord::kFieldNames[p]));
    };
    for (const auto& [p, limit] : {std::pair{P::Desc, kThemeTitle}, std::pair{P::BtnText, kButtonText}}) {
        const qsizetype length = TWireText::characters(theme.at(p));
        if (length > limit)
            return tooLong(label(p), limit, length);
    }
    for (const P p : {P::HeaderFont, P::FooterFont, P::QuestFont, P::AnswFont}) {
        // Unlike the poll's addresses, an empty font name is refused, because the pattern needs
        // one character.
        if (!IsAcceptedFontName(theme.at(p)))
            return Text::tr(
                       "The %1 \"%2\" is not a name the server accepts: letters, digits, blanks and _ . - + & ( ) ' "
                       "only, at most %3 of them.")
                .arg(label(p), theme.at(p))
                .arg(kFontName);
    }
    return {};
}
