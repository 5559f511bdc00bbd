/*
 * Shows the polls a site still keeps after their deletion and lets the user restore them, delete
 * them for good or set how long they are kept. Each command goes to the site through the client
 * and is then followed by reload(), so the rows come from the site's answer and are not edited
 * locally. load() stores the answer in m_trash and fill() builds the rows, the day count and the
 * info text from it. A failed read leaves m_trash and the rows as they were.
 */
#include "ui/dialogs/FTrash.h"

#include "service/TrashClient.h"
#include "ui/widgets/MsgMain.h"
#include "ui_FTrash.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QSpinBox>

namespace {

// Data role of column 0 that holds the poll id, which no column displays.
constexpr int kPollIdRole = Qt::UserRole;

// The unit beside the number in the plural form that the number takes ("1 day", "30 days"), on
// whichever side of it the language puts it.
void showDaysUnit(QSpinBox* spin, int days)
{
    // A free function has no tr() of its own, so the context is named to find the dialog's
    // translations. The number picks the plural form and is also written into the text.
    const QString text = QCoreApplication::translate("TfrmTrash", "%n day(s)", nullptr, days);
    const QString number = QString::number(days);
    // For 30 and the text "30 days" the number is at 0, which gives no prefix and the suffix "
    // days". A language that puts words before the number gets those as the prefix.
    const qsizetype at = text.indexOf(number);
    spin->setPrefix(at < 0 ? QString() : text.left(at));
    // If the translation leaves the number out, the whole text goes behind it after a space.
    spin->setSuffix(at < 0 ? u' ' + text : text.mid(at + number.size()));
}

} // namespace

TfrmTrash::TfrmTrash(TTrashClient& client, QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TfrmTrash>())
    , m_client(client)
{
    m_ui->setupUi(this);
    // Needed once by hand, because valueChanged reports changes only: the starting value would
    // otherwise show no unit, and would go on doing so if the site's period were the same number.
    showDaysUnit(m_ui->spnDays, m_ui->spnDays->value());
    connect(m_ui->spnDays, &QSpinBox::valueChanged, this, [this](int days) { showDaysUnit(m_ui->spnDays, days); });
    QHeaderView* header = m_ui->lvwTrash->header();
    // The spare width goes to the title in column 0, not to the last column; the other four are as
    // wide as their contents.
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < 5; ++column)
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    connect(m_ui->btnRestore, &QPushButton::clicked, this, &TfrmTrash::btnRestoreClick);
    connect(m_ui->btnPurge, &QPushButton::clicked, this, &TfrmTrash::btnPurgeClick);
    connect(m_ui->btnPurgeAll, &QPushButton::clicked, this, &TfrmTrash::btnPurgeAllClick);
    connect(m_ui->btnSetDays, &QPushButton::clicked, this, &TfrmTrash::btnSetDaysClick);
    connect(m_ui->btnClose, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->lvwTrash, &QTreeWidget::itemSelectionChanged, this, &TfrmTrash::updateButtons);
    // No row exists yet, so this turns off restoring and purging until load() brings some.
    updateButtons();
}

TfrmTrash::~TfrmTrash() = default;

// Reads into a local list first, so m_trash is replaced only by a complete answer. It shows no
// message; the caller decides how to report the status.
TFeatureStatus TfrmTrash::load()
{
    TTrashList trash;
    const TFeatureStatus status = m_client.list(trash);
    if (status == TFeatureStatus::Ok) {
        m_trash = trash;
        fill();
    }
    return status;
}

bool TfrmTrash::reload()
{
    if (load() == TFeatureStatus::Ok)
        return true;
    MsgMain::warning(this, m_client.failureText(tr("The list of recently deleted polls could not be loaded.")));
    return false;
}

// Rebuilds all rows, so the selection is lost. The day box also goes back to the site's period,
// which drops a number typed but not yet set.
void TfrmTrash::fill()
{
    QTreeWidget* list = m_ui->lvwTrash;
    list->clear();
    for (const TTrashEntry& entry : m_trash.polls) {
        // The order of these texts fixes the columns: the two counts are columns 3 and 4, the ones
        // aligned right below.
        auto* item = new QTreeWidgetItem(QStringList{entry.title, entry.deletedAt, entry.purgeAt,
                                                     QString::number(entry.answers), QString::number(entry.voters)});
        // Restore and purge work by this id, as titles need not be unique.
        item->setData(0, kPollIdRole, entry.pollId);
        item->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
        item->setTextAlignment(4, Qt::AlignRight | Qt::AlignVCenter);
        list->addTopLevelItem(item);
    }
    m_ui->spnDays->setValue(m_trash.days);
    QString info = m_trash.polls.isEmpty()
                       ? tr("No deleted polls are kept on this site.")
                       : tr("The site keeps %n deleted poll(s). Select polls to restore them or to delete them for "
                            "good.",
                            nullptr, int(m_trash.polls.size()));
    if (!m_trash.siteNow.isEmpty())
        info += u'\n' + tr("Site time: %1 (%2)").arg(m_trash.siteNow, m_trash.timeZone);
    m_ui->lblInfo->setText(info);
    // Adding rows does not emit itemSelectionChanged, so "purge all" would stay off without this
    // call.
    updateButtons();
}

