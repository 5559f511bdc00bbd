/*
 * Makes voting codes for one poll, saves them to a file and revokes single codes. load() must run
 * first: until it succeeds, m_available keeps making and revoking off. New codes collect in
 * m_made, which both exports write out in full, and m_saved records whether a file holds them,
 * which reject() asks about before closing. m_counts mirrors the site's figures and decides
 * whether the poll is described as open.
 */
#include "ui/dialogs/FVotingCodes.h"

#include "service/CodesClient.h"
#include "ui/dialogs/CodeSheet.h"
#include "ui/widgets/MsgMain.h"
#include "ui_FVotingCodes.h"
#include "util/AtomicWrite.h"

#include <QFileDialog>

TfrmVotingCodes::TfrmVotingCodes(TCodesClient& client, const QString& siteUrl, const QString& pollId,
                                 const QString& pollTitle, QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TfrmVotingCodes>())
    , m_client(client)
    , m_siteUrl(siteUrl)
    , m_pollId(pollId)
    , m_pollTitle(pollTitle)
{
    m_ui->setupUi(this);
    m_ui->lblPoll->setText(tr("Poll: %1").arg(pollTitle));
    // The default way to ask for a file name; setFileChooser() can replace it. An empty answer
    // means cancelled, and both exports then stop without a message.
    m_chooseFile = [](QWidget* parent, const QString& caption, const QString& suggested, const QString& filter) {
        return QFileDialog::getSaveFileName(parent, caption, suggested, filter);
    };
    connect(m_ui->btnMake, &QPushButton::clicked, this, &TfrmVotingCodes::btnMakeClick);
    connect(m_ui->btnExport, &QPushButton::clicked, this, &TfrmVotingCodes::btnExportClick);
    connect(m_ui->btnPrint, &QPushButton::clicked, this, &TfrmVotingCodes::btnPrintClick);
    connect(m_ui->btnRevoke, &QPushButton::clicked, this, &TfrmVotingCodes::btnRevokeClick);
    connect(m_ui->edtRevoke, &QLineEdit::textChanged, this, &TfrmVotingCodes::updateButtons);
    // Bound to this class's reject(), which Escape and the window's close button reach as well, so
    // each of these ways out asks about unsaved codes.
    connect(m_ui->btnClose, &QPushButton::clicked, this, &TfrmVotingCodes::reject);
    updateButtons();
}

TfrmVotingCodes::~TfrmVotingCodes() = default;

// Sets m_available before updateButtons() reads it. Any status but Ok turns making and revoking
// off here, including a passing connection failure.
TFeatureStatus TfrmVotingCodes::load()
{
    const TFeatureStatus status = m_client.counts(m_pollId, m_counts);
    m_available = status == TFeatureStatus::Ok;
    if (m_available)
        showCounts();
    else
        showFailure(status);
    updateButtons();
    return status;
}

void TfrmVotingCodes::showCounts()
{
    // The site treats a poll as open until its first code is made, so the table of counts would
    // say nothing yet.
    if (m_counts.made == 0) {
        m_ui->lblCounts->setText(tr("This poll is open: anyone can vote in it. From its first code on, it takes "
                                    "votes only with a code, each once."));
        return;
    }
    m_ui->lblCounts->setText(tr("This poll takes votes only with a code. Codes made: %1, used: %2, revoked: %3. "
                                "Which code voted, and how, is not recorded.")
                                 .arg(m_counts.made)
                                 .arg(m_counts.used)
                                 .arg(m_counts.revoked));
}

// Shows the client's reason but leaves the buttons alone, so callers run updateButtons()
// afterwards.
void TfrmVotingCodes::showFailure(TFeatureStatus status)
{
    // Only missing support turns the commands off. After another failure of make or revoke they
    // stay on, and the user can try again.
    if (status == TFeatureStatus::NotSupported) {
        m_available = false;
        m_ui->lblCounts->clear();
    }
    m_ui->lblNote->setText(m_client.lastError());
}

void TfrmVotingCodes::updateButtons()
{
    m_ui->spnCount->setEnabled(m_available);
    m_ui->btnMake->setEnabled(m_available);
    m_ui->edtRevoke->setEnabled(m_available);
    // Follows the normalized text, so input in which Normal() finds no code leaves the button off.
    // btnRevokeClick() relies on this and does not test for an empty code.
    m_ui->btnRevoke->setEnabled(m_available && !PollCodes::Normal(m_ui->edtRevoke->text()).isEmpty());
    // Depends on the codes at hand and not on m_available, so codes already made can still be
    // saved when the site no longer answers.
    m_ui->btnExport->setEnabled(!m_made.isEmpty());
    m_ui->btnPrint->setEnabled(!m_made.isEmpty());
}

