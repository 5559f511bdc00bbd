/*
 * Imports the polls of WP-Polls into the site, with a preview that writes nothing. Preview and
 * import share run(), which sends the request and replaces m_rows, and fill(), which shows the
 * rows and a summary; a dry-run flag passes through both. After an import that brought in new
 * polls, imported() is emitted and the user is offered to let the WordPress site frame them. That
 * offer uses the site's own list where it can be read, and otherwise gives a line for
 * polloptions.php.
 */
#include "ui/dialogs/FWpImport.h"

#include "service/SiteClients.h"
#include "service/SiteFraming.h"
#include "ui/widgets/MsgMain.h"
#include "ui_FWpImport.h"

#include <QHeaderView>
#include <QPushButton>
#include <QUrl>

namespace {

// Column numbers of the list. fill() builds each row's texts in this order, so the two must change
// together.
enum Column { kWpId, kTitle, kAnswers, kVotes, kVoters, kOutcome };

int countOf(const QList<TWpImportRow>& rows, TWpImportRow::State state)
{
    return int(std::count_if(rows.cbegin(), rows.cend(), [state](const TWpImportRow& r) { return r.state == state; }));
}

} // namespace

TfrmWpImport::TfrmWpImport(TSiteClients& clients, const QString& siteUrl, QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TfrmWpImport>())
    , m_clients(clients)
    , m_siteUrl(siteUrl)
{
    m_ui->setupUi(this);
    QHeaderView* header = m_ui->lvwPolls->header();
    header->setStretchLastSection(true);
    header->setSectionResizeMode(kTitle, QHeaderView::Stretch);
    for (int column : {kWpId, kAnswers, kVotes, kVoters})
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(kOutcome, QHeaderView::Interactive);
    // Starts with the origin of the poll site itself. The user can change it, and the field is
    // read again after an import.
    m_ui->edtWordPressSite->setText(OriginOf(siteUrl));
    m_ui->prgImport->setRange(0, 1);
    m_ui->prgImport->setVisible(false);
    connect(m_ui->btnPreview, &QPushButton::clicked, this, &TfrmWpImport::btnPreviewClick);
    connect(m_ui->btnImport, &QPushButton::clicked, this, &TfrmWpImport::btnImportClick);
    // Closing yields Rejected even after a successful import, so the dialog's result does not tell
    // whether polls came in; the imported() signal and m_importedAny do.
    connect(m_ui->btnClose, &QPushButton::clicked, this, &QDialog::reject);
    m_ui->edtDatabase->setFocus();
}

TfrmWpImport::~TfrmWpImport() = default;

// Reduces an address to scheme, host and port, dropping user info, path, query and fragment.
// Anything that is not a valid http or https address with a host gives an empty string, so a host
// typed without its scheme is not accepted.
QString TfrmWpImport::OriginOf(const QString& address)
{
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != u"http" && url.scheme() != u"https") || url.host().isEmpty())
        return {};
    // Fully encoded, so a host with non-ASCII letters comes out in its ASCII form.
    return url.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo)
        .toString(QUrl::FullyEncoded);
}

// With no origin the line holds an example address, and offerFrameSite() then adds that it has to
// be replaced.
QString TfrmWpImport::FrameAncestorsLine(const QString& origin)
{
    const QString site = origin.isEmpty() ? QStringLiteral("https://www.example.com") : origin;
    return QStringLiteral("$frame_ancestors = [\"%1\"];").arg(site);
}

void TfrmWpImport::btnPreviewClick()
{
    if (run(true))
        fill(true);
}

// Goes on to the signal and the framing offer only when at least one poll is new. With 0 new, 4
// kept and 1 skipped, the table is filled and nothing else happens.
void TfrmWpImport::btnImportClick()
{
    if (!run(false))
        return;
    fill(false);
    if (countOf(m_rows, TWpImportRow::State::New) == 0)
        return;
    // Set before the signal, so that a slot reading it already sees the import.
    m_importedAny = true;
    Q_EMIT imported();
    // Comes last because it can wait on questions to the user; directly connected slots have by
    // then handled the new polls.
    offerFrameSite();
}

