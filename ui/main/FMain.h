#pragma once

#include "files/ConnectionSettings.h"
#include "files/DataFolder.h"
#include "files/EditionConfig.h"
#include "service/PollInsight.h"
#include "service/PollRecords.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

class BusyGuard;
class HttpClient;
class QTimer;
class QToolButton;
class QComboBox;
class QMenu;
class QMovie;
class SiteStore;
class QTreeWidgetItem;
class TLiveUpdate;
class TNewsService;
class TPollListSearch;
struct TSiteClients;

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
    [[nodiscard]] SiteStore& sites() { return *m_sites; }
    // Makes name the current site and lists its polls; false (after saying why) when it could
    // not be switched to. Listing failures are told as "Refresh" tells them.
    bool switchSite(const QString& name);

    // Seam for tests: picks the file an export goes to (empty: cancelled).
    using FileChooser = std::function<QString(QWidget* parent, const QString& caption, const QString& suggested,
                                              const QString& filter)>;
    void setFileChooser(FileChooser chooser) { m_chooseFile = std::move(chooser); }
    // Seam for tests: picks the file a restore reads (empty: cancelled).
    void setOpenFileChooser(FileChooser chooser) { m_chooseOpenFile = std::move(chooser); }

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

    // Results, export of all results and schedule phases (FMainResults.cpp).
    void setupResultsCommands();
    void btnPollResultsClick();
    void exportAllResultsClick();
    void applyPollPhases();
    // The site's visitor languages and texts (FMainLanguages.cpp).
    void visitorLanguagesClick();
    // Closed polls: the selected poll's voting codes (FMainCodes.cpp).
    void votingCodesClick();
    // The import from WP-Polls (FMainWpImport.cpp).
    void importWpPollsClick();
    // Which sites may show the polls in a frame (FMainFraming.cpp).
    void framingClick();
    [[nodiscard]] QString embedFramingNote();
    // Says why when the newer actions are missing or failed; true when status is Ok.
    bool insightAvailable(TFeatureStatus status);

    // Several sites: the selector, switching, copy and move (FMainSites.cpp).
    void setupSiteCommands();
    void fillSiteSelector();
    void stepSite(int delta);
    // Reads the current site's stored values into the connection settings.
    // The current site's settings into m_settings; what to tell the user when its file could not be read in full.
    QString loadCurrentSite();
    // Stores the values in effect, then makes name the current site and reads its values; the
    // list is left as it is. False after telling why.
    bool changeSite(const QString& name);
    // While another copy holds the sites: waits without freezing the window until it can switch, or the user stops.
    bool waitForSites(const QString& name, QString& error);
    // Empties what belonged to the site before and lists the current site's polls.
    void showNewSite();
    void addTransferMenus(QMenu& context);
    // The ticked rows' poll ids, else the highlighted row's; empty after telling the user.
    [[nodiscard]] QStringList pollsToTransfer();
    void transferPolls(const QString& site, bool move);

    // Backups and the trash (FMainBackup.cpp).
    void setupBackupCommands();
    void backUpSiteClick();
    void restoreBackupClick();
    void recentlyDeletedClick();
    // After a delete: a second sentence, in the balloon, when the site keeps what it deletes.
    void tellTrashAfterDelete();
    // Says what newer scripts add when status is NotSupported, else why it failed; true when Ok.
    bool trashAvailable(TFeatureStatus status, const QString& failure);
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
    TConnectionSettings m_settings;
    TEditionConfig m_edition;
    HttpClient* m_http = nullptr;
    QTimer* Timer1 = nullptr;                   // the start-up tasks, a moment after the window shows
    QToolButton* m_pollResultsButton = nullptr; // "Results" at the end of the list bar, with its menu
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
    FileChooser m_chooseFile;
    FileChooser m_chooseOpenFile;
    std::unique_ptr<SiteStore> m_sites;
    QWidget* m_panSites = nullptr;
    QComboBox* m_cbxSite = nullptr;
    QWidget* m_lblSite = nullptr;
    QWidget* m_btnTrash = nullptr;
    std::unique_ptr<TPollListSearch> m_pollSearch;
    // What this run learned of the current site's trash: 0 unknown, -1 none, else its period in days.
    int m_trashDays = 0;
};
