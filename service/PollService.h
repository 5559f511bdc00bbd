#pragma once

#include "files/ConnectionSettings.h"
#include "service/BackupDocument.h"
#include "service/HttpClient.h"
#include "service/PollCodes.h"
#include "service/PollInsight.h"
#include "service/PollIntegrity.h"
#include "service/PollLanguages.h"
#include "service/PollRecords.h"
#include "service/PollTrash.h"
#include "service/SiteFeatures.h"
#include "service/WireCodec.h"
#include "service/WireText.h"
#include "service/WpImport.h"

#include <QIODevice>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// Why the last operation failed. Each has its own words in lastError(), saying what to do.
enum class TFailureCause {
    None,
    NoSiteUrl,
    HostNotFound,
    Refused,
    TimedOut,
    Certificate, // includes a secure connection that could not be set up
    ScriptsNotFound,
    MovedElsewhere,
    HttpError,
    SettingsMissing,
    SettingsUnreadable,
    DatabaseUnreachable,
    DatabaseLogin,
    NoPassword,
    PasswordDiffers,
    ClockOff,
    FieldRefused,
    ScriptsOutdated,
    ServerError,
    BadReply,
    Unsendable,
    Cancelled, // the user stopped waiting for the reply
};

// The status action's reply: the scripts' version, whether the database answers ("Y", or
// "UNREACHABLE" / "LOGIN") and whether the tables are ready.
struct TServerStatus
{
    QString version;
    QString database;
    bool tablesReady = false;
    bool takesUtf8 = false; // newer scripts say so in a fourth value
    // Newer still: whether this front end has the site's voter key ("Y", "N"; empty when the tables are
    // not ready) and its name ("host:/folder"), so that the owner knows which one to give it.
    QString voterKey;
    QString frontEnd;
};

// Client of the server's actions script. Every operation is one multipart POST; none raises:
// failures come back as "BAD", false or srFailed, with lastError() telling why.
class TPollService
{
public:
    // Both must outlive the service; settings are read at every request.
    TPollService(HttpClient& http, const TConnectionSettings& settings);

    // The common request. Fields are "action", then these, then an empty "end". The owner's texts
    // among them travel in the encoding the site's scripts speak (see TWireText): a request asks
    // for UTF-8 until the site has shown that it predates it. The reply decoded the same way.
    [[nodiscard]] QString PostAction(int action, const QList<TWireField>& fields, bool preliminaryGet);
    // The same for the actions that always carry UTF-8 (34 to 39): the reply comes back as bytes in
    // replyBytes, and its first 4 KB decoded (the whole of every short reply) as the result; "BAD"
    // when no reply came.
    [[nodiscard]] QString PostActionUtf8(int action, const QList<TWireField>& fields, QByteArray& replyBytes);
    // How this site's scripts take the owner's texts, as far as this run has learned it.
    [[nodiscard]] TTextEncoding textEncoding() const;

    [[nodiscard]] bool TestConnection();
    // On success rows holds the polls of the reply; see the list grammar for partial failures.
    [[nodiscard]] bool ListPolls(QList<TPollRow>& rows);
    [[nodiscard]] bool GetPoll(const QString& pollId, TPollRecord& record);
    [[nodiscard]] TSaveResult AddPoll(const TPollRecord& record);
    [[nodiscard]] TSaveResult EditPoll(const TPollRecord& record, bool answersChanged);
    [[nodiscard]] bool DeletePolls(const QString& deletionList);

    // ThemeLines is replaced only by a reply that holds at least one theme.
    bool ListThemes(QStringList& themeLines);
    [[nodiscard]] TSaveResult EditTheme(const TThemeRecord& theme);
    [[nodiscard]] TSaveResult AddTheme(const TThemeRecord& theme);

    // An unsigned GET of the actions script under another Site URL (the https:// form of an
    // http:// one): true when it answers 2xx there, its certificate verified. Changes nothing,
    // lastError included.
    [[nodiscard]] bool ScriptsAnswerAt(const QString& siteUrl);

