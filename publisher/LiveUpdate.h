#pragma once

#include "files/DataFolder.h"
#include "service/HttpClient.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QLockFile;

// Names shared by the program and the updater.
namespace LiveUpdateFiles {
inline constexpr char kUpdateInfo[] = "mainappupdate.inf";
// The program holds this lock from the moment it starts the updater until it exits; the updater
// waits for it before it touches any file.
inline constexpr char kRunLock[] = "Updater.lock";
// An information file is a few lines; anything longer is not one.
inline constexpr qint64 kUpdateInfoMaxBytes = 64 * 1024;
} // namespace LiveUpdateFiles

// The maker's update folder (a build setting; its path ends in "/liveupdate/quorvex/").
[[nodiscard]] QString DefaultUpdateFolderUrl();
// "Updater.exe" on Windows, "Updater" elsewhere: an executable name each platform can start.
[[nodiscard]] QString UpdaterFileName();

// The "APPLICATION" section of an update information file; absent keys read as empty.
struct TUpdateInfo
{
    QString name;
    QString version;
};
[[nodiscard]] std::optional<TUpdateInfo> ReadUpdateInfo(const QString& path);
[[nodiscard]] std::optional<TUpdateInfo> ParseUpdateInfo(QByteArrayView data);

// What a check found: a newer published version, none, or no answer (with the reason).
struct TUpdateCheck
{
    enum class Outcome { Newer, UpToDate, Failed };
    Outcome outcome = Outcome::Failed;
    QString version; // Newer: the published text as written
    QString error;   // Failed: why, in plain words
};

// The program's side of live update: fetch the information file, compare versions, start the
// updater. No messages here; CheckForUpdates asks through its prompts.
class TLiveUpdate
{
public:
    // The silent check runs in the start-up sequence: a slow update folder must not hold up the
    // poll list for long, and closing the window ends it. The user who asked waits longer.
    static constexpr int kSilentCheckDeadlineMs = 8000;
    static constexpr int kInteractiveCheckDeadlineMs = 30000;

    using ProcessStarter = std::function<bool(const QString& program, const QStringList& arguments,
                                              const QString& workingFolder, QString* error)>;

    // programFolder ends with a separator; the client must outlive this object.
    TLiveUpdate(HttpClient& http, QString programFolder, QString programVersion,
                QString updateFolderUrl = DefaultUpdateFolderUrl());
    ~TLiveUpdate();

    // True when the whole body was written to localPath; on any failure no file is left there
    // and error says why.
    [[nodiscard]] bool DownloadFile(const QString& url, const QString& localPath, const HttpLimits& limits = {},
                                    QString* error = nullptr);

    // Fetches the information file (within the check's limits) into the check folder and
    // compares its version with the program's.
    [[nodiscard]] TUpdateCheck CheckVersion(bool silent = false);
    [[nodiscard]] HttpLimits updateInfoLimits(bool silent) const;

    // A copy that is not portable fetches the information file into checkFolder (its data
    // folder) and never starts the updater. By default the copy is portable.
    void setInstallation(ProgramFolderKind kind, const QString& checkFolder);
    [[nodiscard]] ProgramFolderKind installation() const { return m_kind; }
    [[nodiscard]] QString checkFolder() const { return m_checkFolder; }

    [[nodiscard]] QString UpdaterPath() const;
    [[nodiscard]] QStringList UpdaterArguments() const;
    [[nodiscard]] bool UpdaterExists() const;

    // Refuses while another copy runs from the program folder; takes the run lock (kept until
    // this object dies), then starts the updater detached. On failure nothing was started and
    // error holds the whole message for the user.
    [[nodiscard]] bool StartUpdater(QString* error);

    void setProcessStarter(ProcessStarter starter) { m_start = std::move(starter); }
    // Test seam: shorter deadlines for the two kinds of check.
    void setCheckDeadlinesMs(int silentMs, int interactiveMs)
    {
        m_silentDeadlineMs = silentMs;
        m_interactiveDeadlineMs = interactiveMs;
    }
    [[nodiscard]] QString updateFolderUrl() const { return m_updateFolderUrl; }

private:
    HttpClient& m_http;
    QString m_programFolder;
    QString m_programVersion;
    QString m_updateFolderUrl;
    ProgramFolderKind m_kind = ProgramFolderKind::Portable;
    QString m_checkFolder;
    ProcessStarter m_start;
    std::unique_ptr<QLockFile> m_runLock;
    int m_silentDeadlineMs = kSilentCheckDeadlineMs;
    int m_interactiveDeadlineMs = kInteractiveCheckDeadlineMs;
};

// How CheckForUpdates talks to the user; the main window backs these with its message boxes.
struct TUpdatePrompts
{
    std::function<bool(const QString&)> askOkCancel; // an information box with OK and Cancel
    std::function<void(const QString&)> warn;
    std::function<void(const QString&)> inform;
    std::function<void()> closeProgram; // takes effect once the caller returns to the event loop
};

// The whole check. Silent hides the "no new updates" notice and a failed check's reason; offers
// and questions are asked in both modes. A copy that is not portable is checked only when the
// user asks, and is told how it gets the new version instead of being offered the updater.
void CheckForUpdates(TLiveUpdate& update, bool silent, const TUpdatePrompts& prompts);
