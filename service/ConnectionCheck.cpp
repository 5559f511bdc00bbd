#include "service/ConnectionCheck.h"

#include <QCoreApplication>
#include <QUrl>

namespace {

class Text
{
    Q_DECLARE_TR_FUNCTIONS(ConnectionCheck)
};

using Step = TCheckStep::Link;
using enum TCheckStep::Link;
constexpr int StepCount = TCheckStep::LinkCount;

// The entries must stay in the order of TCheckStep::Link and number LinkCount, because the report
// is indexed by link: steps[Tables] is the ninth entry here.
QList<TCheckStep> emptySteps()
{
    return {
        {Text::tr("Site URL"), TCheckStep::NotChecked, {}},
        {Text::tr("Server reachable"), TCheckStep::NotChecked, {}},
        {Text::tr("Secure connection (HTTPS)"), TCheckStep::NotChecked, {}},
        {Text::tr("Poll scripts found"), TCheckStep::NotChecked, {}},
        {Text::tr("pollsettings.php on the server"), TCheckStep::NotChecked, {}},
        {Text::tr("Computer clock"), TCheckStep::NotChecked, {}},
        {Text::tr("Database password"), TCheckStep::NotChecked, {}},
        {Text::tr("Database answers"), TCheckStep::NotChecked, {}},
        {Text::tr("Poll tables ready"), TCheckStep::NotChecked, {}},
        {Text::tr("Poll scripts up to date"), TCheckStep::NotChecked, {}},
    };
}

// Names the link a cause belongs to. Causes that point to no other link fall through to
// ScriptsFound. The switch has no default, so a compiler that warns about unhandled enumerators
// can point out a new cause.
Step stepOf(TFailureCause cause)
{
    using C = TFailureCause;
    switch (cause) {
    case C::NoSiteUrl:
        return SiteUrl;
    case C::HostNotFound:
    case C::Refused:
    case C::TimedOut:
    case C::Cancelled:
        return Reachable;
    case C::Certificate:
        return SecureConnection;
    case C::SettingsMissing:
    case C::SettingsUnreadable:
        return ServerSettings;
    case C::ClockOff:
        return Clock;
    case C::NoPassword:
    case C::PasswordDiffers:
    case C::Unsendable:
        return Password;
    case C::DatabaseUnreachable:
    case C::DatabaseLogin:
        return Database;
    case C::ScriptsOutdated:
        return ScriptsVersion;
    case C::None:
    case C::ScriptsNotFound:
    case C::MovedElsewhere:
    case C::HttpError:
    case C::FieldRefused:
    case C::ServerError:
    case C::BadReply:
        break;
    }
    return ScriptsFound;
}

// Steps before `failed` passed, `failed` carries the detail, the rest were not checked.
void failAt(TConnectionReport& report, int failed, const QString& detail)
{
    // With Database, index 7, as the failed step, steps 0 to 6 become passed, 7 failed, and 8 and
    // 9 not checked. States set earlier are overwritten, but details of other steps are kept. The
    // cause is left to the caller.
    for (int i = 0; i < StepCount; ++i)
        report.steps[i].state = i < failed ? TCheckStep::Passed : TCheckStep::NotChecked;
    report.steps[failed].state = TCheckStep::Failed;
    report.steps[failed].detail = detail;
    report.ok = false;
}

} // namespace

TCheckStep::Link TConnectionReport::failedLink() const
{
    // Both bounds matter: a report without steps gives LinkCount, and the index always fits the
    // enum.
    for (qsizetype i = 0; i < steps.size() && i < StepCount; ++i) {
        if (steps.at(i).state == TCheckStep::Failed)
            return static_cast<TCheckStep::Link>(i);
    }
    return TCheckStep::LinkCount;
}

