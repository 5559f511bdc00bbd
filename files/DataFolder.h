#pragma once

#include <QString>

#include <functional>

// Where the program keeps the files it writes ("pollsettings.dat", "pollsettings.php", the last news
// read). A copy whose folder can be written keeps them beside the program, the portable layout; an
// installed copy keeps them in the user's configuration folder, since its folder is read-only for
// users and belongs to the package manager (a copy under /usr counts as installed even for root, so
// that root's settings never land among a package's files). Edition, banners and skin are read from
// beside the program either way. Folders end with a separator.

// The rule alone: the program folder when it is writable and not a system folder, else configFolder.
[[nodiscard]] QString ChooseDataFolder(const QString& programFolder, bool programFolderWritable,
                                       const QString& configFolder);

// The folder for this user and program folder; the configuration folder is created when chosen.
[[nodiscard]] QString DataFolderFor(const QString& programFolder);

// What the program folder is to the user running it: a portable copy (writable and not a system
// folder), a copy that the package manager installed and updates (under /usr), or one the program
// must not change either (a folder the user cannot write, or /usr/local). Only a portable copy
// can be updated by replacing its files.
enum class ProgramFolderKind { Portable, Packaged, ReadOnly };
[[nodiscard]] ProgramFolderKind ClassifyProgramFolder(const QString& programFolder, bool programFolderWritable);
[[nodiscard]] ProgramFolderKind ProgramFolderKindFor(const QString& programFolder);

// Whether this user may create files in the folder.
[[nodiscard]] bool FolderWritable(const QString& folder);
// Test seam: root writes into any folder whatever its mode bits, so a test that plays a user's
// read-only folder answers here instead. An empty function restores the file system's answer.
void SetFolderWritableCheck(std::function<bool(const QString&)> check);
