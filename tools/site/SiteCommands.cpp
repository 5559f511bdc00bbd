/*
 * Runs each quorvex-site command against one site: asks the site's clients, prints the outcome and
 * returns an exit status. Results go to console.out, or as raw bytes to stdout for the CSV and for
 * a backup sent to "-"; progress, notes and errors go to console.err, so that piped results stay
 * readable by a script. A failed client call has its status and the transport's last cause turned
 * into an exit status, which SiteFailure hands back after printing the error line. RunTrash and
 * RunCodes check their arguments before the first request, so a usage error leaves the site
 * untouched.
 */
#include "SiteCommands.h"

#include "service/ConnectionCheck.h"
#include "service/ResultsCsv.h"
#include "service/SiteJobs.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cstdio>

namespace {

// One line of a table: tabs and line breaks inside a value would break its columns.
QString cell(QString value)
{
    // Each control character becomes one space, so "a\tb" turns into "a b" and the length stays
    // the same.
    for (QChar& c : value) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            c = u' ';
    }
    return value;
}

// Turns a failed client call into an error line and an exit status. Callers rule out Ok first and
// call it straight after the failure, since the text and the cause are the transport's last ones.
int serviceFailure(SiteConsole& console, const TActionTransport& transport, TFeatureStatus status, const QString& doing)
{
    const QString text = doing + QStringLiteral(": ") + transport.lastError();
    // These two statuses say more than the transport's cause does, so they decide the exit status
    // themselves (6 and 9); the others go by the cause.
    switch (status) {
    case TFeatureStatus::NotSupported:
        return SiteFailure(console, text, kExitTooOld);
    case TFeatureStatus::NotFound:
        return SiteFailure(console, text, kExitNotFound);
    default:
        return SiteFailure(console, text, ExitForCause(transport.lastCause()));
    }
}

// True when all the bytes were taken and flushed. The flush belongs to the test: stdio buffers, so
// a full disk may show only there. An empty array counts as written.
bool writeStdout(const QByteArray& bytes)
{
    return std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout) ==
               static_cast<size_t>(bytes.size()) &&
           std::fflush(stdout) == 0;
}

// Copies the source in blocks of 64 KiB, so that a large backup need not be held in memory as one
// array. On failure, the blocks already written stay written.
bool copyToStdout(QIODevice& source)
{
    QByteArray block(1 << 16, Qt::Uninitialized);
    qint64 n = 0;
    while ((n = source.read(block.data(), block.size())) > 0) {
        if (std::fwrite(block.constData(), 1, static_cast<size_t>(n), stdout) != static_cast<size_t>(n))
            return false;
    }
    // read() gives 0 at the end and -1 on an error, and both end the loop; only 0 means the source
    // was copied whole.
    return n == 0 && std::fflush(stdout) == 0;
}

} // namespace

int SiteFailure(SiteConsole& console, const QString& text, int status)
{
    // The status comes back unchanged, so that a caller can report and leave in one return
    // statement.
    console.err << "quorvex-site: error: " << text << '\n';
    console.err.flush();
    return status;
}

int ExitForCause(TFailureCause cause)
{
    using C = TFailureCause;
    // The switch has no default, so a compiler that warns about unhandled enumerators points at a
    // cause added later without a status. None maps to kExitServer: a failure that names no cause
    // must still not end as 0.
    switch (cause) {
    case C::None:
    case C::ServerError:
    case C::BadReply:
    case C::FieldRefused:
    case C::SettingsMissing:
    case C::SettingsUnreadable:
    case C::DatabaseUnreachable:
    case C::DatabaseLogin:
        return kExitServer;
    case C::NoSiteUrl:
    case C::NoPassword:
    case C::Unsendable:
        return kExitNoSite;
    case C::HostNotFound:
    case C::Refused:
    case C::TimedOut:
    // A refused certificate counts as unreachable here, while ExitForCheck gives the secure
    // connection a status of its own (4 against 10). The same goes for scripts that are not found
    // (4 against 11).
    case C::Certificate:
    case C::ScriptsNotFound:
    case C::MovedElsewhere:
    case C::HttpError:
    case C::Cancelled:
        return kExitUnreachable;
    case C::PasswordDiffers:
    case C::ClockOff:
        return kExitRefused;
    case C::ScriptsOutdated:
        return kExitTooOld;
    }
    return kExitServer;
}

