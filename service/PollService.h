#pragma once

#include "files/ConnectionSettings.h"
#include "service/PollInsight.h"
#include "service/PollRecords.h"
#include "service/WireCodec.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class HttpClient;

// Client of the server's actions script. Every operation is one multipart POST; none raises:
// failures come back as "BAD", false or srFailed, with lastError() telling why.
class TPollService
{
public:
    // Both must outlive the service; settings are read at every request.
    TPollService(HttpClient& http, const TConnectionSettings& settings);

    // The common request. Fields are "action", then these, then an empty "end".
    [[nodiscard]] QString PostAction(int action, const QList<TWireField>& fields, bool preliminaryGet);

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

    // Newer actions (21 and up). NotSupported when the site's scripts predate them.
    [[nodiscard]] TInsightStatus GetResults(const QString& pollId, TPollResults& results);
    [[nodiscard]] TInsightStatus GetSchedule(const QString& pollId, TPollSchedule& schedule);
    [[nodiscard]] TInsightStatus SetSchedule(const QString& pollId, const TPollSchedule& schedule);
    // Poll id and phase ("scheduled", "open", "closed") of every poll with a schedule.
    [[nodiscard]] TInsightStatus ListPhases(QList<QPair<QString, QString>>& phases);
    [[nodiscard]] TInsightStatus GetAllResults(QList<TResultRow>& rows);

    // Why the last operation failed, in words for the user; empty after a success.
    [[nodiscard]] QString lastError() const { return m_lastError; }

    // The first field of the record that cannot travel (not Windows-1252, or an answer that
    // holds the separator), as a message naming it; empty when all can.
    [[nodiscard]] static QString CheckPollText(const TPollRecord& record);
    [[nodiscard]] static QString CheckThemeText(const TThemeRecord& theme);
    // The message for a field whose text cannot travel, or empty when it can; `field` is the
    // name the user knows the field by.
    [[nodiscard]] static QString CheckFieldText(const QString& field, const QString& text);

    // Seams for tests.
    void setClock(std::function<qint64()> unixMicroseconds) { m_clock = std::move(unixMicroseconds); }
    void setReadTimeoutMs(int ms) { m_readTimeoutMs = ms; }

    // Pure parts, exposed for tests and benchmarks.
    [[nodiscard]] static bool ParsePollList(const QString& reply, QList<TPollRow>& rows);
    [[nodiscard]] static bool ParsePoll(const QString& reply, TPollRecord& record);
    static bool ParseThemeList(const QString& reply, QStringList& themeLines);
    [[nodiscard]] static QList<TWireField> PollFields(const TPollRecord& record, bool* ok = nullptr);

private:
    [[nodiscard]] QString actionUrl() const;
    [[nodiscard]] TSaveResult saveResult(const QString& reply, const char* conflictReply);
    [[nodiscard]] QList<TWireField> encodeThemeFields(const TThemeRecord& theme);
    // Status of an insight reply that the parser could (ok) or could not read.
    [[nodiscard]] TInsightStatus insightStatus(const QString& reply, bool parsed);

    HttpClient& m_http;
    const TConnectionSettings& m_settings;
    std::function<qint64()> m_clock;
    int m_readTimeoutMs = 60000;
    qint64 m_lastSignedAt = 0;
    QString m_lastError;
};
