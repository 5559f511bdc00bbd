// Visitor languages of TPollService: the site's language, the owner's visitor texts and a poll's language.
// Unlike the older actions these carry UTF-8 both ways.
#include "service/PollService.h"

#include <QCoreApplication>
#include <QStringDecoder>

namespace {

// Sends the four visitor-language requests and turns each reply into a status plus a message in
// m_lastError. The public methods check their arguments first, then answer without a request if
// the site is already noted as lacking the feature, and otherwise post UTF-8 fields through
// PostActionUtf8. The reply goes to languagesStatus, and texts for particular refusals are set
// after it so that they replace whatever it left there. The methods need no order among
// themselves; they share m_features, asked per site address, and m_lastError.
enum LanguageAction : int {
    kLanguages = 36,
    kSetSiteLanguage = 37,
    kSetVisitorText = 38,
    kSetPollLanguage = 39,
};

// Supplies a static tr() that looks its strings up under the translation context TPollService.
class Text
{
    Q_DECLARE_TR_FUNCTIONS(TPollService)
};

// Encodes the value here, whatever encoding the site was found to use for the older actions: "é"
// goes out as the two bytes C3 A9.
TWireField field(const char* name, const QString& value)
{
    return {QByteArray(name), value.toUtf8()};
}

// The whole reply as text; a null string when it is not valid UTF-8.
QString decodeUtf8(const QByteArray& bytes)
{
    // Stateless makes a sequence cut off at the end of the bytes an error instead of something
    // held back for a next call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // decode() only returns a proxy, and the conversion to QString does the work. Keep the QString
    // type here, or hasError() would be asked before anything was decoded.
    const QString text = decoder.decode(bytes);
    return decoder.hasError() ? QString() : text;
}

} // namespace

bool TPollService::languagesKnownMissing() const
{
    return m_features.missing(TSiteFeature::Languages, m_settings.webserver);
}

// Also called with a ready-made "INVALID action" when the request is skipped, so a site known to
// lack the feature and one that has just refused it are reported along the same path.
TInsightStatus TPollService::languagesStatus(const QString& reply, bool parsed)
{
    const TInsightStatus status = featureStatus(
        TSiteFeature::Languages, reply, parsed,
        Text::tr("Newer poll scripts add visitor languages: the site's language, your own texts for visitors "
                 "and a language per poll. Upload the scripts that came with this program to get them."));
    return status;
}

// An empty language or pollId is allowed and leaves its field out of the request.
TInsightStatus TPollService::GetLanguages(const QString& language, const QString& pollId, TSiteLanguages& out)
{
    if (!language.isEmpty() && !PollLanguages::IsLanguageTag(language)) {
        m_lastError = Text::tr("\"%1\" is not a language the scripts could ship.").arg(language);
        return TInsightStatus::Failed;
    }
    if (languagesKnownMissing())
        return languagesStatus(QStringLiteral("INVALID action"), false);
    QList<TWireField> fields;
    if (!language.isEmpty())
        fields.append(field("language", language));
    if (!pollId.isEmpty())
        fields.append(field("poll_id", pollId));
    QByteArray bytes;
    // After a failed transfer bytes is empty and head is "BAD". Otherwise bytes holds the whole
    // body, of which head may be only the first 4096 bytes.
    const QString head = PostActionUtf8(kLanguages, fields, bytes);
    // The head that PostActionUtf8 decoded is all of a short reply; a list is decoded whole.
    const QString reply = bytes.isEmpty() ? head : decodeUtf8(bytes);
    // An error already recorded by the request is kept; this text is only for a body that arrived
    // but could not be decoded.
    if (reply.isNull() && m_lastError.isEmpty())
        m_lastError = Text::tr("The server's reply is not valid UTF-8 text.");
    const bool parsed = !reply.isNull() && PollLanguages::ParseLanguages(reply, language, out);
    // With an undecodable body the head stands in, so the status is still judged on what the
    // server began to say.
    const TInsightStatus status = languagesStatus(reply.isNull() ? head : reply, parsed);
    if (status == TInsightStatus::Failed && reply.startsWith(u"INVALID language")) {
        m_lastError = Text::tr("The scripts on your site do not ship the language \"%1\".").arg(language);
    } else if (status == TInsightStatus::Ok && !pollId.isEmpty() && !out.hasPoll) {
        // Once a poll was asked about, a list without its language does not count as Ok. By now
        // out is already filled, so callers must go by the status.
        m_lastError = Text::tr("The server's reply did not name the poll's language.");
        return TInsightStatus::Failed;
    }
    return status;
}

