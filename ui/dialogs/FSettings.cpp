/*
 * Edits one set of connection values in place: the boxes are filled from a settings object the
 * caller owns, and typed values go back into it only once ApplySettings() has written the server
 * settings script. Ok and a move to another site both take that path, while the connection test
 * works on a copy built from the boxes. Once setSites() has been called, the switchTo callback
 * refills the same settings object, so after a successful switch the boxes and the site list are
 * read again. While m_testing is set, the Ok and Cancel handlers and goToSite() do nothing.
 */
#include "ui/dialogs/FSettings.h"

#include "files/ProgramLanguage.h"
#include "files/SettingsFile.h"
#include "files/SiteStore.h"
#include "service/ConnectionCheck.h"
#include "service/SiteClients.h"
#include "ui/widgets/MsgMain.h"
#include "ui_FSettings.h"

#include <QComboBox>
#include <QInputDialog>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

TfrmSettings::TfrmSettings(TConnectionSettings& settings, const QString& programFolder, HttpClient* http,
                           QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TfrmSettings>())
    , m_settings(settings)
    , m_programFolder(programFolder)
    , m_http(http)
{
    m_ui->setupUi(this);
    fillLanguages();
    showValues();
    // The site row is for setSites(); without an HTTP client there is nothing to test with.
    showSiteRow(false);
    m_ui->btnTestConnection->setVisible(m_http != nullptr);
    m_ui->lblInsecure->setVisible(false);
    fitToLayout();
    // The site's own values come first, also when the site row above them shows.
    m_ui->edtSite->setFocus();
    // Connected after showValues() has filled the box, so that first text raises no signal here
    // and the check is called once by hand.
    connect(m_ui->edtSite, &QLineEdit::textChanged, this, &TfrmSettings::updateInsecureWarning);
    updateInsecureWarning();
    connect(m_ui->btnOk, &QPushButton::clicked, this, &TfrmSettings::btnOkClick);
    connect(m_ui->btnCancel, &QPushButton::clicked, this, &TfrmSettings::btnCancelClick);
    connect(m_ui->btnTestConnection, &QPushButton::clicked, this, &TfrmSettings::btnTestConnectionClick);
    connect(m_ui->cbxSites, &QComboBox::activated, this, &TfrmSettings::cbxSitesActivated);
    connect(m_ui->btnAddSite, &QPushButton::clicked, this, &TfrmSettings::btnAddSiteClick);
    connect(m_ui->btnRenameSite, &QPushButton::clicked, this, &TfrmSettings::btnRenameSiteClick);
    connect(m_ui->btnRemoveSite, &QPushButton::clicked, this, &TfrmSettings::btnRemoveSiteClick);
}

TfrmSettings::~TfrmSettings() = default;

// The dialog is as large as its layout asks for the rows it shows, and no larger: the http:// note
// wraps to the fields' width instead of widening the dialog.
void TfrmSettings::fitToLayout()
{
    QLayout* rows = layout();
    // Activating recomputes the nested layouts too, which rows shown a moment ago have made stale.
    rows->invalidate();
    rows->activate();
    const int width = rows->totalSizeHint().width();
    // Wrapped text makes the height depend on the width, so the height is asked for at the width
    // just chosen. The size is fixed, so this must run again whenever a row or the note appears or
    // disappears.
    setFixedSize(width, rows->hasHeightForWidth() ? rows->totalHeightForWidth(width) : rows->totalSizeHint().height());
}

// Leaves the dialog's size alone; a caller that changes the rows calls fitToLayout() afterwards.
void TfrmSettings::showSiteRow(bool on)
{
    m_ui->layFields->setRowVisible(m_ui->cbxSites, on);
    m_ui->layFields->setRowVisible(m_ui->laySiteButtons, on);
}

// The program's language is the program's own setting, not the site's: it goes to its own file.
void TfrmSettings::fillLanguages()
{
    m_ui->cbxLanguage->addItem(tr("System default"), QString());
    m_ui->cbxLanguage->addItem(QStringLiteral("English"), QStringLiteral("en"));
    for (const QString& tag : ShippedProgramLanguages())
        m_ui->cbxLanguage->addItem(NativeLanguageName(tag), tag);
    // findData() gives -1 for a stored tag that is not in the list; max() turns that into 0, the
    // system default.
    m_ui->cbxLanguage->setCurrentIndex(std::max(0, m_ui->cbxLanguage->findData(ReadLanguageSetting(m_programFolder))));
}

QString TfrmSettings::chosenLanguage() const
{
    return m_ui->cbxLanguage->currentData().toString();
}

