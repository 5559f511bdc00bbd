/*
 * Lets the owner choose kept votes, see what discarding them takes out, and then discard them.
 * start() asks for a preview of all kept reasons to fill the lists, applies the given choices and
 * runs the first real preview. A successful runPreview() stores the reply together with the
 * filters it was made for, and the discard sends exactly that pair, not the current state of the
 * boxes. Any change of the choices away from those filters switches Discard off until a new
 * preview has been read.
 */
#include "ui/dialogs/FDiscardPreview.h"

#include "service/IntegrityClient.h"
#include "ui/widgets/MsgMain.h"
#include "ui_FDiscardPreview.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLocale>

#include <algorithm>
#include <limits>

namespace {

// Holds the raw value behind an item's shown text; ticked() and setChoices() work with this value,
// so the text can be translated or carry a count.
constexpr int kValueRole = Qt::UserRole;

QString count(qint64 n)
{
    return QLocale().toString(n);
}

// tr() takes its plural number as an int, so a larger count is held at the int's maximum and a
// negative one at 0.
int plural(qint64 n)
{
    return int(std::clamp<qint64>(n, 0, std::numeric_limits<int>::max()));
}

// Shortens an hour for display only. The boxes keep the full value as item data, and that is what
// is compared and sent.
QString hourText(const QString& hour)
{
    return hour.left(16);
}

QStringList ticked(const QListWidget* list)
{
    QStringList values;
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->checkState() == Qt::Checked)
            values.append(list->item(i)->data(kValueRole).toString());
    }
    return values;
}

// Adds the item to the list at once, so setting its check state can already emit itemChanged;
// fillChoices() blocks the lists' signals for that reason.
QListWidgetItem* checkable(QListWidget* list, const QString& text, const QString& value)
{
    auto* item = new QListWidgetItem(text, list);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
    item->setData(kValueRole, value);
    return item;
}

QTreeWidgetItem* group(QTreeWidget* tree, const QString& title)
{
    // Created inside the tree because the spanning set on the next line takes effect only for an
    // item that belongs to one.
    auto* item = new QTreeWidgetItem(tree, {title});
    item->setFirstColumnSpanned(true);
    return item;
}

void line(QTreeWidgetItem* parent, const QString& what, qint64 votes)
{
    auto* item = new QTreeWidgetItem(parent, {what, count(votes)});
    item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
}

} // namespace

