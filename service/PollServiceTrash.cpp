// The trash and backup actions of TPollService (30 to 35).
#include "service/BackupStream.h"
#include "service/PollInsight.h"
#include "service/PollService.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>
#include <chrono>

namespace {

// Manages a site's trash and moves whole backups in and out. The small actions post a request,
// parse the reply and let trashStatus turn both into a status and m_lastError. BackupSite instead
// streams the body through a BackupReceiver, which checks it and writes it out as it arrives,
// under limits raised for that one call. RestoreBackup sends a backup piece by piece and merges
// the returned id maps, so a failure midway leaves the earlier pieces restored. After their
// argument checks the methods ask m_features about the current site and skip the request if it
// lacks the trash.
enum TrashAction : int {
    kTrashList = 30,
    kTrashRestore = 31,
    kTrashPurge = 32,
    kTrashPeriod = 33,
    kBackup = 34,
    kRestore = 35,
};

// Under the 8 MB that PHP accepts by default, with room for the request around it.
constexpr qint64 kChunkBytes = qint64(2) << 20;

// chunkPolls and BackupReceiver are not part of TPollService; through this tr() their messages are
// still translated in its context.
class Text
{
    Q_DECLARE_TR_FUNCTIONS(TPollService)
};

// The limit of 18 digits keeps every id within 64 bits (999999999999999999 is below 2^63), which
// the numeric sort in BackupSite relies on. An empty list is refused, so a caller that allows one
// has to test for it first.
bool isIdList(const QStringList& ids)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,18}$"));
    if (ids.isEmpty())
        return false;
    for (const QString& id : ids) {
        if (!digits.match(id).hasMatch())
            return false;
    }
    return true;
}

// Adds the pairs of more that map is still missing (a theme comes back with every chunk that uses it).
void mergeIdMap(TIdMap& map, const TIdMap& more)
{
    // Pairs are compared by their old id alone and the first one seen wins: merging 3→11 and 4→12
    // into 3→10 gives 3→10 and 4→12.
    for (const auto& pair : more) {
        const bool known =
            std::any_of(map.cbegin(), map.cend(), [&pair](const auto& have) { return have.first == pair.first; });
        if (!known)
            map.append(pair);
    }
}

// "7 "Title", 9 "Other"" for the polls of a chunk, so that a failure says which polls were not restored.
QString chunkPolls(const QByteArray& chunk)
{
    QStringList names;
    // A chunk that does not parse gives an empty array and so an empty string, and RestoreBackup
    // then leaves out the sentence about the polls.
    const QJsonArray polls = QJsonDocument::fromJson(chunk).object().value(u"polls").toArray();
    for (const QJsonValue& poll : polls) {
        const QJsonObject p = poll.toObject();
        const QJsonValue id = p.value(u"id");
        // Ids are accepted both as JSON strings and as JSON numbers.
        const QString idText = id.isString() ? id.toString() : QString::number(id.toInteger());
        names.append(idText + QStringLiteral(" \"") + p.value(u"title").toString().left(60) + u'"');
        // With 8 polls the list stops after five names and adds "and 3 more"; with exactly 5
        // nothing is added.
        if (names.size() == 5 && polls.size() > 5) {
            names.append(Text::tr("and %1 more").arg(polls.size() - 5));
            break;
        }
    }
    return names.join(QStringLiteral(", "));
}

// Where a backup goes as it arrives. A short text reply (a refusal, an error) is kept to be read; a
// document is checked as it comes and written out, and given up as soon as it cannot be a backup,
// or crawls: a reply that drips a few bytes at a time would otherwise hold the request for its whole
// deadline.
class BackupReceiver
{
public:
    // A full window that brought 16383 bytes ends the transfer; one with 16384 lets it go on.
    static constexpr qint64 kLeastBytesPerWindow = 16 * 1024;

    // The device is held by reference and must outlive the receiver. The window is at least 1 ms
    // because with 0 the very first write would close an empty window and be judged a crawl.
    BackupReceiver(QIODevice& out, int windowMs)
        : m_out(out)
        , m_window(std::max(windowMs, 1))
    {
    }