void TfrmSettings::showValues()
{
    m_ui->edtSite->setText(m_settings.webserver);
    m_ui->edtHostname->setText(m_settings.dbhostname);
    m_ui->edtDatabase->setText(m_settings.dbdatabase);
    m_ui->edtUsername->setText(m_settings.dbusername);
    m_ui->edtPassword->setText(m_settings.dbpassword);
    // Set in both cases, so a hint left from the previous site disappears when the next one has a
    // readable password.
    m_ui->edtPassword->setPlaceholderText(m_settings.dbpassword.isEmpty() && !m_settings.keptProtectedPassword.isEmpty()
                                              ? tr("stored password unreadable: type it again")
                                              : QString());
}

// Below the fields, only while the Site URL is http://.
void TfrmSettings::updateInsecureWarning()
{
    const bool plainHttp = !HttpsSiteUrlFor(m_ui->edtSite->text()).isEmpty();
    if (plainHttp == !m_ui->lblInsecure->isHidden())
        return;
    m_ui->lblInsecure->setVisible(plainHttp);
    fitToLayout();
}

TConnectionSettings TfrmSettings::typedSettings() const
{
    // Starting from a copy carries along the values that have no box, such as
    // keptProtectedPassword.
    TConnectionSettings typed = m_settings;
    typed.webserver = m_ui->edtSite->text();
    typed.dbhostname = m_ui->edtHostname->text();
    typed.dbdatabase = m_ui->edtDatabase->text();
    typed.dbusername = m_ui->edtUsername->text();
    typed.dbpassword = m_ui->edtPassword->text();
    return typed;
}

bool TfrmSettings::ApplySettings()
{
    const QString password = m_ui->edtPassword->text();
    if (password.isEmpty() && !m_settings.keptProtectedPassword.isEmpty()) {
        // An empty box here means "could not be read", not "no password": writing it would
        // break the server settings script.
        MsgMain::warning(this, tr("The stored database password could not be read on this computer. Type it again "
                                  "in User Password."));
        m_ui->edtPassword->setFocus();
        return false;
    }
    QString error;
    // The file comes before the settings: if writing fails, m_settings still holds the old values
    // and the typed ones stay in the boxes.
    if (!WriteServerSettingsScript(m_programFolder, m_ui->edtHostname->text(), m_ui->edtDatabase->text(),
                                   m_ui->edtUsername->text(), password, &error)) {
        MsgMain::warning(this, error);
        return false;
    }
    m_settings.webserver = m_ui->edtSite->text();
    m_settings.dbhostname = m_ui->edtHostname->text();
    m_settings.dbdatabase = m_ui->edtDatabase->text();
    m_settings.dbusername = m_ui->edtUsername->text();
    m_settings.dbpassword = password;
    // The password just taken over replaces the unreadable one; left in place, the kept text would
    // make the check above refuse an empty box later on.
    m_settings.keptProtectedPassword.clear();

    const QString language = chosenLanguage();
    // Compared with the stored tag so that the restart message appears only after a real change. A
    // failed save here only warns: the connection values are already in effect, so the result
    // stays true.
    if (language != ReadLanguageSetting(m_programFolder)) {
        if (!SaveLanguageSetting(m_programFolder, language, &error))
            MsgMain::warning(this, error);
        else
            MsgMain::information(this, tr("Quorvex shows its texts in the chosen language when it is next started."));
    }
    return true;
}

void TfrmSettings::btnOkClick()
{
    if (m_testing)
        return;
    if (ApplySettings())
        accept();
}

void TfrmSettings::btnCancelClick()
{
    if (!m_testing)
        reject();
}

void TfrmSettings::btnTestConnectionClick()
{
    if (m_testing || !m_http)
        return;
    m_testing = true;
    // Declared before the clients, so it outlives them, and the whole test uses the values as they
    // were at the click.
    const TConnectionSettings typed = typedSettings();
    TSiteClients clients(*m_http, typed);
    if (m_clock)
        clients.transport.setClock(m_clock);
    m_ui->btnTestConnection->setEnabled(false);
    const TConnectionReport report = RunConnectionCheck(clients, typed, m_httpsProbeUrl);
    m_ui->btnTestConnection->setEnabled(true);
    m_testing = false;

    const QString text = report.summary() + QStringLiteral("\n\n") + report.text();
    if (report.ok)
        MsgMain::information(this, text);
    else
        MsgMain::warning(this, text);
    // Only the box changes here; the new address is stored when the values are next applied. The
    // question is skipped when the box already holds that address.
    if (!report.httpsSiteUrl.isEmpty() && report.httpsSiteUrl != m_ui->edtSite->text() &&
        MsgMain::question(this, tr("The same site answers on https://, where nobody on the way can read the "
                                   "requests. Use %1 as the Site URL?")
                                    .arg(report.httpsSiteUrl)))
        m_ui->edtSite->setText(report.httpsSiteUrl);
}

