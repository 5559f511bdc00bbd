// Several sites in one program: the site selector above the poll list, switching by keyboard,
// and copying or moving polls to another site (a backup of them here, restored there).
#include "files/SettingsFile.h"
#include "files/SiteStore.h"
#include "service/SiteClients.h"
#include "service/SiteJobs.h"
#include "ui/dialogs/FRestore.h"
#include "ui/main/FMain.h"
#include "ui/main/PollListRoles.h"
#include "ui/widgets/MsgMain.h"
#include "ui_FMain.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QProgressDialog>
#include <QShortcut>
#include <QTimer>

#include <algorithm>

namespace {

// What a copy between sites holds in memory at once; read whole, a document takes many times its size.

QString idChanges(const TIdMap& polls)
{
    QStringList moved;
    for (const auto& [from, to] : polls) {
        if (from != to)
            moved.append(QCoreApplication::translate("TfrmMain", "%1 is now %2").arg(from, to));
    }
    return moved.join(u", ");
}

} // namespace

void TfrmMain::setupSiteCommands()
{
    m_sites = std::make_unique<SiteStore>(m_dataFolder);

    // A bar of its own above the list: the site the list shows, and what keeps its polls safe.
    auto* bar = new QFrame(m_ui->stsMain);
    bar->setObjectName(QStringLiteral("panSites"));
    bar->setFixedHeight(32);
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(8, 4, 8, 4);
    auto* label = new QLabel(tr("S&ite:"), bar);
    label->setObjectName(QStringLiteral("lblSite"));
    m_cbxSite = new QComboBox(bar);
    m_cbxSite->setObjectName(QStringLiteral("cbxSite"));
    m_cbxSite->setMinimumWidth(240);
    m_cbxSite->setToolTip(tr("The site whose polls are listed. Ctrl+1 to Ctrl+9 choose a site by its place in "
                             "this list, Ctrl+PgDown and Ctrl+PgUp the next and the previous one."));
    m_cbxSite->setAccessibleName(tr("Site"));
    label->setBuddy(m_cbxSite);
    m_lblSite = label;
    layout->addWidget(label);
    layout->addWidget(m_cbxSite);
    layout->addStretch(1);
    m_panSites = bar;
    auto* page = static_cast<QVBoxLayout*>(m_ui->stsMain->layout());
    page->insertWidget(page->indexOf(m_ui->lvwItems), bar);

    connect(m_cbxSite, &QComboBox::activated, this, [this](int index) { switchSite(m_cbxSite->itemText(index)); });
    for (int n = 1; n <= 9; ++n) {
        auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_0 + n)), m_ui->stsMain);
        connect(shortcut, &QShortcut::activated, this, [this, n] {
            const QStringList names = m_sites->names();
            if (n <= names.size())
                switchSite(names.at(n - 1));
        });
    }
    auto* next = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageDown), m_ui->stsMain);
    connect(next, &QShortcut::activated, this, [this] { stepSite(1); });
    auto* previous = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageUp), m_ui->stsMain);
    connect(previous, &QShortcut::activated, this, [this] { stepSite(-1); });
    fillSiteSelector();
}

void TfrmMain::fillSiteSelector()
{
    const QStringList names = m_sites->names();
    const QSignalBlocker block(m_cbxSite);
    m_cbxSite->clear();
    m_cbxSite->addItems(names);
    m_cbxSite->setCurrentIndex(names.indexOf(m_sites->current()));
    // A copy that knows one site shows no choice.
    m_cbxSite->setVisible(names.size() > 1);
    m_lblSite->setVisible(names.size() > 1);
}

QString TfrmMain::currentSiteName() const
{
    if (m_sites->names().size() > 1)
        return m_sites->current();
    return m_settings.webserver.isEmpty() ? tr("this site") : m_settings.webserver;
}

void TfrmMain::stepSite(int delta)
{
    const QStringList names = m_sites->names();
    if (names.size() < 2)
        return;
    const int at = std::max(0, int(names.indexOf(m_sites->current())));
    switchSite(names.at((at + delta + names.size()) % names.size()));
}

