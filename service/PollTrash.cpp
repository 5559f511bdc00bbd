// The replies of the trash and of a restore (30 to 35), read strictly.
#include "service/PollTrash.h"

#include "service/PollInsight.h"

#include <QRegularExpression>

namespace PollTrash {

// Everything is gathered in a local list and copied to trash at the end, so a false return leaves
// the caller's list as it was.
bool ParseTrashList(const QString& reply, TTrashList& trash)
{
    QList<QStringList> records;
    if (!PollInsight::ParseRecords(reply, records) || records.isEmpty())
        return false;
    const QStringList& head = records.first();
    qint64 days = 0;
    // The size test comes first so that the at() calls stay in range. Holding days to 1 to 3650
    // also makes the cast to int below lossless.
    if (head.size() < 4 || head.at(0) != u"trash" || !PollInsight::ParseCount(head.at(1), days) || days < 1 ||
        days > 3650 || !PollInsight::IsLocalTime(head.at(2)))
        return false;
    TTrashList t;
    t.days = static_cast<int>(days);
    t.siteNow = head.at(2);
    t.timeZone = head.at(3);
    for (qsizetype i = 1; i < records.size(); ++i) {
        const QStringList& v = records.at(i);
        if (v.value(0) != u"poll")
            continue; // records of other kinds come from newer scripts
        TTrashEntry e;
        // One malformed poll record refuses the whole list instead of dropping a poll unnoticed.
        // An empty title passes, an empty id does not.
        if (v.size() < 7 || v.at(1).isEmpty() || !PollInsight::IsLocalTime(v.at(3)) ||
            !PollInsight::IsLocalTime(v.at(4)) || !PollInsight::ParseCount(v.at(5), e.answers) ||
            !PollInsight::ParseCount(v.at(6), e.voters))
            return false;
        e.pollId = v.at(1);
        e.title = v.at(2);
        e.deletedAt = v.at(3);
        e.purgeAt = v.at(4);
        t.polls.append(e);
    }
    trash = t;
    return true;
}

bool ParseIdMap(const QString& reply, TIdMap& polls, TIdMap* themes)
{
    QList<QStringList> records;
    if (!PollInsight::ParseRecords(reply, records))
        return false;
    TIdMap p;
    TIdMap t;
    for (const QStringList& v : records) {
        const QString kind = v.value(0);
        // Kinds of later scripts are skipped; a record that names none (another action's reply) is no map.
        static const QRegularExpression kindName(QStringLiteral("^[a-z][a-z_]*$"));
        // A first field such as "OK" fails here because of its capitals, while an unknown
        // lower-case kind is skipped below.
        if (!kindName.match(kind).hasMatch())
            return false;
        if (kind != u"poll" && kind != u"theme")
            continue;
        if (v.size() < 3 || v.at(1).isEmpty() || v.at(2).isEmpty())
            return false;
        (kind == u"poll" ? p : t).append({v.at(1), v.at(2)});
    }
    polls = p;
    // Theme records are checked even when the caller passes no map for them, so a broken one still
    // fails the reply.
    if (themes)
        *themes = t;
    return true;
}

} // namespace PollTrash