    // False means the transfer should stop, with the reason in error(). Pieces accepted before
    // that are already in the output device, so after a failure its content is incomplete.
    bool write(QByteArrayView bytes)
    {
        if (!keepsPace(bytes.size()))
            return false;
        // The first byte that is not blank settles the kind of reply once: "{" starts a document,
        // while the "D" of "DENIED" makes it text. Blank pieces that come before it are counted as
        // text and never reach the check or the device.
        if (!m_decided) {
            const auto first = std::find_if(bytes.begin(), bytes.end(), [](char c) { return !isBlankByte(c); });
            if (first != bytes.end()) {
                m_decided = true;
                m_document = *first == '{';
            }
        }
        // Only the size of m_text matters; BackupSite reads the words from the reply's text. The
        // bound of 4096 bytes equals the head that sendAction keeps of a streamed reply.
        if (!m_document) {
            m_text += bytes;
            return m_text.size() <= 4096 || stop(Text::tr("the site's reply is not a backup."));
        }
        // The check comes before the write, so a piece that it rejects is not stored.
        if (!m_check.feed(bytes))
            return stop(m_check.error());
        // A short write, as on a full disk, is a failure too, since the rest of the piece would be
        // missing from the backup.
        if (m_out.write(bytes.data(), bytes.size()) != bytes.size())
            return stop(Text::tr("it could not be stored: %1").arg(m_out.errorString()));
        return true;
    }

    // Call it once the transfer is over: the pieces can pass one by one although the document
    // stops before its end.
    [[nodiscard]] bool finish()
    {
        if (m_check.finish())
            return true;
        return stop(m_check.error());
    }
    [[nodiscard]] bool isDocument() const { return m_document; }
    [[nodiscard]] bool crawled() const { return m_crawled; }
    [[nodiscard]] QString error() const { return m_error; }
    [[nodiscard]] TBackupSummary summary() const { return m_check.summary(); }

private:
    static bool isBlankByte(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

    // Returns false so that callers can record the reason and fail in one statement.
    bool stop(const QString& why)
    {
        m_error = why;
        return false;
    }

    // The bytes of each window (as long as the read time-out) are judged when the next one begins.
    bool keepsPace(qint64 size)
    {
        // The steady clock is not moved by changes to the system time, which could otherwise end a
        // window early or stretch it.
        const auto now = std::chrono::steady_clock::now();
        // A default time point means that no window has begun. The first bytes start it, so the
        // time the site takes to prepare the backup is not held against it.
        if (m_windowStart == std::chrono::steady_clock::time_point{})
            m_windowStart = now;
        // The arriving piece is not counted yet. With a window of 20 s, 10000 bytes at 0 s and
        // 5000 at 12 s, a piece at 21 s finds 15000, below 16384, and the transfer is given up
        // however large that piece is.
        if (now - m_windowStart >= m_window) {
            m_crawled = m_windowBytes < kLeastBytesPerWindow;
            if (m_crawled)
                return stop(Text::tr("less than %1 KB of it came in %2 seconds, so it was given up.")
                                .arg(kLeastBytesPerWindow / 1024)
                                .arg(std::chrono::duration<double>(now - m_windowStart).count(), 0, 'f', 1));
            m_windowStart = now;
            m_windowBytes = 0;
        }
        m_windowBytes += size;
        return true;
    }

    QIODevice& m_out;
    BackupStreamCheck m_check;
    bool m_decided = false;
    bool m_document = false;
    QByteArray m_text;
    QString m_error;
    std::chrono::milliseconds m_window;
    std::chrono::steady_clock::time_point m_windowStart{};
    qint64 m_windowBytes = 0;
    bool m_crawled = false;
};

} // namespace

bool TPollService::trashKnownMissing() const
{
    return m_features.missing(TSiteFeature::Trash, m_settings.webserver);
}

TInsightStatus TPollService::trashStatus(const QString& reply, bool parsed)
{
    const TInsightStatus status = featureStatus(
        TSiteFeature::Trash, reply, parsed,
        Text::tr("Newer poll scripts add a trash that keeps deleted polls for a period, and backups that "
                 "restore a site's polls with their counts. Upload the scripts that came with this program "
                 "to get them."));
    // Replaces the message from featureStatus, so this must come after the call.
    if (status == TInsightStatus::NotFound)
        m_lastError = Text::tr("Some of these polls are no longer there. Refresh the list.");
    return status;
}

TInsightStatus TPollService::ListTrash(TTrashList& trash)
{
    if (trashKnownMissing())
        return trashStatus(QStringLiteral("INVALID action"), false);
    const QString reply = PostAction(kTrashList, {}, false);
    return trashStatus(reply, PollTrash::ParseTrashList(reply, trash));
}

