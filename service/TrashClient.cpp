/*
 * Sends the trash actions and turns their replies into a status and an error text. The requests
 * follow one path: refuse bad arguments, stop if the site is known to lack the feature, post,
 * parse, and let trashStatus judge. When the feature is known to be missing, an "INVALID action"
 * made here goes through trashStatus, so the user reads the same words without another request.
 * The id check and trashStatus sit in the base class for other clients of the same group.
 */
#include "service/TrashClient.h"

#include "service/PollInsight.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

enum TrashAction : int {
    kTrashList = 30,
    kTrashRestore = 31,
    kTrashPurge = 32,
    kTrashPeriod = 33,
};

// The context is TPollService, not a class of this file; the translations are looked up under that
// name.
class Text
{
    Q_DECLARE_TR_FUNCTIONS(TPollService)
};

// The one count of a purge's or a period's reply, under its name.
bool parseNamedCount(const QString& reply, const char* name, qint64& value)
{
    QList<QStringList> records;
    // The size tests guard the first() and at() calls after them. More than one record fails, but
    // extra fields in the one record are allowed.
    return PollInsight::ParseRecords(reply, records) && records.size() == 1 && records.first().size() >= 2 &&
           records.first().at(0) == QLatin1String(name) && PollInsight::ParseCount(records.first().at(1), value);
}

} // namespace

bool TTrashFeatureClient::isIdList(const QStringList& ids)
{
    // Eighteen digits stay below the limit of a signed 64-bit number, about 9.2 times 10 to the
    // 18th.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,18}$"));
    // Without this test an empty list would pass the loop and count as valid.
    if (ids.isEmpty())
        return false;
    for (const QString& id : ids) {
        if (!digits.match(id).hasMatch())
            return false;
    }
    return true;
}

TFeatureStatus TTrashFeatureClient::trashStatus(const QString& reply, bool parsed)
{
    const TFeatureStatus status = featureStatus(
        TSiteFeature::Trash, reply, parsed,
        Text::tr("Newer poll scripts add a trash that keeps deleted polls for a period, and backups that "
                 "restore a site's polls with their counts. Upload the scripts that came with this program "
                 "to get them."));
    // Replaces the text for NotFound only, as the list the user chose from may be out of date.
    if (status == TFeatureStatus::NotFound)
        m_transport.setError(Text::tr("Some of these polls are no longer there. Refresh the list."));
    return status;
}

TFeatureStatus TTrashClient::list(TTrashList& trash)
{
    if (knownMissing())
        return trashStatus(QStringLiteral("INVALID action"), false);
    const QString reply = m_transport.post(kTrashList, {}).text;
    return trashStatus(reply, PollTrash::ParseTrashList(reply, trash));
}

// The number of pairs must equal the number of ids sent: three ids and two pairs count as an
// unread reply. The map is filled before that comparison, so restored may hold pairs even when the
// status is not Ok.
TFeatureStatus TTrashClient::restore(const QStringList& pollIds, TIdMap& restored)
{
    if (!isIdList(pollIds))
        return refuse(Text::tr("No poll of the trash was chosen."));
    if (knownMissing())
        return trashStatus(QStringLiteral("INVALID action"), false);
    const QString reply =
        m_transport.post(kTrashRestore, {{QByteArrayLiteral("poll_id"), pollIds.join(u',').toLatin1()}}).text;
    // Every poll asked for comes back, or the reply is not a restore's.
    const bool parsed = PollTrash::ParseIdMap(reply, restored) && restored.size() == pollIds.size();
    return trashStatus(reply, parsed);
}

TFeatureStatus TTrashClient::purge(const QString& which, qint64& purged)
{
    // The two words are tested first because they would fail the id check. An empty text or "3,,5"
    // splits into an empty id and is refused.
    if (which != u"all" && which != u"expired" && !isIdList(which.split(u',')))
        return refuse(Text::tr("No poll of the trash was chosen."));
    if (knownMissing())
        return trashStatus(QStringLiteral("INVALID action"), false);
    const QString reply = m_transport.post(kTrashPurge, {{QByteArrayLiteral("poll_id"), which.toLatin1()}}).text;
    return trashStatus(reply, parseNamedCount(reply, "purged", purged));
}

// days goes in as the wish and comes out as the site's answer; it is overwritten only on Ok.
TFeatureStatus TTrashClient::period(int& days)
{
    if (days < 0 || days > 3650)
        return refuse(Text::tr("The trash keeps polls for 1 to 3650 days."));
    if (knownMissing())
        return trashStatus(QStringLiteral("INVALID action"), false);
    // Zero travels as an empty value, which asks for the period without setting it.
    const QByteArray value = days == 0 ? QByteArray() : QByteArray::number(days);
    const QString reply = m_transport.post(kTrashPeriod, {{QByteArrayLiteral("days"), value}}).text;
    qint64 n = 0;
    // The reply is held to the same range as the request, which also lets the count fit an int
    // below.
    const bool parsed = parseNamedCount(reply, "days", n) && n >= 1 && n <= 3650;
    // Must come before the "INVALID days" text below, which replaces whatever error was set here.
    const TFeatureStatus status = trashStatus(reply, parsed);
    if (status == TFeatureStatus::Ok)
        days = static_cast<int>(n);
    else if (reply == u"INVALID days")
        m_transport.setError(Text::tr("The site refused the period: the trash keeps polls for 1 to 3650 days."));
    return status;
}
