// The poll commands of the main window: list, tick, add, edit, delete, output, preview, settings.
#include "files/SiteSession.h"
#include "service/SiteClients.h"
#include "ui/dialogs/FFormCode.h"
#include "ui/dialogs/FPoll.h"
#include "ui/dialogs/FPreview.h"
#include "ui/dialogs/FSettings.h"
#include "ui/main/BackupCommands.h"
#include "ui/main/FMain.h"
#include "ui/main/PollListRoles.h"
#include "ui/main/PollListSearch.h"
#include "ui/main/ResultsCommands.h"
#include "ui/main/SiteBar.h"
#include "ui/widgets/MsgMain.h"
#include "ui_FMain.h"

#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QShortcut>

namespace {

} // namespace

// Empty when no row is highlighted, so the commands that need a poll test selectedItems() before
// they call this.
QString TfrmMain::selectedPollId() const
{
    return SelectedPollId(*m_ui->lvwItems);
}

// The list widget is the store of the loaded polls, and this reads them back as the reverse of
// fillPollList. The rows come in the order on show, which follows the clicked column once sorting
// is on.
QList<TPollRow> TfrmMain::pollRows() const
{
    const QTreeWidget* list = m_ui->lvwItems;
    QList<TPollRow> rows;
    rows.reserve(list->topLevelItemCount());
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = list->topLevelItem(i);
        // The active flag comes from its role, not from column 2: that text is translated, and
        // applyPhases may have replaced "Active" with "Scheduled" or "Closed".
        rows.append({item->text(0), item->text(1), item->data(0, kPollActiveRole).toBool(),
                     item->data(0, kPollIdRole).toString()});
    }
    return rows;
}

// Ticks are apart from the highlighted row: deleting goes by these ids, while editing, form code
// and preview go by selectedPollId(). Ticked rows 3 and 7 give "3,7", and no ticks give an empty
// string.
QString TfrmMain::tickedPollIds() const
{
    return TickedPollIds(*m_ui->lvwItems);
}

// The slash before the page name is added here, so a webserver that ended in one would give two.
// The id is appended as it stands.
QString TfrmMain::pollPageUrl(const QString& pollId) const
{
    return m_settings.webserver + QStringLiteral("/pollshow.php?poll_id=") + pollId;
}

QString TfrmMain::resultsPageUrl(const QString& pollId) const
{
    return m_settings.webserver + QStringLiteral("/pollresults.php?poll_id=") + pollId;
}

// Sets up the find shortcut, the search and the first sort. fillPollList copes with a list filled
// before this has run, as it tests m_pollSearch.
void TfrmMain::setupPollSearch()
{
    QLineEdit* field = m_ui->edtSearch;
    auto* find = new QShortcut(QKeySequence::Find, this);
    connect(find, &QShortcut::activated, field, [field] {
        field->setFocus(Qt::ShortcutFocusReason);
        field->selectAll();
    });
    m_pollSearch = std::make_unique<TPollListSearch>(*m_ui->lvwItems, *field);

    // The site's order until the owner clicks a column header; from then on by that column.
    QTreeWidget* list = m_ui->lvwItems;
    // Needed because sorting is still off: the header must report clicks before the first one can
    // turn it on.
    list->header()->setSectionsClickable(true);
    connect(list->header(), &QHeaderView::sectionClicked, list, [list](int column) {
        if (list->isSortingEnabled())
            return;
        // The indicator is set first because setSortingEnabled(true) sorts at once by whatever
        // column and direction the header then holds. Later clicks are left to the tree's own
        // sorting, hence the early return above.
        list->header()->setSortIndicator(column, Qt::AscendingOrder);
        list->setSortingEnabled(true);
    });
}

// Replaces every row with a new item, so ticks and the highlight are lost. ListPolls therefore
// calls it only when it has something new to show.
void TfrmMain::fillPollList(const QList<TPollRow>& rows)
{
    QTreeWidget* list = m_ui->lvwItems;
    // Holds back repainting while the list is empty or half built; every path must reach the
    // setUpdatesEnabled(true) at the end, or the list stays frozen.
    list->setUpdatesEnabled(false);
    list->clear();
    QList<QTreeWidgetItem*> items;
    items.reserve(rows.size());
    for (const TPollRow& row : rows) {
        // A TPollListItem and not a plain item, since the tree sorts with its operator<. The
        // column order here is the one pollRows() and the search read: title, description, status.
        auto* item =
            new TPollListItem(QStringList{row.title, row.description, row.active ? tr("Active") : tr("No Active")});
        item->setData(0, kPollIdRole, row.pollId);
        item->setData(0, kPollActiveRole, row.active);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemNeverHasChildren);
        item->setCheckState(0, Qt::Unchecked);
        item->alignToText();
        items.append(item);
    }
    // The tree takes ownership of the items here. With sorting on they go in by the sorted column,
    // otherwise in the order of rows. New items start out visible, so the search has to be applied
    // again afterwards.
    list->addTopLevelItems(items);
    if (m_pollSearch)
        m_pollSearch->apply();
    list->setUpdatesEnabled(true);
}

