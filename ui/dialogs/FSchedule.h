#pragma once

#include "service/PollInsight.h"

#include <QDialog>

#include <memory>

namespace Ui {
class TfrmSchedule;
}

// When a poll takes votes, who sees its results, in the site's time zone, and how hard voting is
// made for stuffers. Opened from the
// poll editor's General page; the editor sends the values when the poll is saved.
class TfrmSchedule : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmSchedule(QWidget* parent = nullptr);
    ~TfrmSchedule() override;

    void setSchedule(const TPollSchedule& schedule);
    // The poll's integrity mode ("off", "adaptive", "always"); with older scripts the control is
    // disabled and `unavailable` says why.
    void setIntegrity(const QString& mode, const QString& unavailable = {});
    [[nodiscard]] QString integrity() const;
    // The values shown; the time zone and site clock as they were set.
    [[nodiscard]] TPollSchedule schedule() const;

    // One line for the poll editor: what the schedule says, in words.
    [[nodiscard]] static QString Describe(const TPollSchedule& schedule);

private:
    void btnOkClick();
    void updateEnabled();

    std::unique_ptr<Ui::TfrmSchedule> m_ui;
    TPollSchedule m_schedule;
};
