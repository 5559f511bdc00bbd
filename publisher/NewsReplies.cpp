/*
 * Holds the text side of the news protocol: it builds the form fields of a request and takes
 * replies apart, with no network access or state of its own. A reply is expected to be trimmed
 * first, then tested for success, and only then given to the parser for its request. A failed
 * reply goes to NewsErrorMessage instead.
 */
#include "publisher/NewsReplies.h"

#include "util/HexEscapes.h"
#include "util/TextFields.h"
#include "util/Windows1252.h"

#include <QCoreApplication>

namespace {

const QString kOk = QStringLiteral("OK");

QString markerWithSeparator()
{
    return QString(kNewsRecordSeparator) + kOk;
}

class Text
{
    Q_DECLARE_TR_FUNCTIONS(TNewsService)
};

} // namespace

QString NewsScriptName(TNewsRequest request)
{
    return request == TNewsRequest::Details ? QStringLiteral("getnewsdetails.php") : QStringLiteral("getlastnews.php");
}

std::optional<QList<TWireField>> NewsRequestFields(const TNewsChannel& channel, TNewsRequest request,
                                                   const QString& newsId)
{
    // List and Latest differ only in the value of this field; Details replaces its name as well,
    // in the same position.
    QString fourthName = QStringLiteral("conttype");
    QString fourthValue;
    switch (request) {
    case TNewsRequest::List:
        fourthValue = QStringLiteral("all");
        break;
    case TNewsRequest::Latest:
        fourthValue = QStringLiteral("lastcode");
        break;
    case TNewsRequest::Details:
        fourthName = QStringLiteral("newsid");
        fourthValue = newsId;
        break;
    }
    const std::pair<QString, QString> pairs[] = {
        {QStringLiteral("memusername"), channel.publisherId}, {QStringLiteral("prodcode"), channel.productCode},
        {QStringLiteral("prodtype"), channel.productType},    {fourthName, fourthValue},
        {QStringLiteral("newstarget"), QStringLiteral("UA")}, {QStringLiteral("something"), QString()},
    };
    QList<TWireField> fields;
    for (const auto& [name, value] : pairs) {
        // One value that cannot be encoded drops the whole request, so that a publisher ID or code
        // is never sent in altered form.
        const auto bytes = Windows1252::encode(value);
        if (!bytes)
            return std::nullopt;
        fields.append({name.toLatin1(), *bytes});
    }
    return fields;
}

QString TrimNewsReply(const QString& reply)
{
    qsizetype begin = 0;
    qsizetype end = reply.size();
    while (begin < end && reply.at(begin).unicode() <= 0x20)
        ++begin;
    while (end > begin && reply.at(end - 1).unicode() <= 0x20)
        --end;
    return reply.mid(begin, end - begin);
}

bool IsNewsSuccess(const QString& trimmedReply)
{
    // This is a case-sensitive search, so "ok" does not count.
    return trimmedReply.contains(kOk);
}

void ParseNewsList(const QString& trimmedReply, QStringList& newsItems)
{
    for (const QString& piece : SplitFields(trimmedReply, kNewsRecordSeparator)) {
        if (!piece.isEmpty() && piece != kOk)
            newsItems.append(piece);
    }
}

TNewsRecord ParseLatestNews(const QString& trimmedReply)
{
    QString rest = trimmedReply;
    // With "|" standing for the separator, "12^Hello|OK" becomes "12^Hello", giving ID 12 and
    // title Hello. A bare "OK" has no separator to match, so it survives and means no news.
    rest.remove(markerWithSeparator());
    if (rest == kOk)
        return {};
    const QStringList fields = SplitFields(rest, u'^');
    TNewsRecord latest;
    // value() gives an empty string for a missing field, so a short record needs no length check.
    latest.id = fields.value(0);
    latest.title = fields.value(1);
    return latest;
}

QString ParseNewsDetails(const QString& trimmedReply)
{
    QString rest = trimmedReply;
    // The marker goes before the escapes are decoded; otherwise decoded item text could be
    // mistaken for it.
    rest.remove(markerWithSeparator());
    return DecodeHexEscapes(rest);
}

TNewsRecord SplitNewsRecord(const QString& record)
{
    const QStringList fields = SplitFields(record, u'^');
    return {fields.value(0), fields.value(1), fields.value(2)};
}

QString NewsErrorMessage(const QString& trimmedReply, TNewsRequest request)
{
    if (request == TNewsRequest::Latest || IsNewsSuccess(trimmedReply))
        return {};
    // TNewsService::Request returns an empty reply when nothing usable arrived, so this case also
    // covers transport failures.
    if (trimmedReply.isEmpty())
        return Text::tr("There is a trouble accessing the news site. Contact your provider.");
    if (trimmedReply == u"CONNECTIONFAIL")
        return Text::tr("There is a trouble in the settings file on the news site.");
    if (trimmedReply == u"INVALIDUSER")
        return Text::tr("There is a trouble with the Publisher Id. Contact your provider.");
    if (trimmedReply == u"INVALIDPRODUCT")
        return Text::tr("There is a trouble with the product validation. Contact your provider.");
    if (trimmedReply == u"INVALIDNEWS" && request == TNewsRequest::Details)
        return Text::tr("There is a trouble with this news. Contact your provider.");
    // An unrecognised reply has no message: the fetch still fails, but the user sees no warning.
    return {};
}
