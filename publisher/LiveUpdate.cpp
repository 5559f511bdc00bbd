#include "publisher/LiveUpdate.h"

#include "publisher/VersionNumber.h"
#include "util/Windows1252.h"

#include <QCoreApplication>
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

QString tr(const char* text)
{
    return QCoreApplication::translate("TfrmMain", text);
}

bool startDetached(const QString& program, const QStringList& arguments, const QString& workingFolder, QString* error)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setWorkingDirectory(workingFolder);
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
    const QByteArray data = file.readAll();
    CSimpleIniA ini; // section and key names compared without case, as Windows does
    ini.SetUnicode(false);
    if (ini.LoadData(data.constData(), static_cast<size_t>(data.size())) < 0)
        return std::nullopt;
    TUpdateInfo info;
    info.name = Windows1252::decode(ini.GetValue("APPLICATION", "Name", ""));
    info.version = Windows1252::decode(ini.GetValue("APPLICATION", "Version", ""));
    return info;
}

TLiveUpdate::TLiveUpdate(HttpClient& http, QString programFolder, QString programVersion, QString updateFolderUrl)
    : m_http(http)
    , m_programFolder(std::move(programFolder))
    , m_programVersion(std::move(programVersion))
    , m_updateFolderUrl(std::move(updateFolderUrl))
    , m_start(startDetached)
{
}

TLiveUpdate::~TLiveUpdate() = default;

bool TLiveUpdate::DownloadFile(const QString& url, const QString& localPath, const HttpLimits& limits)
{
    if (QFileInfo::exists(localPath) && !QFile::remove(localPath))
        return false;
    QCoreApplication::processEvents();
    // The body goes to a temporary file beside the target, renamed only once it is complete.
    const HttpResult result = m_http.getToFile(url, localPath, limits);
    m_http.disconnectFromHost();
    return result.ok;
}

HttpLimits TLiveUpdate::updateInfoLimits(bool silent) const
{
    HttpLimits limits;
    limits.maxBytes = LiveUpdateFiles::kUpdateInfoMaxBytes;
    limits.deadlineMs = silent ? m_silentDeadlineMs : m_interactiveDeadlineMs;
    limits.abortable = silent;
    return limits;
}

std::optional<QString> TLiveUpdate::NewerVersion(bool silent)
{
    const QString local = m_programFolder + QLatin1String(LiveUpdateFiles::kUpdateInfo);
    const QString remote = m_updateFolderUrl + QLatin1String(LiveUpdateFiles::kUpdateInfo);
    if (!DownloadFile(remote, local, updateInfoLimits(silent)) || !QFileInfo::exists(local))
        return std::nullopt;
    const auto info = ReadUpdateInfo(local);
    if (!info || !IsNewerVersion(info->version, m_programVersion))
        return std::nullopt;
    return info->version;
}

QString TLiveUpdate::UpdaterPath() const
{
    return m_programFolder + UpdaterFileName();
}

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
    if (!m_runLock) {
        auto lock = std::make_unique<QLockFile>(m_programFolder + QLatin1String(LiveUpdateFiles::kRunLock));
        // Only a dead owner makes the lock stale, however long the program keeps it.
        lock->setStaleLockTime(0);
        if (lock->tryLock(0))
            m_runLock = std::move(lock);
    }
    return m_start(UpdaterPath(), UpdaterArguments(), m_programFolder, error);
}

void CheckForUpdates(TLiveUpdate& update, bool silent, const TUpdatePrompts& prompts)
{
    const auto version = update.NewerVersion(silent);
    if (!version) {
        if (!silent)
            prompts.inform(tr("There's no new updates for this application!"));
        return;
    }
    if (!prompts.askOkCancel(tr("There is a new update: (version %1) available for your application!. "
                                "Do you want download this update now?")
                                 .arg(*version)))
        return;
    if (!update.UpdaterExists()) {
        prompts.warn(tr("The updater module is missing. Please reinstall again the current version!"));
        return;
    }
    if (!prompts.askOkCancel(tr("To update your software the application will close to") + QStringLiteral("\n\r") +
                             tr("replace some files. Do you want to update now?")))
        return;
    QString error;
    if (!update.StartUpdater(&error)) {
        // Closing now would leave the user with neither the program nor an update.
        prompts.warn(tr("The updater could not be started: %1").arg(error));
        return;
    }
    prompts.closeProgram();
}
