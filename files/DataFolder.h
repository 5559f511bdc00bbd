#pragma once

#include <QString>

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
