/*
 * Shows one poll's results and keeps them current. The constructor builds the charts, wires the
 * buttons and starts the timer before it hands the first results to showResults, which stores them
 * in m_results and redraws the summary, the table and two charts from that copy. A refresh, from
 * the timer, F5 or the button, fetches the same poll again, sends the reply through showResults
 * and then lets the integrity pages follow. A failed refresh leaves the old results on screen. The
 * save buttons write what m_results or the chosen chart holds at the click.
 */
#include "ui/dialogs/FResults.h"

#include "service/HttpClient.h"
#include "service/ResultsCsv.h"
#include "service/SiteClients.h"
#include "ui/dialogs/FResultsCharts.h"
#include "ui/widgets/MsgMain.h"
#include "ui_FResults.h"
#include "util/AtomicWrite.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QDateTimeAxis>
#include <QFileDialog>
#include <QHeaderView>
#include <QHorizontalBarSeries>
#include <QLineSeries>
#include <QLocale>
#include <QRegularExpression>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>

namespace {

// Takes a percentage, not a fraction: 33.333 becomes "33.3%" in English and gets a decimal comma
// where the user's locale has one.
QString shareText(double share)
{
    return QLocale().toString(share, 'f', 1) + u'%';
}

// The result has at most `max` characters, the ellipsis included: with max 28, a text of 40
// characters keeps its first 27.
QString elided(const QString& text, int max)
{
    QString line = text;
    // "\r\n" goes first, so that a Windows line end becomes one space and leaves no stray "\r"
    // behind.
    line.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(u'\n', u' ');
    return line.size() <= max ? line : line.left(max - 1) + QChar(0x2026);
}

} // namespace

TfrmResults::TfrmResults(TSiteClients& clients, HttpClient& http, const TPollResults& results, QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TfrmResults>())
    , m_clients(clients)
    , m_http(http)
    , m_timer(new QTimer(this))
    , m_chooseFile([](QWidget* p, const QString& caption, const QString& suggested, const QString& filter) {
        // The default chooser asks the user; setFileChooser can replace it. An empty name means
        // cancelled, which saveBytes relies on.
        return QFileDialog::getSaveFileName(p, caption, suggested, filter);
    })
{
    m_ui->setupUi(this);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    m_ui->prgBusy->hide();
    QFont bold = m_ui->lblQuestion->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    m_ui->lblQuestion->setFont(bold);
    m_ui->lblStatus->setStyleSheet(QStringLiteral("color: #B00020;"));
    m_ui->lblStatus->hide();
    m_ui->lvwAnswers->setMinimumWidth(260);
    m_ui->lvwAnswers->header()->setStretchLastSection(false);
    m_ui->lvwAnswers->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_ui->panAnswersChart->setMinimumWidth(320);
    m_answersView = ResultsCharts::makeView(m_ui->panAnswersChart, tr("Chart of the votes per answer"));
    m_daysView = ResultsCharts::makeView(m_ui->panDaysChart, tr("Chart of the votes per day"));
    // Makes m_hoursView and hides the integrity pages, so that the window starts without them
    // until showIntegrity has something to show.
    setupIntegrity();

    connect(m_ui->btnRefresh, &QPushButton::clicked, this, &TfrmResults::btnRefreshClick);
    connect(m_ui->btnSaveCsv, &QPushButton::clicked, this, &TfrmResults::btnSaveCsvClick);
    connect(m_ui->btnSaveDaily, &QPushButton::clicked, this, &TfrmResults::btnSaveDailyClick);
    connect(m_ui->btnSavePng, &QPushButton::clicked, this, &TfrmResults::btnSavePngClick);
    connect(m_ui->btnClose, &QPushButton::clicked, this, &QDialog::accept);
    auto* f5 = new QShortcut(QKeySequence(Qt::Key_F5), this);
    connect(f5, &QShortcut::activated, this, &TfrmResults::btnRefreshClick);
    m_timer->setInterval(kRefreshMs);
    connect(m_timer, &QTimer::timeout, this, &TfrmResults::TimerTimer);
    m_timer->start();

    // Comes last because it draws into the chart views made above.
    showResults(results);
}

