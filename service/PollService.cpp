#include "service/PollService.h"

#include "service/FieldLimits.h"
#include "util/TextFields.h"
#include "util/Windows1252.h"

#include <QCoreApplication>
#include <QDateTime>

namespace {

const QString kOk = QStringLiteral("OK");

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
    return TWireField::ownerText(QByteArray(name), value);
}

// The first character of the text that Windows-1252 lacks, a four-byte one whole.
QString firstUnsendable(const QString& text)
{
    const QString nfc = text.normalized(QString::NormalizationForm_C);
    for (qsizetype i = 0; i < nfc.size(); ++i) {
        const qsizetype n = nfc.at(i).isHighSurrogate() && i + 1 < nfc.size() ? 2 : 1;
        if (!Windows1252::canEncode(QStringView(nfc).sliced(i, n)))
            return nfc.sliced(i, n);
        i += n - 1;
    }
    return {};
}

QString unsendableMessage(const QString& field, const QString& text)
{
    return Text::tr("The %1 contains the character \"%2\", which cannot be sent to the server. "
                    "Use Western European characters only.")
               .arg(field, firstUnsendable(text)) +
           u' ' +
           Text::tr("The poll scripts on this site are older than this program: newer scripts take every language.");
}

bool carries(TTextEncoding encoding, const QString& text)
{
    TWireText wire;
    wire.setEncoding(encoding);
    return wire.canCarry(text);
}

} // namespace

QString TPollService::CheckFieldText(const QString& field, const QString& text, TTextEncoding encoding)
{
    return carries(encoding, text) ? QString() : unsendableMessage(field, text);
}

TPollService::TPollService(HttpClient& http, const TConnectionSettings& settings)
    : m_http(http)
    , m_settings(settings)
    , m_clock([] { return QDateTime::currentMSecsSinceEpoch() * 1000; })
{
}

QString TPollService::actionUrl() const
{
    return m_settings.webserver + u'/' + m_settings.actionsScript;
}

bool TPollService::TestConnection()
{
    const QString reply = PostAction(1, {}, false);
    if (reply == kOk)
        return true;
    if (m_lastError.isEmpty())
        fail(TFailureCause::BadReply, Text::tr("The server answered: %1").arg(reply.left(200)));
    return false;
}

bool TPollService::ListPolls(QList<TPollRow>& rows)
{
    const QString reply = PostAction(5, {}, false);
    const bool ok = ParsePollList(reply, rows);
    if (!ok && m_lastError.isEmpty())
        fail(TFailureCause::BadReply, Text::tr("The server's poll list could not be read."));
    return ok;
}

bool TPollService::GetPoll(const QString& pollId, TPollRecord& record)
{
    const QString reply = PostAction(9, {text("poll_id", pollId)}, false);
    const bool ok = ParsePoll(reply, record);
    if (!ok && m_lastError.isEmpty())
        fail(TFailureCause::BadReply, Text::tr("The poll could not be read from the server."));
    return ok;
}

QString TPollService::CheckPollText(const TPollRecord& record, TTextEncoding encoding)
{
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
        if (!carries(encoding, *text))
            return unsendableMessage(FieldLabel(QString::fromLatin1(key)), *text);
    }
    for (qsizetype i = 0; i < record.pollanswers.size(); ++i) {
        const QString& answer = record.pollanswers.at(i);
        const QString label = Text::tr("answer %1").arg(i + 1);
        if (answer.contains(kAnswerSeparator))
            return Text::tr("The %1 contains the character \"%2\", which separates answers on the way to the server. "
                            "Remove it from the answer.")
                .arg(label, QString(kAnswerSeparator));
        if (!carries(encoding, answer))
            return unsendableMessage(label, answer);
    }
    return FieldLimits::CheckPoll(record);
}

QList<TWireField> TPollService::PollFields(const TPollRecord& record)
{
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
    if (reply == kOk)
        return srOk;
    if (reply == QLatin1String(conflictReply))
        return srRecordConflict;
    if (m_lastError.isEmpty())
        fail(TFailureCause::BadReply, Text::tr("The server answered: %1").arg(reply.left(200)));
    return srFailed;
}

bool TPollService::refusesText(const QList<TWireField>& fields, const std::function<QString()>& check)
{
    if (!resolveTextEncoding(fields))
        return true;
    if (const QString refusal = check(); !refusal.isEmpty()) {
        fail(TFailureCause::Unsendable, refusal);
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
    fields.append({QByteArrayLiteral("changeanswer"), flag(answersChanged)});
    return saveResult(PostAction(3, fields, false), "DON'T EXIST RECORD");
}

bool TPollService::DeletePolls(const QString& deletionList)
{
    const QString reply = PostAction(4, {text("polldeleteids", deletionList)}, false);
    if (reply == kOk)
        return true;
    if (m_lastError.isEmpty())
        fail(TFailureCause::BadReply, Text::tr("The server answered: %1").arg(reply.left(200)));
    return false;
}

bool TPollService::ListThemes(QStringList& themeLines)
{
    const bool ok = ParseThemeList(PostAction(11, {}, false), themeLines);
    if (!ok && m_lastError.isEmpty())
        fail(TFailureCause::BadReply, Text::tr("The server's theme list could not be read."));
    return ok;
}

bool TPollService::ServerStatus(TServerStatus& status)
{
    const QString reply = PostAction(20, {}, false);
    if (ParseServerStatus(reply, status)) {
        if (status.takesUtf8)
            setTextEncoding(TTextEncoding::Utf8);
        return true;
    }
    if (m_lastError.isEmpty())
        fail(TFailureCause::BadReply,
             Text::tr("The server's answer to the connection test could not be read: %1").arg(reply.left(80)));
    return false;
}

QString TPollService::CheckThemeText(const TThemeRecord& theme, TTextEncoding encoding)
{
    for (std::size_t i = 0; i < theme.values.size(); ++i) {
        if (!carries(encoding, theme.values[i]))
            return unsendableMessage(FieldLabel(QString::fromLatin1(TThemeRecord::kFieldNames[i])), theme.values[i]);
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
    return saveResult(PostAction(12, fields, false), "DON'T EXIST RECORD");
}

TSaveResult TPollService::AddTheme(const TThemeRecord& theme)
{
    const QList<TWireField> fields = ThemeFields(theme);
    if (refusesText(fields, [&] { return CheckThemeText(theme, textEncoding()); }))
        return srFailed;
    return saveResult(PostAction(13, fields, true), "EXIST RECORD");
}
