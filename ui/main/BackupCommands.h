#pragma once

#include "service/SiteFeatures.h"
#include "ui/main/FileChoosers.h"

#include <QCoreApplication>
#include <QString>

#include <functional>

class QPushButton;
class QToolButton;
class QWidget;
struct TSiteClients;

// Backups of the current site, their restore, and "Recently Deleted": what keeps a site's polls from
// being lost, behind the site bar's two buttons. All of it rides on newer actions; older scripts keep
// working as they are.
class TBackupCommands
{
    // Its texts are the main window's, as the translations have them.
    Q_DECLARE_TR_FUNCTIONS(TfrmMain)

public:
    // siteName gives the name by which the user knows the current site; relist lists its polls anew.
    TBackupCommands(TSiteClients& clients, QWidget& window, QToolButton& backup, QPushButton& trash,
                    const TFileChoosers& choose, std::function<QString()> siteName, std::function<void()> relist);

    void backUpSite();
    void restoreBackup();
    void recentlyDeleted();
    // After a delete: a second sentence, in the balloon, when the site keeps what it deletes.
    void tellAfterDelete();
    // Says what newer scripts add when status is NotSupported, else why it failed; true when Ok.
    bool available(TFeatureStatus status, const QString& failure);
    // Another site is shown: what was learnt of the trash belonged to the one before.
    void forgetSite() { m_trashDays = 0; }

private:
    TSiteClients& m_clients;
    QWidget& m_window;
    QPushButton& m_trash;
    const TFileChoosers& m_choose;
    std::function<QString()> m_siteName;
    std::function<void()> m_relist;
    // What this run learned of the current site's trash: 0 unknown, -1 none, else its period in days.
    int m_trashDays = 0;
};
