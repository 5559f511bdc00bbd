// Why an operation failed, in words for the user, and the names of the wire fields.
#include "service/ActionTransport.h"
#include "util/Windows1252.h"

#include <QCoreApplication>

#include <cmath>

namespace {

// TReply::isBad() compares with the same word written out, so a change here has to be made there
// too.
const QString kBad = QStringLiteral("BAD");

// Gives tr() the context "TPollService", the same one the table below is marked with. If the two
// differed, labelOf() would not find the translations and would show the English text.
class Text
{
    Q_DECLARE_TR_FUNCTIONS(TPollService)
};

// Inside TActionTransport's members the name FieldLabel means the static function, which hides
// this struct.
struct FieldLabel
{
    const char* key;
    // English source text, translated only when looked up, so the table can stay constexpr.
    const char* label;
};

// QT_TRANSLATE_NOOP only marks the words for the translation tools and yields the plain literal.
// The labels are put into the middle of sentences such as "The server refused the %1", so they
// start in lower case and carry no article. A wire field left out here is shown to the user by its
// raw name.
constexpr FieldLabel kPollLabels[] = {
    {"poll_title", QT_TRANSLATE_NOOP("TPollService", "title")},
    {"poll_question", QT_TRANSLATE_NOOP("TPollService", "question")},
    {"poll_desc", QT_TRANSLATE_NOOP("TPollService", "description")},
    {"poll_headertitle", QT_TRANSLATE_NOOP("TPollService", "header text")},
    {"poll_headerurl", QT_TRANSLATE_NOOP("TPollService", "header link")},
    {"poll_headerimg", QT_TRANSLATE_NOOP("TPollService", "header image")},
    {"poll_footertitle", QT_TRANSLATE_NOOP("TPollService", "footer text")},
    {"poll_footerurl", QT_TRANSLATE_NOOP("TPollService", "footer link")},
    {"poll_footerimg", QT_TRANSLATE_NOOP("TPollService", "footer image")},
    {"theme_id", QT_TRANSLATE_NOOP("TPollService", "theme")},
    {"poll_id", QT_TRANSLATE_NOOP("TPollService", "poll id")},
    {"poll_width", QT_TRANSLATE_NOOP("TPollService", "width")},
    {"poll_unit", QT_TRANSLATE_NOOP("TPollService", "width unit")},
    {"poll_status", QT_TRANSLATE_NOOP("TPollService", "status")},
    {"poll_headervisible", QT_TRANSLATE_NOOP("TPollService", "header visibility")},
    {"poll_footervisible", QT_TRANSLATE_NOOP("TPollService", "footer visibility")},
    {"poll_type", QT_TRANSLATE_NOOP("TPollService", "question type")},
    {"pollanswers", QT_TRANSLATE_NOOP("TPollService", "answers (at most 100, each up to 255 characters)")},
    {"changeanswer", QT_TRANSLATE_NOOP("TPollService", "answer change flag")},
    {"polldeleteids", QT_TRANSLATE_NOOP("TPollService", "list of polls to delete")},
    {"poll_integrity", QT_TRANSLATE_NOOP("TPollService", "vote integrity mode")},
    {"discard_id", QT_TRANSLATE_NOOP("TPollService", "discard")},
    {"theme_desc", QT_TRANSLATE_NOOP("TPollService", "theme title")},
    {"theme_pollborderwidth", QT_TRANSLATE_NOOP("TPollService", "border width")},
    {"theme_pollbordercolor", QT_TRANSLATE_NOOP("TPollService", "border colour")},
    {"theme_pollbgcolor", QT_TRANSLATE_NOOP("TPollService", "background colour")},
    {"theme_resultscolor", QT_TRANSLATE_NOOP("TPollService", "results bar colour")},
    {"theme_btntext", QT_TRANSLATE_NOOP("TPollService", "button text")},
    {"theme_headerbgcolor", QT_TRANSLATE_NOOP("TPollService", "header background colour")},
    {"theme_headerforecolor", QT_TRANSLATE_NOOP("TPollService", "header text colour")},
    {"theme_headerfont", QT_TRANSLATE_NOOP("TPollService", "header font")},
    {"theme_headerfontsize", QT_TRANSLATE_NOOP("TPollService", "header font size")},
    {"theme_footerbgcolor", QT_TRANSLATE_NOOP("TPollService", "footer background colour")},
    {"theme_footerforecolor", QT_TRANSLATE_NOOP("TPollService", "footer text colour")},
    {"theme_footerfont", QT_TRANSLATE_NOOP("TPollService", "footer font")},
    {"theme_footerfontsize", QT_TRANSLATE_NOOP("TPollService", "footer font size")},
    {"theme_questforecolor", QT_TRANSLATE_NOOP("TPollService", "question colour")},
    {"theme_questfont", QT_TRANSLATE_NOOP("TPollService", "question font")},
    {"theme_questfontsize", QT_TRANSLATE_NOOP("TPollService", "question font size")},
    {"theme_answforecolor", QT_TRANSLATE_NOOP("TPollService", "answer colour")},
    {"theme_answfont", QT_TRANSLATE_NOOP("TPollService", "answer font")},
    {"theme_answfontsize", QT_TRANSLATE_NOOP("TPollService", "answer font size")},
};

// Looks a wire name up by an exact, case-sensitive match. The name may come from a server's reply,
// so an unknown one is no error: it is returned as it is.
QString labelOf(const char* key)
{
    for (const auto& l : kPollLabels) {
        if (qstrcmp(l.key, key) == 0)
            return Text::tr(l.label);
    }
    return QString::fromLatin1(key);
}

// The first character of the text that Windows-1252 lacks, a four-byte one whole.
QString firstUnsendable(const QString& text)
{
    // Composing first turns an "e" followed by a combining acute accent into the single letter é,
    // which Windows-1252 has, so such text is not blamed for its accent. The result is cut from
    // this composed copy, not from the text passed in.
    const QString nfc = text.normalized(QString::NormalizationForm_C);
    for (qsizetype i = 0; i < nfc.size(); ++i) {
        // Two units for a surrogate pair, so that an emoji is tested and quoted whole; one unit
        // for everything else, including a high surrogate at the very end of the text.
        const qsizetype n = nfc.at(i).isHighSurrogate() && i + 1 < nfc.size() ? 2 : 1;
        if (!Windows1252::canEncode(QStringView(nfc).sliced(i, n)))
            return nfc.sliced(i, n);
        // The loop adds one itself, so only the second half of a pair is skipped here: a pair at 4
        // moves i to 5, and the next round starts at 6.
        i += n - 1;
    }
    return {};
}

// Tries the encoding on a TWireText of its own. CheckFieldText() is static and has no m_text to
// ask, and what a transport has learnt of its site stays untouched.
bool carries(TTextEncoding encoding, const QString& text)
{
    TWireText wire;
    wire.setEncoding(encoding);
    return wire.canCarry(text);
}

} // namespace