    // Action 20 of newer scripts. False with ScriptsOutdated when they answer "INVALID action".
    [[nodiscard]] bool ServerStatus(TServerStatus& status);
    // Newer actions (21 and up). NotSupported when the site's scripts predate them.
    [[nodiscard]] TInsightStatus GetResults(const QString& pollId, TPollResults& results);
    [[nodiscard]] TInsightStatus GetSchedule(const QString& pollId, TPollSchedule& schedule);
    [[nodiscard]] TInsightStatus SetSchedule(const QString& pollId, const TPollSchedule& schedule);
    // Poll id and phase ("scheduled", "open", "closed") of every poll with a schedule.
    [[nodiscard]] TInsightStatus ListPhases(QList<QPair<QString, QString>>& phases);
    [[nodiscard]] TInsightStatus GetAllResults(QList<TResultRow>& rows);
    // Vote integrity (26 to 29). Once a site answered "INVALID action", these say NotSupported
    // without asking it again for the rest of the run.
    [[nodiscard]] TInsightStatus GetIntegrity(const QString& pollId, TPollIntegrity& integrity);
    [[nodiscard]] TInsightStatus SetIntegrityMode(const QString& pollId, const QString& mode);
    // discardId is empty when the poll had no suspicious votes left (nothing was recorded).
    [[nodiscard]] TInsightStatus DiscardSuspicious(const QString& pollId, QString& discardId, qint64& votes);
    // PollClosed when the poll no longer takes votes: its discards stay as they are.
    [[nodiscard]] TInsightStatus UndoDiscard(const QString& pollId, const QString& discardId);
    // Whether this run already learned that the site's scripts lack vote integrity.
    [[nodiscard]] bool integrityKnownMissing() const;
    // What a discard with these filters would take out (41); nothing is changed.
    [[nodiscard]] TInsightStatus PreviewDiscard(const QString& pollId, const TDiscardFilters& filters,
                                                TDiscardPreview& preview);
    // The discard a preview showed (42): the kept votes up to the preview's last one, taken only while as many
    // match as it showed; otherwise nothing is taken, changed is true and the status Failed. discardId empty:
    // nothing matched.
    [[nodiscard]] TInsightStatus DiscardLimited(const QString& pollId, const TDiscardFilters& filters,
                                                const TDiscardPreview& shown, QString& discardId, qint64& votes,
                                                bool& changed);
    // The votes by wider network and per hour per answer (43).
    [[nodiscard]] TInsightStatus GetSpread(const QString& pollId, TPollSpread& spread);
    // Whether this run learned that the site's scripts lack 41 to 43 (they may still have 26 to 29).
    [[nodiscard]] bool discardViewKnownMissing() const;

    // Trash (30 to 33): "Delete Selected" and "Delete All" keep their exchange, and newer scripts
    // keep what they delete for a period. NotSupported once the site answered "INVALID action".
    [[nodiscard]] TInsightStatus ListTrash(TTrashList& trash);
    [[nodiscard]] TInsightStatus RestoreFromTrash(const QStringList& pollIds, TIdMap& restored);
    // which: poll ids separated by commas, "all", or "expired".
    [[nodiscard]] TInsightStatus PurgeTrash(const QString& which, qint64& purged);
    // days 0 only reads the period; 1 to 3650 sets it. Either way days holds the period after.
    [[nodiscard]] TInsightStatus TrashPeriod(int& days);
    // Backups (34, 35). These carry UTF-8, not Windows-1252. An empty pollIds means every poll.
    // The document goes to out as it arrives, checked on the way, so that memory stays small however
    // long it is; one that cannot be a backup, passes maxBytes, or crawls (less than 16 KB in a read
    // time-out) is given up with the cause. On any failure out holds a part: the caller discards it.
    static constexpr qint64 kBackupMaxBytes = qint64(1) << 30;
    [[nodiscard]] TInsightStatus BackupSite(const QStringList& pollIds, bool counts, QIODevice& out,
                                            TBackupSummary& summary, qint64 maxBytes = kBackupMaxBytes);
    // Sends the document in chunks of at most a few MB; replace moves the site's polls to the trash
    // first. progress(done, total) after each chunk; returning false stops before the next one.
    enum class RestoreMode { Add, Replace };
    [[nodiscard]] TInsightStatus RestoreBackup(const BackupDocument& backup, RestoreMode mode, bool counts,
                                               TIdMap& polls, TIdMap& themes,
                                               const std::function<bool(int, int)>& progress = {});
    [[nodiscard]] bool trashKnownMissing() const;

