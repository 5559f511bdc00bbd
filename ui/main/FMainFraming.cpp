// Which sites may show the site's polls in a frame, from the Results button's menu: it belongs to the site,
// and the embed code says where it is chosen.
#include "service/SiteClients.h"
#include "service/SiteFraming.h"
#include "ui/dialogs/FFormCode.h"
#include "ui/dialogs/FFraming.h"
#include "ui/main/FMain.h"
#include "ui/widgets/MsgMain.h"

void TfrmMain::framingClick()
{
    TFramingClient& client = m_clients->framing;
    TfrmFraming dialog(client, this);
    const TFeatureStatus status = dialog.load();
    // Older scripts: the dialog itself says what newer ones add.
    if (status != TFeatureStatus::Ok && status != TFeatureStatus::NotSupported) {
        MsgMain::warning(this, tr("The sites that may show the polls could not be read: %1").arg(client.lastError()));
        return;
    }
    dialog.exec();
}

QString TfrmMain::embedFramingNote()
{
    TSiteFraming framing;
    const TFeatureStatus status = m_clients->framing.Get(framing);
    return TfrmFormCode::FramingNote(status, framing, m_clients->framing.lastError());
}