TfrmDiscardPreview::TfrmDiscardPreview(TIntegrityClient& client, const QString& pollId, const QStringList& hours,
                                       QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TfrmDiscardPreview>())
    , m_client(client)
    , m_pollId(pollId)
{
    m_ui->setupUi(this);
    m_ui->lblIntro->setText(tr("Choose which kept votes to take out of the counts. The preview shows what the "
                               "discard takes, by reason, by network and for each answer; nothing changes until "
                               "you confirm."));
    m_ui->chkSurge->setToolTip(tr("Every ballot that came in while the whole poll took votes faster than people "
                                  "do, people's votes among them. Discard these only when the surge was a cheat."));
    for (QComboBox* box : {m_ui->cbxFrom, m_ui->cbxTo}) {
        box->addItem(tr("Any hour"), QString());
        for (const QString& hour : hours)
            box->addItem(hourText(hour), hour);
    }
    m_ui->lvwPreview->header()->setStretchLastSection(false);
    // The text column takes the spare width and the votes column only what its numbers need, which
    // is why stretching the last section is turned off first.
    m_ui->lvwPreview->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_ui->lvwPreview->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    // The surge box is left out and stays clear, as it also covers ordinary people's votes. The
    // boxes are set before the signals are connected, so choicesChanged() does not run yet.
    for (QCheckBox* box : {m_ui->chkNoform, m_ui->chkForged, m_ui->chkFast, m_ui->chkBurst})
        box->setChecked(true);
    for (QCheckBox* box : {m_ui->chkNoform, m_ui->chkForged, m_ui->chkFast, m_ui->chkBurst, m_ui->chkSurge})
        connect(box, &QCheckBox::toggled, this, &TfrmDiscardPreview::choicesChanged);
    for (QListWidget* list : {m_ui->lstNetworks, m_ui->lstAnswers})
        connect(list, &QListWidget::itemChanged, this, &TfrmDiscardPreview::choicesChanged);
    for (QComboBox* box : {m_ui->cbxFrom, m_ui->cbxTo})
        connect(box, &QComboBox::currentIndexChanged, this, &TfrmDiscardPreview::choicesChanged);
    connect(m_ui->btnPreview, &QPushButton::clicked, this, &TfrmDiscardPreview::btnPreviewClick);
    connect(m_ui->btnDiscard, &QPushButton::clicked, this, &TfrmDiscardPreview::btnDiscardClick);
    connect(m_ui->btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    m_ui->btnPreview->setDefault(true);
    // Stays off until showPreview() has a preview with votes in it.
    m_ui->btnDiscard->setEnabled(false);
}

TfrmDiscardPreview::~TfrmDiscardPreview() = default;

// An unknown reason is shown by its raw key, so its row in the preview still has a label.
QString TfrmDiscardPreview::ReasonText(const QString& reason)
{
    if (reason == u"noform")
        return tr("Sent without the poll's form");
    if (reason == u"forged")
        return tr("Forged or reused challenge");
    if (reason == u"fast")
        return tr("Answered faster than people read");
    if (reason == u"burst")
        return tr("Burst beyond a network's pace");
    if (reason == u"surge")
        return tr("Ballots of a poll-wide surge");
    return reason;
}

// Returns the first request that fails; when that is the first one, the lists stay empty and the
// choices are not applied.
TFeatureStatus TfrmDiscardPreview::start(const TDiscardFilters& choices)
{
    TDiscardPreview all;
    // All kept reasons and no other filter, so that the reply names the networks and answers there
    // are to choose from.
    const TFeatureStatus status = m_client.previewDiscard(m_pollId, {kKeptReasons}, all);
    if (status != TFeatureStatus::Ok)
        return status;
    // The order matters: setChoices() can tick only items that fillChoices() has already added.
    fillChoices(all);
    setChoices(choices);
    return runPreview();
}

void TfrmDiscardPreview::setChoices(const TDiscardFilters& choices)
{
    const QList<QPair<QCheckBox*, QString>> reasons = {{m_ui->chkNoform, QStringLiteral("noform")},
                                                       {m_ui->chkForged, QStringLiteral("forged")},
                                                       {m_ui->chkFast, QStringLiteral("fast")},
                                                       {m_ui->chkBurst, QStringLiteral("burst")},
                                                       {m_ui->chkSurge, QStringLiteral("surge")}};
    // Boxes that are not among the given reasons are cleared, so the constructor's defaults do not
    // survive this call.
    for (const auto& [box, reason] : reasons)
        box->setChecked(choices.reasons.contains(reason));
    for (const auto& [list, values] : {std::pair{m_ui->lstNetworks, choices.networks},
                                       std::pair{m_ui->lstAnswers, choices.answers}}) {
        for (int i = 0; i < list->count(); ++i) {
            QListWidgetItem* item = list->item(i);
            item->setCheckState(values.contains(item->data(kValueRole).toString()) ? Qt::Checked : Qt::Unchecked);
        }
    }
    for (const auto& [box, hour] : {std::pair{m_ui->cbxFrom, choices.from}, std::pair{m_ui->cbxTo, choices.to}}) {
        // An empty hour finds the "Any hour" entry, whose data is an empty string too.
        int at = box->findData(hour);
        if (at < 0) { // an hour with votes the integrity report did not list: offered all the same
            box->addItem(hourText(hour), hour);
            at = box->count() - 1;
        }
        box->setCurrentIndex(at);
    }
}

void TfrmDiscardPreview::fillChoices(const TDiscardPreview& all)
{
    const QSignalBlocker networks(m_ui->lstNetworks);
    const QSignalBlocker answers(m_ui->lstAnswers);
    // Wider networks come first, then the single ones. Both kinds end up in the same list of
    // networks in filters(); only the value stored with the item tells them apart.
    for (const TCountOf& w : all.wide) {
        checkable(m_ui->lstNetworks, tr("%1 (wider): %2").arg(w.key, count(w.votes)), w.key);
    }
    for (const TPreviewBlock& b : all.blocks) {
        const QString in = b.wide.isEmpty() ? b.label : tr("%1 in %2").arg(b.label, b.wide);
        checkable(m_ui->lstNetworks, tr("%1: %2").arg(in, count(b.votes)), b.label);
    }
    for (const TPreviewAnswer& a : all.answers)
        checkable(m_ui->lstAnswers, a.text, a.id);
}

// Reads the choices in a fixed order, reasons as listed here and the rest as in their lists, so
// the same ticks give equal filters whatever order they were made in. The comparisons with
// m_previewFor build on that.
TDiscardFilters TfrmDiscardPreview::filters() const
{
    TDiscardFilters f;
    const QList<QPair<QCheckBox*, QString>> reasons = {{m_ui->chkNoform, QStringLiteral("noform")},
                                                       {m_ui->chkForged, QStringLiteral("forged")},
                                                       {m_ui->chkFast, QStringLiteral("fast")},
                                                       {m_ui->chkBurst, QStringLiteral("burst")},
                                                       {m_ui->chkSurge, QStringLiteral("surge")}};
    for (const auto& [box, reason] : reasons) {
        if (box->isChecked())
            f.reasons.append(reason);
    }
    f.networks = ticked(m_ui->lstNetworks);
    f.answers = ticked(m_ui->lstAnswers);
    f.from = m_ui->cbxFrom->currentData().toString();
    f.to = m_ui->cbxTo->currentData().toString();
    return f;
}

TFeatureStatus TfrmDiscardPreview::runPreview()
{
    const TDiscardFilters f = filters();
    // Settled here without a request. An empty hour leaves that end open, and the same hour at
    // both ends is allowed, since only an end before the start is refused.
    if (f.reasons.isEmpty() || (!f.from.isEmpty() && !f.to.isEmpty() && f.to < f.from)) {
        m_previewShown = false;
        m_ui->lvwPreview->clear();
        m_ui->lblPreview->setText(f.reasons.isEmpty() ? tr("Tick at least one reason.")
                                                      : tr("The last hour comes before the first."));
        m_ui->btnDiscard->setEnabled(false);
        // Nothing failed, the choices only need changing, so start() does not report an error to
        // its caller.
        return TFeatureStatus::Ok;
    }
    TDiscardPreview fresh;
    const TFeatureStatus status = m_client.previewDiscard(m_pollId, f, fresh);
    if (status != TFeatureStatus::Ok) {
        m_previewShown = false;
        m_ui->lblPreview->setText(tr("The preview could not be read: %1").arg(m_client.lastError()));
        m_ui->btnDiscard->setEnabled(false);
        return status;
    }
    // These three change together: the flag says that the preview belongs to the filters stored
    // beside it.
    m_preview = fresh;
    m_previewFor = f;
    m_previewShown = true;
    showPreview();
    return status;
}

void TfrmDiscardPreview::showPreview()
{
    const TDiscardPreview& p = m_preview;
    QString text;
    if (p.votes == 0) {
        text = tr("No counted votes match these choices.");
    } else {
        text = p.votes == 1 ? tr("The discard takes out 1 vote.")
                            : tr("The discard takes out %Ln votes.", nullptr, plural(p.votes));
        text += u'\n' + QStringList{tr("Networks: %1").arg(count(p.blockCount)),
                                    tr("Wider networks: %1").arg(count(p.wideCount)),
                                    tr("Hours: %1 to %2").arg(hourText(p.firstHour), hourText(p.lastHour))}
                            .join(QStringLiteral("  \u00b7  "));
    }
    // Asks the filters the preview was made for, not the box, so the warning fits the numbers
    // shown.
    if (m_previewFor.reasons.contains(QStringLiteral("surge")))
        text += u' ' + tr("A surge's ballots include people who voted during it.");
    m_ui->lblPreview->setText(text);

    QTreeWidget* tree = m_ui->lvwPreview;
    tree->clear();
    QTreeWidgetItem* byReason = group(tree, tr("By reason"));
    for (const TCountOf& r : p.reasons)
        line(byReason, ReasonText(r.key), r.votes);
    QTreeWidgetItem* byNetwork = group(tree, tr("By network (keyed hashes, never addresses)"));
    for (const TPreviewBlock& b : p.blocks)
        line(byNetwork, b.wide.isEmpty() ? b.label : tr("%1 in %2").arg(b.label, b.wide), b.votes);
    // The reply may list fewer networks than it counted; one more row takes the rest so that the
    // group adds up to the total. With 120 networks and 500 votes, of which 100 networks with 450
    // votes are listed, it reads 20 networks and 50 votes.
    if (p.blockCount > p.blocks.size()) {
        qint64 listed = 0;
        for (const TPreviewBlock& b : p.blocks)
            listed += b.votes;
        line(byNetwork, tr("Other networks: %1").arg(count(p.blockCount - p.blocks.size())), p.votes - listed);
    }
    QTreeWidgetItem* byWide = group(tree, tr("By wider network"));
    for (const TCountOf& w : p.wide)
        line(byWide, w.key, w.votes);
    QTreeWidgetItem* perAnswer = group(tree, tr("For each answer"));
    for (const TPreviewAnswer& a : p.answers)
        line(perAnswer, a.text, a.votes);
    tree->expandAll();
    // An empty preview is a valid answer but leaves nothing to discard.
    m_ui->btnDiscard->setEnabled(p.votes > 0);
}

void TfrmDiscardPreview::choicesChanged()
{
    // Signals that leave the choices as previewed need no new preview.
    if (m_previewShown && filters() == m_previewFor)
        return;
    // What is shown no longer answers the choices: no discard until it does.
    m_ui->btnDiscard->setEnabled(false);
    m_ui->lblPreview->setText(tr("The choices changed: press Preview to see what they take out."));
}

void TfrmDiscardPreview::btnPreviewClick()
{
    (void)runPreview();
}

void TfrmDiscardPreview::btnDiscardClick()
{
    // Repeats the button's conditions, so the discard itself does not depend on the button having
    // been switched off in time.
    if (!m_previewShown || filters() != m_previewFor || m_preview.votes <= 0)
        return;
    const qint64 n = m_preview.votes;
    const QString question =
        n == 1 ? tr("Discard the 1 vote this preview shows? It is taken out of the counts.")
               : tr("Discard the %Ln votes this preview shows? They are taken out of the counts.", nullptr, plural(n));
    if (!MsgMain::confirm(this, question + u' ' + tr("You can undo this while the poll takes votes.")))
        return;
    bool changed = false;
    // Sends the preview with its filters, so the client has the confirmed numbers to hold against
    // the present votes; changed reports that they no longer agree.
    const TFeatureStatus status =
        m_client.discardLimited(m_pollId, m_previewFor, m_preview, m_discardId, m_discarded, changed);
    if (changed) {
        // Copied before the new preview, whose own request may replace the last error.
        const QString why = m_client.lastError();
        (void)runPreview();
        MsgMain::information(this, why);
        return;
    }
    if (status != TFeatureStatus::Ok) {
        // The dialog stays open with its choices, so the owner can try again or cancel.
        MsgMain::warning(this, tr("The votes could not be discarded: %1").arg(m_client.lastError()));
        return;
    }
    // Reached only after a discard that went through, so an accepted dialog tells the caller that
    // votes were taken out.
    accept();
}