    // Visitor languages (36 to 39), in UTF-8. NotSupported once the site answered "INVALID action",
    // without asking it again for the rest of the run. language: whose texts to list (empty: the
    // site's); pollId: whose language to tell too (empty: none).
    [[nodiscard]] TInsightStatus GetLanguages(const QString& language, const QString& pollId, TSiteLanguages& out);
    [[nodiscard]] TInsightStatus SetSiteLanguage(const QString& tag, bool negotiate);
    // An empty value goes back to the catalogue's text.
    [[nodiscard]] TInsightStatus SetVisitorText(const QString& language, const QString& key, const QString& value);
    // An empty tag: the poll speaks the site's language.
    [[nodiscard]] TInsightStatus SetPollLanguage(const QString& pollId, const QString& tag);
    [[nodiscard]] bool languagesKnownMissing() const;

    // The import from WP-Polls (40): the scripts read WP-Polls' tables in database (empty: their own)
    // under the table prefix and write Quorvex polls; a dry run writes nothing. rows: what became, or
    // would become, of each WP-Polls poll. NotFound when the tables are not there; NotSupported once the
    // site answered "INVALID action", without asking it again for the rest of the run.
    [[nodiscard]] TInsightStatus ImportWpPolls(const QString& database, const QString& prefix, bool dryRun,
                                               QList<TWpImportRow>& rows);
    [[nodiscard]] bool wpImportKnownMissing() const;

    // Voting codes of closed polls (44 to 46). The codes made come back this once: the site keeps
    // only their hashes. count: 1 to PollCodes::kMaxPerRequest. RevokeCode takes a code as typed;
    // NotFound when the poll has no such code. NotSupported once the site answered "INVALID action",
    // without asking it again for the rest of the run.
    [[nodiscard]] TInsightStatus MakeCodes(const QString& pollId, int count, QStringList& codes);
    [[nodiscard]] TInsightStatus GetCodeCounts(const QString& pollId, TCodeCounts& counts);
    [[nodiscard]] TInsightStatus RevokeCode(const QString& pollId, const QString& code, TCodeCounts& counts);
    [[nodiscard]] bool codesKnownMissing() const;

    // Why the last operation failed, in words for the user; empty after a success.
    [[nodiscard]] QString lastError() const { return m_lastError; }
    [[nodiscard]] TFailureCause lastCause() const { return m_lastCause; }
    // A failure box's text: the message, then the reason when one is known.
    [[nodiscard]] QString failureText(const QString& message) const;
    // After the scripts answered through a permanent redirect on the same site: the Site URL to
    // put in Settings. Empty otherwise; each new address is handed out once.
    [[nodiscard]] QString takeMovedSiteUrl();
    // The same, from the last request, whether told before or not.
    [[nodiscard]] QString movedSiteUrl() const { return m_movedSiteUrl; }

    // The first field of the record that cannot travel (a character the site's encoding lacks, an
    // answer that holds the separator, or beyond what the server accepts), as a message naming it;
    // empty when all can. Pass textEncoding() for the site at hand.
    [[nodiscard]] static QString CheckPollText(const TPollRecord& record,
                                               TTextEncoding encoding = TTextEncoding::Windows1252);
    [[nodiscard]] static QString CheckThemeText(const TThemeRecord& theme,
                                                TTextEncoding encoding = TTextEncoding::Windows1252);
    // The message for a field whose text cannot travel, or empty when it can; `field` is the
    // name the user knows the field by.
    [[nodiscard]] static QString CheckFieldText(const QString& field, const QString& text,
                                                TTextEncoding encoding = TTextEncoding::Windows1252);

    // Seams for tests.
    void setClock(std::function<qint64()> unixMicroseconds) { m_clock = std::move(unixMicroseconds); }
    void setReadTimeoutMs(int ms) { m_readTimeoutMs = ms; }
    void setRequestLimits(const HttpLimits& limits) { m_limits = limits; }
    // A site whose encoding is known without asking it (the Unknown of a new run asks).
    void setTextEncoding(TTextEncoding encoding);
    // What every service takes a site it has not asked yet to speak: Unknown, so that it asks. Tests
    // whose fake server answers as older scripts do set Windows1252.
    static void setNewSiteTextEncoding(TTextEncoding encoding);