int RunCheck(TSiteClients& clients, const TConnectionSettings& settings, SiteConsole& console)
{
    const TConnectionReport report = RunConnectionCheck(clients, settings);
    // The whole report goes to out whether the check passed or not; a failure is then repeated in
    // short on err.
    console.out << report.text() << "\n\n" << report.summary() << '\n';
    console.out.flush();
    if (report.ok)
        return kExitOk;
    // The error line is the summary followed by " name: detail" for each failed step, so err alone
    // tells what went wrong.
    QString failed = report.summary();
    for (const TCheckStep& step : report.steps) {
        if (step.state == TCheckStep::Failed)
            failed += u' ' + step.name + QStringLiteral(": ") + step.detail;
    }
    return SiteFailure(console, failed, ExitForCheck(report));
}

int ExitForCheck(const TConnectionReport& report)
{
    // Goes by the link that failed, which is finer than the cause: a site that cannot be reached
    // gives 4, a failed secure connection 10, missing scripts 11.
    switch (report.failedLink()) {
    case TCheckStep::SiteUrl:
        return kExitNoSite;
    case TCheckStep::Reachable:
        return kExitUnreachable;
    case TCheckStep::SecureConnection:
        return kExitSecureChannel;
    case TCheckStep::ScriptsFound:
        return kExitNoScripts;
    case TCheckStep::ServerSettings:
        return kExitServerSettings;
    case TCheckStep::Clock:
        return kExitClock;
    case TCheckStep::Password:
        // A password this program cannot send never reached the site.
        return report.cause == TFailureCause::Unsendable ? kExitNoSite : kExitRefused;
    case TCheckStep::Database:
        return kExitDatabase;
    case TCheckStep::Tables:
        return kExitTables;
    case TCheckStep::ScriptsVersion:
        return kExitTooOld;
    // LinkCount has no exit status of its own, so report.ok decides below: 0 for a passed check,
    // otherwise the general server failure, 8.
    case TCheckStep::LinkCount:
        break;
    }
    return report.ok ? kExitOk : kExitServer;
}

int RunList(TSiteClients& clients, SiteConsole& console)
{
    QList<TPollRow> rows;
    // ListPolls answers with a bool instead of a feature status, so the exit status comes from the
    // transport's cause alone.
    if (!clients.polls.ListPolls(rows))
        return SiteFailure(console, QStringLiteral("the poll list: ") + clients.transport.lastError(),
                           ExitForCause(clients.transport.lastCause()));
    // Three columns: poll id, state, title. A site without polls prints nothing and still ends
    // with 0.
    for (const TPollRow& row : rows)
        console.out << cell(row.pollId) << '\t'
                    << cell(row.active ? QStringLiteral("Active") : QStringLiteral("No Active")) << '\t'
                    << cell(row.title) << '\n';
    console.out.flush();
    return kExitOk;
}

int RunResults(TSiteClients& clients, SiteConsole& console)
{
    QList<TResultRow> rows;
    const TFeatureStatus status = clients.insight.allResults(rows);
    if (status != TFeatureStatus::Ok)
        return serviceFailure(console, clients.transport, status, QStringLiteral("the results"));
    // The CSV is bytes already, so it goes straight to stdout past the console's text stream, and
    // a failed write is noticed and reported as a file error.
    if (!writeStdout(ResultsCsv::AllResults(rows)))
        return SiteFailure(console, QStringLiteral("the results could not be written out"), kExitFile);
    return kExitOk;
}

