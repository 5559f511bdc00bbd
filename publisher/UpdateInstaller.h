#pragma once

#include "publisher/UpdateManifest.h"

#include <QString>

class HttpClient;

// What the updater last installed; both empty before its first update.
struct TInstalledRelease
{
    QString version;
    QString issued;
};

// Puts a verified release into an installation folder so that a failure at any point, even a
// crash, leaves the old installation. Work folders inside the installation (same file system,
// so every move is a rename):
//   .update-staging/  the downloaded and checked release files
//   .update-backup/   the replaced files, and "journal": what the running update touches,
//                     written before the first move, removed after the last
//   .update-installed the version and issue date of the release last installed; it moves into
//                     place with the release's files, so a rollback takes it back too
class TUpdateInstaller
{
public:
    enum class ApplyResult {
        Applied,
        RolledBack,     // failed; the old installation is back
        RollbackFailed, // failed, and some old files could not be put back (see the error)
    };

    static constexpr char kInstalledRecord[] = ".update-installed";

    explicit TUpdateInstaller(const QString& installFolder);

    // The record of the last installed release; false (with the reason) when it is unreadable.
    [[nodiscard]] bool ReadInstalled(TInstalledRelease& release, QString* error) const;

    // Puts back the old files of a run that stopped midway. True when nothing was left to do or
    // all was restored.
    [[nodiscard]] bool RecoverInterrupted(QString* error);

    // Downloads every release file into the staging folder (each within its signed size and a
    // deadline) and checks its size and SHA-256. On failure the staging folder is removed.
    [[nodiscard]] bool Stage(HttpClient& http, const QString& updateFolderUrl, const TUpdateManifest& manifest,
                             QString* error);

    // Moves the staged files into place, checking each file's hash again just before its move.
    // Must follow a successful Stage.
    [[nodiscard]] ApplyResult Apply(const TUpdateManifest& manifest, QString* error);

    void DiscardStaging();

    // Test seam: end the process, as a crash would, after this many file moves.
    void setCrashAfterMoves(int moves) { m_crashAfterMoves = moves; }

    [[nodiscard]] QString stagingFolder() const;
    [[nodiscard]] QString backupFolder() const;

    // One step of an update as the journal records it.
    struct Entry;

private:
    [[nodiscard]] bool rollBack(const QList<Entry>& entries, QString* error);
    // The first part of path inside the installation that is a link (or junction), if any.
    [[nodiscard]] QString linkOnPath(const QString& path) const;
    void countMove();

    QString m_root; // ends with "/"
    int m_crashAfterMoves = -1;
    int m_moves = 0;
};
