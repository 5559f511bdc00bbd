// The poll editor's schedule, results visibility and vote integrity mode: a button on the General page
// opens them, and they travel in their own actions after the poll itself was saved.
#include "service/SiteClients.h"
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
        const TFeatureStatus status = m_clients.insight.schedule(isEditMode() ? m_pollId : QString(), fetched);
        if (status == TFeatureStatus::NotSupported) {
            MsgMain::information(this, m_service.lastError());
            return;
        }
        if (status != TFeatureStatus::Ok) {
            MsgMain::warning(this, m_service.lastError());
            return;
        }
        m_schedule = fetched;
        m_savedSchedule = fetched;
    }
    if (!m_savedIntegrity)
        readIntegrity();
    TfrmSchedule dialog(this);
    dialog.setSchedule(m_schedule.value_or(TPollSchedule{}));
    dialog.setIntegrity(m_integrity.value_or(QStringLiteral("adaptive")), m_integrityUnavailable);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_schedule = dialog.schedule();
    if (m_integrityUnavailable.isEmpty())
        m_integrity = dialog.integrity();
    m_lblSchedule->setText(TfrmSchedule::Describe(*m_schedule));
}

void TfrmPoll::readIntegrity()
{
    // A new poll starts "adaptive", as the scripts start it; asking for it anyway tells whether they
    // know integrity at all (older ones answer "INVALID action").
    TPollIntegrity integrity;
    const TFeatureStatus status = m_clients.integrity.get(isEditMode() ? m_pollId : QString(), integrity);
    m_integrityUnavailable.clear();
    if (status == TFeatureStatus::NotSupported) {
        m_integrityUnavailable = tr("Newer poll scripts add vote integrity. Upload the scripts that came with "
                                    "this program to set it.");
    } else if (isEditMode() && status != TFeatureStatus::Ok) {
        m_integrityUnavailable = tr("The vote integrity mode could not be read: %1").arg(m_service.lastError());
    }
    const QString mode = isEditMode() && status == TFeatureStatus::Ok ? integrity.mode : QStringLiteral("adaptive");
    m_savedIntegrity = mode;
    m_integrity = mode;
}

QString TfrmPoll::savedPollId(const QString& title)
{
    if (isEditMode())
        return m_pollId;
    // A create answers only "OK": the new poll is found by its title, which the server keeps unique.
    QList<TPollRow> rows;
    if (m_service.ListPolls(rows)) {
        for (const TPollRow& row : rows) {
            if (row.title == title)
                return row.pollId;
        }
    }
    return {};
}

bool TfrmPoll::saveSchedule(const QString& title)
{
    const TPollSchedule unchanged = m_savedSchedule.value_or(TPollSchedule{});
    const bool scheduleChanged = m_schedule && !m_schedule->sameSettings(unchanged);
    const bool integrityChanged = m_integrity && m_integrity != m_savedIntegrity && m_integrityUnavailable.isEmpty();
    const bool languageToSave = languageChanged();
    if (!scheduleChanged && !integrityChanged && !languageToSave)
        return true;
    const QString pollId = savedPollId(title);
    const QString notFound = tr("the new poll was not found in the list.");
    if (scheduleChanged) {
        const TFeatureStatus status =
            pollId.isEmpty() ? TFeatureStatus::Failed : m_clients.insight.setSchedule(pollId, *m_schedule);
        if (status != TFeatureStatus::Ok) {
            MsgMain::warning(this, tr("The poll was saved, but its schedule could not be saved: %1")
                                       .arg(m_service.lastError().isEmpty() ? notFound : m_service.lastError()));
            return false;
        }
        m_savedSchedule = m_schedule;
    }
    if (integrityChanged) {
        const TFeatureStatus status =
            pollId.isEmpty() ? TFeatureStatus::Failed : m_clients.integrity.setMode(pollId, *m_integrity);
        if (status != TFeatureStatus::Ok) {
            MsgMain::warning(this, tr("The poll was saved, but its vote integrity mode could not be saved: %1")
                                       .arg(m_service.lastError().isEmpty() ? notFound : m_service.lastError()));
            return false;
        }
        m_savedIntegrity = m_integrity;
    }
    return !languageToSave || saveLanguage(pollId, notFound);
}