TInsightStatus TPollService::SetSiteLanguage(const QString& tag, bool negotiate)
{
    if (!PollLanguages::IsLanguageTag(tag)) {
        m_lastError = Text::tr("\"%1\" is not a language the scripts could ship.").arg(tag);
        return TInsightStatus::Failed;
    }
    if (languagesKnownMissing())
        return languagesStatus(QStringLiteral("INVALID action"), false);
    QByteArray bytes;
    const QString reply = PostActionUtf8(
        kSetSiteLanguage,
        {field("language", tag), field("negotiate", negotiate ? QStringLiteral("Y") : QStringLiteral("N"))}, bytes);
    // Only the exact reply "OK" counts as parsed; anything else is left to languagesStatus to
    // classify.
    const TInsightStatus status = languagesStatus(reply, reply == u"OK");
    if (reply == u"INVALID language")
        m_lastError = Text::tr("The scripts on your site do not ship the language \"%1\".").arg(tag);
    return status;
}

TInsightStatus TPollService::SetVisitorText(const QString& language, const QString& key, const QString& value)
{
    // Negative for text with a broken character, so that case is tested before the maximum. A text
    // of exactly kMaxTextLength passes.
    const int length = PollLanguages::TextLength(value);
    if (!PollLanguages::IsLanguageTag(language)) {
        m_lastError = Text::tr("\"%1\" is not a language the scripts could ship.").arg(language);
        return TInsightStatus::Failed;
    }
    if (!PollLanguages::IsTextKey(key)) {
        m_lastError = Text::tr("\"%1\" is not the name of a visitor text.").arg(key);
        return TInsightStatus::Failed;
    }
    if (length < 0) {
        m_lastError = Text::tr("The text holds a broken character; retype it.");
        return TInsightStatus::Failed;
    }
    if (length > PollLanguages::kMaxTextLength) {
        m_lastError = Text::tr("The text is %1 characters long; a visitor text may have at most %2.")
                          .arg(length)
                          .arg(PollLanguages::kMaxTextLength);
        return TInsightStatus::Failed;
    }
    if (languagesKnownMissing())
        return languagesStatus(QStringLiteral("INVALID action"), false);
    QByteArray bytes;
    const QString reply = PostActionUtf8(
        kSetVisitorText, {field("language", language), field("text_key", key), field("text_value", value)}, bytes);
    const TInsightStatus status = languagesStatus(reply, reply == u"OK");
    // The server checks the same three fields again, and its refusals overwrite the message from
    // languagesStatus while the status stays as it was.
    if (reply == u"INVALID language")
        m_lastError = Text::tr("The scripts on your site do not ship the language \"%1\".").arg(language);
    else if (reply == u"INVALID text_key")
        m_lastError = Text::tr("The scripts on your site do not know the visitor text \"%1\".").arg(key);
    else if (reply == u"INVALID text_value")
        m_lastError = Text::tr("The server refused the text: a visitor text may have at most %1 characters.")
                          .arg(PollLanguages::kMaxTextLength);
    return status;
}

// An empty tag is valid here, unlike in SetSiteLanguage and SetVisitorText, which have no
// exception for it; it is sent as an empty poll_language.
TInsightStatus TPollService::SetPollLanguage(const QString& pollId, const QString& tag)
{
    if (!tag.isEmpty() && !PollLanguages::IsLanguageTag(tag)) {
        m_lastError = Text::tr("\"%1\" is not a language the scripts could ship.").arg(tag);
        return TInsightStatus::Failed;
    }
    if (languagesKnownMissing())
        return languagesStatus(QStringLiteral("INVALID action"), false);
    QByteArray bytes;
    const QString reply =
        PostActionUtf8(kSetPollLanguage, {field("poll_id", pollId), field("poll_language", tag)}, bytes);
    const TInsightStatus status = languagesStatus(reply, reply == u"OK");
    if (reply == u"INVALID poll_language")
        m_lastError = Text::tr("The scripts on your site do not ship the language \"%1\".").arg(tag);
    return status;
}