// Returns true only if m_rows holds the answer to this very request. On failure the rows of an
// earlier run stay, and the reason has already been shown.
bool TfrmWpImport::run(bool dryRun)
{
    // Refuses a second request while the first has not returned, even if a click still gets
    // through.
    if (m_waiting)
        return false;
    const QString database = m_ui->edtDatabase->text().trimmed();
    const QString prefix = m_ui->edtPrefix->text().trimmed();
    setWaiting(true, dryRun ? tr("Reading WP-Polls' tables...") : tr("Importing the polls of WP-Polls..."));
    QList<TWpImportRow> rows;
    const TFeatureStatus status = m_clients.wpImport.importPolls(database, prefix, dryRun, rows);
    // Must come before the status is handled: it enables the buttons again, and would undo the
    // disabling done below for scripts without the import.
    setWaiting(false, QString());
    if (status == TFeatureStatus::Ok) {
        m_rows = rows;
        return true;
    }
    m_ui->lblStatus->setText(m_clients.transport.lastError());
    if (status == TFeatureStatus::NotSupported) {
        // Older scripts: a working site without the import; the dialog says what newer ones add.
        m_ui->btnPreview->setEnabled(false);
        m_ui->btnImport->setEnabled(false);
        m_ui->btnClose->setFocus();
        return false;
    }
    MsgMain::warning(this, m_clients.transport.failureText(dryRun ? tr("WP-Polls' polls could not be read.")
                                                                  : tr("WP-Polls' polls were not imported.")));
    return false;
}

// Switches the form between idle and waiting. Leaving the waiting state keeps the status text,
// which the caller then replaces with a result or an error.
void TfrmWpImport::setWaiting(bool waiting, const QString& text)
{
    m_waiting = waiting;
    // The casts give the list a single element type, which the loop needs because the widgets are
    // of different classes.
    for (QWidget* w : {static_cast<QWidget*>(m_ui->edtDatabase), static_cast<QWidget*>(m_ui->edtPrefix),
                       static_cast<QWidget*>(m_ui->btnPreview), static_cast<QWidget*>(m_ui->btnImport)})
        w->setEnabled(!waiting);
    // No figures come before the reply: a moving bar says the site is at work.
    m_ui->prgImport->setRange(0, waiting ? 0 : 1);
    m_ui->prgImport->setVisible(waiting);
    if (waiting)
        m_ui->lblStatus->setText(text);
}

// Words a row's state for a preview or an import. A new poll has an id to show only after a real
// import, so the preview does not mention one.
QString TfrmWpImport::outcome(const TWpImportRow& row, bool dryRun) const
{
    QString text;
    switch (row.state) {
    case TWpImportRow::State::New:
        text = dryRun ? tr("Will be imported") : tr("Imported as poll %1").arg(row.pollId);
        break;
    case TWpImportRow::State::Kept:
        text = tr("Imported before as poll %1: left as it is").arg(row.pollId);
        break;
    case TWpImportRow::State::Skipped:
        text = dryRun ? tr("Will be skipped") : tr("Skipped");
        break;
    }
    // The scripts' note is theirs, in English.
    if (!row.note.isEmpty())
        text += QStringLiteral(": ") + row.note;
    return text;
}

// Counts m_rows by state; the flag must match the run that filled them, as the rows do not record
// it. An import of 5 rows with 3 new, 1 kept and 1 skipped reads "Imported: 3. Imported before,
// left as they are: 1. Skipped: 1."
QString TfrmWpImport::summary(bool dryRun) const
{
    const int fresh = countOf(m_rows, TWpImportRow::State::New);
    const int kept = countOf(m_rows, TWpImportRow::State::Kept);
    const int skipped = countOf(m_rows, TWpImportRow::State::Skipped);
    if (m_rows.isEmpty())
        return tr("WP-Polls' tables hold no polls.");
    if (dryRun)
        return tr("To be imported: %1. Imported before, left as they are: %2. To be skipped: %3. Nothing was "
                  "written.")
            .arg(fresh)
            .arg(kept)
            .arg(skipped);
    return tr("Imported: %1. Imported before, left as they are: %2. Skipped: %3.").arg(fresh).arg(kept).arg(skipped);
}