// Defined here, where ui_FResults.h is included: the unique_ptr can delete Ui::TfrmResults only
// where that type is complete, and the header just declares it.
TfrmResults::~TfrmResults() = default;

QString TfrmResults::Caption(const TPollResults& results)
{
    return tr("Results: %1").arg(elided(results.title, 80));
}

// Joins the parts with a middle dot. The schedule part is left out for an active poll that is
// neither scheduled nor closed and has no closing time.
QString TfrmResults::Summary(const TPollResults& r)
{
    QStringList parts;
    parts.append(tr("Total votes: %1").arg(QLocale().toString(r.totalVotes())));
    parts.append(tr("Voters: %1").arg(QLocale().toString(r.voters)));
    const QString zone = r.schedule.timeZone.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(r.schedule.timeZone);
    // Not active is tested first, so it wins over whatever phase the server reports.
    if (!r.active)
        parts.append(tr("Not active"));
    else if (r.phase == u"scheduled")
        parts.append(tr("Scheduled: voting opens %1%2").arg(r.schedule.opens.left(16), zone));
    else if (r.phase == u"closed")
        parts.append(tr("Closed: voting ended %1%2").arg(r.schedule.closes.left(16), zone));
    else if (!r.schedule.closes.isEmpty())
        parts.append(tr("Voting closes %1%2").arg(r.schedule.closes.left(16), zone));
    // A value other than "always" or "never", an empty one included, reads as "after voting".
    if (r.schedule.results == u"always")
        parts.append(tr("Visitors see the results always"));
    else if (r.schedule.results == u"never")
        parts.append(tr("Visitors never see the results"));
    else
        parts.append(tr("Visitors see the results after voting"));
    return parts.join(QStringLiteral("  \u00b7  "));
}

void TfrmResults::showResults(const TPollResults& results)
{
    // Stored before anything is drawn: the chart and size methods below read m_results, not the
    // argument.
    m_results = results;
    setWindowTitle(Caption(results));
    m_ui->lblQuestion->setText(results.question.isEmpty() ? results.title : results.question);
    m_ui->lblSummary->setText(Summary(results));

    QTreeWidget* list = m_ui->lvwAnswers;
    list->setUpdatesEnabled(false);
    list->clear();
    for (int i = 0; i < results.answers.size(); ++i) {
        const TAnswerCount& a = results.answers.at(i);
        // The cell holds at most 200 characters on one line; the tooltip keeps the answer's full
        // text with its line breaks.
        auto* item = new QTreeWidgetItem(
            QStringList{elided(a.text, 200), QLocale().toString(a.votes), shareText(results.sharePercent(i))});
        item->setToolTip(0, a.text);
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        list->addTopLevelItem(item);
    }
    // The two number columns get their widths here because fitAnswersToContents adds those widths
    // up afterwards.
    list->resizeColumnToContents(1);
    list->resizeColumnToContents(2);
    list->setUpdatesEnabled(true);

    fillAnswersChart();
    fitAnswersToContents();
    fillDaysChart();
}

void TfrmResults::fitAnswersToContents()
{
    // The table as tall as its rows and as wide as its columns (within bounds), the chart tall enough for
    // its bars: neither stands mostly empty beside the other.
    QTreeWidget* list = m_ui->lvwAnswers;
    const int frame = 2 * list->frameWidth();
    const int height = ResultsCharts::rowsHeight(list);
    list->setMaximumHeight(height);
    // A short table cannot shrink below its rows, while a long one may go down to 200 pixels and
    // scroll.
    list->setMinimumHeight(std::min(height, 200));
    // The call goes through the base class because QTreeView declares its override protected;
    // being virtual, it still reaches that override. The answer column counts for 120 to 360
    // pixels, whatever its texts need.
    const int textWidth = std::clamp(static_cast<QAbstractItemView*>(list)->sizeHintForColumn(0) + 12, 120, 360);
    const int width = frame + textWidth + list->header()->sectionSize(1) + list->header()->sectionSize(2) +
                      list->verticalScrollBar()->sizeHint().width();
    // Keeps the maximum from falling below the minimum of 260 set in the constructor.
    list->setMaximumWidth(std::max(width, list->minimumWidth()));

    const int bars = static_cast<int>(std::max<qsizetype>(1, m_results.answers.size()));
    // With 2 answers the bars want 120 + 88 = 208 pixels, so the chart may be 208 to 240 high;
    // with 5 they want 340, so it may be 240 to 340. The minimum thus stays at or below the
    // maximum.
    m_ui->panAnswersChart->setMinimumHeight(std::min(240, 120 + 44 * bars));
    m_ui->panAnswersChart->setMaximumHeight(std::max(240, 120 + 44 * bars));
}