QString TActionTransport::CheckFieldText(const QString& field, const QString& text, TTextEncoding encoding)
{
    if (carries(encoding, text))
        return {};
    // The field and the character are filled in by one arg() call, so a "%2" inside the field's
    // name is not taken for a placeholder. The quoted character is the first one Windows-1252
    // lacks, whichever encoding was asked about.
    return Text::tr("The %1 contains the character \"%2\", which cannot be sent to the server. "
                    "Use Western European characters only.")
               .arg(field, firstUnsendable(text)) +
           u' ' +
           Text::tr("The poll scripts on this site are older than this program: newer scripts take every language.");
}

// Sets cause and text together so that they describe the same failure. A later call replaces both,
// and send() clears both when the next request starts, so they must be read before then.
QString TActionTransport::fail(TFailureCause cause, const QString& text)
{
    m_lastCause = cause;
    m_lastError = text;
    return kBad;
}

bool TActionTransport::answeredOk(const QString& reply)
{
    if (reply == u"OK")
        return true;
    // Keeps the more exact reason explainReply() may have found: "INVALID poll_title" is already
    // explained as a refused field. A reply it does not know, such as "NO", is quoted here, cut to
    // 200 characters so that a whole web page does not fill the message.
    if (m_lastError.isEmpty())
        fail(TFailureCause::BadReply, Text::tr("The server answered: %1").arg(reply.left(200)));
    return false;
}

QString TActionTransport::failureText(const QString& message) const
{
    return m_lastError.isEmpty() ? message : message + QStringLiteral("\n\n") + m_lastError;
}

QString TActionTransport::takeMovedSiteUrl()
{
    // m_movedSiteUrl itself stays set, because movedSiteUrl() still reports it; the copy of the
    // address told last is what stops a second telling.
    if (m_movedSiteUrl.isEmpty() || m_movedSiteUrl == m_movedSiteUrlTold)
        return {};
    m_movedSiteUrlTold = m_movedSiteUrl;
    return m_movedSiteUrl;
}

