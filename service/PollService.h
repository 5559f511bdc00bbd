#pragma once

#include "files/ConnectionSettings.h"
#include "service/ActionTransport.h"
#include "service/PollRecords.h"
#include "service/WireCodec.h"
#include "service/WireText.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// Client of the polls and themes. Every operation is one multipart POST through the site's transport;
// none raises: failures come back as "BAD", false or srFailed, with lastError() telling why.
class TPollService
{
public:
    // The transport must outlive the service.
    explicit TPollService(TActionTransport& transport);
    // A service with a transport of its own (a one-off request to another site). Both must outlive it.
    TPollService(HttpClient& http, const TConnectionSettings& settings);
    ~TPollService();

    [[nodiscard]] TActionTransport& transport() { return m_transport; }

    // The common request. Fields are "action", then these, then an empty "end". The owner's texts
    // among them travel in the encoding the site's scripts speak (see TWireText). The reply decoded
    // the same way.
    [[nodiscard]] QString PostAction(int action, const QList<TWireField>& fields, bool preliminaryGet);
    // How this site's scripts take the owner's texts, as far as this run has learned it.
    [[nodiscard]] TTextEncoding textEncoding() const { return m_transport.textEncoding(); }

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

    // Why the last operation failed, in words for the user; empty after a success.
    [[nodiscard]] QString lastError() const { return m_transport.lastError(); }
    [[nodiscard]] TFailureCause lastCause() const { return m_transport.lastCause(); }
    // A failure box's text: the message, then the reason when one is known.
    [[nodiscard]] QString failureText(const QString& message) const { return m_transport.failureText(message); }
    // After the scripts answered through a permanent redirect on the same site: the Site URL to
    // put in Settings. Empty otherwise; each new address is handed out once.
    [[nodiscard]] QString takeMovedSiteUrl() { return m_transport.takeMovedSiteUrl(); }
    // The same, from the last request, whether told before or not.
    [[nodiscard]] QString movedSiteUrl() const { return m_transport.movedSiteUrl(); }

    // The first field of the record that cannot travel (a character the site's encoding lacks, an
    // answer that holds the separator, or beyond what the server accepts), as a message naming it;
    // empty when all can. Pass textEncoding() for the site at hand.
    [[nodiscard]] static QString CheckPollText(const TPollRecord& record,
                                               TTextEncoding encoding = TTextEncoding::Windows1252);
    [[nodiscard]] static QString CheckThemeText(const TThemeRecord& theme,
                                                TTextEncoding encoding = TTextEncoding::Windows1252);

    // Seams for tests.
    void setClock(std::function<qint64()> unixMicroseconds) { m_transport.setClock(std::move(unixMicroseconds)); }
    void setReadTimeoutMs(int ms) { m_transport.setReadTimeoutMs(ms); }
    void setRequestLimits(const HttpLimits& limits) { m_transport.setRequestLimits(limits); }
    // A site whose encoding is known without asking it (the Unknown of a new run asks).
    void setTextEncoding(TTextEncoding encoding) { m_transport.setTextEncoding(encoding); }

    // Pure parts, exposed for tests and benchmarks.
    [[nodiscard]] static bool ParsePollList(const QString& reply, QList<TPollRow>& rows);
    [[nodiscard]] static bool ParsePoll(const QString& reply, TPollRecord& record);
    static bool ParseThemeList(const QString& reply, QStringList& themeLines);
    [[nodiscard]] static QList<TWireField> PollFields(const TPollRecord& record);
    [[nodiscard]] static QList<TWireField> ThemeFields(const TThemeRecord& theme);

private:
    // True (with lastError) when the fields cannot go to this site; check gives the refusal.
    [[nodiscard]] bool refusesText(const QList<TWireField>& fields, const std::function<QString()>& check);
    [[nodiscard]] TSaveResult saveResult(const QString& reply, const char* conflictReply);

    std::unique_ptr<TActionTransport> m_ownTransport;
    TActionTransport& m_transport;
};
