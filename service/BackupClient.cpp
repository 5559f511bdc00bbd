#include "service/BackupClient.h"

#include "service/BackupStream.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <chrono>

namespace {

enum BackupAction : int {
    kBackup = 34,
    kRestore = 35,
};

// Under the 8 MB that PHP accepts by default, with room for the request around it.
constexpr qint64 kChunkBytes = qint64(2) << 20;

class Text
{
    Q_DECLARE_TR_FUNCTIONS(TPollService)
};

// Adds the pairs of more that map is still missing (a theme comes back with every chunk that uses it).
void mergeIdMap(TIdMap& map, const TIdMap& more)
{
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
    const QJsonArray polls = QJsonDocument::fromJson(chunk).object().value(u"polls").toArray();
    for (const QJsonValue& poll : polls) {
        const QJsonObject p = poll.toObject();
        const QJsonValue id = p.value(u"id");
        const QString idText = id.isString() ? id.toString() : QString::number(id.toInteger());
        names.append(idText + QStringLiteral(" \"") + p.value(u"title").toString().left(60) + u'"');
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
    static constexpr qint64 kLeastBytesPerWindow = 16 * 1024;

    BackupReceiver(QIODevice& out, int windowMs)
        : m_out(out)
        , m_window(std::max(windowMs, 1))
    {
    }

    bool write(QByteArrayView bytes)
    {
        if (!keepsPace(bytes.size()))
            return false;
        if (!m_decided) {
            const auto first = std::find_if(bytes.begin(), bytes.end(), [](char c) { return !isBlankByte(c); });
            if (first != bytes.end()) {
                m_decided = true;
                m_document = *first == '{';
            }
        }
        if (!m_document) {
            m_text += bytes;
            return m_text.size() <= 4096 || stop(Text::tr("the site's reply is not a backup."));
        }
        if (!m_check.feed(bytes))
            return stop(m_check.error());
        if (m_out.write(bytes.data(), bytes.size()) != bytes.size())
            return stop(Text::tr("it could not be stored: %1").arg(m_out.errorString()));
        return true;
    }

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

    bool stop(const QString& why)
    {
        m_error = why;
        return false;
    }

    // The bytes of each window (as long as the read time-out) are judged when the next one begins.
    bool keepsPace(qint64 size)
    {
        const auto now = std::chrono::steady_clock::now();
        if (m_windowStart == std::chrono::steady_clock::time_point{})
            m_windowStart = now;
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

TFeatureStatus TBackupClient::backup(const QStringList& pollIds, bool counts, QIODevice& out, TBackupSummary& summary,
                                     qint64 maxBytes)
{
    if (!pollIds.isEmpty() && !isIdList(pollIds))
        return refuse(Text::tr("A poll to back up is not named by its number."));
    if (knownMissing())
        return trashStatus(QStringLiteral("INVALID action"), false);
    // Asked for in ascending id, the polls come back so, as the check of the reply wants them.
    QStringList ids = pollIds;
    std::sort(ids.begin(), ids.end(),
              [](const QString& a, const QString& b) { return a.toLongLong() < b.toLongLong(); });
    ids.removeDuplicates();
    // A whole site can be far larger than any other reply and take its time: it goes to out, not to memory.
    TPostOptions options = m_transport.options();
    options.charset = TCharset::Utf8;
    options.limits.maxBytes = maxBytes;
    options.limits.deadlineMs = 30 * 60 * 1000;
    BackupReceiver receiver(out, options.readTimeoutMs);
    const HttpClient::BodySink sink = [&receiver](QByteArrayView bytes) { return receiver.write(bytes); };
    options.sink = &sink;
    const TReply reply = m_transport.post(
        kBackup,
        {{QByteArrayLiteral("poll_ids"), ids.join(u',').toLatin1()}, {QByteArrayLiteral("counts"), counts ? "Y" : "N"}},
        options);
    if (receiver.error().isEmpty() && !receiver.isDocument())
        return trashStatus(reply.text, false);
    if (receiver.error().isEmpty() && reply.isBad())
        return TFeatureStatus::Failed; // cut off on the way: lastError names the cause
    if (!receiver.error().isEmpty() || !receiver.finish()) {
        m_transport.fail(receiver.crawled() ? TFailureCause::TimedOut : TFailureCause::BadReply,
                         Text::tr("The site's backup arrived incomplete or damaged: %1").arg(receiver.error()));
        return TFeatureStatus::Failed;
    }
    m_transport.noteLacks(TSiteFeature::Trash, false);
    summary = receiver.summary();
    return TFeatureStatus::Ok;
}

TFeatureStatus TBackupClient::restorePiece(const QByteArray& piece, bool replace, bool counts, TIdMap& polls,
                                           TIdMap& themes)
{
    TPostOptions options = m_transport.options();
    options.charset = TCharset::Utf8;
    const QString reply = m_transport
                              .post(kRestore,
                                    {{QByteArrayLiteral("backup"), piece},
                                     {QByteArrayLiteral("mode"), replace ? "replace" : "add"},
                                     {QByteArrayLiteral("counts"), counts ? "Y" : "N"}},
                                    options)
                              .text;
    const bool parsed = PollTrash::ParseIdMap(reply, polls, &themes);
    const TFeatureStatus status = trashStatus(reply, parsed);
    if (reply == u"TOO LARGE") {
        m_transport.fail(TFailureCause::FieldRefused,
                         Text::tr("The web server refused the backup as larger than PHP accepts (post_max_size). "
                                  "Raise post_max_size and upload_max_filesize in the site's PHP settings to at least "
                                  "4 MB, then restore again."));
    } else if (reply == u"INVALID backup") {
        m_transport.setError(
            Text::tr("The site's scripts could not read the backup; nothing of this piece was written."));
    }
    return status;
}

TFeatureStatus TBackupClient::restore(const BackupDocument& backup, RestoreMode mode, bool counts, TIdMap& polls,
                                      TIdMap& themes, const std::function<bool(int, int)>& progress)
{
    polls.clear();
    themes.clear();
    if (knownMissing())
        return trashStatus(QStringLiteral("INVALID action"), false);
    const QList<QByteArray> pieces = backup.chunks(kChunkBytes);
    const int total = static_cast<int>(pieces.size());
    for (int i = 0; i < total; ++i) {
        TIdMap piecePolls;
        TIdMap pieceThemes;
        TFeatureStatus status =
            restorePiece(pieces.at(i), mode == RestoreMode::Replace && i == 0, counts, piecePolls, pieceThemes);
        if (status != TFeatureStatus::Ok) {
            if (status == TFeatureStatus::NotFound)
                status = TFeatureStatus::Failed;
            QString where = total == 1
                                ? Text::tr("The backup was not restored.")
                                : Text::tr("Piece %1 of %2 of the backup was not restored.").arg(i + 1).arg(total);
            const QString names = chunkPolls(pieces.at(i));
            if (!names.isEmpty())
                where += u' ' + Text::tr("Its polls: %1.").arg(names);
            if (i > 0)
                where += u' ' + Text::tr("The pieces before it were restored.");
            m_transport.setError(where + u' ' + m_transport.lastError());
            return status;
        }
        mergeIdMap(polls, piecePolls);
        mergeIdMap(themes, pieceThemes);
        if (progress && !progress(i + 1, total) && i + 1 < total) {
            m_transport.fail(
                TFailureCause::Cancelled,
                Text::tr("The restore was stopped after piece %1 of %2; the polls of those pieces were restored.")
                    .arg(i + 1)
                    .arg(total));
            return TFeatureStatus::Failed;
        }
    }
    return TFeatureStatus::Ok;
}
