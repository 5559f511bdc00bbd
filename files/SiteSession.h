#pragma once

#include "files/ConnectionSettings.h"
#include "files/SiteStore.h"

#include <QString>

// The site a copy of the program works on: which kept site is current, the settings in effect for it,
// and the switch to another. Whatever talks to the site keeps a reference to settings(); loading and
// switching refill it in place, so that nothing has to be rebuilt for the new site.
class SiteSession
{
public:
    explicit SiteSession(QString dataFolder);

    [[nodiscard]] SiteStore& sites() { return m_sites; }
    [[nodiscard]] const SiteStore& sites() const { return m_sites; }
    [[nodiscard]] TConnectionSettings& settings() { return m_settings; }
    [[nodiscard]] const TConnectionSettings& settings() const { return m_settings; }

    // Reads the current site's files into settings(), starting from empty. False, with the reason in
    // error, when they could not be read in full; what could be read is kept.
    [[nodiscard]] bool load(QString* error);
    // Writes the values in effect into the current site's files.
    [[nodiscard]] bool store(QString* error) const;

    enum class SwitchStatus { Switched, Busy, Failed };
    struct Switch
    {
        SwitchStatus status = SwitchStatus::Failed;
        QString error;     // why it did not switch
        bool whole = true; // Switched: the new site's files were read in full
        QString readError; // Switched, not whole: why
    };
    // Stores the values in effect, which belong to the site being left, then makes name the current
    // site and loads it. Busy while another copy changes the sites: nothing moved, retrySwitch may follow.
    [[nodiscard]] Switch switchTo(const QString& name);
    // After Busy: the switch alone, as the values were stored already.
    [[nodiscard]] Switch retrySwitch(const QString& name);

    // A kept site's settings as its files hold them (the current site's for an empty name), for work on
    // that site beside the session's own; name is the site's, resolved.
    struct KeptSite
    {
        SiteStore::SettingsRead read = SiteStore::SettingsRead::NoSite;
        QString name;
        TConnectionSettings settings;
        QString error; // whenever read is not Ok
    };
    [[nodiscard]] KeptSite keptSite(const QString& name, int waitMs) const;

private:
    QString m_dataFolder;
    SiteStore m_sites;
    TConnectionSettings m_settings;
};
