#pragma once

#include "publisher/UpdateManifest.h"

#include <QString>

class HttpClient;

// Puts a verified release into an installation folder so that a failure at any point, even a
// crash, leaves the old installation. Work folders inside the installation (same file system,
// so every move is a rename):
//   .update-staging/  the downloaded and checked release files
//   .update-backup/   the replaced files, and "journal": what the running update touches,
//                     written before the first move, removed after the last
class TUpdateInstaller
{
public:
    enum class ApplyResult {
        Applied,
        RolledBack,     // failed; the old installation is back
        RollbackFailed, // failed, and some old files could not be put back (see the error)
    };

    explicit TUpdateInstaller(const QString& installFolder);

    // Puts back the old files of a run that stopped midway. True when nothing was left to do or
    // all was restored.
    [[nodiscard]] bool RecoverInterrupted(QString* error);

    // Downloads every release file into the staging folder and checks its size and SHA-256.
    // On failure the staging folder is removed.
    [[nodiscard]] bool Stage(HttpClient& http, const QString& updateFolderUrl, const TUpdateManifest& manifest,
                             QString* error);

    // Moves the staged files into place. Must follow a successful Stage.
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
    void countMove();

    QString m_root; // ends with "/"
    int m_crashAfterMoves = -1;
    int m_moves = 0;
};