// Rebuilds the chart from nothing. Bars and categories are matched by position, so the loop must
// add one of each per answer, in the same order.
void TfrmResults::fillAnswersChart()
{
    QChart* chart = m_answersView->chart();
    ResultsCharts::clearChart(chart);
    auto* set = new QBarSet(tr("Votes"));
    QStringList categories;
    // A horizontal bar chart draws its first category at the bottom: reversed, the first answer is on top.
    for (int i = static_cast<int>(m_results.answers.size()) - 1; i >= 0; --i) {
        const TAnswerCount& a = m_results.answers.at(i);
        *set << static_cast<qreal>(a.votes);
        // Two answers with the same text must stay two categories.
        QString label = QStringLiteral("%1 (%2)").arg(elided(a.text, 28), shareText(m_results.sharePercent(i)));
        // QBarCategoryAxis drops a repeated category, which would shift the names against the
        // bars. Each repeat gets one more trailing space: a third equal label ends in two.
        while (categories.contains(label))
            label += u' ';
        categories.append(label);
    }
    set->setLabelColor(Qt::black);
    auto* series = new QHorizontalBarSeries();
    series->append(set);
    series->setLabelsVisible(true);
    series->setLabelsPosition(QAbstractBarSeries::LabelsInsideBase);
    // The series and its axes must be in the chart before attachAxis can join them.
    chart->addSeries(series);
    auto* names = new QBarCategoryAxis();
    names->append(categories);
    chart->addAxis(names, Qt::AlignLeft);
    series->attachAxis(names);
    qint64 top = 0;
    for (const TAnswerCount& a : m_results.answers)
        top = std::max(top, a.votes);
    // Few ticks: the bars carry their counts, and long numbers must not run into each other.
    QValueAxis* counts = ResultsCharts::countAxis(top, 3);
    chart->addAxis(counts, Qt::AlignBottom);
    series->attachAxis(counts);
    chart->setTitle(tr("Votes per answer"));
}

void TfrmResults::fillDaysChart()
{
    QChart* chart = m_daysView->chart();
    ResultsCharts::clearChart(chart);
    const QList<TDayCount> days = m_results.dailySeries();
    auto* series = new QLineSeries();
    // Up to 62 days get a dot on each day; beyond that the dots would crowd the line.
    series->setPointsVisible(days.size() <= 62);
    QList<QPointF> points;
    points.reserve(days.size());
    qint64 top = 0;
    for (const TDayCount& d : days) {
        // Noon of the day, so that no time zone moves it to another date on the axis.
        points.append(QPointF(static_cast<qreal>(QDateTime(d.day, QTime(12, 0)).toMSecsSinceEpoch()),
                              static_cast<qreal>(d.ballots)));
        top = std::max(top, d.ballots);
    }
    series->replace(points);
    chart->addSeries(series);
    auto* time = new QDateTimeAxis();
    time->setFormat(days.size() > 180 ? QStringLiteral("MMM yyyy") : QStringLiteral("MMM d"));
    if (!days.isEmpty()) {
        // The range runs from the start of the first day to the end of the last, so a single day
        // still has a width and its noon point sits in the middle.
        time->setRange(QDateTime(days.first().day, QTime(0, 0)), QDateTime(days.last().day, QTime(23, 59)));
        // One day gives 2 ticks, 5 days give 5, and 30 days give 8.
        time->setTickCount(std::clamp(static_cast<int>(days.size()), 2, 8));
    }
    chart->addAxis(time, Qt::AlignBottom);
    series->attachAxis(time);
    QValueAxis* counts = ResultsCharts::countAxis(top, 5);
    chart->addAxis(counts, Qt::AlignLeft);
    series->attachAxis(counts);
    chart->setTitle(days.isEmpty() ? tr("No votes yet") : tr("Votes per day"));
}

