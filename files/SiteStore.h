#pragma once

#include "files/ConnectionSettings.h"

#include <QString>
#include <QStringList>

#include <memory>

class FolderLock;

// The sites this user keeps in one data folder. The current site's files are the data folder's
// own "pollsettings.dat" and "pollsettings.php", exactly as for a copy that knows one site; every
// other site keeps the same two files in a folder of its own under "sites/". "sites.ini" names
// them; without it the data folder holds one site, named after its address.
class SiteStore
{
public:
    explicit SiteStore(QString dataFolder);

    // Every site's name, the current one included, sorted without case.
    [[nodiscard]] QStringList names() const;
    [[nodiscard]] QString current() const;
    // The folder (ending with a separator) that holds this site's "pollsettings.dat": the data
    // folder for the current site. Empty for a name that is not kept.
    [[nodiscard]] QString folderOf(const QString& name) const;

    // A name is 1 to 64 characters without control characters or path separators, unique
    // without case. Each call leaves the folder as it was when it fails, with a sentence in error.
    [[nodiscard]] bool add(const QString& name, QString* error);
    [[nodiscard]] bool rename(const QString& from, const QString& to, QString* error);
    // Removes a site that is not the current one, with its files.
    [[nodiscard]] bool remove(const QString& name, QString* error);
    // Makes name the current site: its files move to the data folder, the old current site's to
    // its own folder; an interrupted switch is finished (or undone) by the next SiteStore. Waits up
    // to waitMs while another copy changes the sites; busy then tells that this was why it failed.
    [[nodiscard]] bool switchTo(const QString& name, QString* error, int waitMs = 5000, bool* busy = nullptr);

    // Held while a site's files are read from outside the program (the command line): no switch or
    // other change runs meanwhile, and other readers may read too. False, with a sentence in error,
    // when the sites were being changed all of waitMs. A folder of one site needs none: held stays empty.
    [[nodiscard]] bool lockForReading(std::unique_ptr<FolderLock>& held, int waitMs, QString* error) const;

    // The settings of the site named (the current one for an empty name) as its files hold them, read
    // under the readers' lock so that no switch moves them meanwhile. Unreadable leaves in settings what
    // could be read; NoSite and Busy leave it untouched. error says why whenever the result is not Ok.
    enum class SettingsRead { Ok, Busy, NoSite, Unreadable };
    [[nodiscard]] SettingsRead readSettings(const QString& name, TConnectionSettings& settings, int waitMs,
                                            QString* error) const;

private:
    struct State;
    [[nodiscard]] State load() const;
    [[nodiscard]] bool save(const State& s, QString* error) const;
    [[nodiscard]] bool resume(State& s, QString* error) const;
    [[nodiscard]] QString uniqueFolder(const State& s, const QString& name) const;
    [[nodiscard]] QString siteFolder(const QString& folder) const;
    [[nodiscard]] QString nameFromAddress() const;
    [[nodiscard]] static bool validName(const QString& name, QString* error = nullptr);

    QString m_dataFolder;
};
