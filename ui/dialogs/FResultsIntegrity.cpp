// The Results window's vote integrity: votes per hour, the busiest networks and wider networks, the votes per
// hour for each answer, the suspicious and refused votes, and the discards the owner previews, makes and undoes. All of
// it rides on actions that older scripts lack; against those the window shows what it always did and one sentence on
// what newer scripts add.
#include "service/HttpClient.h"
#include "service/SiteClients.h"
#include "ui/dialogs/FDiscardPreview.h"
#include "ui/dialogs/FResults.h"
#include "ui/dialogs/FResultsCharts.h"
#include "ui/widgets/MsgMain.h"
#include "ui_FResults.h"

#include <QCategoryAxis>
#include <QHeaderView>
#include <QLegend>
#include <QLineSeries>
#include <QLocale>

#include <algorithm>
#include <limits>

namespace {

// What a row of lvwDiscards carries beside its texts, kept in column 0. fillIntegrity stores it;
// updateIntegrityButtons and btnUndoDiscardClick read it back, so they need not parse the
// formatted cells.
constexpr int kDiscardIdRole = Qt::UserRole;
constexpr int kDiscardActiveRole = Qt::UserRole + 1;
constexpr int kDiscardVotesRole = Qt::UserRole + 2;
constexpr int kDiscardUndoableRole = Qt::UserRole + 3;
// Rows of the votes per hour for each answer: the newest, as many as a busy day and a half.
constexpr int kAnswerHourRows = 36;

// Groups digits the user's way, so 12500 reads "12,500" in English.
QString count(qint64 n)
{
    return QLocale().toString(n);
}

// The count a plural text takes; Qt's plural forms take an int, and no poll holds more votes.
int plural(qint64 n)
{
    // Negative counts become 0 and counts beyond an int stop at its maximum, so the conversion
    // cannot wrap round.
    return int(std::clamp<qint64>(n, 0, std::numeric_limits<int>::max()));
}

// The first column keeps its left alignment and the others are set right for numbers. The item
// belongs to no list yet; the caller hands it over with addTopLevelItem.
QTreeWidgetItem* row(const QStringList& texts)
{
    auto* item = new QTreeWidgetItem(texts);
    for (int c = 1; c < texts.size(); ++c)
        item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

// A list as tall as its rows, and at least as tall as kListRows of them, so that the page scrolls rather than
// squeezing every list to a row or two.
constexpr int kListRows = 8;

// With 3 rows the minimum and the maximum are both the height of 3 rows, so the list is fixed.
// With 20 rows it may grow to 20 and shrink to 8. An empty list keeps room for 2. It must run
// after the list is filled, as it measures the rows present.
void fitRows(QTreeWidget* list)
{
    const int all = ResultsCharts::rowsHeight(list, 2);
    // The first row's height stands for the rest; without a usable hint, the same font-based
    // height as in rowsHeight is taken.
    const int row = list->topLevelItemCount() > 0 && list->sizeHintForRow(0) > 0 ? list->sizeHintForRow(0)
                                                                                 : list->fontMetrics().height() + 6;
    const int rows = 2 * list->frameWidth() + list->header()->sizeHint().height() + kListRows * row;
    list->setMaximumHeight(all);
    list->setMinimumHeight(std::min(all, rows));
}

// Cuts the server's text apart by position: "2030-05-01 14:00" gives "May 1 14:00" in English. The
// hour is copied as written, so no time zone shifts it. The year is lost, which is why code that
// needs the exact hour must keep the original text.
QString hourLabel(const QString& hour)
{
    const QDate day = QDate::fromString(hour.left(10), QStringLiteral("yyyy-MM-dd"));
    return QLocale().toString(day, QStringLiteral("MMM d")) + u' ' + hour.mid(11, 5);
}

} // namespace

// Called once from the constructor. It leaves the pages hidden and the buttons disabled;
// showIntegrity and showSpread reveal them when replies arrive.
void TfrmResults::setupIntegrity()
{
    m_hoursView = ResultsCharts::makeView(m_ui->panHoursChart, tr("Chart of the votes per hour"));
    m_hoursView->chart()->legend()->setAlignment(Qt::AlignBottom);
    // makeView hides the legend, but this chart draws three lines that need names.
    m_hoursView->chart()->legend()->show();
    for (QTreeWidget* list : {m_ui->lvwNetworks, m_ui->lvwWide, m_ui->lvwAnswerHours, m_ui->lvwDiscards}) {
        // With the last section no longer stretching, the first column takes the spare width and
        // the number columns stay as narrow as their contents.
        list->header()->setStretchLastSection(false);
        list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
        list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    }
    // What a discard was limited to can be long: it takes the room left, not the time it was made.
    m_ui->lvwDiscards->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_ui->lvwDiscards->header()->setSectionResizeMode(3, QHeaderView::Stretch);
    m_ui->lblIntegrityNote->hide();
    // These belong to the spread, which is asked for separately, so they wait for showSpread even
    // when the integrity page is already visible.
    for (QWidget* w : {static_cast<QWidget*>(m_ui->lblSpread), static_cast<QWidget*>(m_ui->lblWide),
                       static_cast<QWidget*>(m_ui->lvwWide), static_cast<QWidget*>(m_ui->lblAnswerHours),
                       static_cast<QWidget*>(m_ui->lvwAnswerHours)})
        w->hide();
    // Hidden tabs keep their pages, so their indexes and contents stay usable while nothing has
    // been read.
    m_ui->pgcResults->setTabVisible(m_ui->pgcResults->indexOf(m_ui->stsHours), false);
    m_ui->pgcResults->setTabVisible(m_ui->pgcResults->indexOf(m_ui->stsIntegrity), false);
    connect(m_ui->btnDiscard, &QPushButton::clicked, this, &TfrmResults::btnDiscardClick);
    connect(m_ui->btnUndoDiscard, &QPushButton::clicked, this, &TfrmResults::btnUndoDiscardClick);
    // Whether undoing is possible depends on the chosen discard, so the buttons are decided again
    // with each change of the current row.
    connect(m_ui->lvwDiscards, &QTreeWidget::currentItemChanged, this, &TfrmResults::updateIntegrityButtons);
    // A shortcut for the mouse; from the keyboard the same choices are made in the discard's own dialog.
    connect(m_ui->lvwAnswerHours, &QTreeWidget::itemDoubleClicked, this, &TfrmResults::reviewSurge);
    m_ui->lvwAnswerHours->setToolTip(tr("Double-click an answer's votes to review that hour's surge for discarding."));
    // The integrity page has no chart to save.
    connect(m_ui->pgcResults, &QTabWidget::currentChanged, this,
            [this] { m_ui->btnSavePng->setEnabled(m_ui->pgcResults->currentWidget() != m_ui->stsIntegrity); });
    updateIntegrityButtons();
}

QString TfrmResults::IntegritySummary(const TPollIntegrity& r)
{
    // A mode other than "off" or "always" reads as Adaptive, an empty one included.
    const QString mode = r.mode == u"off" ? tr("Off") : r.mode == u"always" ? tr("Always") : tr("Adaptive");
    QString summary = QStringList{tr("Suspicious votes: %1").arg(count(r.suspicious)),
                                  tr("Discarded votes: %1").arg(count(r.discarded)),
                                  tr("Refused votes: %1").arg(count(r.refused)), tr("Vote integrity: %1").arg(mode)}
                          .join(QStringLiteral("  \u00b7  "));
    QStringList keyless;
    for (const TKeylessFrontEnd& k : r.keyless)
        keyless.append(k.frontEnd);
    // The second line appears only when at least one front end is listed as keyless.
    if (!keyless.isEmpty())
        summary += u'\n' + tr("Without the site's voter key lately, so their visitors could not vote: %1. Copy "
                              "pollkey.php there from another front end's poll folder.")
                               .arg(keyless.join(QStringLiteral(", ")));
    return summary;
}

// Three outcomes: Ok replaces the data and redraws, NotSupported hides both pages behind the note,
// and another failure keeps what is shown and reports `error`. Used for refresh replies and also
// by the discard and undo actions when the scripts turn out to lack them.
void TfrmResults::showIntegrity(TFeatureStatus status, const TPollIntegrity& integrity, const QString& error)
{
    // Remembered because refreshIntegrity stops asking once this is NotSupported.
    m_integrityStatus = status;
    const bool missing = status == TFeatureStatus::NotSupported;
    m_ui->lblIntegrityNote->setVisible(missing);
    if (missing) {
        m_ui->lblIntegrityNote->setText(tr("Newer poll scripts add vote integrity: votes per hour, the busiest "
                                           "networks, and suspicious votes that you can discard."));
    }
    if (status == TFeatureStatus::Ok) {
        m_integrity = integrity;
        // Stays true from the first good reply on, so a later failure does not take the pages
        // away.
        m_integrityShown = true;
        fillHoursChart();
        fillIntegrity();
    } else if (!missing) {
        // What was shown stays; the line says that it may be out of date.
        m_ui->lblStatus->setText(tr("Vote integrity could not be read: %1").arg(error));
        m_ui->lblStatus->show();
    }
    // NotSupported hides the pages even if an earlier reply had filled them.
    const bool shown = m_integrityShown && !missing;
    m_ui->pgcResults->setTabVisible(m_ui->pgcResults->indexOf(m_ui->stsHours), shown);
    m_ui->pgcResults->setTabVisible(m_ui->pgcResults->indexOf(m_ui->stsIntegrity), shown);
    updateIntegrityButtons();
}

// Called by refresh after new results have arrived. The spread is requested only after a good
// integrity reply, since its shares and the discard list draw on m_integrity.
void TfrmResults::refreshIntegrity()
{
    if (m_integrityStatus == TFeatureStatus::NotSupported)
        return;
    TPollIntegrity fresh;
    const TFeatureStatus status = m_clients.integrity.get(m_results.pollId, fresh);
    showIntegrity(status, fresh, m_clients.transport.lastError());
    if (status == TFeatureStatus::Ok)
        refreshSpread();
}

void TfrmResults::refreshSpread()
{
    // The spread has a status of its own: scripts may know integrity but not this, and then
    // integrity is still refreshed while this request is left out.
    if (m_spreadStatus == TFeatureStatus::NotSupported)
        return;
    TPollSpread fresh;
    const TFeatureStatus status = m_clients.integrity.spread(m_results.pollId, fresh);
    showSpread(status, fresh, m_clients.transport.lastError());
}

// One label serves for the totals, the hint about newer scripts and the error, so it is shown in
// each case, while the lists appear only with a good reply.
void TfrmResults::showSpread(TFeatureStatus status, const TPollSpread& spread, const QString& error)
{
    m_spreadStatus = status;
    const bool ok = status == TFeatureStatus::Ok;
    if (ok) {
        // Stored before fillSpread and fillIntegrity, which both read m_spread. On the first load
        // the discards were drawn without answer names, as "answer 7"; the second fillIntegrity
        // puts the names in.
        m_spread = spread;
        fillSpread();
        // The discards name their answers from the spread's list.
        if (m_integrityShown)
            fillIntegrity();
    } else if (status == TFeatureStatus::NotSupported) {
        // Emptied so that updateIntegrityButtons does not count a surge from an earlier reply.
        // Another failure keeps the old spread, although its lists are hidden.
        m_spread = {};
        m_ui->lblSpread->setText(tr("Newer poll scripts add the votes per wider network and per hour for each "
                                    "answer, and show what a discard takes before it is made."));
    } else {
        m_ui->lblSpread->setText(tr("The spread of the votes could not be read: %1").arg(error));
    }
    m_ui->lblSpread->show();
    for (QWidget* w : {static_cast<QWidget*>(m_ui->lblWide), static_cast<QWidget*>(m_ui->lvwWide),
                       static_cast<QWidget*>(m_ui->lblAnswerHours), static_cast<QWidget*>(m_ui->lvwAnswerHours)})
        w->setVisible(ok);
    updateIntegrityButtons();
}

void TfrmResults::fillSpread()
{
    const TPollSpread& s = m_spread;
    m_ui->lblSpread->setText(QStringList{tr("Networks with votes: %1").arg(count(s.blockCount)),
                                         tr("Wider networks: %1").arg(count(s.wideCount)),
                                         tr("Votes of a poll-wide surge still counted: %1").arg(count(s.surge))}
                                 .join(QStringLiteral("  \u00b7  ")));

    qint64 wideBallots = 0;
    for (const TWideBlock& w : s.wide)
        wideBallots += w.ballots;
    QTreeWidget* wide = m_ui->lvwWide;
    wide->clear();
    // The two counts come from separate requests, so votes can arrive between them. With
    // m_integrity.ballots at 80 and wide networks of 60 and 40, the base is 100 and the shares are
    // 60% and 40%; a base of 80 would give 75% and 50%. Where the listed networks hold fewer votes
    // than the poll, the poll's own count is the base.
    const qint64 base = std::max(m_integrity.ballots, wideBallots);
    for (const TWideBlock& w : s.wide) {
        // Without votes the base is 0, and the share is set to 0 instead of dividing by it.
        const double share = base > 0 ? 100.0 * static_cast<double>(w.ballots) / static_cast<double>(base) : 0.0;
        wide->addTopLevelItem(row({w.label, count(w.ballots), QLocale().toString(share, 'f', 1) + u'%',
                                   count(w.suspicious), count(w.refused)}));
    }
    fitRows(wide);

    // One column per answer; the newest hours first, where a surge shows at once.
    QTreeWidget* hours = m_ui->lvwAnswerHours;
    hours->clear();
    QStringList header{tr("Hour")};
    QHash<QString, int> column;
    for (const auto& [id, answer] : s.answers) {
        // The header already holds "Hour", so the first answer gets column 1. reviewSurge turns a
        // column back into an answer by subtracting 1, so this order must stay that of s.answers.
        column.insert(id, static_cast<int>(header.size()));
        header.append(answer);
    }
    // Set on each fill, because the number of answers can differ from that of the previous reply.
    hours->setColumnCount(static_cast<int>(header.size()));
    hours->setHeaderLabels(header);
    QMap<QString, QTreeWidgetItem*> byHour;
    // Walking backwards puts the newest hour on top as long as s.hours runs from oldest to newest
    // and entries of one hour stand together. The break below relies on both: it drops the
    // remaining, older hours.
    for (auto it = s.hours.crbegin(); it != s.hours.crend(); ++it) {
        // Votes for an answer missing from s.answers have no column and are passed over before
        // they can create a row.
        const int c = column.value(it->answerId, -1);
        if (c < 0)
            continue;
        // operator[] adds an empty entry for a new hour, so the size tested below already includes
        // it: the 37th hour makes it 37, more than 36.
        QTreeWidgetItem*& item = byHour[it->hour];
        if (!item) {
            if (byHour.size() > kAnswerHourRows) {
                // `item` refers into the map and is invalid after this, so the loop must end
                // without touching it again.
                byHour.remove(it->hour);
                break;
            }
            // Starts each answer at 0, as an hour may lack entries for some answers.
            QStringList blank(header.size(), QStringLiteral("0"));
            blank[0] = hourLabel(it->hour);
            item = row(blank);
            // The label lacks the year; reviewSurge needs the hour exactly as the server wrote it
            // for its filter.
            item->setData(0, Qt::UserRole, it->hour);
            hours->addTopLevelItem(item);
        }
        // 12 votes of which 5 belong to a surge read "12 (5)". The text is replaced, not added to,
        // so one entry per hour and answer is expected.
        item->setText(c, it->surge > 0 ? tr("%1 (%2)").arg(count(it->votes), count(it->surge)) : count(it->votes));
    }
    fitRows(hours);
}

// The points lie at their index in hourlySeries, not at a time value; the category axis supplies
// the hour texts for some of those indexes.
void TfrmResults::fillHoursChart()
{
    QChart* chart = m_hoursView->chart();
    ResultsCharts::clearChart(chart);
    const QList<TIntegrityHour> hours = m_integrity.hourlySeries();
    auto* ballots = new QLineSeries();
    ballots->setName(tr("Votes"));
    auto* suspicious = new QLineSeries();
    suspicious->setName(tr("Suspicious"));
    suspicious->setColor(QColor(0xB0, 0x00, 0x20));
    auto* refused = new QLineSeries();
    refused->setName(tr("Refused"));
    refused->setColor(QColor(0x80, 0x80, 0x80));
    qint64 top = 0;
    QList<QPointF> b, s, r;
    for (int i = 0; i < hours.size(); ++i) {
        const TIntegrityHour& h = hours.at(i);
        b.append(QPointF(i, static_cast<qreal>(h.ballots)));
        s.append(QPointF(i, static_cast<qreal>(h.suspicious)));
        r.append(QPointF(i, static_cast<qreal>(h.refused)));
        // The highest value of the three lines, so that a burst of refused votes still fits when
        // few votes were counted.
        top = std::max({top, h.ballots, h.suspicious, h.refused});
    }
    ballots->replace(b);
    suspicious->replace(s);
    refused->replace(r);
    auto* time = new QCategoryAxis();
    time->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    // With one hour or none the last index would be 0 or less; 1 keeps the axis from having no
    // width.
    const int last = std::max(1, static_cast<int>(hours.size()) - 1);
    time->setRange(0, last);
    // Rounds a sixth of the hours up, which gives at most six labels: 48 hours give 53 / 6 = 8, so
    // labels stand at 0, 8, 16, 24, 32 and 40.
    const int step = std::max(1, static_cast<int>(hours.size() + 5) / 6);
    for (int i = 0; i < hours.size(); i += step)
        time->append(hourLabel(hours.at(i).hour), i);
    chart->addAxis(time, Qt::AlignBottom);
    QValueAxis* counts = ResultsCharts::countAxis(top, 5);
    chart->addAxis(counts, Qt::AlignLeft);
    for (QLineSeries* series : {ballots, suspicious, refused}) {
        series->setPointsVisible(hours.size() <= 48);
        // Added to the chart before attachAxis, which needs both the series and the axis to be
        // there.
        chart->addSeries(series);
        series->attachAxis(time);
        series->attachAxis(counts);
    }
    const QString zone = m_integrity.timeZone.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(m_integrity.timeZone);
    chart->setTitle(hours.isEmpty() ? tr("No votes yet") : tr("Votes per hour") + zone);
}

// Redraws the summary, the networks and the discards from m_integrity, with answer names from
// m_spread. It can run twice in one refresh, so it must keep the user's chosen discard.
void TfrmResults::fillIntegrity()
{
    m_ui->lblIntegrity->setText(IntegritySummary(m_integrity));

    QTreeWidget* networks = m_ui->lvwNetworks;
    networks->clear();
    for (int i = 0; i < m_integrity.networks.size(); ++i) {
        const TIntegrityNetwork& n = m_integrity.networks.at(i);
        networks->addTopLevelItem(
            row({n.label, count(n.ballots), QLocale().toString(m_integrity.networkShare(i), 'f', 1) + u'%',
                 count(n.suspicious)}));
    }

    QTreeWidget* discards = m_ui->lvwDiscards;
    // The id is copied before clear() deletes the items. Row numbers would not do, since the list
    // may have changed.
    const QString current =
        discards->currentItem() ? discards->currentItem()->data(0, kDiscardIdRole).toString() : QString();
    discards->clear();
    for (const TDiscard& d : m_integrity.discards) {
        // Undone is tested first: whether the votes still exist matters only for a discard that is
        // in force.
        const QString state = !d.active ? tr("Undone") : d.undoable ? tr("Active") : tr("Active, its votes erased");
        QTreeWidgetItem* item =
            row({d.made.left(16), count(d.votes), state, DiscardLimits(d.filters, m_spread.answers)});
        // This column holds words, not a number, so it takes back the right alignment that row()
        // gave it.
        item->setTextAlignment(3, Qt::AlignLeft | Qt::AlignVCenter);
        // The data is set before the row can become current, because that change calls
        // updateIntegrityButtons, which reads it.
        item->setData(0, kDiscardIdRole, d.id);
        item->setData(0, kDiscardActiveRole, d.active);
        item->setData(0, kDiscardVotesRole, d.votes);
        item->setData(0, kDiscardUndoableRole, d.undoable);
        discards->addTopLevelItem(item);
        if (d.id == current)
            discards->setCurrentItem(item);
    }
    // Each list as tall as its rows; the page's spare room stays below them.
    fitRows(networks);
    fitRows(discards);
    // The newest discard is the one an owner most likely wants back.
    if (!discards->currentItem() && discards->topLevelItemCount() > 0)
        discards->setCurrentItem(discards->topLevelItem(discards->topLevelItemCount() - 1));
}

// Joins the limits in force with "; ". Suspicious votes limited to answer "Tea" from 2030-05-01
// 14:00 with no end read "Suspicious votes; answers Tea; hours 2030-05-01 14:00 to last".
QString TfrmResults::DiscardLimits(const TDiscardFilters& f, const QList<QPair<QString, QString>>& answers)
{
    QStringList parts;
    // No reasons and the standard set of reasons get the same short text; another set is spelled
    // out reason by reason.
    if (!f.reasons.isEmpty() && f.reasons != kSuspiciousReasons) {
        QStringList names;
        for (const QString& r : f.reasons)
            names.append(TfrmDiscardPreview::ReasonText(r));
        parts.append(names.join(QStringLiteral(", ")));
    } else {
        parts.append(tr("Suspicious votes"));
    }
    if (!f.networks.isEmpty())
        parts.append(tr("networks %1").arg(f.networks.join(QStringLiteral(", "))));
    if (!f.answers.isEmpty()) {
        QStringList names;
        for (const QString& id : f.answers) {
            // An id that is not in `answers` is shown as "answer 7", so the limit stays visible
            // while the names have not been read.
            const auto known =
                std::find_if(answers.cbegin(), answers.cend(), [&id](const auto& a) { return a.first == id; });
            names.append(known != answers.cend() ? known->second : tr("answer %1").arg(id));
        }
        parts.append(tr("answers %1").arg(names.join(QStringLiteral(", "))));
    }
    // One end is enough to show the hours; the open end reads "first" or "last".
    if (!f.from.isEmpty() || !f.to.isEmpty())
        parts.append(
            tr("hours %1 to %2")
                .arg(f.from.isEmpty() ? tr("first") : f.from.left(16), f.to.isEmpty() ? tr("last") : f.to.left(16)));
    return parts.join(QStringLiteral("; "));
}

// Looks at m_results, so it is as fresh as the last results reply. refresh stores that reply
// before the integrity reply updates the buttons.
bool TfrmResults::pollRuns() const
{
    return m_results.active && m_results.phase != u"closed";
}

// Must run after a change of m_integrity, m_spread, m_integrityShown or the current discard, as
// the buttons do not follow these by themselves.
void TfrmResults::updateIntegrityButtons()
{
    // A surge counts too: its votes can be offered in the preview even when the suspicious count
    // is 0.
    m_ui->btnDiscard->setEnabled(m_integrityShown && (m_integrity.suspicious > 0 || m_spread.surge > 0));
    const QTreeWidgetItem* item = m_ui->lvwDiscards->currentItem();
    // Without a current row this is false, and `undoable` then skips the read through the null
    // item.
    const bool active = item && item->data(0, kDiscardActiveRole).toBool();
    const bool undoable = active && item->data(0, kDiscardUndoableRole).toBool();
    m_ui->btnUndoDiscard->setEnabled(undoable && pollRuns());
    // The poll's state is explained before the erased votes. The empty text clears a reason left
    // from another row.
    m_ui->btnUndoDiscard->setToolTip(
        !pollRuns() ? tr("A discard can be undone only while the poll takes votes.")
        : active && !undoable
            ? tr("The votes of this discard were erased with the poll's voter records after the retention period.")
            : QString());
}

// False means that the scripts lack the preview and the caller must choose another way. True means
// the matter is settled, whether the user discarded, cancelled or was shown an error, so a caller
// must not discard again after it.
bool TfrmResults::discardWithPreview(const TDiscardFilters& choices)
{
    // Once the client knows that the action is missing, no dialog is built.
    if (m_clients.integrity.discardViewKnownMissing())
        return false;
    QStringList hours;
    for (const TIntegrityHour& h : m_integrity.hours)
        hours.append(h.hour);
    TfrmDiscardPreview preview(m_clients.integrity, m_results.pollId, hours, this);
    // The first preview is requested before exec, so missing scripts or an error are dealt with
    // without opening the dialog.
    const TFeatureStatus status = preview.start(choices);
    if (status == TFeatureStatus::NotSupported)
        return false;
    if (status != TFeatureStatus::Ok) {
        MsgMain::warning(this,
                         tr("What a discard would take could not be read: %1").arg(m_clients.transport.lastError()));
        return true;
    }
    if (preview.exec() != QDialog::Accepted)
        return true;
    // Accepted without an id means that nothing was left to take. The refresh still follows,
    // because the numbers on screen are then out of date.
    if (preview.discardId().isEmpty())
        MsgMain::information(this, tr("There were no votes left to discard."));
    refresh();
    return true;
}

// Column 0 reviews the hour for all answers, column 2 for the second answer. Does nothing until
// integrity has been shown.
void TfrmResults::reviewSurge(QTreeWidgetItem* item, int column)
{
    if (!item || !m_integrityShown)
        return;
    // Copied now, since a refresh clears the list and deletes `item`; it must not be used after
    // discardWithPreview.
    const QString hour = item->data(0, Qt::UserRole).toString();
    // The same hour at both ends limits the review to that one hour; the two empty lists set no
    // limit.
    TDiscardFilters surge{{QStringLiteral("surge")}, {}, {}, hour, hour};
    if (column >= 1 && column <= m_spread.answers.size())
        surge.answers = {m_spread.answers.at(column - 1).first};
    // No fall back to the plain discard here: that one takes no hour or answer and would reach
    // beyond the surge the user pointed at.
    if (!discardWithPreview(surge))
        MsgMain::information(this, m_clients.transport.lastError());
}

// Tries the preview first. The rest runs only when discardWithPreview returned false, so one click
// cannot ask for two discards.
void TfrmResults::btnDiscardClick()
{
    if (discardWithPreview())
        return;
    // Scripts without the preview: today's plain discard of every suspicious vote, after one question.
    const qint64 n = m_integrity.suspicious;
    // Possible when a surge alone enabled the button; the question below needs at least one
    // suspicious vote.
    if (n <= 0)
        return;
    // One vote has its own sentence because English text without a loaded translation has no
    // plural forms. %Ln takes the number in the user's digit grouping.
    const QString question =
        n == 1 ? tr("Discard the 1 suspicious vote of this poll? It is taken out of the counts.")
               : tr("Discard the %Ln suspicious votes of this poll? They are taken out of the counts.", nullptr,
                    plural(n));
    if (!MsgMain::confirm(this, question + u' ' + tr("You can undo this while the poll takes votes.") + u' ' +
                                    tr("Newer poll scripts show what a discard takes before it is made.")))
        return;
    QString discardId;
    qint64 votes = 0;
    const TFeatureStatus status = m_clients.integrity.discardSuspicious(m_results.pollId, discardId, votes);
    if (status == TFeatureStatus::NotSupported) {
        // Hides the integrity pages and stops later requests for them.
        showIntegrity(status, {});
        return;
    }
    if (status != TFeatureStatus::Ok) {
        MsgMain::warning(this,
                         tr("The suspicious votes could not be discarded: %1").arg(m_clients.transport.lastError()));
        return;
    }
    // Success with an empty id means that the suspicious votes were gone by the time the request
    // arrived.
    if (discardId.isEmpty())
        MsgMain::information(this, tr("There were no suspicious votes left to discard."));
    refresh();
}

void TfrmResults::btnUndoDiscardClick()
{
    // Tests the same conditions as the button's enabling, so the request is not sent for an undone
    // or erased discard or a poll that has ended.
    const QTreeWidgetItem* item = m_ui->lvwDiscards->currentItem();
    if (!item || !item->data(0, kDiscardActiveRole).toBool() || !item->data(0, kDiscardUndoableRole).toBool() ||
        !pollRuns())
        return;
    // The id is copied before the question, so the request does not depend on a row that a refresh
    // may delete meanwhile.
    const QString id = item->data(0, kDiscardIdRole).toString();
    const qint64 votes = item->data(0, kDiscardVotesRole).toLongLong();
    const QString question =
        votes == 1 ? tr("Put the 1 vote of the discard made %1 back into the counts?").arg(item->text(0))
                   : tr("Put the %Ln votes of the discard made %1 back into the counts?", nullptr, plural(votes))
                         .arg(item->text(0));
    if (!MsgMain::confirm(this, question))
        return;
    const TFeatureStatus status = m_clients.integrity.undoDiscard(m_results.pollId, id);
    if (status == TFeatureStatus::NotSupported) {
        showIntegrity(status, {});
        return;
    }
    if (status != TFeatureStatus::Ok)
        MsgMain::warning(this, tr("The discard could not be undone: %1").arg(m_clients.transport.lastError()));
    // Runs after a failure as well, unlike in btnDiscardClick, so the list shows the state of the
    // discard on the server.
    refresh();
}
