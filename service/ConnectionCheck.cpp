#include "service/ConnectionCheck.h"

#include <QCoreApplication>
#include <QUrl>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("ConnectionCheck", text);
}

enum Step {
    SiteUrl,
    Reachable,
    SecureConnection,
    ScriptsFound,
    ServerSettings,
    Clock,
    Password,
    Database,
    Tables,
    ScriptsVersion,
    StepCount,
};

QList<TCheckStep> emptySteps()
{
    return {
        {tr("Site URL"), TCheckStep::NotChecked, {}},
        {tr("Server reachable"), TCheckStep::NotChecked, {}},
        {tr("Secure connection (HTTPS)"), TCheckStep::NotChecked, {}},
        {tr("Poll scripts found"), TCheckStep::NotChecked, {}},
        {tr("pollsettings.php on the server"), TCheckStep::NotChecked, {}},
        {tr("Computer clock"), TCheckStep::NotChecked, {}},
        {tr("Database password"), TCheckStep::NotChecked, {}},
        {tr("Database answers"), TCheckStep::NotChecked, {}},
        {tr("Poll tables ready"), TCheckStep::NotChecked, {}},
        {tr("Poll scripts up to date"), TCheckStep::NotChecked, {}},
    };
}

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
    for (int i = 0; i < StepCount; ++i)
        report.steps[i].state = i < failed ? TCheckStep::Passed : TCheckStep::NotChecked;
    report.steps[failed].state = TCheckStep::Failed;
    report.steps[failed].detail = detail;
    report.ok = false;
}

} // namespace

QString TConnectionReport::text() const
{
    QStringList lines;
    for (const TCheckStep& step : steps) {
        QString state;
        switch (step.state) {
        case TCheckStep::Passed:
            state = tr("passed");
            break;
        case TCheckStep::Failed:
            state = tr("FAILED");
            break;
        case TCheckStep::NotChecked:
            state = tr("not checked");
            break;
        }
        QString line = step.name + QStringLiteral(": ") + state;
        if (!step.detail.isEmpty())
            line += QStringLiteral("\n    ") + step.detail;
        lines.append(line);
    }
    return lines.join(u'\n');
}

TConnectionReport RunConnectionCheck(TPollService& service, const TConnectionSettings& settings)
{
    TConnectionReport report;
    report.steps = emptySteps();

    const QUrl url(settings.webserver, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (settings.webserver.trimmed().isEmpty() || !url.isValid() || (scheme != u"http" && scheme != u"https") ||
        url.host().isEmpty()) {
        report.cause = TFailureCause::NoSiteUrl;
        failAt(report, SiteUrl,
               tr("The Site URL must be the full address of the web folder that holds the poll scripts, starting "
                  "with https:// or http://, for example https://www.example.com/polls"));
        return report;
    }

    if (!service.ServerStatus(report.status)) {
        report.cause = service.lastCause();
        failAt(report, stepOf(report.cause), service.lastError());
        if (report.cause == TFailureCause::ScriptsOutdated) {
            // Older scripts still did everything up to the dispatch: signature and database.
            report.steps[Tables].state = TCheckStep::Passed;
        }
        return report;
    }

    report.cause = TFailureCause::None;
    report.ok = true;
    for (TCheckStep& step : report.steps)
        step.state = TCheckStep::Passed;
    if (scheme == u"http")
        report.steps[SecureConnection].detail = tr("Not used: the Site URL starts with http://.");
    report.steps[ScriptsVersion].detail = tr("Version %1.").arg(report.status.version);
    if (const QString moved = service.movedSiteUrl(); !moved.isEmpty())
        report.steps[ScriptsFound].detail =
            tr("Found through a permanent redirect: put %1 as the Site URL in Settings.").arg(moved);
    if (report.status.database != u"Y") {
        report.cause =
            report.status.database == u"LOGIN" ? TFailureCause::DatabaseLogin : TFailureCause::DatabaseUnreachable;
        failAt(report, Database, TPollService::CauseText(report.cause));
        return report;
    }
    if (!report.status.tablesReady) {
        report.cause = TFailureCause::ServerError;
        failAt(report, Tables,
               tr("The poll scripts could not create their tables. The database user needs the rights to create "
                  "and change tables in the polls database (CREATE, ALTER, INDEX)."));
    }
    return report;
}