int RunBackup(TSiteClients& clients, const QString& file, bool counts, SiteConsole& console)
{
    // The part waits beside FILE, so that a folder that cannot take it fails before the site is asked.
    const bool toStdout = file == u"-";
    // For "-" the part waits in the temporary folder; for "out/site.bak" it waits in "out", taken
    // as an absolute path.
    TBackupJob job(toStdout ? QDir::tempPath() : QFileInfo(file).absolutePath());
    QString why;
    if (!job.open(&why))
        return SiteFailure(console, QStringLiteral("%1 could not be written: %2").arg(file, why), kExitFile);
    const TFeatureStatus status = job.fetch(clients.backups, {}, counts);
    // A failed fetch returns before saveAs, so an earlier backup under that name is not touched.
    if (status != TFeatureStatus::Ok)
        return serviceFailure(console, clients.transport, status, QStringLiteral("the backup"));
    const TBackupSummary& summary = job.summary();
    // A backup sent to stdout ends without the summary line below, which would otherwise land in
    // the same stream behind the document.
    if (toStdout) {
        QIODevice* document = job.document(&why);
        if (!document || !copyToStdout(*document))
            return SiteFailure(console, QStringLiteral("the backup could not be written out"), kExitFile);
        return kExitOk;
    }
    // Written whole or not at all: a backup cut short by a full disk must not replace a good one.
    if (!job.saveAs(file, &why))
        return SiteFailure(console, QStringLiteral("%1 could not be written: %2").arg(file, why), kExitFile);
    console.out << QStringLiteral("Backed up %1 polls and %2 themes").arg(summary.polls).arg(summary.themes);
    if (summary.hasCounts)
        console.out << QStringLiteral(" with their counts (%1 votes)").arg(summary.votes);
    console.out << " to " << file << '\n';
    console.out.flush();
    return kExitOk;
}

int RunRestore(TSiteClients& clients, const QString& file, bool replace, bool counts, SiteConsole& console)
{
    const TBackupFile read = ReadBackupFile(file);
    // Two failures, one status: a file that cannot be read, and one that can but holds no backup.
    // Both return before the site is asked, and the second test guards the dereference of
    // read.backup below.
    if (!read.readable)
        return SiteFailure(console, QStringLiteral("%1 could not be read: %2").arg(file, read.error), kExitFile);
    if (!read.backup)
        return SiteFailure(console, QStringLiteral("%1: %2").arg(file, read.error), kExitFile);
    const TRestoreOutcome restored =
        RestoreSite(clients.backups, *read.backup, replace, counts, [&console](int done, int total) {
            // A restore in one piece shows no progress; one in three pieces writes "restored piece
            // 1 of 3" and so on to err, flushed each time so that it appears while the restore
            // runs.
            if (total > 1) {
                console.err << QStringLiteral("restored piece %1 of %2\n").arg(done).arg(total);
                console.err.flush();
            }
            return true;
        });
    if (restored.status != TFeatureStatus::Ok)
        return serviceFailure(console, clients.transport, restored.status, QStringLiteral("the restore"));
    console.out
        << QStringLiteral("Restored %1 polls and %2 themes").arg(restored.polls.size()).arg(restored.themes.size());
    console.out << (restored.counts ? " with their counts" : " without counts");
    if (replace)
        console.out << "; the site's earlier polls are in its trash";
    console.out << '\n';
    // Polls that came back under another id are listed one per line, so that links or pages naming
    // the old id can be corrected.
    for (const auto& [from, to] : restored.changedIds())
        console.out << QStringLiteral("poll %1 is now poll %2\n").arg(from, to);
    console.out.flush();
    return kExitOk;
}

