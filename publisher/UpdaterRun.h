#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class HttpClient;

// Everything the updater program does, after it has read its command line.
struct TUpdaterOptions
{
    QString installFolder;   // the updater's own folder, which is the program's
    QString updateFolderUrl; // first argument
    QString currentVersion;  // second argument
    QByteArray publicKey;    // 32 raw bytes of the maker's key; anything else refuses every update
    QString programFile;     // bare file name of the program to start again
    int waitForExitMs = 120000;
    int manifestDeadlineMs = 60000; // for the manifest and for its signature
    int crashAfterMoves = -1;       // test builds only
};

enum class TUpdaterOutcome {
    Updated,
    UpToDate,       // the update folder holds nothing newer
    Refused,        // nothing was changed (download, signature, file check or wait failed)
    RolledBack,     // replacing failed; the old installation is back
    RollbackFailed, // replacing failed and some old files could not be put back
};

// Waits for the program to exit, recovers an interrupted earlier run, downloads and verifies the
// signed manifest (newer than both the argument and the last installed release) and every file,
// replaces the files (rolling back on any failure) and starts the program again. log receives
// one line per step for the user.
[[nodiscard]] TUpdaterOutcome RunUpdater(HttpClient& http, const TUpdaterOptions& options,
                                         const std::function<void(const QString&)>& log);

// Exit status of the updater program for an outcome.
[[nodiscard]] int UpdaterExitCode(TUpdaterOutcome outcome);
