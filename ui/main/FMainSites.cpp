// Several sites in one program: the site bar (SiteBar.h) above the poll list, and copying or moving
// polls to another site (TransferCommands.h).
#include "files/SiteSession.h"
#include "service/SiteClients.h"
#include "ui/main/BackupCommands.h"
#include "ui/main/FMain.h"
#include "ui/main/SiteBar.h"
#include "ui/main/TransferCommands.h"
#include "ui_FMain.h"

void TfrmMain::setupSiteCommands()
{
    m_siteBar = std::make_unique<TSiteBar>(*m_session, *m_ui->cbxSite, *m_ui->lblSite, *this, *m_ui->stsMain,
                                           [this] { showNewSite(); });
}

SiteStore& TfrmMain::sites()
{
    return m_session->sites();
}

bool TfrmMain::switchSite(const QString& name)
{
    return m_siteBar->switchTo(name);
}

QString TfrmMain::currentSiteName() const
{
    return m_siteBar->currentName();
}

void TfrmMain::setupTransferCommands()
{
    m_transfer = std::make_unique<TTransferCommands>(*m_clients, *m_http, *m_session, *m_ui->lvwItems, *this,
                                                     *m_backup, [this] { return currentSiteName(); },
                                                     [this] { ListPolls(); });
}

void TfrmMain::showNewSite()
{
    // Nothing of the other site may stay on show: its rows, its themes, what its scripts lack.
    m_ui->lvwItems->clear();
    m_themeLines.clear();
    m_themeIds.clear();
    m_backup->forgetSite();
    btnRefreshClick();
}