namespace {

// Ids as separate arguments or separated by commas.
bool pollIds(const QStringList& arguments, QStringList& ids)
{
    // At most 18 digits, so that an accepted id fits a signed 64-bit integer.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,18}$"));
    for (const QString& argument : arguments) {
        // "12,13" "14" gives 12, 13 and 14, and the empty part in "12,,13" is passed over. "12,
        // 13" as one argument is refused, because the space stays in the second id.
        for (const QString& id : argument.split(u',', Qt::SkipEmptyParts)) {
            // ids may already hold the earlier ones when this fails, so callers use the list only
            // after true.
            if (!digits.match(id).hasMatch())
                return false;
            ids.append(id);
        }
    }
    // An argument of nothing but commas yields no id and counts as a mistake, as does no argument
    // at all.
    return !ids.isEmpty();
}

int trashList(TSiteClients& clients, SiteConsole& console)
{
    TTrashList trash;
    const TFeatureStatus status = clients.trash.list(trash);
    if (status != TFeatureStatus::Ok)
        return serviceFailure(console, clients.transport, status, QStringLiteral("the trash"));
    // The period and the site's clock go to err, so that out holds nothing but one row per poll.
    console.err << QStringLiteral("The trash keeps deleted polls for %1 days (site time %2, %3).\n")
                       .arg(trash.days)
                       .arg(trash.siteNow, trash.timeZone);
    console.err.flush();
    // Columns: poll id, time deleted, time of purging, answers, voters, title. The two counts are
    // numbers and need no cell().
    for (const TTrashEntry& e : trash.polls)
        console.out << cell(e.pollId) << '\t' << cell(e.deletedAt) << '\t' << cell(e.purgeAt) << '\t' << e.answers
                    << '\t' << e.voters << '\t' << cell(e.title) << '\n';
    console.out.flush();
    return kExitOk;
}

// kExitNotFound, naming them, when any of the ids is no poll of the trash; nothing is purged then.
int missingFromTrash(TSiteClients& clients, const QStringList& ids, SiteConsole& console)
{
    TTrashList trash;
    const TFeatureStatus status = clients.trash.list(trash);
    // If the trash cannot be listed, that failure's status is returned; being other than kExitOk,
    // it stops the purge too.
    if (status != TFeatureStatus::Ok)
        return serviceFailure(console, clients.transport, status, QStringLiteral("the trash"));
    QStringList missing;
    for (const QString& id : ids) {
        // Ids are compared as text, so "007" does not match poll 7 and is reported as missing.
        const bool kept = std::any_of(trash.polls.cbegin(), trash.polls.cend(),
                                      [&id](const TTrashEntry& e) { return e.pollId == id; });
        if (!kept && !missing.contains(id))
            missing.append(id);
    }
    if (missing.isEmpty())
        return kExitOk;
    return SiteFailure(console,
                       QStringLiteral("not in the trash: poll %1; nothing was purged").arg(missing.join(u", ")),
                       kExitNotFound);
}

} // namespace