TInsightStatus TPollService::RestoreFromTrash(const QStringList& pollIds, TIdMap& restored)
{
    if (!isIdList(pollIds)) {
        m_lastError = Text::tr("No poll of the trash was chosen.");
        return TInsightStatus::Failed;
    }
    if (trashKnownMissing())
        return trashStatus(QStringLiteral("INVALID action"), false);
    const QString reply =
        PostAction(kTrashRestore, {{QByteArrayLiteral("poll_id"), pollIds.join(u',').toLatin1()}}, false);
    // Every poll asked for comes back, or the reply is not a restore's.
    const bool parsed = PollTrash::ParseIdMap(reply, restored) && restored.size() == pollIds.size();
    return trashStatus(reply, parsed);
}

// Takes "all", "expired" or ids joined by commas. An empty string splits into one empty id, which
// isIdList refuses, so it cannot go out as a request without a choice.
TInsightStatus TPollService::PurgeTrash(const QString& which, qint64& purged)
{
    if (which != u"all" && which != u"expired" && !isIdList(which.split(u','))) {
        m_lastError = Text::tr("No poll of the trash was chosen.");
        return TInsightStatus::Failed;
    }
    if (trashKnownMissing())
        return trashStatus(QStringLiteral("INVALID action"), false);
    const QString reply = PostAction(kTrashPurge, {{QByteArrayLiteral("poll_id"), which.toLatin1()}}, false);
    QList<QStringList> records;
    // The size tests come first because they guard the indexing after them. Exactly one record is
    // accepted, though it may have further fields after the count.
    const bool parsed = PollInsight::ParseRecords(reply, records) && records.size() == 1 &&
                        records.first().size() >= 2 && records.first().at(0) == u"purged" &&
                        PollInsight::ParseCount(records.first().at(1), purged);
    return trashStatus(reply, parsed);
}

// days is both input and output: 0 is sent as an empty value and 1 to 3650 as a number. On Ok it
// receives the period the site reported; on failure it keeps what the caller passed.
TInsightStatus TPollService::TrashPeriod(int& days)
{
    if (days < 0 || days > 3650) {
        m_lastError = Text::tr("The trash keeps polls for 1 to 3650 days.");
        return TInsightStatus::Failed;
    }
    if (trashKnownMissing())
        return trashStatus(QStringLiteral("INVALID action"), false);
    const QByteArray value = days == 0 ? QByteArray() : QByteArray::number(days);
    const QString reply = PostAction(kTrashPeriod, {{QByteArrayLiteral("days"), value}}, false);
    QList<QStringList> records;
    qint64 n = 0;
    const bool parsed = PollInsight::ParseRecords(reply, records) && records.size() == 1 &&
                        records.first().size() >= 2 && records.first().at(0) == u"days" &&
                        PollInsight::ParseCount(records.first().at(1), n) && n >= 1 && n <= 3650;
    const TInsightStatus status = trashStatus(reply, parsed);
    if (status == TInsightStatus::Ok)
        days = static_cast<int>(n);
    else if (reply == u"INVALID days")
        m_lastError = Text::tr("The site refused the period: the trash keeps polls for 1 to 3650 days.");
    return status;
}

TInsightStatus TPollService::BackupSite(const QStringList& pollIds, bool counts, QIODevice& out,
                                        TBackupSummary& summary, qint64 maxBytes)
{
    // An empty list is allowed here and goes out as an empty poll_ids.
    if (!pollIds.isEmpty() && !isIdList(pollIds)) {
        m_lastError = Text::tr("A poll to back up is not named by its number.");
        return TInsightStatus::Failed;
    }
    if (trashKnownMissing())
        return trashStatus(QStringLiteral("INVALID action"), false);
    // Asked for in ascending id, the polls come back so, as the check of the reply wants them.
    QStringList ids = pollIds;
    // Compared as numbers, since as text "10" would sort before "9". Removing duplicates
    // afterwards keeps the order: 10, 9, 9 becomes 9, 10.
    std::sort(ids.begin(), ids.end(),
              [](const QString& a, const QString& b) { return a.toLongLong() < b.toLongLong(); });
    ids.removeDuplicates();
    // A whole site can be far larger than any other reply and take its time: it goes to out, not to memory.
    const HttpLimits usual = m_limits;
    // postAction reads the limits from the member, so they are changed around the call and put
    // back before any of the returns below.
    m_limits.maxBytes = maxBytes;
    m_limits.deadlineMs = 30 * 60 * 1000;
    BackupReceiver receiver(out, m_readTimeoutMs);
    const HttpClient::BodySink sink = [&receiver](QByteArrayView bytes) { return receiver.write(bytes); };
    const ActionReply reply = postAction(
        kBackup,
        {{QByteArrayLiteral("poll_ids"), ids.join(u',').toLatin1()}, {QByteArrayLiteral("counts"), counts ? "Y" : "N"}},
        false, &sink);
    m_limits = usual;
    // No document began and nothing was stopped, so the reply is a short text, "BAD" or empty, and
    // is judged like that of any other trash action.
    if (receiver.error().isEmpty() && !receiver.isDocument())
        return trashStatus(reply.text, false);
    if (receiver.error().isEmpty() && reply.text == u"BAD")
        return TInsightStatus::Failed; // cut off on the way: lastError names the cause
    // The order matters: finish() runs only if no error was recorded, and when it fails it sets
    // the error() that the message below quotes.
    if (!receiver.error().isEmpty() || !receiver.finish()) {
        m_lastCause = receiver.crawled() ? TFailureCause::TimedOut : TFailureCause::BadReply;
        m_lastError = Text::tr("The site's backup arrived incomplete or damaged: %1").arg(receiver.error());
        return TInsightStatus::Failed;
    }
    // Success does not pass through trashStatus, so the site is noted here as having the feature.
    m_features.note(TSiteFeature::Trash, m_settings.webserver, false);
    summary = receiver.summary();
    return TInsightStatus::Ok;
}