void TfrmWpImport::fill(bool dryRun)
{
    QTreeWidget* list = m_ui->lvwPolls;
    list->clear();
    for (const TWpImportRow& row : m_rows) {
        auto* item = new QTreeWidgetItem(QStringList{row.wpId, row.title, QString::number(row.answers),
                                                     QString::number(row.votes), QString::number(row.voters),
                                                     outcome(row, dryRun)});
        for (int column : {kWpId, kAnswers, kVotes, kVoters})
            item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
        // The outcome may carry a long note, so its full text is also available as a tooltip.
        item->setToolTip(kOutcome, item->text(kOutcome));
        list->addTopLevelItem(item);
    }
    // Done after the loop, so that the width is measured over all rows.
    list->resizeColumnToContents(kOutcome);
    m_ui->lblStatus->setText(summary(dryRun));
}

// Handles the offer through the site's own list. True means the matter is closed, even if the user
// declined or the change failed; false sends offerFrameSite() on to its advice about
// polloptions.php.
bool TfrmWpImport::offerListedFrameSite(const QString& origin)
{
    TFramingClient& client = m_clients.framing;
    TSiteFraming framing;
    // The empty origin is tested first, so no request is made when there is no address to add.
    if (origin.isEmpty() || client.Get(framing) != TFeatureStatus::Ok)
        return false;
    // Brought to normal form before the comparison, so that a different spelling of the same
    // origin does not lead to a second entry.
    const QString normal = SiteFraming::NormalOrigin(origin);
    QString text;
    if (framing.origins.contains(normal) || framing.fileOrigins.contains(normal)) {
        text = tr("%1 is among the sites that may show the polls.").arg(normal);
    } else if (framing.policy == u"any" && framing.fileOrigins.isEmpty()) {
        // While any site may frame the polls and the file lists none, nothing has to be added; the
        // user is just told what a later switch to a list would require.
        text = tr("Any site may show the polls in a frame now, %1 too. Should you choose to let only the sites you "
                  "list show them (\"Sites That May Show the Polls...\" in the menu of the Results button), list %1 "
                  "there.")
                   .arg(normal);
    } else if (MsgMain::question(this, tr("WordPress posts show the polls in a frame, and only the sites in your list "
                                          "may show them. Add %1 to the sites that may show the polls?")
                                           .arg(normal))) {
        // Sends the policy unchanged and the full list with the new origin at its end, so two
        // listed sites become three. The origins from the file are not part of what is sent.
        if (client.Set(framing.policy, framing.origins + QStringList{normal}) != TFeatureStatus::Ok) {
            MsgMain::warning(
                this,
                tr("%1 could not be added to the sites that may show the polls: %2").arg(normal, client.lastError()));
            // The failure has been explained, so the fallback with its second question is skipped.
            return true;
        }
        text = tr("%1 may now show the polls.").arg(normal);
    }
    // Empty after the user declined, in which case the summary from fill() stays alone in the
    // label.
    if (!text.isEmpty())
        m_ui->lblStatus->setText(summary(false) + u"\n\n" + text);
    return true;
}

// Tries the site's list first and falls back to a line the owner adds by hand. Without a usable
// address the question speaks of "the WordPress site" instead of naming an origin.
void TfrmWpImport::offerFrameSite()
{
    const QString origin = OriginOf(m_ui->edtWordPressSite->text());
    if (offerListedFrameSite(origin))
        return;
    const QString site = origin.isEmpty() ? tr("the WordPress site") : origin;
    if (!MsgMain::question(this, tr("WordPress posts show the polls in a frame. Where polloptions.php lists the "
                                    "sites that may frame the polls ($frame_ancestors), %1 must be among them. "
                                    "Add %1 to the sites that may frame the polls?")
                                     .arg(site)))
        return;
    // Scripts without the list (or a list that could not be read): the owner adds it to polloptions.php.
    QString text = tr("The program cannot change that list on this site. Add this line to polloptions.php beside the "
                      "poll scripts, or add the address to the list that is there:\n\n%1")
                       .arg(FrameAncestorsLine(origin));
    if (origin.isEmpty())
        text += u'\n' + tr("Put the address of your WordPress site in place of the example.");
    text += u'\n' + tr("Without the line any site may frame the polls.");
    // Also put in the label under the import summary, so the line to add can still be read once
    // the message box is closed.
    m_ui->lblStatus->setText(summary(false) + u"\n\n" + text);
    MsgMain::information(this, text);
}
