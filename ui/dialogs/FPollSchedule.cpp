// The poll editor's schedule and results visibility: a button on the General page opens them, and
// they travel in their own action after the poll itself was saved.
#include "service/PollService.h"
#include "ui/dialogs/FPoll.h"
#include "ui/dialogs/FSchedule.h"
#include "ui/widgets/MsgMain.h"
#include "ui_FPoll.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

void TfrmPoll::setupSchedule()
{
    auto* row = new QWidget(m_ui->stsGeneral);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    m_btnSchedule = new QPushButton(tr("&Schedule and Results..."), row);
    m_btnSchedule->setObjectName(QStringLiteral("btnSchedule"));
    m_lblSchedule = new QLabel(row);
    m_lblSchedule->setObjectName(QStringLiteral("lblSchedule"));
    m_lblSchedule->setText(tr("Set when voting opens and closes, and who sees the results."));
    m_lblSchedule->setWordWrap(true);
    layout->addWidget(m_btnSchedule);
    layout->addWidget(m_lblSchedule, 1);
    m_ui->layGeneral->addRow(row);
    connect(m_btnSchedule, &QPushButton::clicked, this, &TfrmPoll::btnScheduleClick);
}

void TfrmPoll::btnScheduleClick()
{
    // Fetched on first use only, so opening the editor asks nothing more; a new poll gets the defaults with the
    // site's time zone and clock.
    if (!m_schedule) {
        TPollSchedule fetched;
        const TInsightStatus status = m_service.GetSchedule(isEditMode() ? m_pollId : QString(), fetched);
        if (status == TInsightStatus::NotSupported) {
            MsgMain::information(this, m_service.lastError());
            return;
        }
        if (status != TInsightStatus::Ok) {
            MsgMain::warning(this, m_service.lastError());
            return;
        }
        m_schedule = fetched;
        m_savedSchedule = fetched;
    }
    TfrmSchedule dialog(this);
    dialog.setSchedule(m_schedule.value_or(TPollSchedule{}));
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_schedule = dialog.schedule();
    m_lblSchedule->setText(TfrmSchedule::Describe(*m_schedule));
}

bool TfrmPoll::saveSchedule(const QString& title)
{
    const TPollSchedule unchanged = m_savedSchedule.value_or(TPollSchedule{});
    if (!m_schedule || m_schedule->sameSettings(unchanged))
        return true;
    QString pollId = isEditMode() ? m_pollId : QString();
    if (pollId.isEmpty()) {
        // A create answers only "OK": the new poll is found by its title, which the server keeps unique.
        QList<TPollRow> rows;
        if (m_service.ListPolls(rows)) {
            for (const TPollRow& row : rows) {
                if (row.title == title)
                    pollId = row.pollId;
            }
        }
    }
    const TInsightStatus status =
        pollId.isEmpty() ? TInsightStatus::Failed : m_service.SetSchedule(pollId, *m_schedule);
    if (status == TInsightStatus::Ok) {
        m_savedSchedule = m_schedule;
        return true;
    }
    MsgMain::warning(this, tr("The poll was saved, but its schedule could not be saved: %1")
                               .arg(m_service.lastError().isEmpty() ? tr("the new poll was not found in the list.")
                                                                    : m_service.lastError()));
    return false;
}