void TfrmSettings::setSites(SiteStore& sites, std::function<bool(const QString&)> switchTo)
{
    // The store is kept by pointer and must outlive the dialog. The site handlers use it
    // unchecked, relying on their row staying hidden until this call.
    m_sites = &sites;
    m_switchTo = std::move(switchTo);

    showSiteRow(true);
    fitToLayout();
    fillSites();
}

void TfrmSettings::fillSites()
{
    const QStringList names = m_sites->names();
    const QSignalBlocker block(m_ui->cbxSites);
    m_ui->cbxSites->clear();
    m_ui->cbxSites->addItems(names);
    // If the current site is not among the names, indexOf() gives -1 and the list shows no
    // selection.
    m_ui->cbxSites->setCurrentIndex(names.indexOf(m_sites->current()));
    m_ui->btnRemoveSite->setEnabled(names.size() > 1);
    setWindowTitle(names.size() > 1 ? tr("Settings - %1").arg(m_sites->current()) : tr("Settings"));
}

bool TfrmSettings::goToSite(const QString& name)
{
    if (m_testing)
        return false;
    // What was typed for this site is kept, exactly as Ok would keep it.
    const TConnectionSettings typed = typedSettings();
    // Unchanged values skip ApplySettings(), so a site whose stored password is unreadable can be
    // left without typing it again. A changed language alone does not count; it stays chosen in
    // its list until values are applied.
    const bool changed = typed.webserver != m_settings.webserver || typed.dbhostname != m_settings.dbhostname ||
                         typed.dbdatabase != m_settings.dbdatabase || typed.dbusername != m_settings.dbusername ||
                         typed.dbpassword != m_settings.dbpassword;
    if (changed && !ApplySettings())
        return false;
    if (!m_switchTo(name)) {
        // The list may already show the name picked; refilling puts it back on the store's current
        // site.
        fillSites();
        return false;
    }
    // switchTo has read the new site's values into the object m_settings refers to, so showing
    // them is enough.
    showValues();
    fillSites();
    return true;
}

void TfrmSettings::cbxSitesActivated(int index)
{
    const QString name = m_ui->cbxSites->itemText(index);
    // activated also fires when the entry already shown is picked again; that must not count as a
    // switch.
    if (name != m_sites->current())
        goToSite(name);
    else
        fillSites();
}

void TfrmSettings::btnAddSiteClick()
{
    bool ok = false;
    const QString name =
        QInputDialog::getText(this, tr("New Site"), tr("Name of the new site:"), QLineEdit::Normal, QString(), &ok)
            .trimmed();
    // Blanks are trimmed first, so a name of spaces only ends like Cancel, and " Club " becomes
    // "Club".
    if (!ok || name.isEmpty())
        return;
    QString error;
    if (!m_sites->add(name, &error)) {
        MsgMain::warning(this, error);
        return;
    }
    // goToSite() first applies what was typed for the old site. If the move fails, the new site
    // remains in the store, and the refill lists it.
    if (goToSite(name))
        m_ui->edtSite->setFocus();
    else
        fillSites();
}

void TfrmSettings::btnRenameSiteClick()
{
    const QString from = m_sites->current();
    bool ok = false;
    const QString to =
        QInputDialog::getText(this, tr("Rename Site"), tr("New name of %1:").arg(from), QLineEdit::Normal, from, &ok)
            .trimmed();
    if (!ok || to.isEmpty() || to == from)
        return;
    QString error;
    if (!m_sites->rename(from, to, &error))
        MsgMain::warning(this, error);
    // Runs after a failure too, and leaves the value boxes alone, so anything typed but not yet
    // applied survives a rename.
    fillSites();
}

void TfrmSettings::btnRemoveSiteClick()
{
    const QString doomed = m_sites->current();
    const QStringList names = m_sites->names();
    if (names.size() < 2)
        return;
    if (!MsgMain::confirm(this, tr("Remove %1 from this program? Its values and stored password are deleted from "
                                   "this computer; its polls stay on the site.")
                                    .arg(doomed)))
        return;
    // The site shown cannot go while it is current: show its neighbour first.
    const QString next = names.at(names.indexOf(doomed) == 0 ? 1 : 0);
    // With sites A, B and C, removing A shows B, and removing B or C shows A. The switch is called
    // directly rather than through goToSite(), which would first apply values typed for the site
    // about to be deleted.
    if (!m_switchTo(next)) {
        fillSites();
        return;
    }
    showValues();
    QString error;
    // By now the neighbour is current, so a failed removal only warns, and the refill lists
    // whatever the store still holds.
    if (!m_sites->remove(doomed, &error))
        MsgMain::warning(this, error);
    fillSites();
}
