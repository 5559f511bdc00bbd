#pragma once

#include <QString>

#include <array>
#include <cstddef>

// How a request of a newer action (21 and up) went; scripts that predate it answer "INVALID action".
enum class TFeatureStatus {
    Ok,
    NotSupported,
    NotFound,
    PollClosed, // the poll no longer takes votes
    Failed,
};

// Groups of newer actions that a site's scripts may lack.
enum class TSiteFeature : std::size_t {
    Insight,      // 21 to 25: results, schedules and their phases
    Integrity,    // 26 to 29
    DiscardViews, // 41 to 43 (scripts may have 26 to 29 without them)
    Languages,    // 36 to 39
    Trash,        // the trash and backups, 30 to 35
    WpImport,     // 40
    Codes,        // 44 to 46
    Framing,      // 47, 48
    Count
};

// What the site's scripts answered "INVALID action" to, each noted against the Site URL it was learnt on: that
// site is not asked again for the rest of the run; another site is asked afresh.
class TSiteFeatures
{
public:
    [[nodiscard]] bool missing(TSiteFeature feature, const QString& site) const
    {
        const QString& at = m_missingFor[index(feature)];
        return !at.isNull() && at == site;
    }
    void note(TSiteFeature feature, const QString& site, bool missing)
    {
        m_missingFor[index(feature)] = missing ? site : QString();
    }

private:
    static std::size_t index(TSiteFeature feature) { return static_cast<std::size_t>(feature); }

    std::array<QString, static_cast<std::size_t>(TSiteFeature::Count)> m_missingFor;
};