QString TConnectionReport::text() const
{
    QStringList lines;
    for (const TCheckStep& step : steps) {
        QString state;
        switch (step.state) {
        case TCheckStep::Passed:
            state = Text::tr("passed");
            break;
        case TCheckStep::Failed:
            state = Text::tr("FAILED");
            break;
        case TCheckStep::NotChecked:
            state = Text::tr("not checked");
            break;
        case TCheckStep::Older:
            state = Text::tr("older scripts, working");
            break;
        case TCheckStep::Insecure:
            state = Text::tr("NOT USED");
            break;
        }
        QString line = step.name + QStringLiteral(": ") + state;
        // The detail goes on an indented line of its own under its step, and a step without one
        // takes a single line.
        if (!step.detail.isEmpty())
            line += QStringLiteral("\n    ") + step.detail;
        lines.append(line);
    }
    return lines.join(u'\n');
}

QString TConnectionReport::summary() const
{
    if (!ok)
        return Text::tr("The connection test failed.");
    if (olderScripts)
        return Text::tr("The connection works. The poll scripts on the site are older than this program: every poll "
                        "command works, and newer scripts add the status check and the newer features.");
    return Text::tr("The connection works.");
}

namespace {

// Scripts from before the status action: what the actions every version has say about the chain.
void checkWithOlderScripts(TConnectionReport& report, TSiteClients& clients)
{
    // Reaching "INVALID action" already took a good signature and an answering database.
    QList<TPollRow> rows;
    QStringList themes;
    // The calls are chained so that the first failure ends the test, and no later call runs before
    // the cause is read.
    const bool works =
        clients.status.TestConnection() && clients.polls.ListPolls(rows) && clients.polls.ListThemes(themes);
    if (!works) {
        report.cause = clients.status.lastCause();
        const Step step = stepOf(report.cause);
        // The scripts have already answered by now, so a cause that stepOf() would put on
        // ScriptsFound is shown at Tables instead, with the links before it passed. Other causes
        // keep their own link.
        failAt(report, step == ScriptsFound ? Tables : step, clients.status.lastError());
        return;
    }
    report.cause = TFailureCause::None;
    report.ok = true;
    report.olderScripts = true;
    for (TCheckStep& step : report.steps)
        step.state = TCheckStep::Passed;
    report.steps[Tables].detail = QCoreApplication::translate(
        "ConnectionCheck", "%n poll(s) listed; the themes answer too.", nullptr, int(rows.size()));
    // Set after the loop has marked every step passed; report.ok stays true, since older scripts
    // still make a working site.
    report.steps[ScriptsVersion].state = TCheckStep::Older;
    report.steps[ScriptsVersion].detail =
        Text::tr("These scripts predate the status check; the site works with them. Upload the scripts that came with "
                 "this version to add the status check and the newer features.");
}

TConnectionReport runChecks(TSiteClients& clients, const TConnectionSettings& settings)
{
    TConnectionReport report;
    report.steps = emptySteps();

    const QUrl url(settings.webserver, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // An address without a scheme, with a scheme other than these two, or without a host ends the
    // test here, before any request is made.
    if (settings.webserver.trimmed().isEmpty() || !url.isValid() || (scheme != u"http" && scheme != u"https") ||
        url.host().isEmpty()) {
        report.cause = TFailureCause::NoSiteUrl;
        failAt(report, SiteUrl,
               Text::tr("The Site URL must be the full address of the web folder that holds the poll scripts, starting "
                        "with https:// or http://, for example https://www.example.com/polls"));
        return report;
    }

    TSiteStatusClient& site = clients.status;
    if (!site.ServerStatus(report.status)) {
        report.cause = site.lastCause();
        // This one cause does not count as a failure yet: the actions that older scripts know
        // decide whether the site works.
        if (report.cause == TFailureCause::ScriptsOutdated)
            checkWithOlderScripts(report, clients);
        else
            failAt(report, stepOf(report.cause), site.lastError());
        return report;
    }

    // The status reply arrived, so everything is marked passed first, and the checks below take
    // back what the reply's fields contradict.
    report.cause = TFailureCause::None;
    report.ok = true;
    for (TCheckStep& step : report.steps)
        step.state = TCheckStep::Passed;
    report.steps[ScriptsVersion].detail = Text::tr("Version %1.").arg(report.status.version);
    if (const QString moved = site.movedSiteUrl(); !moved.isEmpty())
        report.steps[ScriptsFound].detail =
            Text::tr("Found through a permanent redirect: put %1 as the Site URL in Settings.").arg(moved);
    // Anything but "Y" is a failure: "LOGIN" means the login was refused, and other values are
    // reported as an unreachable database. The return keeps the table check from replacing this
    // cause.
    if (report.status.database != u"Y") {
        report.cause =
            report.status.database == u"LOGIN" ? TFailureCause::DatabaseLogin : TFailureCause::DatabaseUnreachable;
        failAt(report, Database, TActionTransport::CauseText(report.cause));
        return report;
    }
    // A missing voter key is a remark and not a failure: report.ok stays true, and the text is
    // added after the version already in the detail.
    if (report.status.voterKey == u"N")
        report.steps[ScriptsVersion].detail +=
            u' ' + Text::tr("The front end %1 lacks the site's voter key: its pages show the polls but refuse votes. "
                            "Copy pollkey.php from the poll folder of another front end there.")
                       .arg(report.status.frontEnd);
    if (!report.status.tablesReady) {
        report.cause = TFailureCause::ServerError;
        // The link is named directly because stepOf() would place ServerError on ScriptsFound. The
        // steps up to Database stay passed.
        failAt(report, Tables,
               Text::tr("The poll scripts could not create their tables. The database user needs the rights to create "
                        "and change tables in the polls database (CREATE, ALTER, INDEX)."));
    }
    return report;
}

// Over http:// every request, and the code made from the database password in it, can be read on
// the way; say so, and find out whether the same site answers on https://.
void noteHttp(TConnectionReport& report, TSiteStatusClient& site, const TConnectionSettings& settings,
              const QString& httpsProbeUrl)
{
    TCheckStep& step = report.steps[SecureConnection];
    if (step.state == TCheckStep::Failed)
        return; // redirected to https://, where the certificate was refused: that cause comes first
    // A step that was not checked keeps that state and gets only the warning, so a failure at an
    // earlier link does not look like a finding about HTTPS.
    if (step.state == TCheckStep::Passed)
        step.state = TCheckStep::Insecure;
    step.detail = HttpSiteWarning();
    const bool reached = report.ok || (report.steps[Reachable].state == TCheckStep::Passed);
    if (!reached)
        return;
    const QString moved = site.movedSiteUrl();
    if (moved.startsWith(u"https://", Qt::CaseInsensitive)) {
        report.httpsSiteUrl = moved;
    } else {
        const QString probe = httpsProbeUrl.isEmpty() ? HttpsSiteUrlFor(settings.webserver) : httpsProbeUrl;
        if (site.ScriptsAnswerAt(probe))
            report.httpsSiteUrl = probe;
    }
    if (!report.httpsSiteUrl.isEmpty())
        step.detail +=
            u' ' + Text::tr("The same site answers on https://: use %1 as the Site URL.").arg(report.httpsSiteUrl);
}

} // namespace

QString HttpSiteWarning()
{
    return Text::tr(
        "Not used: the Site URL starts with http://. Every request then carries a code made from the database "
        "password that anyone on the network path can read and use to try passwords offline. Use an https:// "
        "Site URL if the site has one.");
}

QString HttpsSiteUrlFor(const QString& siteUrl)
{
    // An http address with port 8080 and path /polls becomes an https one with the same host and
    // path and no port. An https address gives an empty result, which RunConnectionCheck() uses to
    // tell the two apart.
    QUrl url(siteUrl.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.scheme().toLower() != u"http" || url.host().isEmpty())
        return {};
    url.setScheme(QStringLiteral("https"));
    url.setPort(-1); // the http port says nothing about the https one
    return url.toString();
}

TConnectionReport RunConnectionCheck(TSiteClients& clients, const TConnectionSettings& settings,
                                     const QString& httpsProbeUrl)
{
    TConnectionReport report = runChecks(clients, settings);
    // noteHttp() reads the states that runChecks() has set, hence the order. With an unusable Site
    // URL there is nothing to warn about or probe.
    if (report.cause != TFailureCause::NoSiteUrl && !HttpsSiteUrlFor(settings.webserver).isEmpty())
        noteHttp(report, clients.status, settings, httpsProbeUrl);
    return report;
}
