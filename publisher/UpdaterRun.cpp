/*
 * Carries out an update in a process of its own: it waits for the program to close, undoes an
 * interrupted earlier run, fetches and checks the signed manifest, installs the release and starts
 * the program again. RunUpdater keeps that order and holds the run lock from the end of the first
 * wait until just before the restart. Reasons go to the log callback as text, while the returned
 * outcome tells only how the run ended, and UpdaterExitCode turns it into a number. If the program
 * or another copy does not close in time, the run ends without a restart.
 */
#include "publisher/UpdaterRun.h"

#include "publisher/Ed25519.h"
#include "publisher/LiveUpdate.h"
#include "publisher/RunningCopies.h"
#include "publisher/UpdateInstaller.h"
#include "publisher/UpdateManifest.h"
#include "publisher/VersionNumber.h"
#include "service/HttpClient.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QThread>

#include <optional>

namespace {

class Text
{
    Q_DECLARE_TR_FUNCTIONS(Updater)
};

// A folder with or without a final slash gives the same URL: "a/b" and "a/b/" both become
// "a/b/update-manifest.txt".
QString joinUrl(const QString& folder, const char* name)
{
    return (folder.endsWith(u'/') ? folder : folder + u'/') + QLatin1String(name);
}

// The signed manifest, or nothing (with the reason logged).
std::optional<TUpdateManifest> fetchManifest(HttpClient& http, const TUpdaterOptions& options,
                                             const std::function<void(const QString&)>& log)
{
    // A missing key or one that is not 32 bytes long ends the run before any request is made.
    if (options.publicKey.size() != Ed25519::kPublicKeySize) {
        log(Text::tr("This updater was built without the maker's update key, so it cannot check any update."));
        return std::nullopt;
    }
    HttpLimits limits;
    limits.maxBytes = UpdateFolder::kMaxManifestBytes;
    limits.deadlineMs = options.manifestDeadlineMs;
    const HttpResult manifestReply = http.get(joinUrl(options.updateFolderUrl, UpdateFolder::kManifest), limits);
    if (!manifestReply.ok) {
        log(Text::tr("The update manifest could not be downloaded: %1").arg(manifestReply.error));
        return std::nullopt;
    }
    // Only the cap changes, from 1048576 to 129 bytes; the signature request gets the same
    // deadline as the manifest.
    limits.maxBytes = UpdateFolder::kSignatureFileBytes;
    const HttpResult signatureReply = http.get(joinUrl(options.updateFolderUrl, UpdateFolder::kSignature), limits);
    if (!signatureReply.ok) {
        log(Text::tr("The manifest's signature could not be downloaded: %1").arg(signatureReply.error));
        return std::nullopt;
    }
    const auto signature = ParseSignatureFile(signatureReply.body);
    // The signature covers the exact bytes received, so the check uses the raw body and comes
    // before parsing: no unsigned manifest reaches ParseUpdateManifest. A malformed signature file
    // is refused with the same message as a wrong signature.
    if (!signature || !Ed25519::verify(options.publicKey, manifestReply.body, *signature)) {
        log(Text::tr("The update manifest is not signed by the maker. Nothing was changed."));
        return std::nullopt;
    }
    QString error;
    auto manifest = ParseUpdateManifest(manifestReply.body, &error);
    if (!manifest) {
        log(error);
        return std::nullopt;
    }
    // A valid signature does not show which program a manifest is for, so one signed with the same
    // key for another program is turned away here.
    if (manifest->app != QLatin1String(UpdateFolder::kAppName)) {
        log(Text::tr("The update is for another program (%1).").arg(manifest->app));
        return std::nullopt;
    }
    return manifest;
}

// A failure here is only logged; the outcome of the update stays as it was.
void restartProgram(const TUpdaterOptions& options, const std::function<void(const QString&)>& log)
{
    const QString program = QDir(options.installFolder).filePath(options.programFile);
    if (!QFileInfo(program).isFile()) {
        log(Text::tr("%1 was not found, so it was not started again.").arg(QDir::toNativeSeparators(program)));
        return;
    }
    QProcess process;
    process.setProgram(program);
    process.setWorkingDirectory(options.installFolder);
    process.setStandardInputFile(QProcess::nullDevice());
    if (!process.startDetached())
        log(Text::tr("%1 could not be started again: %2")
                .arg(QDir::toNativeSeparators(program), process.errorString()));
    else
        log(Text::tr("Started %1 again.").arg(options.programFile));
}

} // namespace