    // Pure parts, exposed for tests and benchmarks.
    [[nodiscard]] static bool ParsePollList(const QString& reply, QList<TPollRow>& rows);
    [[nodiscard]] static bool ParsePoll(const QString& reply, TPollRecord& record);
    static bool ParseThemeList(const QString& reply, QStringList& themeLines);
    [[nodiscard]] static QList<TWireField> PollFields(const TPollRecord& record);
    [[nodiscard]] static QList<TWireField> ThemeFields(const TThemeRecord& theme);
    [[nodiscard]] static bool ParseServerStatus(const QString& reply, TServerStatus& status);
    // The fixed words for a cause the scripts report (settings file, database, old scripts).
    [[nodiscard]] static QString CauseText(TFailureCause cause);
    // The name the user knows a wire field by ("poll_title" is the title).
    [[nodiscard]] static QString FieldLabel(const QString& wireName);

private:
    struct ActionReply
    {
        QString text;
        QByteArray bytes;
    };
    // With a sink, a 2xx reply's body goes there as it arrives; the text is made from its first 4 KB.
    [[nodiscard]] ActionReply postAction(int action, const QList<TWireField>& fields, bool preliminaryGet,
                                         const HttpClient::BodySink* sink = nullptr);
    [[nodiscard]] ActionReply sendAction(int action, const QList<TWireField>& fields, bool preliminaryGet, bool askUtf8,
                                         const HttpClient::BodySink* sink = nullptr);
    // Before text beyond ASCII goes out to a site not asked yet, or an action newer than the UTF-8
    // exchange: asks it. False when it did not answer.
    [[nodiscard]] bool resolveTextEncoding(const QList<TWireField>& fields, bool newerAction = false);
    // True (with lastError) when the fields cannot go to this site; check gives the refusal.
    [[nodiscard]] bool refusesText(const QList<TWireField>& fields, const std::function<QString()>& check);
    [[nodiscard]] QString actionUrl() const;
    QString fail(TFailureCause cause, const QString& text);
    void explainHttpFailure(const HttpResult& reply);
    void explainReply(int action, const QString& reply, qint64 serverDate, qint64 signedAtMicros);
    [[nodiscard]] QString siteUrlOf(const QString& scriptUrl) const;
    [[nodiscard]] TSaveResult saveResult(const QString& reply, const char* conflictReply);
    // Status of an insight reply that the parser could (ok) or could not read.
    [[nodiscard]] TInsightStatus insightStatus(const QString& reply, bool parsed);
    // A newer action's outcome: NotSupported, with missingText as the error, once the scripts answered
    // "INVALID action" to it, which is then noted for the site; otherwise as insightStatus() reads it.
    [[nodiscard]] TInsightStatus featureStatus(TSiteFeature feature, const QString& reply, bool parsed,
                                               const QString& missingText);
    [[nodiscard]] TInsightStatus integrityStatus(const QString& reply, bool parsed);
    [[nodiscard]] TInsightStatus discardViewStatus(const QString& reply, bool parsed);
    [[nodiscard]] TInsightStatus languagesStatus(const QString& reply, bool parsed);
    [[nodiscard]] TInsightStatus trashStatus(const QString& reply, bool parsed);
    [[nodiscard]] TInsightStatus codesStatus(const QString& reply, bool parsed);
    [[nodiscard]] TInsightStatus wpImportStatus(const QString& reply, bool parsed, const QString& database,
                                                const QString& prefix);

    HttpClient& m_http;
    const TConnectionSettings& m_settings;
    std::function<qint64()> m_clock;
    int m_readTimeoutMs = 60000;
    HttpLimits m_limits; // the actions script's cap and deadline
    qint64 m_lastSignedAt = 0;
    QString m_textSite; // the Site URL that m_text speaks for
    TWireText m_text;
    QString m_lastError;
    TFailureCause m_lastCause = TFailureCause::None;
    QString m_movedSiteUrl;
    QString m_movedSiteUrlTold;
    TSiteFeatures m_features; // what this run learnt the site's scripts lack
};
