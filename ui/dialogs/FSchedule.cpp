/*
 * Edits a poll's opening and closing times, results mode and integrity mode. setSchedule and
 * setIntegrity load the widgets; schedule and integrity read them back, so the caller takes the
 * values after the dialog is accepted. Times travel as text in one fixed format, and an empty text
 * means no limit on that side. The schedule as loaded is kept, because schedule starts from it and
 * replaces only what the widgets can change.
 */
#include "ui/dialogs/FSchedule.h"

#include "service/PollIntegrity.h"
#include "ui/widgets/MsgMain.h"
#include "ui_FSchedule.h"

namespace {

const QString kWireFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// Wall-clock times of the site, kept as UTC values so that this computer's own clock changes
// never shift or refuse them.
QDateTime fromWire(const QString& text)
{
    // The character at position 10 is skipped unread: "2025-03-01 09:30:00" gives its day from
    // positions 0 to 9 and its time from 11 on.
    const QDate day = QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
    const QTime time = QTime::fromString(text.mid(11), QStringLiteral("HH:mm:ss"));
    // A text of another length or with an impossible day or time gives an invalid value, which
    // setSchedule treats as no time set.
    return (text.size() == 19 && day.isValid() && time.isValid()) ? QDateTime(day, time, Qt::UTC) : QDateTime();
}

} // namespace

TfrmSchedule::TfrmSchedule(QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TfrmSchedule>())
{
    m_ui->setupUi(this);
    connect(m_ui->btnOk, &QPushButton::clicked, this, &TfrmSchedule::btnOkClick);
    connect(m_ui->btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->chkOpens, &QCheckBox::toggled, this, &TfrmSchedule::updateEnabled);
    connect(m_ui->chkCloses, &QCheckBox::toggled, this, &TfrmSchedule::updateEnabled);
    // Both editors must work in UTC like the values from fromWire; otherwise Qt would convert them
    // to local time and shift the hours shown.
    m_ui->dtpOpens->setTimeSpec(Qt::UTC);
    m_ui->dtpCloses->setTimeSpec(Qt::UTC);
    setSchedule({});
    setIntegrity(QStringLiteral("adaptive"));
}

TfrmSchedule::~TfrmSchedule() = default;

void TfrmSchedule::setSchedule(const TPollSchedule& schedule)
{
    m_schedule = schedule;
    // Without a time set, the boxes start from the site's clock (or this computer's), to the minute.
    QDateTime base = fromWire(schedule.siteNow);
    // Local date and time are relabelled as UTC, not converted: 14:05 here stays 14:05 in the box.
    if (!base.isValid()) {
        const QDateTime here = QDateTime::currentDateTime();
        base = QDateTime(here.date(), here.time(), Qt::UTC);
    }
    base.setTime(QTime(base.time().hour(), base.time().minute()));
    const QDateTime opens = fromWire(schedule.opens);
    const QDateTime closes = fromWire(schedule.closes);
    m_ui->chkOpens->setChecked(opens.isValid());
    m_ui->dtpOpens->setDateTime(opens.isValid() ? opens : base);
    m_ui->chkCloses->setChecked(closes.isValid());
    m_ui->dtpCloses->setDateTime(closes.isValid() ? closes : base.addDays(7));
    m_ui->cbxResults->setCurrentIndex(std::max<int>(0, static_cast<int>(kResultsModes.indexOf(schedule.results))));
    m_ui->lblTimeZone->setText(schedule.timeZone.isEmpty()
                                   ? tr("Times are in the site's time zone.")
                                   : tr("Times are in the site's time zone (%1).").arg(schedule.timeZone));
    // Called directly because toggled is not emitted when setChecked leaves a box as it was.
    updateEnabled();
}

TPollSchedule TfrmSchedule::schedule() const
{
    TPollSchedule s = m_schedule;
    s.opens = m_ui->chkOpens->isChecked() ? m_ui->dtpOpens->dateTime().toString(kWireFormat) : QString();
    s.closes = m_ui->chkCloses->isChecked() ? m_ui->dtpCloses->dateTime().toString(kWireFormat) : QString();
    s.results = kResultsModes.value(m_ui->cbxResults->currentIndex(), kResultsModes.first());
    return s;
}

void TfrmSchedule::setIntegrity(const QString& mode, const QString& unavailable)
{
    // The index is used for the combo box too, so its entries must stand in the order of
    // kIntegrityModes. An unknown mode selects the entry at index 1.
    const qsizetype index = kIntegrityModes.indexOf(mode);
    m_ui->cbxIntegrity->setCurrentIndex(index < 0 ? 1 : static_cast<int>(index));
    m_ui->cbxIntegrity->setEnabled(unavailable.isEmpty());
    m_ui->lblIntegrity->setEnabled(unavailable.isEmpty());
    m_ui->cbxIntegrity->setToolTip(unavailable);
    m_ui->lblIntegrity->setToolTip(unavailable);
}

QString TfrmSchedule::integrity() const
{
    return kIntegrityModes.value(m_ui->cbxIntegrity->currentIndex(), QStringLiteral("adaptive"));
}

// Works on the stored texts alone, without a dialog. The first 16 characters drop the seconds:
// "2025-03-01 09:30:00" reads "2025-03-01 09:30".
QString TfrmSchedule::Describe(const TPollSchedule& s)
{
    QString when;
    if (s.opens.isEmpty() && s.closes.isEmpty())
        when = tr("Open while active");
    else if (s.closes.isEmpty())
        when = tr("Opens %1").arg(s.opens.left(16));
    else if (s.opens.isEmpty())
        when = tr("Closes %1").arg(s.closes.left(16));
    else
        when = tr("Open %1 to %2").arg(s.opens.left(16), s.closes.left(16));
    const QString results = s.results == u"always"  ? tr("results always shown")
                            : s.results == u"never" ? tr("results never shown")
                                                    : tr("results after voting");
    return when + QStringLiteral("; ") + results;
}

void TfrmSchedule::updateEnabled()
{
    m_ui->dtpOpens->setEnabled(m_ui->chkOpens->isChecked());
    m_ui->dtpCloses->setEnabled(m_ui->chkCloses->isChecked());
}

void TfrmSchedule::btnOkClick()
{
    // The order matters only when both limits are set. Equal times are refused too, since the poll
    // would then never be open.
    if (m_ui->chkOpens->isChecked() && m_ui->chkCloses->isChecked() &&
        m_ui->dtpCloses->dateTime() <= m_ui->dtpOpens->dateTime()) {
        MsgMain::warning(this, tr("Voting must close after it opens."));
        m_ui->dtpCloses->setFocus();
        return;
    }
    accept();
}
