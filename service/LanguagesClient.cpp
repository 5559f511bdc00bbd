/*
 * Reads and changes the languages in which the site and its polls speak to visitors, and the
 * owner's own texts. Each public request checks its tags, key or text, then the memo of missing
 * features, and then posts through the private post(), which sets UTF-8. The reply becomes a
 * status in languagesStatus(); after that, known "INVALID ..." replies get a more exact message.
 * That order matters, as the last error set is the one the user should read.
 */
#include "service/LanguagesClient.h"

#include <QCoreApplication>

namespace {

enum LanguageAction : int {
    kLanguages = 36,
    kSetSiteLanguage = 37,
    kSetVisitorText = 38,
    kSetPollLanguage = 39,
};

class Text
{
    Q_DECLARE_TR_FUNCTIONS(TPollService)
};

} // namespace

// Works on a local copy of the transport's options, so the UTF-8 setting holds for this request
// alone. The calls here should go through it: visitor texts may hold characters that Latin-1
// lacks.
TReply TLanguagesClient::post(int action, const QList<TWireField>& fields)
{
    TPostOptions options = m_transport.options();
    options.charset = TCharset::Utf8;
    return m_transport.post(action, fields, options);
}

// Puts the rejected tag in the message and returns refuse()'s status, so callers can return it
// directly.
TFeatureStatus TLanguagesClient::refuseTag(const QString& tag)
{
    return refuse(Text::tr("\"%1\" is not a language the scripts could ship.").arg(tag));
}

TFeatureStatus TLanguagesClient::languagesStatus(const QString& reply, bool parsed)
{
    return featureStatus(TSiteFeature::Languages, reply, parsed,
                         Text::tr("Newer poll scripts add visitor languages: the site's language, your own texts "
                                  "for visitors and a language per poll. Upload the scripts that came with this "
                                  "program to get them."));
}

TFeatureStatus TLanguagesClient::get(const QString& language, const QString& pollId, TSiteLanguages& out)
{
    // An empty language is valid here and means the site's own, so only a given one is checked.
    if (!language.isEmpty() && !PollLanguages::IsLanguageTag(language))
        return refuseTag(language);
    if (knownMissing())
        return languagesStatus(QStringLiteral("INVALID action"), false);
    QList<TWireField> fields;
    // Empty arguments are left out of the request instead of being sent as empty fields.
    if (!language.isEmpty())
        fields.append(TWireField::utf8("language", language));
    if (!pollId.isEmpty())
        fields.append(TWireField::utf8("poll_id", pollId));
    const TReply reply = post(kLanguages, fields);
    // Sets this message only when there is no error yet, so an earlier and more exact one from the
    // transport survives.
    if (!reply.textValid && m_transport.lastError().isEmpty())
        m_transport.setError(Text::tr("The server's reply is not valid UTF-8 text."));
    // Text that failed to decode is not parsed, so out stays untouched and the status is worked
    // out from a failed parse.
    const bool parsed = reply.textValid && PollLanguages::ParseLanguages(reply.text, language, out);
    const TFeatureStatus status = languagesStatus(reply.text, parsed);
    // Compares only the start of the reply, while the setters below compare the whole of it.
    if (status == TFeatureStatus::Failed && reply.textValid && reply.text.startsWith(u"INVALID language")) {
        // Reached for a poll that was asked about but is absent from an otherwise good reply. By
        // then the parser has run, so out may be filled although the call is refused.
        m_transport.setError(Text::tr("The scripts on your site do not ship the language \"%1\".").arg(language));
    } else if (status == TFeatureStatus::Ok && !pollId.isEmpty() && !out.hasPoll) {
        return refuse(Text::tr("The server's reply did not name the poll's language."));
    }
    return status;
}

TFeatureStatus TLanguagesClient::setSiteLanguage(const QString& tag, bool negotiate)
{
    // Unlike get() and setPollLanguage(), an empty tag has no special meaning here and goes
    // through the same check as others.
    if (!PollLanguages::IsLanguageTag(tag))
        return refuseTag(tag);
    if (knownMissing())
        return languagesStatus(QStringLiteral("INVALID action"), false);
    const QString reply =
        post(kSetSiteLanguage, {TWireField::utf8("language", tag),
                                TWireField::utf8("negotiate", negotiate ? QStringLiteral("Y") : QStringLiteral("N"))})
            .text;
    const TFeatureStatus status = languagesStatus(reply, reply == u"OK");
    if (reply == u"INVALID language")
        m_transport.setError(Text::tr("The scripts on your site do not ship the language \"%1\".").arg(tag));
    return status;
}

TFeatureStatus TLanguagesClient::setVisitorText(const QString& language, const QString& key, const QString& value)
{
    // TextLength() gives a negative number for text with a broken character, so that case is
    // tested before the upper limit. A text of exactly kMaxTextLength characters passes.
    const int length = PollLanguages::TextLength(value);
    if (!PollLanguages::IsLanguageTag(language))
        return refuseTag(language);
    if (!PollLanguages::IsTextKey(key))
        return refuse(Text::tr("\"%1\" is not the name of a visitor text.").arg(key));
    if (length < 0)
        return refuse(Text::tr("The text holds a broken character; retype it."));
    if (length > PollLanguages::kMaxTextLength)
        return refuse(Text::tr("The text is %1 characters long; a visitor text may have at most %2.")
                          .arg(length)
                          .arg(PollLanguages::kMaxTextLength));
    if (knownMissing())
        return languagesStatus(QStringLiteral("INVALID action"), false);
    const QString reply =
        post(kSetVisitorText, {TWireField::utf8("language", language), TWireField::utf8("text_key", key),
                               TWireField::utf8("text_value", value)})
            .text;
    // The general status comes first; the replies compared below then replace its message but
    // leave the status alone.
    const TFeatureStatus status = languagesStatus(reply, reply == u"OK");
    if (reply == u"INVALID language")
        m_transport.setError(Text::tr("The scripts on your site do not ship the language \"%1\".").arg(language));
    else if (reply == u"INVALID text_key")
        m_transport.setError(Text::tr("The scripts on your site do not know the visitor text \"%1\".").arg(key));
    else if (reply == u"INVALID text_value")
        m_transport.setError(Text::tr("The server refused the text: a visitor text may have at most %1 characters.")
                                 .arg(PollLanguages::kMaxTextLength));
    return status;
}

TFeatureStatus TLanguagesClient::setPollLanguage(const QString& pollId, const QString& tag)
{
    // Lets the empty tag through, which takes the poll back to the site's language.
    if (!tag.isEmpty() && !PollLanguages::IsLanguageTag(tag))
        return refuseTag(tag);
    if (knownMissing())
        return languagesStatus(QStringLiteral("INVALID action"), false);
    // The language field is sent even when empty, unlike in get(), because here the empty value is
    // itself the instruction.
    const QString reply =
        post(kSetPollLanguage, {TWireField::utf8("poll_id", pollId), TWireField::utf8("poll_language", tag)}).text;
    const TFeatureStatus status = languagesStatus(reply, reply == u"OK");
    if (reply == u"INVALID poll_language")
        m_transport.setError(Text::tr("The scripts on your site do not ship the language \"%1\".").arg(tag));
    return status;
}