TUpdaterOutcome RunUpdater(HttpClient& http, const TUpdaterOptions& options,
                           const std::function<void(const QString&)>& log)
{
    // Nothing in the installation is touched, not even to undo an interrupted update, until the
    // program has closed: the program holds this lock from starting us until it ends.
    log(Text::tr("Waiting for the program to close."));
    QLockFile lock(QDir(options.installFolder).filePath(QLatin1String(LiveUpdateFiles::kRunLock)));
    // By default QLockFile may treat a lock as stale after 30 seconds, and the program can take
    // longer than that to close.
    lock.setStaleLockTime(0);
    if (!lock.tryLock(options.waitForExitMs)) {
        log(Text::tr("The program did not close. Nothing was changed."));
        return TUpdaterOutcome::Refused;
    }
    // Any other copy running from this folder would have its files replaced beneath it. The
    // copy that started us lets go of its marker a moment after the lock.
    QDeadlineTimer copiesGone(options.waitForExitMs);
    // This wait has its own deadline, so both waits together can last about twice waitForExitMs.
    // The copies are counted before the deadline is tested, so even a wait of 0 counts them once.
    while (OtherRunningCopies(options.installFolder) > 0) {
        if (copiesGone.hasExpired()) {
            log(Text::tr("Another copy of the program is still running from this folder. Close it, then update again. "
                         "Nothing was changed."));
            return TUpdaterOutcome::Refused;
        }
        QThread::msleep(100);
    }

    TUpdateInstaller installer(options.installFolder);
    installer.setCrashAfterMoves(options.crashAfterMoves);
    TUpdaterOutcome outcome = TUpdaterOutcome::Refused;
    QString error;
    TInstalledRelease installed;
    std::optional<TUpdateManifest> manifest;
    // Recovery comes first because an interrupted run may already have moved a new installed
    // record into place; read earlier, it could name a release that is then rolled back. If either
    // step fails, no manifest is fetched and the outcome stays Refused.
    if (!installer.RecoverInterrupted(&error) || !installer.ReadInstalled(installed, &error))
        log(error);
    else
        manifest = fetchManifest(http, options, log);

    bool staged = false;
    if (manifest) {
        // The version argument is what the running program was built as; the record is what we
        // last installed. A signed release must be newer than both, and not issued before the
        // installed one, so that an old signed release cannot be replayed over a newer one.
        const QString newest = !installed.version.isEmpty() && IsNewerVersion(installed.version, options.currentVersion)
                                   ? installed.version
                                   : options.currentVersion;
        // With a program built as 2.0 and a record of 2.1, newest is 2.1: a published 2.1 ends as
        // UpToDate and 2.2 goes on. Without a record the program's own version decides.
        if (!IsNewerVersion(manifest->version, newest)) {
            log(Text::tr("Version %1 is already installed; the update folder holds %2.")
                    .arg(newest, manifest->version));
            outcome = TUpdaterOutcome::UpToDate;
        } else if (!installed.issued.isEmpty() && manifest->issued < installed.issued) {
            // The outcome stays Refused here. Equal issue dates pass, as only an earlier one is
            // turned away.
            log(Text::tr(
                    "The update folder's release (issued %1) is older than the installed one (issued %2). Nothing was "
                    "changed.")
                    .arg(manifest->issued, installed.issued));
        } else {
            log(Text::tr("Downloading version %1 (%n file(s)).", nullptr, int(manifest->files.size())).arg(manifest->version));
            // Stage fills only the staging folder, so a failure leaves the installed files as they
            // were and the outcome Refused.
            staged = installer.Stage(http, options.updateFolderUrl, *manifest, &error);
            if (!staged)
                log(error + u' ' + Text::tr("Nothing was changed."));
        }
    }

    if (staged) {
        // staged is true only when a manifest was fetched, so the dereference is valid.
        switch (installer.Apply(*manifest, &error)) {
        case TUpdateInstaller::ApplyResult::Applied:
            log(Text::tr("Version %1 is installed.").arg(manifest->version));
            outcome = TUpdaterOutcome::Updated;
            break;
        case TUpdateInstaller::ApplyResult::RolledBack:
            log(error + u' ' + Text::tr("The previous version was restored."));
            outcome = TUpdaterOutcome::RolledBack;
            break;
        case TUpdateInstaller::ApplyResult::RollbackFailed:
            // Unlike the case above, no sentence about a restored version follows, because some
            // old files may not be back.
            log(error);
            outcome = TUpdaterOutcome::RollbackFailed;
            break;
        }
    }
    // Released before the restart, so that the new process can take this lock if it starts an
    // update itself.
    lock.unlock();
    // Also runs after a refusal or a rollback: the program closed for the update and would
    // otherwise stay closed.
    restartProgram(options, log);
    return outcome;
}

int UpdaterExitCode(TUpdaterOutcome outcome)
{
    switch (outcome) {
    case TUpdaterOutcome::Updated:
    // Having nothing newer to install counts as success, so a caller cannot tell it from a
    // finished update by the exit code.
    case TUpdaterOutcome::UpToDate:
        return 0;
    case TUpdaterOutcome::Refused:
        return 1;
    case TUpdaterOutcome::RolledBack:
        return 2;
    case TUpdaterOutcome::RollbackFailed:
        return 3;
    }
    // Reached only by a value outside the enumerators above, which is reported like a refusal.
    return 1;
}
