/*
 * Finds out whether the update folder publishes a version newer than the running program and, once
 * the user agrees, hands the work to a separate updater process. CheckForUpdates drives the flow:
 * CheckVersion downloads and parses the information file, and StartUpdater takes the run lock
 * before it launches anything. After a successful start the lock stays with the TLiveUpdate
 * object, so the updater's wait lasts until that object is gone. For a copy that is not portable,
 * setInstallation must be called before the check, since the defaults assume a portable copy.
 */
#include "publisher/LiveUpdate.h"

#include "publisher/RunningCopies.h"
#include "publisher/VersionNumber.h"
#include "util/Windows1252.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>

// 8-bit text passes through unchanged; it is decoded as Windows-1252 here. Debian's header
// compiles its templates only under SI_IMPLEMENTATION.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

namespace {

// Gives the free functions here a tr() and puts their messages in the translation context
// TfrmMain; translations are looked up under that name.
class Text
{
    Q_DECLARE_TR_FUNCTIONS(TfrmMain)
};

// The default for m_start. It reports only a launch that fails; what the child does afterwards is
// not seen here.
bool startDetached(const QString& program, const QStringList& arguments, const QString& workingFolder, QString* error)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setWorkingDirectory(workingFolder);
    // The child outlives this process, so it reads from the null device rather than from an
    // inherited standard input.
    process.setStandardInputFile(QProcess::nullDevice());
    if (process.startDetached())
        return true;
    if (error)
        *error = process.errorString();
    return false;
}

} // namespace

QString DefaultUpdateFolderUrl()
{
    return QStringLiteral(QUORVEX_UPDATE_URL);
}

QString UpdaterFileName()
{
#ifdef Q_OS_WIN
    return QStringLiteral("Updater.exe");
#else
    return QStringLiteral("Updater");
#endif
}

std::optional<TUpdateInfo> ReadUpdateInfo(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return ParseUpdateInfo(file.readAll());
}

std::optional<TUpdateInfo> ParseUpdateInfo(QByteArrayView data)
{
    CSimpleIniA ini; // section and key names compared without case, as Windows does
    ini.SetUnicode(false);
    // SimpleIni returns negative codes for errors only. Text that loads but has no APPLICATION
    // section still succeeds, with both fields empty.
    if (ini.LoadData(data.data(), static_cast<size_t>(data.size())) < 0)
        return std::nullopt;
    TUpdateInfo info;
    info.name = Windows1252::decode(ini.GetValue("APPLICATION", "Name", ""));
    info.version = Windows1252::decode(ini.GetValue("APPLICATION", "Version", ""));
    return info;
}

// m_checkFolder copies the member because the parameter has been moved from by then; this relies
// on m_programFolder being declared before it.
TLiveUpdate::TLiveUpdate(HttpClient& http, QString programFolder, QString programVersion, QString updateFolderUrl)
    : m_http(http)
    , m_programFolder(std::move(programFolder))
    , m_programVersion(std::move(programVersion))
    , m_updateFolderUrl(std::move(updateFolderUrl))
    , m_checkFolder(m_programFolder)
    , m_start(startDetached)
{
}

// Defaulted here, where QLockFile is a complete type, as the unique_ptr member needs. Destroying
// the object also releases a held run lock.
TLiveUpdate::~TLiveUpdate() = default;

// checkFolder must end with a separator, because CheckVersion appends the file name to it
// directly.
void TLiveUpdate::setInstallation(ProgramFolderKind kind, const QString& checkFolder)
{
    m_kind = kind;
    m_checkFolder = checkFolder;
}

bool TLiveUpdate::DownloadFile(const QString& url, const QString& localPath, const HttpLimits& limits, QString* error)
{
    QFile old(localPath);
    // The earlier file goes first, so that after a failed transfer an old answer cannot be taken
    // for a new one.
    if (old.exists() && !old.remove()) {
        if (error)
            *error = Text::tr("%1 cannot be replaced: %2").arg(QDir::toNativeSeparators(localPath), old.errorString());
        return false;
    }
    // Lets waiting events, such as repaints, run before the transfer starts; their handlers run
    // inside this call.
    QCoreApplication::processEvents();
    // The body goes to a temporary file beside the target, renamed only once it is complete.
    const HttpResult result = m_http.getToFile(url, localPath, limits);
    m_http.disconnectFromHost();
    if (!result.ok && error)
        *error = result.error;
    return result.ok;
}

// Both kinds of check share the cap of 65536 bytes. By default a silent check gets 8000 ms and can
// be aborted, while one the user asked for gets 30000 ms and cannot.
HttpLimits TLiveUpdate::updateInfoLimits(bool silent) const
{
    HttpLimits limits;
    limits.maxBytes = LiveUpdateFiles::kUpdateInfoMaxBytes;
    limits.deadlineMs = silent ? m_silentDeadlineMs : m_interactiveDeadlineMs;
    limits.abortable = silent;
    return limits;
}

