/*
 * Decides at start-up whether to show a hint about new publisher news. The edition picks a
 * channel, the service fetches that channel's latest item, and its ID is compared with the one
 * stored in the program folder. An edition without a channel ends the check before any request is
 * made.
 */
#include "publisher/NewMessageCheck.h"

#include "files/EditionConfig.h"
#include "publisher/NewsChannel.h"
#include "publisher/NewsService.h"

#include <QCoreApplication>

#include <limits>

qint32 NewsNumber(const QString& newsId)
{
    qsizetype i = 0;
    if (i < newsId.size() && (newsId.at(i) == u'-' || newsId.at(i) == u'+'))
        ++i;
    if (i == newsId.size())
        return 0;
    for (qsizetype k = i; k < newsId.size(); ++k) {
        if (newsId.at(k) < u'0' || newsId.at(k) > u'9')
            return 0;
    }
    bool ok = false;
    const qlonglong value = newsId.toLongLong(&ok);
    // Without the range test the cast could wrap: 2147483648 gives 0 here, not a negative number.
    if (!ok || value < std::numeric_limits<qint32>::min() || value > std::numeric_limits<qint32>::max())
        return 0;
    return static_cast<qint32>(value);
}

std::optional<QString> NewMessageHint(const QString& latestId, const QString& latestText, const QString& lastSeenId)
{
    // No news means an empty ID, which counts as 0 and so gives no hint against a stored 0.
    if (NewsNumber(latestId) <= NewsNumber(lastSeenId))
        return std::nullopt;
    return QCoreApplication::translate("TfrmMain", "You've Got A Message!") + QStringLiteral("\r\n") + latestText;
}

std::optional<QString> CheckForNewMessage(TNewsService& news, const TEditionConfig& edition,
                                          const QString& programFolder)
{
    const auto channel = NewsChannelFor(edition);
    if (!channel)
        return std::nullopt;
    QString latestId;
    QString latestText;
    if (!news.FetchLatestNews(*channel, latestId, latestText))
        return std::nullopt;
    return NewMessageHint(latestId, latestText, ReadLastNewsId(programFolder));
}
