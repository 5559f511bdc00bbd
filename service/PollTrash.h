#pragma once

#include <QList>
#include <QPair>
#include <QString>

// What the trash actions tell: the polls deleted in the last days, kept with their answers, counts
// and schedules until they are restored or purged (on demand, or once the period has passed).
// Times are the site's local time as text ("YYYY-MM-DD HH:MM:SS") in the zone the server names.

struct TTrashEntry
{
    QString pollId;
    QString title;
    QString deletedAt;
    QString purgeAt;
    qint64 answers = 0;
    qint64 voters = 0;
};

struct TTrashList
{
    int days = 30; // how long the site keeps what it deletes
    QString siteNow;
    QString timeZone;
    QList<TTrashEntry> polls; // newest deletion first
};

// Old id -> new id of every poll or theme that a restore brought back (equal when the id was kept).
using TIdMap = QList<QPair<QString, QString>>;

namespace PollTrash {
// Pure parts of the replies, exposed for tests.
[[nodiscard]] bool ParseTrashList(const QString& reply, TTrashList& trash);
// "poll" and "theme" records of a restore's reply.
[[nodiscard]] bool ParseIdMap(const QString& reply, TIdMap& polls, TIdMap* themes = nullptr);
} // namespace PollTrash