// Asks the site for codes and adds them to those made earlier in this dialog. Nothing is stored if
// the request fails.
void TfrmVotingCodes::btnMakeClick()
{
    // The first code closes the poll to everyone without one: asked once, as it cannot be undone.
    if (m_counts.made == 0 &&
        !MsgMain::confirm(this, tr("From its first code on, the poll \"%1\" takes votes only with a code, each once. "
                                   "Make %n code(s)?",
                                   "", m_ui->spnCount->value())
                                    .arg(m_pollTitle)))
        return;
    QStringList codes;
    const TFeatureStatus status = m_client.make(m_pollId, m_ui->spnCount->value(), codes);
    if (status != TFeatureStatus::Ok) {
        showFailure(status);
        updateButtons();
        return;
    }
    // Batches add up: after 10 codes and then 5 more, an export holds all 15, while the list
    // widget is given just the 5 new ones.
    m_made += codes;
    m_ui->lstCodes->addItems(codes);
    // Also set back when an earlier batch was saved, since that file lacks the new codes.
    m_saved = false;
    m_ui->lblNote->setText(tr("%n new code(s). Export or print them now: the site cannot show them again.", "",
                              static_cast<int>(codes.size())));
    // A failure here is passed over: the codes exist and matter more, so the note about saving
    // them stays and the counts line keeps its earlier text.
    if (m_client.counts(m_pollId, m_counts) == TFeatureStatus::Ok)
        showCounts();
    updateButtons();
}

// Writes every code in m_made, including those exported before, so the newest file can stand
// alone.
void TfrmVotingCodes::btnExportClick()
{
    const QString file = m_chooseFile(this, tr("Export Voting Codes"), tr("voting codes %1.csv").arg(m_pollId),
                                      tr("CSV files (*.csv);;All files (*)"));
    if (file.isEmpty())
        return;
    // The codes let people vote: readable by the owner only, like the program's other exports.
    QString why;
    if (!WriteOwnerOnlyWhole(file, PollCodes::Csv(m_siteUrl, m_pollId, m_made), &why)) {
        MsgMain::warning(this, tr("The file \"%1\" could not be saved: %2").arg(file, why));
        return;
    }
    // Reached only after a complete write. A cancelled or failed export leaves the flag as it was,
    // and closing still asks if codes are unsaved.
    m_saved = true;
    m_ui->lblNote->setText(
        tr("%n code(s) with their personal links saved to %1.", "", static_cast<int>(m_made.size())).arg(file));
}

// Writes the sheet to a PDF and sends nothing to a printer. Like the CSV export it covers all of
// m_made and counts as saving the codes.
void TfrmVotingCodes::btnPrintClick()
{
    const QString file = m_chooseFile(this, tr("Print Voting Codes"), tr("voting codes %1.pdf").arg(m_pollId),
                                      tr("PDF files (*.pdf);;All files (*)"));
    if (file.isEmpty())
        return;
    QList<TCodeSlip> slips;
    slips.reserve(m_made.size());
    // Each slip pairs a code with the link built for this site, poll and code, in the order the
    // codes were made.
    for (const QString& code : m_made)
        slips.append({code, PollCodes::PersonalLink(m_siteUrl, m_pollId, code)});
    QString why;
    if (!CodeSheet::WritePdf(file, m_pollTitle, slips, &why)) {
        MsgMain::warning(this, tr("The file \"%1\" could not be saved: %2").arg(file, why));
        return;
    }
    m_saved = true;
    m_ui->lblNote->setText(
        tr("The sheet of %n code(s) is in %1, ready to print and cut apart.", "", static_cast<int>(slips.size()))
            .arg(file));
}

void TfrmVotingCodes::btnRevokeClick()
{
    // The normalized form is used in the question, the request and the note, so the user confirms
    // exactly the code that is sent.
    const QString code = PollCodes::Normal(m_ui->edtRevoke->text());
    if (!MsgMain::confirm(this, tr("Revoke the code %1? It can no longer vote; a vote it cast stays.").arg(code)))
        return;
    // A local copy keeps a failed request from disturbing the figures on display.
    TCodeCounts counts;
    const TFeatureStatus status = m_client.revoke(m_pollId, code, counts);
    if (status != TFeatureStatus::Ok) {
        showFailure(status);
        updateButtons();
        return;
    }
    m_counts = counts;
    showCounts();
    // Emptying the field emits textChanged, which runs updateButtons() and turns the Revoke button
    // off; no direct call is needed.
    m_ui->edtRevoke->clear();
    m_ui->lblNote->setText(tr("The code %1 is revoked.").arg(code));
}

void TfrmVotingCodes::reject()
{
    // m_saved starts as true, so a dialog that made no codes closes without a question. Declining
    // returns before QDialog::reject(), which keeps the dialog and its codes.
    if (!m_saved && !MsgMain::confirm(this, tr("The codes made now are not saved, and the site cannot show them "
                                               "again. Close anyway?")))
        return;
    QDialog::reject();
}