QString TActionTransport::FieldLabel(const QString& wireName)
{
    // The temporary byte array lives until the end of this statement, long enough for labelOf(),
    // which returns a QString of its own and keeps no pointer into it.
    return labelOf(wireName.toLatin1().constData());
}

// Undoes actionUrl(): the slash is cut off together with the script's name, so the rest can be
// used as a Site URL. An address that ends in anything else, such as a query string, comes back
// whole.
QString TActionTransport::siteUrlOf(const QString& scriptUrl) const
{
    const QString tail = u'/' + m_settings.actionsScript;
    return scriptUrl.endsWith(tail) ? scriptUrl.chopped(tail.size()) : scriptUrl;
}

// Called by noReply() for the preliminary GET as well as for the POST. Every path ends in one
// fail(), so a failed exchange leaves a cause behind; most cases put advice after the HTTP
// client's own error text.
void TActionTransport::explainHttpFailure(const HttpResult& reply)
{
    using F = HttpFailure;
    switch (reply.failure) {
    case F::HostNotFound:
        fail(TFailureCause::HostNotFound,
             Text::tr("%1 Check the Site URL in Settings and your internet connection.").arg(reply.error));
        return;
    case F::Refused:
        fail(TFailureCause::Refused,
             Text::tr("%1 Check the Site URL (and its port) in Settings, and that the web server "
                      "is running.")
                 .arg(reply.error));
        return;
    case F::TimedOut:
        fail(TFailureCause::TimedOut,
             Text::tr("%1 The server or your internet connection may be down; try again later.").arg(reply.error));
        return;
    case F::Certificate:
    case F::SecureChannel:
        fail(TFailureCause::Certificate,
             Text::tr(
                 "%1 The site's HTTPS certificate must be valid for its address; ask your host to renew or fix it, or "
                 "check the Site URL in Settings.")
                 .arg(reply.error));
        return;
    case F::MovedElsewhere:
        // Built from the redirect's target instead of reply.error; siteUrlOf() takes the script's
        // name off so that the user can copy the address into Settings.
        fail(TFailureCause::MovedElsewhere,
             Text::tr("The site sends the poll scripts' address on to another server: %1\nIf the scripts really live "
                      "there now, put %2 as the Site URL in Settings.")
                 .arg(reply.location, siteUrlOf(reply.location)));
        return;
    case F::HttpStatus:
        // Only 404 points to a wrong folder or a missing upload, so it names the full address that
        // was tried. Other statuses, such as 500, get the general advice below.
        if (reply.status == 404) {
            fail(TFailureCause::ScriptsNotFound,
                 Text::tr(
                     "The poll scripts were not found at %1 (HTTP status 404). The Site URL in Settings must be the "
                     "web folder where you uploaded %2.")
                     .arg(actionUrl(), m_settings.actionsScript));
            return;
        }
        fail(TFailureCause::HttpError,
             Text::tr("%1 The web server could not run the poll scripts; its error log tells why "
                      "(they need PHP 8 with PDO).")
                 .arg(reply.error));
        return;
    case F::TooLarge:
        fail(TFailureCause::BadReply,
             Text::tr("%1 The poll scripts never send that much; check the Site URL in Settings.").arg(reply.error));
        return;
    case F::SinkStopped:
        // The caller's own sink ended the transfer, so no advice about the site is added.
        fail(TFailureCause::BadReply, reply.error);
        return;
    case F::Cancelled:
        // The request may have reached the server before the user stopped waiting, so the text
        // must not claim that nothing was changed.
        fail(TFailureCause::Cancelled,
             Text::tr("%1 A change that was sent may still have been made on the server; refresh "
                      "the list to see.")
                 .arg(reply.error));
        return;
    // Listed by name instead of a default, so a compiler can warn when a new HttpFailure value has
    // no case here.
    case F::None:
    case F::Other:
        break;
    }
    fail(TFailureCause::HttpError, reply.error);
}

