// The import from WP-Polls, from the Results button's menu: it brings polls to the site, not to one poll.
#include "service/SiteClients.h"
#include "ui/dialogs/FWpImport.h"
#include "ui/main/FMain.h"

void TfrmMain::importWpPollsClick()
{
    TfrmWpImport dialog(*m_clients, m_settings.webserver, this);
    // The main list shows the new polls while the dialog still tells what became of each.
    connect(&dialog, &TfrmWpImport::imported, this, [this] { ListPolls(); });
    dialog.exec();
}
