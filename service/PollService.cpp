/*
 * Turns each operation on polls and themes into one numbered action post and the reply text into a
 * record, a bool or a TSaveResult. A read posts first and then parses, and it reports a bad reply
 * only when the transport has no reason of its own. A save builds its fields, lets refusesText
 * settle the site's encoding and check the texts, and only then posts, with saveResult sorting the
 * reply. The reason for a failure is kept in the transport, so lastError() speaks of the latest
 * operation alone.
 */
#include "service/PollService.h"

#include "service/FieldLimits.h"
#include "util/TextFields.h"

#include <QCoreApplication>
#include <QDateTime>

namespace {

// TPollService is not a QObject, so this class supplies tr(). The context name in the macro is
// part of the key of each translation; changing it would detach the texts from their translations.
class Text
{
    Q_DECLARE_TR_FUNCTIONS(TPollService)
};

QByteArray flag(bool on)
{
    return on ? QByteArrayLiteral("Y") : QByteArrayLiteral("N");
}

TWireField text(const char* name, const QString& value)
{
    // ownerText marks the value as the owner's, to be sent in the site's encoding. Numbers and
    // flags skip this and go out as ready bytes.
    return TWireField::ownerText(QByteArray(name), value);
}

} // namespace

TPollService::TPollService(TActionTransport& transport)
    : m_transport(transport)
{
}

// Members are initialised in the order of their declaration, so m_ownTransport must stay declared
// before m_transport; otherwise the reference would be bound through a pointer that does not exist
// yet.
TPollService::TPollService(HttpClient& http, const TConnectionSettings& settings)
    : m_ownTransport(std::make_unique<TActionTransport>(http, settings))
    , m_transport(*m_ownTransport)
{
}

TPollService::~TPollService() = default;

QString TPollService::PostAction(int action, const QList<TWireField>& fields, bool preliminaryGet)
{
    // A copy of the options is changed, so preliminaryGet holds for this post and does not leak
    // into later ones.
    TPostOptions options = m_transport.options();
    options.preliminaryGet = preliminaryGet;
    return m_transport.post(action, fields, options).text;
}

bool TPollService::ListPolls(QList<TPollRow>& rows)
{
    const QString reply = PostAction(5, {}, false);
    const bool ok = ParsePollList(reply, rows);
    // A reason set by the transport, such as a failed request, says more than a failed parse and
    // is kept. BadReply is for a reply that came in but could not be read.
    if (!ok && m_transport.lastError().isEmpty())
        m_transport.fail(TFailureCause::BadReply, Text::tr("The server's poll list could not be read."));
    return ok;
}

bool TPollService::GetPoll(const QString& pollId, TPollRecord& record)
{
    const QString reply = PostAction(9, {text("poll_id", pollId)}, false);
    const bool ok = ParsePoll(reply, record);
    if (!ok && m_transport.lastError().isEmpty())
        m_transport.fail(TFailureCause::BadReply, Text::tr("The poll could not be read from the server."));
    return ok;
}

// Returns the first refusal found: plain texts, then answers, then the server's limits. It uses no
// state of the service, so the caller has to pass the encoding of the site at hand.
QString TPollService::CheckPollText(const TPollRecord& record, TTextEncoding encoding)
{
    // These keys have to match the texts that PollFields sends; a text added there but not here
    // would go out without an encoding check. The answers are checked in the second loop.
    const std::pair<const char*, const QString*> texts[] = {
        {"poll_title", &record.poll_title},
        {"poll_question", &record.poll_question},
        {"poll_desc", &record.poll_desc},
        {"poll_headertitle", &record.poll_headertitle},
        {"poll_headerurl", &record.poll_headerurl},
        {"poll_headerimg", &record.poll_headerimg},
        {"poll_footertitle", &record.poll_footertitle},
        {"poll_footerurl", &record.poll_footerurl},
        {"poll_footerimg", &record.poll_footerimg},
        {"theme_id", &record.theme_id},
        {"poll_id", &record.poll_id},
    };
    for (const auto& [key, text] : texts) {
        if (QString refusal = TActionTransport::CheckFieldText(TActionTransport::FieldLabel(QString::fromLatin1(key)),
                                                               *text, encoding);
            !refusal.isEmpty())
            return refusal;
    }
    for (qsizetype i = 0; i < record.pollanswers.size(); ++i) {
        const QString& answer = record.pollanswers.at(i);
        // Users count answers from 1, so index 0 is named "answer 1".
        const QString label = Text::tr("answer %1").arg(i + 1);
        // The answers travel joined in one field, so a separator inside an answer would turn it
        // into two.
        if (answer.contains(kAnswerSeparator))
            return Text::tr("The %1 contains the character \"%2\", which separates answers on the way to the server. "
                            "Remove it from the answer.")
                .arg(label, QString(kAnswerSeparator));
        if (QString refusal = TActionTransport::CheckFieldText(label, answer, encoding); !refusal.isEmpty())
            return refusal;
    }
    return FieldLimits::CheckPoll(record);
}

