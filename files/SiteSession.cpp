/*
 * Keeps one settings object in step with the current site and moves it to another in a fixed
 * order: store the old values, switch, load the new ones. A failed store ends the move before the
 * switch.
 */
#include "files/SiteSession.h"

#include "files/SettingsFile.h"

#include <utility>

SiteSession::SiteSession(QString dataFolder)
    : m_dataFolder(std::move(dataFolder))
    , m_sites(m_dataFolder)
{
}

bool SiteSession::load(QString* error)
{
    // The program's own current site: the readers' lock is for reading from outside it.
    m_settings = TConnectionSettings{};
    // Emptied beforehand, because a missing file leaves the values as they are and the previous
    // site's would carry over.
    const bool whole = LoadConnectionSettings(m_dataFolder, m_settings, error);
    m_settings.actionsScript = QStringLiteral("pollactions.php");
    m_settings.showScript = QStringLiteral("pollshow.php");
    return whole;
}

bool SiteSession::store(QString* error) const
{
    return SaveConnectionSettings(m_dataFolder, m_settings, error);
}

SiteSession::Switch SiteSession::switchTo(const QString& name)
{
    Switch result;
    if (!store(&result.error))
        return result;
    return retrySwitch(name);
}

SiteSession::Switch SiteSession::retrySwitch(const QString& name)
{
    Switch result;
    bool busy = false;
    if (!m_sites.switchTo(name, &result.error, 0, &busy)) {
        result.status = busy ? SwitchStatus::Busy : SwitchStatus::Failed;
        return result;
    }
    result.status = SwitchStatus::Switched;
    // An incomplete read still counts as switched, since the current site has already changed.
    result.whole = load(&result.readError);
    return result;
}

// Fills a separate object, so settings() stays as it is.
SiteSession::KeptSite SiteSession::keptSite(const QString& name, int waitMs) const
{
    KeptSite site;
    site.read = m_sites.readSettings(name, site.settings, waitMs, &site.error);
    site.name = name.isEmpty() ? m_sites.current() : name;
    return site;
}
