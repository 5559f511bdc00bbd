// The Results window's vote integrity: votes per hour, the busiest networks, the suspicious and refused
// votes, and the discards the owner makes and undoes. All of it rides on actions that older scripts lack;
// against those the window shows what it always did and one sentence on what newer scripts add.
#include "service/HttpClient.h"
#include "service/PollService.h"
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

constexpr int kDiscardIdRole = Qt::UserRole;
constexpr int kDiscardActiveRole = Qt::UserRole + 1;
constexpr int kDiscardVotesRole = Qt::UserRole + 2;

QString count(qint64 n)
{
    return QLocale().toString(n);
}

// The count a plural text takes; Qt's plural forms take an int, and no poll holds more votes.
int plural(qint64 n)
{
    return int(std::clamp<qint64>(n, 0, std::numeric_limits<int>::max()));
}

QTreeWidgetItem* row(const QStringList& texts)
{
    auto* item = new QTreeWidgetItem(texts);
    for (int c = 1; c < texts.size(); ++c)
        item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

QString hourLabel(const QString& hour)
{
    const QDate day = QDate::fromString(hour.left(10), QStringLiteral("yyyy-MM-dd"));
    return QLocale().toString(day, QStringLiteral("MMM d")) + u' ' + hour.mid(11, 5);
}

} // namespace

void TfrmResults::setupIntegrity()
{
    m_hoursView = ResultsCharts::makeView(m_ui->panHoursChart, tr("Chart of the votes per hour"));
    m_hoursView->chart()->legend()->setAlignment(Qt::AlignBottom);
    m_hoursView->chart()->legend()->show();
    for (QTreeWidget* list : {m_ui->lvwNetworks, m_ui->lvwDiscards}) {
        list->header()->setStretchLastSection(false);
        list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
        list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    }
    m_ui->lblIntegrityNote->hide();
    m_ui->pgcResults->setTabVisible(m_ui->pgcResults->indexOf(m_ui->stsHours), false);
    m_ui->pgcResults->setTabVisible(m_ui->pgcResults->indexOf(m_ui->stsIntegrity), false);
    connect(m_ui->btnDiscard, &QPushButton::clicked, this, &TfrmResults::btnDiscardClick);
    connect(m_ui->btnUndoDiscard, &QPushButton::clicked, this, &TfrmResults::btnUndoDiscardClick);
    connect(m_ui->lvwDiscards, &QTreeWidget::currentItemChanged, this, &TfrmResults::updateIntegrityButtons);
    // The integrity page has no chart to save.
    connect(m_ui->pgcResults, &QTabWidget::currentChanged, this,
            [this] { m_ui->btnSavePng->setEnabled(m_ui->pgcResults->currentWidget() != m_ui->stsIntegrity); });
    updateIntegrityButtons();
}

QString TfrmResults::IntegritySummary(const TPollIntegrity& r)
{
    const QString mode = r.mode == u"off" ? tr("Off") : r.mode == u"always" ? tr("Always") : tr("Adaptive");
    QString summary = QStringList{tr("Suspicious votes: %1").arg(count(r.suspicious)),
                                  tr("Discarded votes: %1").arg(count(r.discarded)),
                                  tr("Refused votes: %1").arg(count(r.refused)), tr("Vote integrity: %1").arg(mode)}
                          .join(QStringLiteral("  \u00b7  "));
    QStringList keyless;
    for (const TKeylessFrontEnd& k : r.keyless)
        keyless.append(k.frontEnd);
    if (!keyless.isEmpty())
        summary += u'\n' + tr("Without the site's voter key lately, so their visitors could not vote: %1. Copy "
                              "pollkey.php there from another front end's poll folder.")
                               .arg(keyless.join(QStringLiteral(", ")));
    return summary;
}

void TfrmResults::showIntegrity(TInsightStatus status, const TPollIntegrity& integrity, const QString& error)
{
    m_integrityStatus = status;
    const bool missing = status == TInsightStatus::NotSupported;
    m_ui->lblIntegrityNote->setVisible(missing);
    if (missing) {
        m_ui->lblIntegrityNote->setText(tr("Newer poll scripts add vote integrity: votes per hour, the busiest "
                                           "networks, and suspicious votes that you can discard."));
    }
    if (status == TInsightStatus::Ok) {
        m_integrity = integrity;
        m_integrityShown = true;
        fillHoursChart();
        fillIntegrity();
    } else if (!missing) {
        // What was shown stays; the line says that it may be out of date.
        m_ui->lblStatus->setText(tr("Vote integrity could not be read: %1").arg(error));
        m_ui->lblStatus->show();
    }
    const bool shown = m_integrityShown && !missing;
    m_ui->pgcResults->setTabVisible(m_ui->pgcResults->indexOf(m_ui->stsHours), shown);
    m_ui->pgcResults->setTabVisible(m_ui->pgcResults->indexOf(m_ui->stsIntegrity), shown);
    updateIntegrityButtons();
}

