// The publisher's services on the main window: the new-message check and the silent update
// check of the start-up sequence, and the news, update and about buttons.
#include "publisher/LiveUpdate.h"
#include "publisher/NewMessageCheck.h"
#include "publisher/NewsChannel.h"
#include "publisher/NewsService.h"
#include "service/HttpClient.h"
#include "ui/dialogs/FAbout.h"
#include "ui/dialogs/FNews.h"
#include "ui/main/FMain.h"
#include "ui/widgets/MessageHint.h"
#include "ui/widgets/MsgMain.h"
#include "ui_FMain.h"

// Creates the service on first use and keeps it, so the start-up check and the news window share
// one object whose warnings go to this window. m_http must be set before the first call.
TNewsService& TfrmMain::newsService()
{
    if (!m_news) {
        m_news = std::make_unique<TNewsService>(*m_http);
        m_news->setWarningSink([this](const QString& text) { MsgMain::warning(this, text); });
    }
    return *m_news;
}

// Built on first use from the values held at that moment. A later change of m_updateFolderUrl,
// m_folderKind or m_dataFolder does not reach the object already made.
TLiveUpdate& TfrmMain::liveUpdate()
{
    if (!m_liveUpdate) {
        m_liveUpdate =
            std::make_unique<TLiveUpdate>(*m_http, m_programFolder, ProgramVersion(),
                                          m_updateFolderUrl.isEmpty() ? DefaultUpdateFolderUrl() : m_updateFolderUrl);
        m_liveUpdate->setInstallation(m_folderKind, m_dataFolder);
    }
    return *m_liveUpdate;
}

void TfrmMain::CheckNewMessage()
{
    if (const auto hint = CheckForNewMessage(newsService(), m_edition, m_programFolder))
        ShowMessageHint(*hint);
}

// The member hides the free function of the same name, so the leading :: is needed to reach it.
// CheckForUpdates below does the same.
void TfrmMain::ShowMessageHint(const QString& text)
{
    ::ShowMessageHint(m_ui->btnNews, text);
}

void TfrmMain::CheckForUpdates(bool silent)
{
    TUpdatePrompts prompts;
    prompts.askOkCancel = [this](const QString& text) { return MsgMain::question(this, text); };
    prompts.warn = [this](const QString& text) { MsgMain::warning(this, text); };
    prompts.inform = [this](const QString& text) { MsgMain::information(this, text); };
    // The start-up sequence goes on to its last steps first; the window closes after that.
    prompts.closeProgram = [this] {
        // During start-up only the flag is set. Otherwise closeWhenIdle is queued, so that it runs
        // from the event loop after the update check and its click handler have returned.
        m_closePending = true;
        if (!m_startupRunning)
            QMetaObject::invokeMethod(this, &TfrmMain::closeWhenIdle, Qt::QueuedConnection);
    };
    ::CheckForUpdates(liveUpdate(), silent, prompts);
}

void TfrmMain::btnNewsClick()
{
    m_newsItems.clear();
    // An edition without a channel makes no request. No channel, a failed fetch and an empty list
    // all end in the same message below.
    const auto channel = NewsChannelFor(m_edition);
    const bool fetched = channel && newsService().FetchNewsList(*channel, m_newsItems);
    if (fetched && !m_newsItems.isEmpty()) {
        TfrmNews news(m_newsItems, newsService(), m_edition, m_programFolder, this);
        news.exec();
        return;
    }
    MsgMain::information(this, tr("There's no news for this application!"));
}

void TfrmMain::btnUpdateClick()
{
    CheckForUpdates(false);
}

void TfrmMain::btnAboutClick()
{
    TfrmAbout about(m_edition, ProgramVersion(), this);
    about.exec();
}