// Shared by the timer, the button and the discard actions. A skipped call returns before the
// signal, so refreshed() reports finished requests alone.
void TfrmResults::refresh()
{
    // A request of another window is waiting: this tick is skipped, the next one comes.
    if (m_http.isBusy())
        return;
    m_ui->prgBusy->show();
    m_ui->btnRefresh->setEnabled(false);
    TPollResults fresh;
    const TFeatureStatus status = m_clients.insight.results(m_results.pollId, fresh);
    m_ui->prgBusy->hide();
    m_ui->btnRefresh->setEnabled(true);
    if (status == TFeatureStatus::Ok) {
        // Hidden before refreshIntegrity runs, because that may put its own message into the same
        // label.
        m_ui->lblStatus->hide();
        showResults(fresh);
        refreshIntegrity();
    } else {
        // Old results stay in place under this message. A plain Failed leaves the timer running,
        // so the next tick tries again.
        m_ui->lblStatus->setText(tr("The results could not be refreshed: %1").arg(m_clients.transport.lastError()));
        m_ui->lblStatus->show();
        if (status != TFeatureStatus::Failed)
            m_timer->stop(); // the poll is gone or the scripts changed: asking again will not help
    }
    // Tells how the results request went; a failed integrity request after it does not turn this
    // to false.
    Q_EMIT refreshed(status == TFeatureStatus::Ok);
}

void TfrmResults::btnRefreshClick()
{
    refresh();
    m_timer->start(); // the next automatic refresh counts from now
}

void TfrmResults::TimerTimer()
{
    refresh();
}

// A run of characters outside \w, hyphen and space becomes one underscore: "Tea/Coffee?" gives
// "Tea_Coffee_". The name is cut to 60 characters, and a blank title falls back to the poll's id.
QString TfrmResults::baseFileName() const
{
    QString name = m_results.title;
    name.replace(QRegularExpression(QStringLiteral("[^\\w\\- ]+")), QStringLiteral("_"));
    name = name.simplified().left(60);
    return name.isEmpty() ? QStringLiteral("poll-%1").arg(m_results.pollId) : name;
}

// False covers both a cancelled choice, which stays silent, and a failed write, which has been
// reported here already, so callers need not add a message.
bool TfrmResults::saveBytes(const QString& caption, const QString& suggested, const QString& filter,
                            const QByteArray& bytes)
{
    const QString file = m_chooseFile(this, caption, suggested, filter);
    if (file.isEmpty())
        return false;
    QString why;
    if (!WriteOwnerOnlyWhole(file, bytes, &why)) {
        MsgMain::warning(this, tr("The file \"%1\" could not be saved: %2").arg(file, why));
        return false;
    }
    return true;
}

void TfrmResults::btnSaveCsvClick()
{
    // The CSV text is built before the file dialog opens, so a refresh during the choice does not
    // change what gets saved.
    saveBytes(tr("Save Results as CSV"), tr("%1 results.csv").arg(baseFileName()),
              tr("CSV files (*.csv);;All files (*)"), ResultsCsv::Results(m_results));
}

void TfrmResults::btnSaveDailyClick()
{
    saveBytes(tr("Save Daily Votes as CSV"), tr("%1 per day.csv").arg(baseFileName()),
              tr("CSV files (*.csv);;All files (*)"), ResultsCsv::Daily(m_results));
}

void TfrmResults::btnSavePngClick()
{
    QWidget* page = m_ui->pgcResults->currentWidget();
    // The days and hours pages have their own charts; with another page in front, the answers
    // chart is taken.
    QChartView* view = page == m_ui->stsDays ? m_daysView : page == m_ui->stsHours ? m_hoursView : m_answersView;
    const QImage image = view->grab().toImage();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // Encoded into memory first, so a drawing failure is reported before the user is asked for a
    // file name.
    if (image.isNull() || !image.save(&buffer, "PNG")) {
        MsgMain::warning(this, tr("The chart could not be drawn as an image."));
        return;
    }
    saveBytes(tr("Save Chart as PNG"),
              (view == m_daysView    ? tr("%1 per day.png")
               : view == m_hoursView ? tr("%1 per hour.png")
                                     : tr("%1 results.png"))
                  .arg(baseFileName()),
              tr("PNG images (*.png);;All files (*)"), png);
}