void TfrmResults::refreshIntegrity()
{
    if (m_integrityStatus == TInsightStatus::NotSupported)
        return;
    TPollIntegrity fresh;
    const TInsightStatus status = m_service.GetIntegrity(m_results.pollId, fresh);
    showIntegrity(status, fresh, m_service.lastError());
}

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
        top = std::max({top, h.ballots, h.suspicious, h.refused});
    }
    ballots->replace(b);
    suspicious->replace(s);
    refused->replace(r);
    auto* time = new QCategoryAxis();
    time->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    const int last = std::max(1, static_cast<int>(hours.size()) - 1);
    time->setRange(0, last);
    const int step = std::max(1, static_cast<int>(hours.size() + 5) / 6);
    for (int i = 0; i < hours.size(); i += step)
        time->append(hourLabel(hours.at(i).hour), i);
    chart->addAxis(time, Qt::AlignBottom);
    QValueAxis* counts = ResultsCharts::countAxis(top, 5);
    chart->addAxis(counts, Qt::AlignLeft);
    for (QLineSeries* series : {ballots, suspicious, refused}) {
        series->setPointsVisible(hours.size() <= 48);
        chart->addSeries(series);
        series->attachAxis(time);
        series->attachAxis(counts);
    }
    const QString zone = m_integrity.timeZone.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(m_integrity.timeZone);
    chart->setTitle(hours.isEmpty() ? tr("No votes yet") : tr("Votes per hour") + zone);
}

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
    const QString current =
        discards->currentItem() ? discards->currentItem()->data(0, kDiscardIdRole).toString() : QString();
    discards->clear();
    for (const TDiscard& d : m_integrity.discards) {
        QTreeWidgetItem* item = row({d.made.left(16), count(d.votes), d.active ? tr("Active") : tr("Undone")});
        item->setData(0, kDiscardIdRole, d.id);
        item->setData(0, kDiscardActiveRole, d.active);
        item->setData(0, kDiscardVotesRole, d.votes);
        discards->addTopLevelItem(item);
        if (d.id == current)
            discards->setCurrentItem(item);
    }
    // Each list as tall as its rows; the page's spare room stays below them.
    networks->setMaximumHeight(ResultsCharts::rowsHeight(networks, 2));
    discards->setMaximumHeight(ResultsCharts::rowsHeight(discards, 2));
    // The newest discard is the one an owner most likely wants back.
    if (!discards->currentItem() && discards->topLevelItemCount() > 0)
        discards->setCurrentItem(discards->topLevelItem(discards->topLevelItemCount() - 1));
}

bool TfrmResults::pollRuns() const
{
    return m_results.active && m_results.phase != u"closed";
}

void TfrmResults::updateIntegrityButtons()
{
    m_ui->btnDiscard->setEnabled(m_integrityShown && m_integrity.suspicious > 0);
    const QTreeWidgetItem* item = m_ui->lvwDiscards->currentItem();
    const bool active = item && item->data(0, kDiscardActiveRole).toBool();
    m_ui->btnUndoDiscard->setEnabled(active && pollRuns());
    m_ui->btnUndoDiscard->setToolTip(pollRuns() ? QString()
                                                : tr("A discard can be undone only while the poll takes votes."));
}

void TfrmResults::btnDiscardClick()
{
    const qint64 n = m_integrity.suspicious;
    if (n <= 0)
        return;
    const QString question =
        n == 1 ? tr("Discard the 1 suspicious vote of this poll? It is taken out of the counts.")
               : tr("Discard the %Ln suspicious votes of this poll? They are taken out of the counts.", nullptr,
                    plural(n));
    if (!MsgMain::confirm(this, question + u' ' + tr("You can undo this while the poll takes votes.")))
        return;
    QString discardId;
    qint64 votes = 0;
    const TInsightStatus status = m_service.DiscardSuspicious(m_results.pollId, discardId, votes);
    if (status == TInsightStatus::NotSupported) {
        showIntegrity(status, {});
        return;
    }
    if (status != TInsightStatus::Ok) {
        MsgMain::warning(this, tr("The suspicious votes could not be discarded: %1").arg(m_service.lastError()));
        return;
    }
    if (discardId.isEmpty())
        MsgMain::information(this, tr("There were no suspicious votes left to discard."));
    refresh();
}

void TfrmResults::btnUndoDiscardClick()
{
    const QTreeWidgetItem* item = m_ui->lvwDiscards->currentItem();
    if (!item || !item->data(0, kDiscardActiveRole).toBool() || !pollRuns())
        return;
    const QString id = item->data(0, kDiscardIdRole).toString();
    const qint64 votes = item->data(0, kDiscardVotesRole).toLongLong();
    const QString question =
        votes == 1 ? tr("Put the 1 vote of the discard made %1 back into the counts?").arg(item->text(0))
                   : tr("Put the %Ln votes of the discard made %1 back into the counts?", nullptr, plural(votes))
                         .arg(item->text(0));
    if (!MsgMain::confirm(this, question))
        return;
    const TInsightStatus status = m_service.UndoDiscard(m_results.pollId, id);
    if (status == TInsightStatus::NotSupported) {
        showIntegrity(status, {});
        return;
    }
    if (status != TInsightStatus::Ok)
        MsgMain::warning(this, tr("The discard could not be undone: %1").arg(m_service.lastError()));
    refresh();
}
