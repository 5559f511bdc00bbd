/*
 * Reads and replaces the list of origins that may frame a site's polls. NormalOrigin fixes one
 * spelling for both directions: Set sends only its results, and ParseFraming refuses a reply with
 * an origin it would rewrite. Get and Set ask the transport first whether the site is known to
 * lack the feature, and then hand framingStatus an "INVALID action" of their own instead of
 * posting. Replies from the site end in framingStatus too, which turns them into a status and an
 * error text.
 */
#include "service/SiteFraming.h"

#include "service/ActionTransport.h"
#include "service/WireCodec.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

enum FramingAction : int {
    kGetFraming = 47,
    kSetFraming = 48,
};

// Files the strings under the same translation context that the translate() call in Set names; the
// two must stay equal.
class Text
{
    Q_DECLARE_TR_FUNCTIONS(TFramingClient)
};

} // namespace

namespace SiteFraming {

// Fills a local value and copies it out last, so framing is untouched on false. Unlike the trash
// list, a record of an unknown kind fails the reply.
bool ParseFraming(const QString& reply, TSiteFraming& framing)
{
    QList<QStringList> records;
    if (!PollInsight::ParseRecords(reply, records) || records.isEmpty())
        return false;
    const QStringList& head = records.first();
    if (head.size() < 3 || head[0] != u"framing" || (head[1] != u"self" && head[1] != u"any") ||
        (head[2] != u"new" && head[2] != u"kept" && head[2] != u"owner"))
        return false;
    TSiteFraming read;
    read.policy = head[1];
    read.source = head[2];
    for (qsizetype i = 1; i < records.size(); ++i) {
        const QStringList& r = records.at(i);
        if (r.size() < 2 || NormalOrigin(r[1]) != r[1])
            return false;
        if (r[0] == u"origin")
            read.origins.append(r[1]);
        else if (r[0] == u"file")
            read.fileOrigins.append(r[1]);
        else
            return false;
    }
    framing = read;
    return true;
}

QString NormalOrigin(const QString& entry)
{
    static const QRegularExpression pattern(
        QStringLiteral(
            "^(https?)://(\\*\\.)?(\\[[0-9a-f:.]+\\]|[a-z0-9](?:[a-z0-9.-]*[a-z0-9])?)(?::([0-9]{1,5}))?/?$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = pattern.match(entry.trimmed());
    if (!m.hasMatch())
        return {};
    const QString scheme = m.captured(1).toLower();
    const bool wild = m.hasCaptured(2) && !m.captured(2).isEmpty();
    const QString host = m.captured(3).toLower();
    // A bracketed host is a numeric address, which has no subdomains for "*." to stand for.
    if (wild && host.startsWith(u'['))
        return {};
    QString port = m.captured(4);
    // The default depends on the scheme: 443 is dropped after https but kept after http. The
    // pattern allows five digits at most, so toInt() cannot overflow.
    if (!port.isEmpty() && port.toInt() == (scheme == u"https" ? 443 : 80))
        port.clear();
    const QString origin = scheme + QStringLiteral("://") + (wild ? QStringLiteral("*.") : QString()) + host +
                           (port.isEmpty() ? QString() : u':' + QString::number(port.toInt()));
    // One origin is one value of the site's meta rows.
    return origin.size() <= 255 ? origin : QString();
}

// An empty list gives a line with an example address to edit. Origins are quoted as they come; one
// in NormalOrigin's form holds no quote or dollar sign, so it fits the PHP string unescaped.
QString FrameAncestorsLine(const QStringList& origins)
{
    QStringList quoted;
    for (const QString& origin : origins.isEmpty() ? QStringList{QStringLiteral("https://www.example.com")} : origins)
        quoted.append(u'"' + origin + u'"');
    return QStringLiteral("$frame_ancestors = [%1];").arg(quoted.join(QStringLiteral(", ")));
}

} // namespace SiteFraming

TFeatureStatus TFramingClient::framingStatus(const QString& reply, bool parsed)
{
    // This must run before the "INVALID " branch below, which would otherwise report "action" as a
    // refused value.
    if (lacksBy(TSiteFeature::Framing, reply,
                Text::tr("Newer poll scripts keep the list of sites that may show your polls in a frame. "
                         "Upload the scripts that came with this program to choose them here.")))
        return TFeatureStatus::NotSupported;
    if (parsed)
        return TFeatureStatus::Ok;
    // The exact match goes ahead of the general prefix. There mid(8) cuts off "INVALID " with its
    // space, so "INVALID framing" names "framing".
    if (reply == u"INVALID origins")
        m_transport.setError(Text::tr("The scripts refused the list: each line must be a site address such as "
                                      "https://www.example.com, and the whole list must stay under 2,000 characters."));
    else if (reply.startsWith(u"INVALID "))
        m_transport.setError(Text::tr("The server refused the value of \"%1\".").arg(reply.mid(8)));
    else if (m_transport.lastError().isEmpty()) // else its words say why no reply came
        m_transport.setError(Text::tr("The server's reply could not be read."));
    return TFeatureStatus::Failed;
}

TFeatureStatus TFramingClient::Get(TSiteFraming& framing)
{
    if (m_transport.lacks(TSiteFeature::Framing))
        return framingStatus(QStringLiteral("INVALID action"), false);
    const QString reply = m_transport.post(kGetFraming, {}).text;
    return framingStatus(reply, SiteFraming::ParseFraming(reply, framing));
}

// Checks the policy and every origin before anything is posted, so the first bad entry stops the
// call with the site unchanged. A blank entry counts as bad, and the origins are checked under
// "any" too.
TFeatureStatus TFramingClient::Set(const QString& policy, const QStringList& origins)
{
    if (policy != u"self" && policy != u"any")
        return refuse(Text::tr("\"%1\" is not a framing choice.").arg(policy));
    QStringList normal;
    for (const QString& origin : origins) {
        normal.append(SiteFraming::NormalOrigin(origin));
        if (normal.last().isEmpty()) {
            // Named in full: lupdate loses the class of Text::tr here.
            return refuse(QCoreApplication::translate("TFramingClient",
                                                      "\"%1\" is not a site address such as https://www.example.com.")
                              .arg(origin));
        }
    }
    if (m_transport.lacks(TSiteFeature::Framing))
        return framingStatus(QStringLiteral("INVALID action"), false);
    // A normal origin cannot contain a line break, so one can separate the entries.
    const QString reply =
        m_transport
            .post(kSetFraming, {TWireField::utf8("framing", policy), TWireField::utf8("origins", normal.join(u'\n'))})
            .text;
    return framingStatus(reply, reply == u"OK");
}