int RunTrash(TSiteClients& clients, const QStringList& arguments, bool all, bool expired, SiteConsole& console)
{
    // value(0) is empty when there are no arguments, which matches no word and ends at the usage
    // error at the bottom. So does a known word with the wrong extras, such as list with --all:
    // the two flags belong to purge.
    const QString what = arguments.value(0);
    const QStringList rest = arguments.mid(1);
    if (what == u"list" && rest.isEmpty() && !all && !expired)
        return trashList(clients, console);
    if (what == u"restore" && !all && !expired) {
        QStringList ids;
        if (!pollIds(rest, ids))
            return SiteFailure(console, QStringLiteral("trash restore takes the ids of the polls to restore"),
                               kExitUsage);
        TIdMap restored;
        const TFeatureStatus status = clients.trash.restore(ids, restored);
        if (status != TFeatureStatus::Ok)
            return serviceFailure(console, clients.transport, status, QStringLiteral("the restore from the trash"));
        // The pairs are old id and new id; "as poll" is added only where the two differ.
        for (const auto& [from, to] : restored)
            console.out << (from == to ? QStringLiteral("restored poll %1\n").arg(from)
                                       : QStringLiteral("restored poll %1 as poll %2\n").arg(from, to));
        console.out.flush();
        return kExitOk;
    }
    if (what == u"purge") {
        QStringList ids;
        // Exactly one way of choosing is allowed: "purge 12 --all" counts 2 and a bare "purge"
        // counts 0, and both are refused. This matters because a purge cannot be narrowed
        // afterwards.
        const int choices = int(all) + int(expired) + int(!rest.isEmpty());
        if (choices != 1 || (!rest.isEmpty() && !pollIds(rest, ids)))
            return SiteFailure(console, QStringLiteral("trash purge takes poll ids, --all or --expired"), kExitUsage);
        // The scripts skip ids that are not in the trash: asked first, so that a mistyped id is said, not passed over.
        ids.removeDuplicates();
        if (!ids.isEmpty()) {
            if (const int status = missingFromTrash(clients, ids, console); status != kExitOk)
                return status;
        }
        // purge() takes the choice as one string: "all", "expired" or the ids as in "12,13". Ids
        // are digits, so they cannot be mistaken for the two words.
        const QString which = all ? QStringLiteral("all") : expired ? QStringLiteral("expired") : ids.join(u',');
        qint64 purged = 0;
        const TFeatureStatus status = clients.trash.purge(which, purged);
        if (status != TFeatureStatus::Ok)
            return serviceFailure(console, clients.transport, status, QStringLiteral("the purge"));
        console.out << QStringLiteral("purged %1 polls\n").arg(purged);
        console.out.flush();
        // Polls can leave the trash between the listing and the purge. With 3 ids named and 2
        // purged, the line says 1 and the status is kExitNotFound, although 2 are gone. Comparing
        // the sizes works because duplicates were removed: "12 12" counts as one.
        if (!ids.isEmpty() && purged < ids.size())
            return SiteFailure(
                console, QStringLiteral("%1 of the polls named were no longer in the trash").arg(ids.size() - purged),
                kExitNotFound);
        return kExitOk;
    }
    if (what == u"days" && rest.size() <= 1 && !all && !expired) {
        // Without N, 0 goes to period(); the range check below keeps a typed N from being 0, so
        // asking and setting stay apart.
        int days = 0;
        if (!rest.isEmpty()) {
            bool ok = false;
            days = rest.first().toInt(&ok);
            if (!ok || days < 1 || days > 3650)
                return SiteFailure(console, QStringLiteral("trash days takes a number of days from 1 to 3650"),
                                   kExitUsage);
        }
        const TFeatureStatus status = clients.trash.period(days);
        if (status != TFeatureStatus::Ok)
            return serviceFailure(console, clients.transport, status, QStringLiteral("the trash period"));
        console.out << days << '\n';
        console.out.flush();
        return kExitOk;
    }
    return SiteFailure(console,
                       QStringLiteral("trash takes list, restore ID..., purge ID...|--all|--expired or days [N]"),
                       kExitUsage);
}

namespace {

QString stateWord(TWpImportRow::State state)
{
    // No default here either, so that a new state can draw a compiler warning; until it has a
    // word, its column would be empty.
    switch (state) {
    case TWpImportRow::State::New:
        return QStringLiteral("new");
    case TWpImportRow::State::Kept:
        return QStringLiteral("kept");
    case TWpImportRow::State::Skipped:
        return QStringLiteral("skipped");
    }
    return {};
}

} // namespace

int RunImportWpPolls(TSiteClients& clients, const QString& database, const QString& prefix, bool dryRun,
                     SiteConsole& console)
{
    QList<TWpImportRow> rows;
    const TFeatureStatus status = clients.wpImport.importPolls(database, prefix, dryRun, rows);
    if (status != TFeatureStatus::Ok)
        return serviceFailure(console, clients.transport, status, QStringLiteral("the import from WP-Polls"));
    // Indexed by the enumerator's value, so the states must stay within 0 to 2; a fourth one needs
    // a larger array as well as a word in stateWord.
    int counts[3] = {0, 0, 0};
    for (const TWpImportRow& row : rows) {
        ++counts[int(row.state)];
        // A dry run prints the same rows as a real import; the difference is told in the closing
        // line on err.
        console.out << cell(row.wpId) << '\t' << stateWord(row.state) << '\t' << cell(row.pollId) << '\t'
                    << cell(row.title) << '\t' << row.votes << '\t' << cell(row.note) << '\n';
    }
    console.out.flush();
    console.err << QStringLiteral("%1 %2 new, %3 kept as imported before, %4 skipped\n")
                       .arg(dryRun ? QStringLiteral("Dry run, nothing written:") : QStringLiteral("Imported:"))
                       .arg(counts[int(TWpImportRow::State::New)])
                       .arg(counts[int(TWpImportRow::State::Kept)])
                       .arg(counts[int(TWpImportRow::State::Skipped)]);
    console.err.flush();
    return kExitOk;
}

