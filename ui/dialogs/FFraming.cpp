/*
 * Lets the owner choose between "self" with a list of origins and "any", and sends that choice to
 * the server. The controls stay disabled until load() has read the current framing into m_saved,
 * from which fill() sets them. On Ok, save() turns the typed lines into origins, compares them
 * with m_saved and calls the client only when something has to be recorded. The dialog is accepted
 * only if save() returns true.
 */
#include "ui/dialogs/FFraming.h"

#include "ui/widgets/MsgMain.h"
#include "ui_FFraming.h"

#include <QCoreApplication>

TfrmFraming::TfrmFraming(TFramingClient& client, QWidget* parent)
    : QDialog(parent)
    , m_client(client)
    , m_ui(std::make_unique<Ui::TfrmFraming>())
{
    m_ui->setupUi(this);
    connect(m_ui->btnOk, &QPushButton::clicked, this, &TfrmFraming::btnOkClick);
    connect(m_ui->btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->rdbListed, &QRadioButton::toggled, this, &TfrmFraming::policyChanged);
    // btnCancel is left out, so the dialog can still be closed when load() does not succeed.
    for (QWidget* control :
         std::initializer_list<QWidget*>{m_ui->rdbListed, m_ui->rdbAnySite, m_ui->memOrigins, m_ui->btnOk})
        control->setEnabled(false);
}

TfrmFraming::~TfrmFraming() = default;

QStringList TfrmFraming::OriginLines(const QString& text, QString& bad)
{
    QStringList origins;
    bad.clear();
    for (const QString& line : text.split(u'\n')) {
        if (line.trimmed().isEmpty())
            continue;
        const QString origin = SiteFraming::NormalOrigin(line);
        // The first line that gives no origin ends the parse. Callers must test bad and not the
        // list, since a text of blank lines also gives an empty list, and that one is valid.
        if (origin.isEmpty()) {
            bad = line.trimmed();
            return {};
        }
        // Duplicates are compared in their normal form, so two spellings that NormalOrigin makes
        // equal leave one entry, at the place of the first.
        if (!origins.contains(origin))
            origins.append(origin);
    }
    return origins;
}

QString TfrmFraming::Notice(const TSiteFraming& framing)
{
    if (!framing.keptFromBefore())
        return {};
    return QCoreApplication::translate(
        "TfrmFraming",
        "Your site ran before this choice existed, so any site may still show its polls in a frame, as before. Sites "
        "set up with the newer scripts allow only their own pages and the sites their owner lists. Choose below: "
        "nothing changes until you press Ok.");
}

TFeatureStatus TfrmFraming::load()
{
    TSiteFraming framing;
    const TFeatureStatus status = m_client.Get(framing);
    if (status == TFeatureStatus::NotSupported) {
        m_ui->lblNotice->setText(
            m_client.lastError() + u"\n\n" +
            tr("Until then the list is kept in polloptions.php beside the poll scripts. Add this line to it, or add "
               "the "
               "addresses to the list that is there:") +
            u"\n" + SiteFraming::FrameAncestorsLine({}) + u"\n" +
            tr("Put the addresses of your sites in place of the example. Without the line any site may show the polls "
               "in a frame."));
        m_ui->lblNotice->setVisible(true);
        return status;
    }
    // On a failure m_saved and m_loaded keep their values, so the controls are not enabled by a
    // read that brought nothing.
    if (status != TFeatureStatus::Ok)
        return status;
    m_saved = framing;
    // This has to be set before fill(), because policyChanged() keeps the list disabled while
    // m_loaded is false.
    m_loaded = true;
    fill();
    return status;
}

void TfrmFraming::fill()
{
    const QString notice = Notice(m_saved);
    m_ui->lblNotice->setText(notice);
    m_ui->lblNotice->setVisible(!notice.isEmpty());
    m_ui->rdbListed->setChecked(m_saved.policy == u"self");
    // Every policy other than "self" shows as any site, so one of the two buttons always matches
    // what was read.
    m_ui->rdbAnySite->setChecked(m_saved.policy != u"self");
    m_ui->memOrigins->setPlainText(m_saved.origins.join(u'\n'));
    if (!m_saved.fileOrigins.isEmpty()) {
        m_ui->lblFileOrigins->setText(
            tr("polloptions.php beside the scripts lets these sites show the polls too ($frame_ancestors; change them "
               "there): %1. While it lists any, only this site, those sites and the sites above may show the polls.")
                .arg(m_saved.fileOrigins.join(QStringLiteral(", "))));
    }
    m_ui->lblFileOrigins->setVisible(!m_saved.fileOrigins.isEmpty());
    for (QWidget* control : std::initializer_list<QWidget*>{m_ui->rdbListed, m_ui->rdbAnySite, m_ui->btnOk})
        control->setEnabled(true);
    // Called directly because toggled fires only on a change: if rdbListed already had its value,
    // the list would keep its old enabled state.
    policyChanged();
    (m_ui->rdbListed->isChecked() ? m_ui->rdbListed : m_ui->rdbAnySite)->setFocus();
}

void TfrmFraming::policyChanged()
{
    // Under "any site" the list waits for a return to the other choice.
    m_ui->memOrigins->setEnabled(m_loaded && m_ui->rdbListed->isChecked());
}

bool TfrmFraming::save()
{
    QString bad;
    // The list is read and checked under both policies, so choosing any site still sends the typed
    // origins along.
    const QStringList origins = OriginLines(m_ui->memOrigins->toPlainText(), bad);
    if (!bad.isEmpty()) {
        MsgMain::warning(this, tr("\"%1\" is not a site address. Write each site as https://www.example.com, or "
                                  "https://*.example.com for all its subdomains.")
                                   .arg(bad));
        m_ui->memOrigins->setFocus();
        return false;
    }
    const QString policy = m_ui->rdbListed->isChecked() ? QStringLiteral("self") : QStringLiteral("any");
    // A site that kept any page from before records the choice even when it keeps what it had.
    if (!m_saved.keptFromBefore() && policy == m_saved.policy && origins == m_saved.origins)
        return true;
    if (m_client.Set(policy, origins) != TFeatureStatus::Ok) {
        MsgMain::warning(this,
                         tr("The sites that may show the polls could not be saved: %1").arg(m_client.lastError()));
        return false;
    }
    // m_saved changes only after the server took the choice. After a failed Set the next Ok
    // therefore compares with the old values and sends again.
    m_saved.policy = policy;
    m_saved.source = QStringLiteral("owner");
    m_saved.origins = origins;
    return true;
}

void TfrmFraming::btnOkClick()
{
    if (save())
        accept();
}