QString TActionTransport::CauseText(TFailureCause cause)
{
    switch (cause) {
    case TFailureCause::SettingsMissing:
        return Text::tr(
            "The server has no pollsettings.php beside the poll scripts. Press Ok in Settings to write it into "
            "the program's folder, then upload it to the site's poll folder.");
    case TFailureCause::SettingsUnreadable:
        return Text::tr("The web server cannot read pollsettings.php on the site: the file is private to another user. "
                        "Let the web server read it (for example with mode 644, or your host's file manager).");
    case TFailureCause::DatabaseUnreachable:
        return Text::tr(
            "The poll scripts cannot reach the database server. Check the MySQL Host in Settings, upload the "
            "new pollsettings.php, and make sure the database server is running.");
    case TFailureCause::DatabaseLogin:
        return Text::tr("The database server refused the poll scripts' login. Check Polls Database, Database User and "
                        "User Password in Settings, then upload the new pollsettings.php.");
    case TFailureCause::ScriptsOutdated:
        return Text::tr("The poll scripts on the server are older than this program. Upload the scripts that came with "
                        "this version to get its newer features.");
    // Other causes have no fixed words here. A cause added to the table in explainReply() needs a
    // case above, or its error text would be empty, which lastError() defines as success.
    default:
        return {};
    }
}

// send() calls this for each 2xx reply, after clearing the last error. A reply that matches
// nothing below, such as "OK", leaves the error empty. When post() repeats a request in the older
// form, the second send() clears what was noted here for the first.
void TActionTransport::explainReply(int action, const QString& reply, qint64 serverDate, qint64 signedAtMicros)
{
    if (reply == u"DENIED") {
        // In seconds, positive when this computer is ahead. Without a server date the skew counts
        // as 0, so the clock is not blamed.
        const qint64 skew = serverDate > 0 ? signedAtMicros / 1000000 - serverDate : 0;
        if (m_settings.dbpassword.isEmpty()) {
            fail(TFailureCause::NoPassword, Text::tr("The server refused the request: no database password is set in "
                                                     "Settings. Enter the one in the server's pollsettings.php."));
        } else if (std::abs(skew) > 300) {
            // Rounded to the nearest minute: 329 seconds give 5 and 330 give 6. This branch starts
            // at 301 seconds, so the number is at least 5 and the plural wording fits.
            const qint64 minutes = (std::abs(skew) + 30) / 60;
            fail(TFailureCause::ClockOff,
                 (skew > 0
                      ? Text::tr("The server refused the request: this computer's clock is %1 minutes ahead of the "
                                 "server's.")
                      : Text::tr("The server refused the request: this computer's clock is %1 minutes behind the "
                                 "server's."))
                         .arg(minutes) +
                     u' ' + Text::tr("Set the correct date, time and time zone, then try again."));
        } else {
            // What remains once an empty password and a clock more than 300 seconds off are ruled
            // out; a reply without a server date ends here too.
            fail(TFailureCause::PasswordDiffers,
                 Text::tr("The server refused the request: the database password in Settings does not match the one in "
                          "the server's pollsettings.php."));
        }
        return;
    }
    // Compared whole, and before the general "ERROR" test below, which would match these replies
    // too and hide their exact cause.
    const std::pair<const char*, TFailureCause> kinds[] = {
        {"ERROR SETTINGS MISSING", TFailureCause::SettingsMissing},
        {"ERROR SETTINGS UNREADABLE", TFailureCause::SettingsUnreadable},
        {"ERROR DATABASE UNREACHABLE", TFailureCause::DatabaseUnreachable},
        {"ERROR DATABASE LOGIN", TFailureCause::DatabaseLogin},
    };
    for (const auto& [word, cause] : kinds) {
        if (reply == QLatin1String(word)) {
            fail(cause, CauseText(cause));
            return;
        }
    }
    if (reply.startsWith(u"ERROR")) {
        fail(TFailureCause::ServerError,
             Text::tr("The poll scripts failed on the server (reply \"%1\"). The web server's "
                      "error log tells why.")
                 .arg(reply.left(60)));
    } else if (reply == u"INVALID action" && action >= 20) {
        // Tested before the general "INVALID " branch, which would also match and call "action" a
        // refused field. For actions below 20 the reply does go on to that branch.
        fail(TFailureCause::ScriptsOutdated, CauseText(TFailureCause::ScriptsOutdated));
    } else if (reply.startsWith(u"INVALID ")) {
        // "INVALID " is 8 characters long, so "INVALID poll_title" yields "poll_title" and the
        // user reads "title". At most 40 characters of the name are taken.
        fail(TFailureCause::FieldRefused, Text::tr("The server refused the %1. Correct it and try again.")
                                              .arg(FieldLabel(reply.mid(8, 40).trimmed())));
    } else if (reply.isEmpty()) {
        fail(TFailureCause::BadReply, Text::tr("The server sent an empty reply. Check that the Site URL in Settings is "
                                               "the folder of the poll scripts."));
    }
}
