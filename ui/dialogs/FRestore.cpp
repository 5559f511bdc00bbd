/*
 * Fills and reads a small dialog that asks how polls come into a site. The constructor sets the
 * controls up once for a restore, a copy or a move, and after the dialog is accepted the caller
 * reads the choices through replace() and counts(). The summary is plain text passed in;
 * describe() builds it for a backup file.
 */
#include "ui/dialogs/FRestore.h"

#include "service/BackupDocument.h"
#include "ui_FRestore.h"

#include <QPushButton>

TfrmRestore::TfrmRestore(Purpose purpose, const QString& summary, bool hasCounts, QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TfrmRestore>())
{
    m_ui->setupUi(this);
    m_ui->lblSummary->setText(summary);
    m_ui->chkCounts->setEnabled(hasCounts);
    m_ui->chkCounts->setChecked(hasCounts);
    // With both radio buttons hidden, replace() gives false for a copy or a move, whichever button
    // is checked.
    if (purpose != Purpose::Restore) {
        // Copies always join what the other site has.
        m_ui->rbAdd->hide();
        m_ui->rbReplace->hide();
        m_ui->chkCounts->setText(tr("Take the &counts along (votes per answer, voters, votes per day)"));
        const bool move = purpose == Purpose::Move;
        setWindowTitle(move ? tr("Move to Site") : tr("Copy to Site"));
        m_ui->btnOk->setText(move ? tr("Move") : tr("Copy"));
    }
    if (!hasCounts)
        m_ui->chkCounts->setToolTip(tr("The backup was written without counts."));
    connect(m_ui->btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    adjustSize();
}

TfrmRestore::~TfrmRestore() = default;

QString TfrmRestore::describe(const TBackupSummary& summary, const QString& targetSite)
{
    const QString from = summary.site.isEmpty() ? tr("an unnamed site") : summary.site;
    // The two-argument arg() fills both places in one pass, so a site name containing "%2" stays
    // as it is.
    QString text = tr("This backup of %1 was written on %2 (the site's time).").arg(from, summary.createdAt);
    text += u'\n' + tr("It holds %n poll(s)", nullptr, int(summary.polls)) + QStringLiteral(", ") +
            tr("%n theme(s)", nullptr, int(summary.themes)) + QStringLiteral(", ") +
            (summary.hasCounts ? tr("%n vote(s).", nullptr, int(summary.votes)) : tr("no counts."));
    text += u'\n' + tr("Restore it into %1?").arg(targetSite);
    return text;
}

bool TfrmRestore::replace() const
{
    // isHidden() reports only an explicit hide(), so the answer still holds once the dialog has
    // closed, when isVisible() would be false.
    return !m_ui->rbReplace->isHidden() && m_ui->rbReplace->isChecked();
}

bool TfrmRestore::counts() const
{
    return m_ui->chkCounts->isEnabled() && m_ui->chkCounts->isChecked();
}
