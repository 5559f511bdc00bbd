#pragma once

#include "service/FeatureClient.h"
#include "service/PollTrash.h"

#include <QString>
#include <QStringList>

// What the trash and the backups share: one group of actions (30 to 35) that a site's scripts have or
// lack together.
class TTrashFeatureClient : public TFeatureClient
{
public:
    using TFeatureClient::TFeatureClient;

    [[nodiscard]] bool knownMissing() const { return m_transport.lacks(TSiteFeature::Trash); }

protected:
    [[nodiscard]] TFeatureStatus trashStatus(const QString& reply, bool parsed);
    // Poll ids as the scripts take them: 1 to 18 digits each, at least one.
    [[nodiscard]] static bool isIdList(const QStringList& ids);
};

// The trash (30 to 33): "Delete Selected" and "Delete All" keep their exchange, and newer scripts keep
// what they delete for a period. NotSupported once the site answered "INVALID action".
class TTrashClient : public TTrashFeatureClient
{
public:
    using TTrashFeatureClient::TTrashFeatureClient;

    [[nodiscard]] TFeatureStatus list(TTrashList& trash);
    [[nodiscard]] TFeatureStatus restore(const QStringList& pollIds, TIdMap& restored);
    // which: poll ids separated by commas, "all", or "expired".
    [[nodiscard]] TFeatureStatus purge(const QString& which, qint64& purged);
    // days 0 only reads the period; 1 to 3650 sets it. Either way days holds the period after.
    [[nodiscard]] TFeatureStatus period(int& days);
};
