// Closed polls, from the Results button's menu and the poll list's context menu: the selected poll's voting codes.
#include "service/SiteClients.h"
#include "ui/dialogs/FVotingCodes.h"
#include "ui/main/FMain.h"
#include "ui/widgets/MsgMain.h"
#include "ui_FMain.h"

void TfrmMain::votingCodesClick()
{
    const QList<QTreeWidgetItem*> selected = m_ui->lvwItems->selectedItems();
    if (selected.isEmpty()) {
        MsgMain::warning(this, tr("You need to select first a poll."));
        return;
    }
    TfrmVotingCodes dialog(m_clients->codes, m_settings.webserver, selectedPollId(), selected.first()->text(0), this);
    dialog.setFileChooser(m_choose.save);
    // Older scripts, or a poll gone meanwhile: the dialog says so itself.
    (void)dialog.load();
    dialog.exec();
}