// Loads the polls and returns whether that worked in full, without a message box: a failure goes
// into the list's tooltip, and btnRefreshClick adds the warning. A successful load uses m_results,
// so setupResultsCommands must have run before it.
bool TfrmMain::ListPolls()
{
    // The request starts from the rows on show. If it fails and leaves [A, B] untouched, rows
    // equals before and the list keeps its ticks; if it stops after reading A, rows is [A] and the
    // list is filled with that.
    QList<TPollRow> rows = pollRows();
    const QList<TPollRow> before = rows;
    const bool loaded = m_clients->polls.ListPolls(rows);
    // A reply that breaks off keeps the rows read before the faulty line, as a failed one
    // without any list keeps the old rows.
    if (loaded || rows != before)
        fillPollList(rows);
    // A successful load sets an empty tooltip, which takes away the reason left by an earlier
    // failure.
    m_ui->lvwItems->setToolTip(loaded ? QString() : m_clients->polls.failureText(tr("The polls could not be loaded.")));
    Q_EMIT pollListLoaded(loaded);
    tellMovedSite();
    // After the list's own outcome is told: the phases are a request of their own.
    if (loaded)
        m_results->applyPhases();
    return loaded;
}

// Runs after failed loads as well as successful ones; an empty address means there is nothing to
// tell.
void TfrmMain::tellMovedSite()
{
    const QString site = m_clients->polls.takeMovedSiteUrl();
    if (!site.isEmpty())
        tellAfterStartup(tr("Your site answers from a new address. Put this address as the Site URL in "
                            "Settings, so that the program goes there directly:\n%1")
                             .arg(site));
}

// The spoken form of ListPolls. showNewSite also goes through it, so a site that cannot be read
// after a switch is reported as a failed refresh is.
void TfrmMain::btnRefreshClick()
{
    if (!ListPolls())
        MsgMain::warning(this, m_clients->polls.failureText(tr("There is a trouble loading polls, please check your "
                                                             "settings and your internet connection.")));
}

void TfrmMain::btnSelectAllClick()
{
    // While a search hides rows, only what the owner sees is ticked.
    QTreeWidget* list = m_ui->lvwItems;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        if (!list->topLevelItem(i)->isHidden())
            list->topLevelItem(i)->setCheckState(0, Qt::Checked);
    }
}

// Takes hidden rows along, unlike ticking all, so that no poll stays ticked out of sight behind a
// search.
void TfrmMain::bsSkinButton2Click()
{
    QTreeWidget* list = m_ui->lvwItems;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        list->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
}

// The themes are asked for before each new poll because the editor is built from m_themeLines.
// Whether that list is empty decides, not the result of the call.
void TfrmMain::bsSkinButton5Click()
{
    m_clients->polls.ListThemes(m_themeLines);
    if (m_themeLines.isEmpty()) {
        MsgMain::warning(this, m_clients->polls.failureText(tr("There are no themes to create a poll! Check your "
                                                             "connection or install again your product!")));
        return;
    }
    if (openPollEditor(nullptr))
        ListPolls();
}

// Edits the highlighted poll. The record is read from the site because a row holds no more than
// title, description, active flag and id. Each step that fails says why and ends the command
// before the editor opens.
void TfrmMain::bsSkinButton6Click()
{
    if (m_ui->lvwItems->selectedItems().isEmpty()) {
        MsgMain::warning(this, tr("You need to select first a poll."));
        return;
    }
    TPollRecord record;
    if (!m_clients->polls.GetPoll(selectedPollId(), record)) {
        // Silence here left the user guessing; the reason is what they need.
        MsgMain::warning(this, m_clients->polls.failureText(tr("The poll could not be loaded for editing.")));
        return;
    }
    m_clients->polls.ListThemes(m_themeLines);
    if (m_themeLines.isEmpty()) {
        MsgMain::warning(this, m_clients->polls.failureText(tr("There are no themes! Check your connection or install "
                                                             "again your product!")));
        return;
    }
    if (openPollEditor(&record))
        ListPolls();
}

