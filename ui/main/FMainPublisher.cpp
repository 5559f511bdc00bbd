// The publisher's services on the main window: the new-message check and the silent update
// check of the start-up sequence, and the news, update and about buttons.
#include "ui/main/FMain.h"

void TfrmMain::CheckNewMessage()
{
}

void TfrmMain::CheckForUpdates(bool silent)
{
    Q_UNUSED(silent);
}

void TfrmMain::btnNewsClick()
{
}

void TfrmMain::btnUpdateClick()
{
}

void TfrmMain::btnAboutClick()
{
}