void TfrmTrash::updateButtons()
{
    const bool selected = !m_ui->lvwTrash->selectedItems().isEmpty();
    m_ui->btnRestore->setEnabled(selected);
    m_ui->btnPurge->setEnabled(selected);
    m_ui->btnPurgeAll->setEnabled(m_ui->lvwTrash->topLevelItemCount() > 0);
}

QStringList TfrmTrash::selectedIds() const
{
    // In list order, whatever order the rows were picked in.
    QStringList ids;
    const QTreeWidget* list = m_ui->lvwTrash;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        if (list->topLevelItem(i)->isSelected())
            ids.append(list->topLevelItem(i)->data(0, kPollIdRole).toString());
    }
    return ids;
}

// Restores the selected polls. The client reports each one as a pair of its old id and the id it
// has now, which may differ.
void TfrmTrash::btnRestoreClick()
{
    const QStringList ids = selectedIds();
    if (ids.isEmpty())
        return;
    TIdMap restored;
    const TFeatureStatus status = m_client.restore(ids, restored);
    if (status != TFeatureStatus::Ok) {
        MsgMain::warning(this, m_client.failureText(tr("The selected polls could not be restored.")));
        // The list is read again after a failure too, since it may no longer match the site. The
        // failure is reported first, before another request can replace the client's error text.
        reload();
        return;
    }
    // Once true it stays true, so a later restore that brings back nothing cannot hide an earlier
    // one from the caller.
    m_restoredAny = m_restoredAny || !restored.isEmpty();
    QStringList moved;
    // Lists just the polls whose id changed: a pair of 12 and 40 reads "12 is now 40", a pair of
    // 12 and 12 is left out.
    for (const auto& [from, to] : restored) {
        if (from != to)
            moved.append(tr("%1 is now %2").arg(from, to));
    }
    QString text = tr("%n poll(s) restored.", nullptr, int(restored.size()));
    if (!moved.isEmpty())
        text += u' ' + tr("Poll ids that changed (update the pages that show them): %1.").arg(moved.join(u", "));
    // Comes before the message so that the list behind it is already up to date. If it fails, its
    // own warning appears first and the restore is still reported.
    reload();
    MsgMain::information(this, text);
}

void TfrmTrash::btnPurgeClick()
{
    const QStringList ids = selectedIds();
    if (!ids.isEmpty())
        purge(ids.join(u','), tr("Delete the %n selected poll(s) for good, with their answers and counts? This "
                                 "cannot be undone.",
                                 nullptr, int(ids.size())));
}

void TfrmTrash::btnPurgeAllClick()
{
    if (m_ui->lvwTrash->topLevelItemCount() > 0)
        purge(QStringLiteral("all"), tr("Delete every recently deleted poll for good, with their answers and counts? "
                                        "This cannot be undone."));
}

// Common end of both purge commands. The first argument is either the ids joined by commas, such
// as "4,9", or the word "all"; the question is asked before anything is sent.
void TfrmTrash::purge(const QString& which, const QString& question)
{
    if (!MsgMain::confirm(this, question))
        return;
    qint64 purged = 0;
    if (m_client.purge(which, purged) != TFeatureStatus::Ok)
        MsgMain::warning(this, m_client.failureText(tr("The polls could not be deleted for good.")));
    // Runs after success and failure alike, so the rows show what the site still keeps.
    reload();
}

void TfrmTrash::btnSetDaysClick()
{
    int days = m_ui->spnDays->value();
    if (m_client.period(days) != TFeatureStatus::Ok) {
        MsgMain::warning(this, m_client.failureText(tr("The period could not be set.")));
        // Returns to the period last read from the site: with 30 kept and 7 typed, a failure puts
        // 30 back.
        m_ui->spnDays->setValue(m_trash.days);
        return;
    }
    // A shorter period may have let older entries expire at once.
    reload();
    // Set last, because fill() has just written the period from the reloaded list into the box.
    m_ui->spnDays->setValue(days);
}
