// The site's visitor languages, from the Results button's menu: they belong to the site, not to a poll.
#include "service/SiteClients.h"
#include "ui/dialogs/FLanguages.h"
#include "ui/main/FMain.h"
#include "ui/widgets/MsgMain.h"

void TfrmMain::visitorLanguagesClick()
{
    TfrmLanguages dialog(m_clients->languages, this);
    const TFeatureStatus status = dialog.load();
    // Older scripts: the dialog itself says what newer ones add.
    if (status != TFeatureStatus::Ok && status != TFeatureStatus::NotSupported) {
        MsgMain::warning(this, m_clients->polls.failureText(tr("The site's visitor languages could not be read.")));
        return;
    }
    dialog.exec();
}