QString TfrmMain::loadCurrentSite()
{
    m_settings = TConnectionSettings{};
    QString error;
    const bool whole = LoadConnectionSettings(m_dataFolder, m_settings, &error);
    m_settings.actionsScript = QStringLiteral("pollactions.php");
    m_settings.showScript = QStringLiteral("pollshow.php");
    if (whole)
        return {};
    return m_settings.keptProtectedPassword.isEmpty()
               ? error
               : tr("%1\n\nThe stored password is kept unchanged. Type it again in Settings to use it on this "
                    "computer.")
                     .arg(error);
}

bool TfrmMain::switchSite(const QString& name)
{
    if (name == m_sites->current()) {
        fillSiteSelector();
        return true;
    }
    if (!changeSite(name))
        return false;
    showNewSite();
    return true;
}

bool TfrmMain::changeSite(const QString& name)
{
    // The values in effect belong to the site being left; its file must hold them before it moves.
    QString error;
    bool busy = false;
    const bool switched = SaveConnectionSettings(m_dataFolder, m_settings, &error) &&
                          (m_sites->switchTo(name, &error, 0, &busy) || (busy && waitForSites(name, error)));
    if (!switched) {
        if (!error.isEmpty())
            MsgMain::warning(this, error);
        fillSiteSelector();
        return false;
    }
    if (const QString notice = loadCurrentSite(); !notice.isEmpty())
        MsgMain::warning(this, notice);
    fillSiteSelector();
    return true;
}

bool TfrmMain::waitForSites(const QString& name, QString& error)
{
    // Another copy holds the sites for a moment: try again now and then, the window painting and the user
    // free to give up, instead of freezing it while the lock is awaited.
    QProgressDialog waiting(tr("Another copy of the program is changing the list of sites. %1 is chosen as soon as it "
                               "has finished.")
                                .arg(name),
                            tr("Stop Waiting"), 0, 0, this);
    waiting.setObjectName(QStringLiteral("prgSitesBusy"));
    waiting.setWindowTitle(tr("Waiting for the Sites"));
    waiting.setWindowModality(Qt::WindowModal);
    waiting.setMinimumDuration(0);
    waiting.setAutoClose(false);
    waiting.setAutoReset(false);
    bool switched = false;
    QTimer retry;
    retry.setInterval(250);
    connect(&retry, &QTimer::timeout, &waiting, [&] {
        bool busy = false;
        switched = m_sites->switchTo(name, &error, 0, &busy);
        if (switched || !busy)
            waiting.accept();
    });
    connect(&waiting, &QProgressDialog::canceled, &waiting, &QDialog::reject);
    retry.start();
    waiting.exec();
    if (!switched && waiting.wasCanceled())
        error.clear(); // the user chose to stay: nothing to tell
    return switched;
}

void TfrmMain::showNewSite()
{
    // Nothing of the other site may stay on show: its rows, its themes, what its scripts lack.
    m_ui->lvwItems->clear();
    m_themeLines.clear();
    m_themeIds.clear();
    m_trashDays = 0;
    btnRefreshClick();
}

void TfrmMain::addTransferMenus(QMenu& context)
{
    const QStringList names = m_sites->names();
    if (names.size() < 2)
        return;
    context.addSeparator();
    QMenu* copy = context.addMenu(tr("Copy to Site"));
    copy->setObjectName(QStringLiteral("mnuCopyToSite"));
    QMenu* move = context.addMenu(tr("Move to Site"));
    move->setObjectName(QStringLiteral("mnuMoveToSite"));
    for (const QString& name : names) {
        if (name == m_sites->current())
            continue;
        // After the menu has closed: the transfer opens windows of its own.
        connect(copy->addAction(name), &QAction::triggered, this, [this, name] {
            QMetaObject::invokeMethod(
                this, [this, name] { transferPolls(name, false); }, Qt::QueuedConnection);
        });
        connect(move->addAction(name), &QAction::triggered, this, [this, name] {
            QMetaObject::invokeMethod(
                this, [this, name] { transferPolls(name, true); }, Qt::QueuedConnection);
        });
    }
}