// A null record opens the editor for a new poll. The callers fill m_themeLines first and reload
// the list when this returns true, which it does only when the dialog was accepted.
bool TfrmMain::openPollEditor(const TPollRecord* record)
{
    TfrmPoll editor(*m_clients, m_themeLines, m_themeIds, this);
    if (record) {
        editor.loadPoll(*record);
        // The poll's language shows as the site has it before anything is changed.
        editor.loadLanguages();
    }
    return editor.exec() == QDialog::Accepted;
}

// Works on the ticked polls, not the highlighted one, and does nothing when none is ticked.
void TfrmMain::bsSkinButton3Click()
{
    const QString ids = tickedPollIds();
    if (ids.isEmpty())
        return;
    if (!MsgMain::confirm(this, tr("Are you sure do you want to delete the selected polls?\n\rThis action will "
                                   "remove also the statistics related these polls.")))
        return;
    if (m_clients->polls.DeletePolls(ids)) {
        // The list is read again before the backup commands speak, so the deleted rows are gone
        // from view by then if the reload worked.
        ListPolls();
        m_backup->tellAfterDelete();
    } else
        MsgMain::warning(this, m_clients->polls.failureText(tr("There is a trouble deleting polls, please check your "
                                                             "settings and your internet connection.")));
}

void TfrmMain::bsSkinButton4Click()
{
    if (m_ui->lvwItems->topLevelItemCount() == 0)
        return;
    if (!MsgMain::confirm(this, tr("Are you sure do you want to delete all?.\n\r This action will remove also the "
                                   "statistics related these polls.")))
        return;
    // The word "all" stands in place of the list of ids, so neither ticks nor a search narrow what
    // is deleted.
    if (m_clients->polls.DeletePolls(QStringLiteral("all"))) {
        ListPolls();
        m_backup->tellAfterDelete();
    } else
        MsgMain::warning(this, m_clients->polls.failureText(tr("There is a trouble deleting polls, please check your "
                                                             "settings and your internet connection.")));
}

void TfrmMain::btnLoadClick()
{
    if (m_ui->lvwItems->selectedItems().isEmpty()) {
        MsgMain::warning(this, tr("You need to select first a poll."));
        return;
    }
    TfrmFormCode dialog(m_settings.webserver, m_settings.showScript, selectedPollId(), this);
    // Has to come before exec(), which returns only once the dialog is closed.
    dialog.showFramingNote(embedFramingNote());
    dialog.exec();
}

void TfrmMain::btnPreviewClick()
{
    if (m_ui->lvwItems->selectedItems().isEmpty()) {
        MsgMain::warning(this, tr("You need to select first a poll."));
        return;
    }
    showPreview(tr("Preview Poll"), pollPageUrl(selectedPollId()));
}

void TfrmMain::btnResultsClick()
{
    if (m_ui->lvwItems->selectedItems().isEmpty()) {
        MsgMain::warning(this, tr("You need to select first a poll."));
        return;
    }
    showPreview(tr("Preview Results"), resultsPageUrl(selectedPollId()));
}

void TfrmMain::showPreview(const QString& caption, const QString& address)
{
    TfrmPreview preview(this);
    preview.setWindowTitle(caption);
    preview.setAddress(address);
    preview.exec();
}

// Runs the settings dialog, then stores the session, refills the site bar and only then loads a
// newly chosen site.
void TfrmMain::bsSkinButton7Click()
{
    bool accepted = false;
    bool switched = false;
    {
        // The inner block destroys the dialog before the session is stored, and with it the
        // callback that refers to the local variable switched.
        TfrmSettings dialog(m_settings, m_dataFolder, m_http, this);
        dialog.setSites(m_session->sites(), [this, &switched](const QString& name) {
            // change() and not switchTo(), so the main list is not reloaded behind the open
            // dialog. One success is enough to remember: a switch to B followed by a failed one to
            // C leaves switched true, and the list is loaded once below.
            const bool changed = m_siteBar->change(name);
            switched = switched || changed;
            return changed;
        });
        accepted = dialog.exec() == QDialog::Accepted;
    }
    // Whatever the dialog's outcome, the values in effect are stored.
    QString error;
    if (!m_session->store(&error)) {
        MsgMain::warning(this, error);
        return;
    }
    m_siteBar->fill();
    // Settings may have changed the site the list belongs to.
    if (switched)
        showNewSite();
    // An installed copy writes the script to upload into the user's configuration folder, where nobody
    // would look for it.
    if (accepted && m_dataFolder != m_programFolder)
        MsgMain::information(this,
                             tr("The server settings script was saved as %1. Upload it beside the poll "
                                "scripts on your site.")
                                 .arg(QDir::toNativeSeparators(m_dataFolder + QStringLiteral("pollsettings.php"))));
}
