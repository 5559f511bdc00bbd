#include "ui/main/FMain.h"

#include "files/DataFolder.h"
#include "files/SiteSession.h"
#include "publisher/LiveUpdate.h"
#include "publisher/NewsService.h"
#include "service/HttpClient.h"
#include "service/SiteClients.h"
#include "ui/main/BackupCommands.h"
#include "ui/main/PollListSearch.h"
#include "ui/main/ResultsCommands.h"
#include "ui/main/SiteBar.h"
#include "ui/main/TransferCommands.h"
#include "ui/widgets/BusyGuard.h"
#include "ui/widgets/MsgMain.h"
#include "ui/widgets/WebViews.h"
#include "ui/widgets/WindowPlacement.h"
#include "ui_FMain.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QScreen>
#include <QShortcut>
#include <QTimer>

#include <utility>

namespace {

constexpr int kDesignWidth = 840;

QString folderWithSeparator(QString folder)
{
    if (!folder.endsWith(u'/'))
        folder.append(u'/');
    return folder;
}

} // namespace

TfrmMain::TfrmMain(const QString& programFolder, QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::TfrmMain>())
    , m_programFolder(
          folderWithSeparator(programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : programFolder))
    , m_dataFolder(DataFolderFor(m_programFolder))
    , m_folderKind(ProgramFolderKindFor(m_programFolder))
    , m_session(std::make_unique<SiteSession>(m_dataFolder))
    , m_settings(m_session->settings())
{
    m_ui->setupUi(this);
    m_http = new HttpClient(this);
    m_clients = std::make_unique<TSiteClients>(*m_http, m_settings);
    m_busyGuard = new BusyGuard(*m_http, this);
    m_busyGuard->setAbortingWindow(this);
    new WindowPlacement(this);
    // A close asked for while the start-up steps wait on the network is kept, not lost.
    connect(m_busyGuard, &BusyGuard::closeDropped, this, [this](QWidget* window) {
        if (window == this && m_startupRunning)
            m_closePending = true;
    });

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(kStartupDelayMs);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &TfrmMain::Timer1Timer);

    QTreeWidget* list = m_ui->lvwItems;
    QFont listFont(QStringLiteral("Arial"));
    listFont.setPixelSize(14);
    list->setFont(listFont);
    list->header()->setStretchLastSection(false);
    list->setColumnWidth(0, 200);
    list->setColumnWidth(1, 400);
    list->setColumnWidth(2, 150);

    const QStyle* st = style();
    m_ui->btnNews->setIcon(st->standardIcon(QStyle::SP_MessageBoxInformation));
    m_ui->bsSkinSpeedButton1->setIcon(st->standardIcon(QStyle::SP_BrowserReload));
    m_ui->bsSkinSpeedButton2->setIcon(st->standardIcon(QStyle::SP_MessageBoxQuestion));
    m_ui->lblLink1URL->setUrl(QStringLiteral("https://www.quorvex.example/"));
    m_ui->lblLink2URL->setUrl(QStringLiteral("https://www.quorvex.example/support/"));
    for (ClickLabel* link : {m_ui->lblLink1URL, m_ui->lblLink2URL})
        link->setCursor(Qt::PointingHandCursor);

    // The main page is laid out only when it first shows (after the welcome page, if any), which
    // sends the window no resize: place the image buttons and the banner whenever their bars change.
    m_ui->bsSkinPanel3->installEventFilter(this);
    m_ui->panBanner->installEventFilter(this);

    connectCommands();
    setupResultsCommands();
    setupSiteCommands();
    setupPollSearch();
    setupBackupCommands();
    setupTransferCommands();
    FormCreate();
    fitButtonRows();
}