TUpdateCheck TLiveUpdate::CheckVersion(bool silent)
{
    // The outcome starts as Failed, so the early returns below need only supply the reason.
    TUpdateCheck check;
    const QString local = m_checkFolder + QLatin1String(LiveUpdateFiles::kUpdateInfo);
    const QString remote = m_updateFolderUrl + QLatin1String(LiveUpdateFiles::kUpdateInfo);
    if (!DownloadFile(remote, local, updateInfoLimits(silent), &check.error))
        return check;
    const auto info = ReadUpdateInfo(local);
    if (!info) {
        check.error = Text::tr("%1 cannot be read.").arg(QDir::toNativeSeparators(local));
        return check;
    }
    if (!IsNewerVersion(info->version, m_programVersion)) {
        check.outcome = TUpdateCheck::Outcome::UpToDate;
        return check;
    }
    check.outcome = TUpdateCheck::Outcome::Newer;
    check.version = info->version;
    return check;
}

QString TLiveUpdate::UpdaterPath() const
{
    return m_programFolder + UpdaterFileName();
}

// The order is fixed by position. The version is the running program's, not the published one,
// because the updater makes its own comparison.
QStringList TLiveUpdate::UpdaterArguments() const
{
    return {m_updateFolderUrl, m_programVersion, QStringLiteral("A")};
}

bool TLiveUpdate::UpdaterExists() const
{
    return QFileInfo(UpdaterPath()).isFile();
}

bool TLiveUpdate::StartUpdater(QString* error)
{
    const auto fail = [error](const QString& text) {
        if (error)
            *error = text;
        return false;
    };
    const QString folder = QDir::toNativeSeparators(m_programFolder);
    // The updater would replace the files that copy runs from.
    if (OtherRunningCopies(m_programFolder) > 0)
        return fail(Text::tr("Another copy of this application is running from %1. Close it, then check for updates "
                             "again.")
                        .arg(folder));
    // A lock kept from an earlier start is used again; a second QLockFile on the same path would
    // be refused because of this process's own lock.
    if (!m_runLock) {
        auto lock = std::make_unique<QLockFile>(m_programFolder + QLatin1String(LiveUpdateFiles::kRunLock));
        // Only a dead owner makes the lock stale, however long the program keeps it.
        lock->setStaleLockTime(0);
        // A wait of 0 ms refuses at once instead of blocking the caller while another process
        // holds the lock.
        if (!lock->tryLock(0)) {
            // Without the lock the updater could replace files while this copy still runs.
            switch (lock->error()) {
            case QLockFile::LockFailedError:
                return fail(Text::tr("An update of this application is already under way from %1.").arg(folder));
            case QLockFile::PermissionError:
                return fail(Text::tr("The update cannot start: %1 cannot be written.").arg(folder));
            default:
                return fail(Text::tr("The update cannot start: the lock %1 cannot be taken.")
                                .arg(QDir::toNativeSeparators(lock->fileName())));
            }
        }
        // Kept in the member because the local object would release the lock when this block ends.
        m_runLock = std::move(lock);
    }
    QString reason;
    // The lock is already held at this point. Were it taken after the launch, the updater could
    // find it free and start while this process still runs.
    if (m_start(UpdaterPath(), UpdaterArguments(), m_programFolder, &reason))
        return true;
    // Nothing runs that needs it, and a later try must be able to take it again.
    m_runLock.reset();
    return fail(Text::tr("The updater could not be started: %1").arg(reason));
}

void CheckForUpdates(TLiveUpdate& update, bool silent, const TUpdatePrompts& prompts)
{
    const ProgramFolderKind kind = update.installation();
    // The updater could not replace this copy's files, so there is nothing to offer unasked.
    if (silent && kind != ProgramFolderKind::Portable)
        return;
    const TUpdateCheck check = update.CheckVersion(silent);
    switch (check.outcome) {
    case TUpdateCheck::Outcome::Failed:
        if (!silent)
            prompts.warn(Text::tr("The check for updates failed: %1").arg(check.error));
        return;
    case TUpdateCheck::Outcome::UpToDate:
        if (!silent)
            prompts.inform(Text::tr("There's no new updates for this application!"));
        return;
    case TUpdateCheck::Outcome::Newer:
        break;
    }
    // From here on a copy that is not portable means the user asked, as the silent case has
    // returned above. These branches follow the check so that the message can name the version.
    if (kind == ProgramFolderKind::Packaged) {
        prompts.inform(Text::tr("Version %1 of this application has been published. This copy was installed by your "
                                "package manager, which also updates it once the package is there, for example with:\n"
                                "sudo apt-get update && sudo apt-get install quorvex")
                           .arg(check.version));
        return;
    }
    if (kind == ProgramFolderKind::ReadOnly) {
        prompts.warn(Text::tr("Version %1 of this application has been published, but this copy cannot update itself: "
                              "you cannot change the files in its folder. Ask whoever installed it to update it.")
                         .arg(check.version));
        return;
    }
    if (!prompts.askOkCancel(Text::tr("There is a new update: (version %1) available for your application!. "
                                      "Do you want download this update now?")
                                 .arg(check.version)))
        return;
    // Tested before the second question, so nobody is asked to close the program for an update
    // that cannot start.
    if (!update.UpdaterExists()) {
        prompts.warn(Text::tr("The updater module is missing. Please reinstall again the current version!"));
        return;
    }
    if (!prompts.askOkCancel(Text::tr("To update your software the application will close to\n\r"
                                      "replace some files. Do you want to update now?")))
        return;
    QString error;
    if (!update.StartUpdater(&error)) {
        // Closing now would leave the user with neither the program nor an update.
        prompts.warn(error);
        return;
    }
    // The updater is already waiting on the run lock, and goes on only after the program has let
    // go of it.
    prompts.closeProgram();
}