namespace {

// Shared by list and revoke, so that both print the same three lines of name, tab and number.
void printCodeCounts(const TCodeCounts& counts, SiteConsole& console)
{
    console.out << "made\t" << counts.made << "\nused\t" << counts.used << "\nrevoked\t" << counts.revoked << '\n';
    console.out.flush();
}

} // namespace

int RunCodes(TSiteClients& clients, const QStringList& arguments, SiteConsole& console)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,18}$"));
    const QString pollId = arguments.value(0);
    const QString what = arguments.value(1);
    const QStringList rest = arguments.mid(2);
    const QString usage = QStringLiteral("codes takes POLL_ID new N, POLL_ID list or POLL_ID revoke CODE");
    // The poll id comes before the word, unlike in RunTrash. A missing id is an empty string,
    // which fails this test too.
    if (!digits.match(pollId).hasMatch())
        return SiteFailure(console, usage, kExitUsage);
    if (what == u"new" && rest.size() == 1) {
        bool ok = false;
        const int n = rest.first().toInt(&ok);
        // toInt() also takes forms such as "+5", so the digits test is needed beside the range. A
        // number too large for an int clears ok.
        if (!ok || n < 1 || n > PollCodes::kMaxPerRequest || !digits.match(rest.first()).hasMatch())
            return SiteFailure(console,
                               QStringLiteral("codes new takes a number of codes from 1 to %1")
                                   .arg(PollCodes::kMaxPerRequest),
                               kExitUsage);
        QStringList codes;
        const TFeatureStatus status = clients.codes.make(pollId, n, codes);
        if (status != TFeatureStatus::Ok)
            return serviceFailure(console, clients.transport, status, QStringLiteral("the voting codes"));
        // The codes alone go to out, one per line, so that redirecting it gives a clean list; the
        // reminder goes to err.
        for (const QString& code : codes)
            console.out << code << '\n';
        console.out.flush();
        // Shown once: the site keeps only their hashes.
        console.err << QStringLiteral("%1 new codes for poll %2; keep them: the site cannot show them again\n")
                           .arg(codes.size())
                           .arg(pollId);
        console.err.flush();
        return kExitOk;
    }
    if (what == u"list" && rest.isEmpty()) {
        TCodeCounts counts;
        const TFeatureStatus status = clients.codes.counts(pollId, counts);
        if (status != TFeatureStatus::Ok)
            return serviceFailure(console, clients.transport, status, QStringLiteral("the voting codes"));
        printCodeCounts(counts, console);
        return kExitOk;
    }
    if (what == u"revoke" && rest.size() == 1) {
        // Normal() gives an empty result for text that is no code, so a mistyped one is refused
        // without a request. What is sent afterwards is the code as typed.
        if (PollCodes::Normal(rest.first()).isEmpty())
            return SiteFailure(console,
                               QStringLiteral("\"%1\" is not a voting code (12 letters and digits, such as "
                                              "7K3M-Q9TD-X2HB)")
                                   .arg(cell(rest.first().left(64))),
                               kExitUsage);
        TCodeCounts counts;
        // revoke() fills in the poll's counts as well, so the new totals are printed without a
        // second request.
        const TFeatureStatus status = clients.codes.revoke(pollId, rest.first(), counts);
        if (status != TFeatureStatus::Ok)
            return serviceFailure(console, clients.transport, status, QStringLiteral("the revoke"));
        printCodeCounts(counts, console);
        return kExitOk;
    }
    return SiteFailure(console, usage, kExitUsage);
}
