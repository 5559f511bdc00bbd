#pragma once

#include "files/ConnectionSettings.h"
#include "files/DataFolder.h"
#include "files/EditionConfig.h"
#include "service/PollRecords.h"
#include "ui/main/FileChoosers.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

class BusyGuard;
class HttpClient;
class QTimer;
class QMovie;
class QTreeWidgetItem;
class SiteSession;
class SiteStore;
class TBackupCommands;
class TLiveUpdate;
class TNewsService;
class TPollListSearch;
struct TSiteClients;
class TResultsCommands;
class TSiteBar;
class TTransferCommands;

namespace Ui {
class TfrmMain;
}

// The program's main window: the poll list and its commands, the edition's branding, and the
// start-up sequence. It owns the application state every dialog reads.
class TfrmMain : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kStartupDelayMs = 100;

    // programFolder ends with a separator; empty means the executable's folder.
    explicit TfrmMain(const QString& programFolder = QString(), QWidget* parent = nullptr);
    ~TfrmMain() override;

    [[nodiscard]] static QString ProgramVersion() { return QStringLiteral("2.0"); }

    // State shared with the dialogs.
    [[nodiscard]] const QString& programFolder() const { return m_programFolder; }
    // Where the settings and the server settings script are kept (files/DataFolder.h).
    [[nodiscard]] const QString& dataFolder() const { return m_dataFolder; }
    [[nodiscard]] TConnectionSettings& connectionSettings() { return m_settings; }
    [[nodiscard]] const TEditionConfig& edition() const { return m_edition; }
    [[nodiscard]] HttpClient& httpClient() { return *m_http; }
    [[nodiscard]] TSiteClients& clients() { return *m_clients; }
    [[nodiscard]] QStringList& themeLines() { return m_themeLines; }
    [[nodiscard]] QStringList& themeIds() { return m_themeIds; }
    [[nodiscard]] QStringList& newsItems() { return m_newsItems; }
    [[nodiscard]] const QString& welcomeHtml() const { return m_welcomeHtml; }
    [[nodiscard]] const QString& bannerUrl() const { return m_bannerUrl; }

    // The poll id of the highlighted row; empty when no row is highlighted.
    [[nodiscard]] QString selectedPollId() const;
    // The rows as shown, in list order.
    [[nodiscard]] QList<TPollRow> pollRows() const;
    // Poll ids of the ticked rows in list order, joined by commas.
    [[nodiscard]] QString tickedPollIds() const;

    // Page addresses of a poll, built from the connection settings.
    [[nodiscard]] QString pollPageUrl(const QString& pollId) const;
    [[nodiscard]] QString resultsPageUrl(const QString& pollId) const;

    // Replaces the list by the server's polls; true when the list was loaded.
    bool ListPolls();

    // The sites this copy keeps; the current one is the one the list shows.
    [[nodiscard]] SiteStore& sites();
    // Makes name the current site and lists its polls; false (after saying why) when it could
    // not be switched to. Listing failures are told as "Refresh" tells them.
    bool switchSite(const QString& name);

    // Seam for tests: picks the file an export goes to (empty: cancelled).
    using FileChooser = TFileChooser;
    void setFileChooser(FileChooser chooser) { m_choose.save = std::move(chooser); }
    // Seam for tests: picks the file a restore reads (empty: cancelled).
    void setOpenFileChooser(FileChooser chooser) { m_choose.open = std::move(chooser); }

    // The maker's update folder (the build setting unless a test points it elsewhere); set it
    // before the start-up tasks run.
    void setUpdateFolderUrl(const QString& url) { m_updateFolderUrl = url; }

