#pragma once

#include "files/ConnectionSettings.h"
#include "service/HttpClient.h"
#include "service/SiteFeatures.h"
#include "service/WireCodec.h"
#include "service/WireText.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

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

// How one call's texts travel: as the site speaks (Windows-1252 until it said it takes UTF-8), or
// UTF-8 always (backups and visitor languages, 34 to 39).
enum class TCharset { Site, Utf8 };

// What one call may take and how it goes. Start from TActionTransport::options(), which holds the
// site's usual cap and time-outs, and change what this call needs.
struct TPostOptions
{
    TCharset charset = TCharset::Site;
    HttpLimits limits;
    int readTimeoutMs = HttpClient::kDefaultReadTimeoutMs;
    bool preliminaryGet = false; // a plain GET of the script first, as the older adding actions do
    // A 2xx body goes here as it arrives instead of into TReply::bytes.
    const HttpClient::BodySink* sink = nullptr;
};

// One exchange with the actions script.
struct TReply
{
    bool ok = false; // a 2xx reply came; a refusal in it is still ok here
    long status = 0; // the final HTTP status
    HttpFailure failure = HttpFailure::None;
    QByteArray bytes; // the whole body; empty when it went to a sink
    // The body decoded in the call's charset: "BAD" when no reply came. A streamed body's text is only
    // its start, enough for any short reply (a refusal, an error).
    QString text;
    bool textValid = true; // false when the bytes are not valid in the charset

    [[nodiscard]] bool isBad() const { return text == u"BAD"; }
};

// The signed transport of the actions script. Every call is one multipart POST; a request asks for
// UTF-8 until the site has shown that it predates it. It keeps what the run learnt of the site (its
// encoding, the newer actions it lacks) and why the last call failed, which the feature clients on
// top of it share.
class TActionTransport
{
public:
    // Both must outlive the transport; settings are read at every request.
    TActionTransport(HttpClient& http, const TConnectionSettings& settings);

    // The fields go after "action" and before an empty "end".
    [[nodiscard]] TReply post(int action, const QList<TWireField>& fields, const TPostOptions& options);
    [[nodiscard]] TReply post(int action, const QList<TWireField>& fields) { return post(action, fields, options()); }
    // The usual options of this site's calls.
    [[nodiscard]] TPostOptions options() const;

    [[nodiscard]] HttpClient& http() { return m_http; }
    [[nodiscard]] const TConnectionSettings& settings() const { return m_settings; }
    [[nodiscard]] const QString& siteUrl() const { return m_settings.webserver; }
    [[nodiscard]] QString actionUrl() const;

    // How this site's scripts take the owner's texts, as far as this run has learned it.
    [[nodiscard]] TTextEncoding textEncoding() const;
    // Before text beyond ASCII goes out to a site not asked yet, or an action newer than the UTF-8
    // exchange: asks it. False when it did not answer.
    [[nodiscard]] bool resolveTextEncoding(const QList<TWireField>& fields, bool newerAction = false);
    // What this run learnt the site's scripts lack.
    [[nodiscard]] TSiteFeatures& features() { return m_features; }
    [[nodiscard]] bool lacks(TSiteFeature feature) const { return m_features.missing(feature, siteUrl()); }
    void noteLacks(TSiteFeature feature, bool missing) { m_features.note(feature, siteUrl(), missing); }

    // Why the last operation failed, in words for the user; empty after a success.
    [[nodiscard]] QString lastError() const { return m_lastError; }
    [[nodiscard]] TFailureCause lastCause() const { return m_lastCause; }
    // Notes a failure of the caller's own; returns "BAD", as a failed exchange does.
    QString fail(TFailureCause cause, const QString& text);
    // True for the scripts' plain "OK"; otherwise false, with the reply as the error when no other was found.
    [[nodiscard]] bool answeredOk(const QString& reply);
    // A failure found by the caller that needs no cause of its own.
    void setError(const QString& text) { m_lastError = text; }
    // A failure box's text: the message, then the reason when one is known.
    [[nodiscard]] QString failureText(const QString& message) const;
    // After the scripts answered through a permanent redirect on the same site: the Site URL to
    // put in Settings. Empty otherwise; each new address is handed out once.
    [[nodiscard]] QString takeMovedSiteUrl();
    // The same, from the last request, whether told before or not.
    [[nodiscard]] QString movedSiteUrl() const { return m_movedSiteUrl; }

    // The message for a field whose text cannot travel, or empty when it can; `field` is the
    // name the user knows the field by.
    [[nodiscard]] static QString CheckFieldText(const QString& field, const QString& text,
                                                TTextEncoding encoding = TTextEncoding::Windows1252);
    // The fixed words for a cause the scripts report (settings file, database, old scripts).
    [[nodiscard]] static QString CauseText(TFailureCause cause);
    // The name the user knows a wire field by ("poll_title" is the title).
    [[nodiscard]] static QString FieldLabel(const QString& wireName);

    // Seams for tests.
    void setClock(std::function<qint64()> unixMicroseconds) { m_clock = std::move(unixMicroseconds); }
    void setReadTimeoutMs(int ms) { m_readTimeoutMs = ms; }
    void setRequestLimits(const HttpLimits& limits) { m_limits = limits; }
    // A site whose encoding is known without asking it (the Unknown of a new run asks).
    void setTextEncoding(TTextEncoding encoding);
    // What every transport takes a site it has not asked yet to speak: Unknown, so that it asks. Tests
    // whose fake server answers as older scripts do set Windows1252.
    static void setNewSiteTextEncoding(TTextEncoding encoding);

private:
    [[nodiscard]] TReply send(int action, const QList<TWireField>& fields, const TPostOptions& options, bool askUtf8);
    [[nodiscard]] TReply failed(TFailureCause cause, const QString& text);
    // Explains why no reply came.
    [[nodiscard]] TReply noReply(const HttpResult& http);
    void explainHttpFailure(const HttpResult& reply);
    void explainReply(int action, const QString& reply, qint64 serverDate, qint64 signedAtMicros);
    [[nodiscard]] QString siteUrlOf(const QString& scriptUrl) const;

    HttpClient& m_http;
    const TConnectionSettings& m_settings;
    std::function<qint64()> m_clock;
    int m_readTimeoutMs = HttpClient::kDefaultReadTimeoutMs;
    HttpLimits m_limits; // the actions script's usual cap and deadline
    qint64 m_lastSignedAt = 0;
    QString m_textSite; // the Site URL that m_text speaks for
    TWireText m_text;
    TSiteFeatures m_features;
    QString m_lastError;
    TFailureCause m_lastCause = TFailureCause::None;
    QString m_movedSiteUrl;
    QString m_movedSiteUrlTold;
};