QStringList TfrmMain::pollsToTransfer()
{
    QStringList ids = tickedPollIds().split(u',', Qt::SkipEmptyParts);
    if (ids.isEmpty() && !selectedPollId().isEmpty())
        ids.append(selectedPollId());
    if (ids.isEmpty())
        MsgMain::warning(this, tr("You need to select first a poll."));
    return ids;
}

void TfrmMain::transferPolls(const QString& site, bool move)
{
    const QStringList ids = pollsToTransfer();
    if (ids.isEmpty())
        return;
    TConnectionSettings target;
    QString error;
    if (m_sites->readSettings(site, target, 0, &error) != SiteStore::SettingsRead::Ok) {
        MsgMain::warning(this, tr("The settings of %1 could not be read: %2").arg(site, error));
        return;
    }
    if (target.webserver.isEmpty()) {
        MsgMain::warning(this, tr("%1 has no Site URL yet. Choose it above the list and enter its values in "
                                  "Settings first.")
                                   .arg(site));
        return;
    }

    const int count = int(ids.size());
    const QString summary =
        move ? tr("Move %n poll(s) from %1 to %2? They are deleted here once %2 has them, and stay in "
                  "Recently Deleted if the scripts here keep what they delete.",
                  nullptr, count)
                   .arg(currentSiteName(), site)
             : tr("Copy %n poll(s) from %1 to %2, with their themes?", nullptr, count).arg(currentSiteName(), site);
    TfrmRestore ask(move ? TfrmRestore::Purpose::Move : TfrmRestore::Purpose::Copy, summary, true, this);
    if (ask.exec() != QDialog::Accepted)
        return;
    const bool counts = ask.counts();

    TSiteClients there(*m_http, target);
    const TTransferOutcome outcome = TransferPolls(*m_clients, there, ids, counts, move);
    const TIdMap& polls = outcome.polls;
    using Step = TTransferOutcome::Step;
    switch (outcome.step) {
    case Step::TooLarge:
        MsgMain::warning(this, tr("The polls chosen make more than %1 MB, more than a copy between sites carries at "
                                  "once. Copy fewer polls at a time, or back up this site and restore the file on %2.")
                                   .arg(kTransferMaxBytes >> 20)
                                   .arg(site));
        return;
    case Step::Read:
        trashAvailable(outcome.status, tr("The polls could not be read from %1.").arg(currentSiteName()));
        return;
    case Step::Unreadable:
        MsgMain::warning(this, tr("The polls could not be read from %1: %2").arg(currentSiteName(), outcome.error));
        return;
    case Step::Write:
        if (outcome.status == TFeatureStatus::NotSupported) {
            MsgMain::information(this, tr("The poll scripts on %1 are older than this program. Upload the newer "
                                          "scripts there to copy and move polls, back up and restore sites and get "
                                          "deleted polls back.")
                                           .arg(site));
            return;
        }
        {
            QString text = there.transport.failureText(tr("The polls could not be copied to %1.").arg(site));
            if (!polls.isEmpty())
                text += QStringLiteral("\n\n") +
                        tr("%n poll(s) arrived there before the failure.", nullptr, int(polls.size()));
            if (move)
                text += QStringLiteral("\n\n") + tr("Nothing was deleted here.");
            MsgMain::warning(this, text);
        }
        return;
    case Step::Delete:
    case Step::Done:
        break;
    }

    QString told = move ? tr("%n poll(s) moved to %1.", nullptr, int(polls.size())).arg(site)
                        : tr("%n poll(s) copied to %1.", nullptr, int(polls.size())).arg(site);
    const QString changed = idChanges(polls);
    if (!changed.isEmpty())
        told += u' ' + tr("Poll ids that changed there (update the pages that show them): %1.").arg(changed);
    if (outcome.stayed > 0)
        told +=
            QStringLiteral("\n\n") + tr("%n poll(s) did not arrive there and stay here.", nullptr, int(outcome.stayed));
    if (outcome.step == Step::Delete) {
        MsgMain::warning(
            this, m_clients->polls.failureText(told + QStringLiteral("\n\n") +
                                               tr("The polls could not be deleted here; they are now on both sites.")));
        ListPolls();
        return;
    }
    if (move)
        ListPolls();
    MsgMain::information(this, told);
}