Q_SIGNALS:
    // The start-up tasks have run (whatever their outcome).
    void startupTasksDone();
    // A ListPolls call has finished; loaded tells whether it succeeded.
    void pollListLoaded(bool loaded);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Start-up and life cycle (FMain.cpp).
    void FormCreate();
    void FormShow();
    void FormResize();
    void bsSkinButton1Click();
    void Timer1Timer();
    void placeImageButtons();
    void fitButtonRows();
    void connectCommands();
    // A notice from a start-up step waits until every step has run, so that its box does not
    // hold up the steps after it; otherwise it is shown at once.
    void tellAfterStartup(const QString& text);
    void tellStartupNotices();
    // Closes the window as the program's own decision: at once when idle, else as soon as the
    // start-up steps and any waiting request are done.
    void closeWhenIdle();

    // Publisher steps and buttons (FMainPublisher.cpp).
    void CheckNewMessage();
    void CheckForUpdates(bool silent);
    void btnNewsClick();
    void btnUpdateClick();
    void btnAboutClick();
    void ShowMessageHint(const QString& text);
    TNewsService& newsService();
    TLiveUpdate& liveUpdate();

    // Poll commands (FMainPolls.cpp).
    void btnRefreshClick();
    void btnSelectAllClick();
    void bsSkinButton2Click();
    void bsSkinButton5Click();
    void bsSkinButton6Click();
    void bsSkinButton3Click();
    void bsSkinButton4Click();
    void btnLoadClick();
    void btnPreviewClick();
    void btnResultsClick();
    void bsSkinButton7Click();
    void showPreview(const QString& caption, const QString& address);
    // Once per new address: the Site URL to use after the scripts answered through a permanent redirect.
    void tellMovedSite();
    void fillPollList(const QList<TPollRow>& rows);
    // The search field beside the site and the list's sorting by column (PollListSearch.cpp).
    void setupPollSearch();
    // Opens the poll editor on a fetched poll, or on a new one when record is null; true when
    // it closed after a successful save.
    bool openPollEditor(const TPollRecord* record);

    // The Results button's menu and the list's context menu (FMainResults.cpp).
    void setupResultsCommands();
    // The site's visitor languages and texts (FMainLanguages.cpp).
    void visitorLanguagesClick();
    // Closed polls: the selected poll's voting codes (FMainCodes.cpp).
    void votingCodesClick();
    // The import from WP-Polls (FMainWpImport.cpp).
    void importWpPollsClick();
    // Which sites may show the polls in a frame (FMainFraming.cpp).
    void framingClick();
    [[nodiscard]] QString embedFramingNote();

    // Several sites: the site bar (SiteBar.h), copy and move (TransferCommands.h).
    void setupSiteCommands();
    // After the backup commands, whose messages a transfer shares.
    void setupTransferCommands();
    // Empties what belonged to the site before and lists the current site's polls.
    void showNewSite();

    // Backups and the trash, behind the site bar's buttons (BackupCommands.h).
    void setupBackupCommands();
    // The name by which the user knows the current site.
    [[nodiscard]] QString currentSiteName() const;

    // Edition branding (FMainBranding.cpp).
    void LoadEdition();
    void applyBuiltInLook();
    void showBanner(int bannerIndex, const QString& imageName);
    void hideBanner();
    void chooseLinks();
    void loadSkinFile();
    void loadIconFile();
    void imgBannerClick();
    void btnMakeMoneyClick();
    void btnHelpClick();
    void linkClick();

    std::unique_ptr<Ui::TfrmMain> m_ui;
    QString m_programFolder;
    QString m_dataFolder;
    ProgramFolderKind m_folderKind = ProgramFolderKind::Portable;
    std::unique_ptr<SiteSession> m_session;
    TConnectionSettings& m_settings; // the session's, which the services keep a reference to
    TEditionConfig m_edition;
    HttpClient* m_http = nullptr;
    QTimer* Timer1 = nullptr; // the start-up tasks, a moment after the window shows
    std::unique_ptr<TSiteClients> m_clients;
    QString m_settingsNotice;     // why the settings could not be read in full; told once at start-up
    QStringList m_startupNotices; // told once the start-up steps have run
    BusyGuard* m_busyGuard = nullptr;
    std::unique_ptr<TNewsService> m_news;
    std::unique_ptr<TLiveUpdate> m_liveUpdate; // holds the updater's lock until the program ends
    QString m_updateFolderUrl;
    QStringList m_themeLines;
    QStringList m_themeIds;
    QStringList m_newsItems;
    QString m_welcomeHtml;
    QString m_bannerUrl;
    QWidget* m_prfWelcome = nullptr;
    QMovie* m_gifMovie = nullptr;
    bool m_shownOnce = false;
    bool m_startupDone = false;
    bool m_startupRunning = false;
    bool m_closePending = false;
    bool m_closed = false;
    TFileChoosers m_choose;
    std::unique_ptr<TResultsCommands> m_results;
    std::unique_ptr<TBackupCommands> m_backup;
    std::unique_ptr<TSiteBar> m_siteBar;
    std::unique_ptr<TTransferCommands> m_transfer;
    std::unique_ptr<TPollListSearch> m_pollSearch;
};