// The top bar places its buttons by hand for the English captions. A longer caption (another
// language) widens its button and moves the ones after it; the window grows by as much as the
// fuller bar needs, so that nothing reaches the image buttons or the edge.
void TfrmMain::fitButtonRows()
{
    // How far the row's right edge moved.
    const auto fitRow = [](const QList<QWidget*>& row) {
        QList<int> gaps;
        for (qsizetype i = 0; i + 1 < row.size(); ++i)
            gaps.append(row.at(i + 1)->x() - row.at(i)->geometry().right() - 1);
        const int designRight = row.last()->geometry().right();
        int x = row.first()->x();
        for (qsizetype i = 0; i < row.size(); ++i) {
            QWidget* button = row.at(i);
            button->setGeometry(x, button->y(), std::max(button->width(), button->sizeHint().width()),
                                button->height());
            x = button->geometry().right() + 1 + (i < gaps.size() ? gaps.at(i) : 0);
        }
        return row.last()->geometry().right() - designRight;
    };
    Ui::TfrmMain& ui = *m_ui;
    // The list bar's layout gives each button its caption's width but does not hold the window
    // wider, so its need counts here as the top bar's does.
    const int grow =
        std::max(fitRow({ui.btnLoad, ui.btnPreview, ui.btnResults, ui.bsSkinButton7, ui.btnMakeMoney, ui.btnAbout}),
                 ui.pan->layout()->sizeHint().width() - kDesignWidth);
    if (grow > 0) {
        setMinimumWidth(kDesignWidth + grow);
        resize(std::max(width(), kDesignWidth + grow), height());
    }
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::setupBackupCommands()
{
    m_choose.open = [](QWidget* parent, const QString& caption, const QString& suggested, const QString& filter) {
        return QFileDialog::getOpenFileName(parent, caption, suggested, filter);
    };
    m_backup = std::make_unique<TBackupCommands>(
        *m_clients, *this, *m_ui->btnBackup, *m_ui->btnTrash, m_choose, [this] { return currentSiteName(); },
        [this] { ListPolls(); });
}

void TfrmMain::connectCommands()
{
    Ui::TfrmMain& ui = *m_ui;
    connect(ui.bsSkinButton1, &QPushButton::clicked, this, &TfrmMain::bsSkinButton1Click);
    connect(ui.btnLoad, &QPushButton::clicked, this, &TfrmMain::btnLoadClick);
    connect(ui.btnPreview, &QPushButton::clicked, this, &TfrmMain::btnPreviewClick);
    connect(ui.btnResults, &QPushButton::clicked, this, &TfrmMain::btnResultsClick);
    connect(ui.bsSkinButton7, &QPushButton::clicked, this, &TfrmMain::bsSkinButton7Click);
    connect(ui.btnMakeMoney, &QPushButton::clicked, this, &TfrmMain::btnMakeMoneyClick);
    connect(ui.btnAbout, &QPushButton::clicked, this, &TfrmMain::btnAboutClick);
    connect(ui.btnNews, &QToolButton::clicked, this, &TfrmMain::btnNewsClick);
    connect(ui.bsSkinSpeedButton1, &QToolButton::clicked, this, &TfrmMain::btnUpdateClick);
    connect(ui.bsSkinSpeedButton2, &QToolButton::clicked, this, &TfrmMain::btnHelpClick);
    connect(ui.btnSelectAll, &QPushButton::clicked, this, &TfrmMain::btnSelectAllClick);
    connect(ui.bsSkinButton2, &QPushButton::clicked, this, &TfrmMain::bsSkinButton2Click);
    connect(ui.bsSkinButton5, &QPushButton::clicked, this, &TfrmMain::bsSkinButton5Click);
    connect(ui.bsSkinButton6, &QPushButton::clicked, this, &TfrmMain::bsSkinButton6Click);
    connect(ui.bsSkinButton3, &QPushButton::clicked, this, &TfrmMain::bsSkinButton3Click);
    connect(ui.bsSkinButton4, &QPushButton::clicked, this, &TfrmMain::bsSkinButton4Click);
    connect(ui.btnRefresh, &QPushButton::clicked, this, &TfrmMain::btnRefreshClick);
    connect(ui.imgBanner, &ClickLabel::clicked, this, &TfrmMain::imgBannerClick);
    connect(ui.gifBanner, &ClickLabel::clicked, this, &TfrmMain::imgBannerClick);
    connect(ui.lblLink1URL, &ClickLabel::clicked, this, &TfrmMain::linkClick);
    connect(ui.lblLink2URL, &ClickLabel::clicked, this, &TfrmMain::linkClick);

    // What users of such a list expect: double-click edits, F5 reloads, Ctrl+N adds.
    connect(ui.lvwItems, &QTreeWidget::itemDoubleClicked, this, [this] { bsSkinButton6Click(); });
    auto* refresh = new QShortcut(QKeySequence(Qt::Key_F5), ui.stsMain);
    connect(refresh, &QShortcut::activated, this, &TfrmMain::btnRefreshClick);
    auto* add = new QShortcut(QKeySequence::New, ui.stsMain);
    connect(add, &QShortcut::activated, this, &TfrmMain::bsSkinButton5Click);

    // The welcome button is the window's default button.
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* enter = new QShortcut(QKeySequence(key), ui.stsWelcome);
        connect(enter, &QShortcut::activated, ui.bsSkinButton1, &QPushButton::click);
    }
}

void TfrmMain::FormCreate()
{
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    m_ui->gifBanner->setGeometry(m_ui->imgBanner->geometry());
    applyBuiltInLook();
    LoadEdition();
    if (m_welcomeHtml.isEmpty())
        Timer1->start();
    // A missing settings file leaves the values empty; the connection test then fails quietly and
    // the user can fix it in Settings. One that cannot be read in full is told once at start-up.
    m_settingsNotice = m_siteBar->loadCurrent();
}

void TfrmMain::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_shownOnce) {
        m_shownOnce = true;
        FormShow();
    }
}