QList<TWireField> TPollService::PollFields(const TPollRecord& record)
{
    // A line break is added to the description before encoding, so "Hi" is encoded as "Hi\r\n" and
    // an empty description as "\r\n". The record itself stays unchanged.
    return {
        text("poll_id", record.poll_id),
        text("poll_title", record.poll_title),
        {"poll_width", QByteArray::number(record.poll_width)},
        {"poll_unit", QByteArray::number(record.poll_unit)},
        text("poll_question", record.poll_question),
        text("poll_desc", EncodeLineBreaks(record.poll_desc + QStringLiteral("\r\n"))),
        {"poll_status", flag(record.poll_status)},
        text("poll_headertitle", record.poll_headertitle),
        {"poll_headervisible", flag(record.poll_headervisible)},
        text("poll_headerurl", record.poll_headerurl),
        text("poll_headerimg", record.poll_headerimg),
        text("poll_footertitle", record.poll_footertitle),
        {"poll_footervisible", flag(record.poll_footervisible)},
        text("poll_footerurl", record.poll_footerurl),
        text("poll_footerimg", record.poll_footerimg),
        {"poll_type", QByteArray::number(record.poll_type)},
        text("theme_id", record.theme_id),
        text("pollanswers", EncodeAnswers(record.pollanswers)),
    };
}

TSaveResult TPollService::saveResult(const QString& reply, const char* conflictReply)
{
    // The conflict reply depends on the action: an add conflicts when the record exists, an edit
    // when it does not. The comparison is exact and comes before the general test for success.
    if (reply == QLatin1String(conflictReply))
        return srRecordConflict;
    return m_transport.answeredOk(reply) ? srOk : srFailed;
}

bool TPollService::refusesText(const QList<TWireField>& fields, const std::function<QString()>& check)
{
    // The encoding must be settled before check() runs, because the callers' lambdas read
    // textEncoding() at that moment. This is why the check comes as a function and not as a
    // finished result.
    if (!m_transport.resolveTextEncoding(fields))
        return true;
    if (const QString refusal = check(); !refusal.isEmpty()) {
        m_transport.fail(TFailureCause::Unsendable, refusal);
        return true;
    }
    return false;
}

TSaveResult TPollService::AddPoll(const TPollRecord& record)
{
    const QList<TWireField> fields = PollFields(record);
    if (refusesText(fields, [&] { return CheckPollText(record, textEncoding()); }))
        return srFailed;
    return saveResult(PostAction(2, fields, true), "EXIST RECORD");
}

TSaveResult TPollService::EditPoll(const TPollRecord& record, bool answersChanged)
{
    QList<TWireField> fields = PollFields(record);
    if (refusesText(fields, [&] { return CheckPollText(record, textEncoding()); }))
        return srFailed;
    // Added after the check because it holds only Y or N and no owner's text. It tells the scripts
    // whether the answers were changed.
    fields.append({QByteArrayLiteral("changeanswer"), flag(answersChanged)});
    return saveResult(PostAction(3, fields, false), "DON'T EXIST RECORD");
}

bool TPollService::DeletePolls(const QString& deletionList)
{
    return m_transport.answeredOk(PostAction(4, {text("polldeleteids", deletionList)}, false));
}

bool TPollService::ListThemes(QStringList& themeLines)
{
    const bool ok = ParseThemeList(PostAction(11, {}, false), themeLines);
    if (!ok && m_transport.lastError().isEmpty())
        m_transport.fail(TFailureCause::BadReply, Text::tr("The server's theme list could not be read."));
    return ok;
}

QString TPollService::CheckThemeText(const TThemeRecord& theme, TTextEncoding encoding)
{
    // values and kFieldNames run in parallel: values[i] belongs to kFieldNames[i]. Reordering one
    // without the other would send texts under the wrong names.
    for (std::size_t i = 0; i < theme.values.size(); ++i) {
        const QString label = TActionTransport::FieldLabel(QString::fromLatin1(TThemeRecord::kFieldNames[i]));
        if (QString refusal = TActionTransport::CheckFieldText(label, theme.values[i], encoding); !refusal.isEmpty())
            return refusal;
    }
    return FieldLimits::CheckTheme(theme);
}

QList<TWireField> TPollService::ThemeFields(const TThemeRecord& theme)
{
    QList<TWireField> fields;
    fields.reserve(TThemeRecord::kFieldCount);
    for (std::size_t i = 0; i < theme.values.size(); ++i)
        fields.append(text(TThemeRecord::kFieldNames[i], theme.values[i]));
    return fields;
}

TSaveResult TPollService::EditTheme(const TThemeRecord& theme)
{
    const QList<TWireField> fields = ThemeFields(theme);
    if (refusesText(fields, [&] { return CheckThemeText(theme, textEncoding()); }))
        return srFailed;
    // For an edit, srRecordConflict means that the theme is gone from the server, not that there
    // is a second one.
    return saveResult(PostAction(12, fields, false), "DON'T EXIST RECORD");
}

TSaveResult TPollService::AddTheme(const TThemeRecord& theme)
{
    const QList<TWireField> fields = ThemeFields(theme);
    if (refusesText(fields, [&] { return CheckThemeText(theme, textEncoding()); }))
        return srFailed;
    return saveResult(PostAction(13, fields, true), "EXIST RECORD");
}
