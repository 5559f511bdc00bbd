// The site's visitor languages, from the Results button's menu: they belong to the site, not to a poll.
#include "service/PollService.h"
#include "ui/dialogs/FLanguages.h"
#include "ui/main/FMain.h"
#include "ui/widgets/MsgMain.h"

void TfrmMain::visitorLanguagesClick()
{
    TfrmLanguages dialog(*m_pollService, this);
    const TInsightStatus status = dialog.load();
    // Older scripts: the dialog itself says what newer ones add.
    if (status != TInsightStatus::Ok && status != TInsightStatus::NotSupported) {
        MsgMain::warning(this, m_pollService->failureText(tr("The site's visitor languages could not be read.")));
        return;
    }
    dialog.exec();
}