void TfrmMain::FormShow()
{
    Ui::TfrmMain& ui = *m_ui;
    if (!m_welcomeHtml.isEmpty()) {
        // The web view is costly to start, so only a run with a welcome page creates it.
        m_prfWelcome = WebViews::createHtmlView(ui.stsWelcome);
        m_prfWelcome->setObjectName(QStringLiteral("prfWelcome"));
        m_prfWelcome->setAccessibleName(tr("Welcome page"));
        static_cast<QVBoxLayout*>(ui.stsWelcome->layout())->insertWidget(0, m_prfWelcome, 1);
        WebViews::setDocument(m_prfWelcome, m_welcomeHtml);
        ui.pgcPrinc->setCurrentWidget(ui.stsWelcome);
        ui.bsSkinButton1->setFocus();
    } else {
        delete ui.stsWelcome;
        ui.stsWelcome = nullptr;
        ui.bsSkinButton1 = nullptr;
        ui.pgcPrinc->setCurrentWidget(ui.stsMain);
    }
    FormResize();
}

void TfrmMain::bsSkinButton1Click()
{
    m_ui->pgcPrinc->setCurrentWidget(m_ui->stsMain);
    if (!m_welcomeHtml.isEmpty())
        Timer1->start();
}

void TfrmMain::Timer1Timer()
{
    Timer1->stop();
    if (m_startupDone)
        return;
    if (m_http->isBusy()) {
        // A command the user started first is still waiting for its reply; go once it is done.
        Timer1->start();
        return;
    }
    m_startupDone = true;

    m_startupRunning = true;
    if (!m_settingsNotice.isEmpty())
        tellAfterStartup(std::exchange(m_settingsNotice, QString()));
    CheckNewMessage();
    CheckForUpdates(true);
    // Closing the window ends the silent update check; the closed window asks for nothing more.
    if (m_closed) {
        m_startupRunning = false;
        m_startupNotices.clear();
        Q_EMIT startupTasksDone();
        return;
    }
    if (m_clients->status.TestConnection())
        ListPolls();
    else // no box at start-up; the empty list says why when pointed at
        m_ui->lvwItems->setToolTip(m_clients->status.failureText(tr("The polls could not be loaded at start-up.")));
    m_startupRunning = false;
    Q_EMIT startupTasksDone();
    if (m_closePending) {
        m_startupNotices.clear(); // the program closes for its update
        QMetaObject::invokeMethod(this, &TfrmMain::closeWhenIdle, Qt::QueuedConnection);
    } else if (!m_startupNotices.isEmpty()) {
        QMetaObject::invokeMethod(this, &TfrmMain::tellStartupNotices, Qt::QueuedConnection);
    }
}

void TfrmMain::tellAfterStartup(const QString& text)
{
    if (m_startupRunning)
        m_startupNotices.append(text);
    else
        MsgMain::information(this, text);
}

void TfrmMain::tellStartupNotices()
{
    // Each box is modal; one that opens another's loop must not show the same text twice.
    while (!m_startupNotices.isEmpty() && !m_closed)
        MsgMain::information(this, m_startupNotices.takeFirst());
}

void TfrmMain::closeWhenIdle()
{
    m_closePending = true;
    if (m_closed)
        return;
    if (m_startupRunning)
        return; // the end of the start-up steps comes back here
    if (m_http->isBusy()) {
        // A command's request is waiting; the busy guard would drop the close.
        QTimer::singleShot(50, this, &TfrmMain::closeWhenIdle);
        return;
    }
    m_closePending = false;
    close();
}

void TfrmMain::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    FormResize();
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && (watched == m_ui->bsSkinPanel3 || watched == m_ui->panBanner))
        FormResize();
    return QWidget::eventFilter(watched, event);
}

void TfrmMain::FormResize()
{
    placeImageButtons();
    const QWidget* panel = m_ui->panBanner;
    for (QWidget* image : {static_cast<QWidget*>(m_ui->imgBanner), static_cast<QWidget*>(m_ui->gifBanner)}) {
        // Integer halves, truncated toward zero.
        image->move(panel->width() / 2 - image->width() / 2, panel->height() / 2 - image->height() / 2);
    }
}

void TfrmMain::placeImageButtons()
{
    // The three image buttons keep their distance from the right edge.
    const int width = m_ui->bsSkinPanel3->width();
    const int designLefts[] = {701, 744, 787};
    QWidget* buttons[] = {m_ui->btnNews, m_ui->bsSkinSpeedButton1, m_ui->bsSkinSpeedButton2};
    for (int i = 0; i < 3; ++i)
        buttons[i]->move(width - (kDesignWidth - designLefts[i]), buttons[i]->y());
}

void TfrmMain::closeEvent(QCloseEvent* event)
{
    // A window closed before its start-up tasks ran never runs them.
    Timer1->stop();
    m_closed = true;
    m_http->disconnectFromHost();
    QCoreApplication::processEvents();
    event->accept();
}