// Both maps are emptied first and then grow with each piece, so after a failure or a stop they
// hold the ids of the pieces that were restored.
TInsightStatus TPollService::RestoreBackup(const BackupDocument& backup, RestoreMode mode, bool counts, TIdMap& polls,
                                           TIdMap& themes, const std::function<bool(int, int)>& progress)
{
    polls.clear();
    themes.clear();
    if (trashKnownMissing())
        return trashStatus(QStringLiteral("INVALID action"), false);
    const QList<QByteArray> pieces = backup.chunks(kChunkBytes);
    const int total = static_cast<int>(pieces.size());
    for (int i = 0; i < total; ++i) {
        // Only the first piece may replace; a later one would wipe out what the pieces before it
        // restored. Three pieces go out as replace, add, add.
        const bool replace = mode == RestoreMode::Replace && i == 0;
        QByteArray bytes;
        const QString reply = PostActionUtf8(kRestore,
                                             {{QByteArrayLiteral("backup"), pieces.at(i)},
                                              {QByteArrayLiteral("mode"), replace ? "replace" : "add"},
                                              {QByteArrayLiteral("counts"), counts ? "Y" : "N"}},
                                             bytes);
        // The map of a large piece is longer than the reply's text head: read it from the bytes.
        TIdMap piecePolls;
        TIdMap pieceThemes;
        const bool parsed = PollTrash::ParseIdMap(QString::fromUtf8(bytes), piecePolls, &pieceThemes);
        // Comes before the special cases below because it sets m_lastError too, and theirs has to
        // win.
        TInsightStatus status = trashStatus(reply, parsed);
        if (reply == u"TOO LARGE") {
            m_lastCause = TFailureCause::FieldRefused;
            m_lastError = Text::tr("The web server refused the backup as larger than PHP accepts (post_max_size). "
                                   "Raise post_max_size and upload_max_filesize in the site's PHP settings to at least "
                                   "4 MB, then restore again.");
        } else if (reply == u"INVALID backup") {
            m_lastError = Text::tr("The site's scripts could not read the backup; nothing of this piece was written.");
        }
        if (status != TInsightStatus::Ok) {
            if (status == TInsightStatus::NotFound)
                status = TInsightStatus::Failed;
            QString where = total == 1
                                ? Text::tr("The backup was not restored.")
                                : Text::tr("Piece %1 of %2 of the backup was not restored.").arg(i + 1).arg(total);
            const QString names = chunkPolls(pieces.at(i));
            if (!names.isEmpty())
                where += u' ' + Text::tr("Its polls: %1.").arg(names);
            if (i > 0)
                where += u' ' + Text::tr("The pieces before it were restored.");
            // The cause set above is kept at the end, after which piece failed, which polls it
            // held and whether earlier ones went in.
            m_lastError = where + u' ' + m_lastError;
            return status;
        }
        mergeIdMap(polls, piecePolls);
        mergeIdMap(themes, pieceThemes);
        // Called after the merge, with the count of finished pieces. A false after the last piece
        // is ignored: nothing is left to stop, and the restore is complete.
        if (progress && !progress(i + 1, total) && i + 1 < total) {
            m_lastCause = TFailureCause::Cancelled;
            m_lastError =
                Text::tr("The restore was stopped after piece %1 of %2; the polls of those pieces were restored.")
                    .arg(i + 1)
                    .arg(total);
            return TInsightStatus::Failed;
        }
    }
    return TInsightStatus::Ok;
}
