#include "ui/dialogs/FSettings.h"

#include "files/ProgramLanguage.h"
#include "files/SettingsFile.h"
#include "files/SiteStore.h"
#include "service/ConnectionCheck.h"
#include "service/PollService.h"
#include "ui/widgets/MsgMain.h"
#include "ui_FSettings.h"

#include <QComboBox>
#include <QInputDialog>
#include <QLabel>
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
    setFixedSize(size());
    // The boxes are filled before textChanged is connected, as its handler needs the warning label
    // and the base layout set up below.
    showValues();
    // Below the fields, only while the Site URL is http://; the dialog grows to hold it.
    m_lblInsecure = new QLabel(tr("This Site URL starts with http://: anyone on the network path can read every "
                                  "request, including a code made from the database password, and try passwords "
                                  "against it offline. Use https:// if the site has it (Test Connection checks)."),
                               this);
    m_lblInsecure->setObjectName(QStringLiteral("lblInsecure"));
    m_lblInsecure->setWordWrap(true);
    m_lblInsecure->setVisible(false);
    // Taken while the warning is hidden, so the size and the row of the buttons are those of the
    // plain form. addLanguageRow then adds its own row to both.
    m_formSize = size();
    m_buttonsY = m_ui->btnOk->y();
    addLanguageRow();
    connect(m_ui->edtSite, &QLineEdit::textChanged, this, &TfrmSettings::updateInsecureWarning);
    updateInsecureWarning();
    connect(m_ui->btnOk, &QPushButton::clicked, this, &TfrmSettings::btnOkClick);
    connect(m_ui->btnCancel, &QPushButton::clicked, this, &TfrmSettings::btnCancelClick);

    if (m_http) {
        // Left of Ok and Cancel, on their row; last in the tab order.
        m_btnTestConnection = new QPushButton(tr("&Test Connection"), this);
        m_btnTestConnection->setObjectName(QStringLiteral("btnTestConnection"));
        const int width = std::max(m_btnTestConnection->sizeHint().width(), m_ui->btnOk->width());
        // The new button keeps the form's spacing: with Ok at 200, 75 wide, and Cancel at 284, the
        // gap is 9. The left edge stops at 4 when there is too little room, and fitTexts takes
        // that value as a sign that the row does not fit.
        const int gap = m_ui->btnCancel->x() - m_ui->btnOk->x() - m_ui->btnOk->width();
        m_btnTestConnection->setGeometry(std::max(4, m_ui->btnOk->x() - gap - width), m_ui->btnOk->y(), width,
                                         m_ui->btnOk->height());
        // Keeps Enter in an edit box from being able to start the test, as auto-default buttons in
        // a dialog can become its default.
        m_btnTestConnection->setAutoDefault(false);
        setTabOrder(m_ui->btnCancel, m_btnTestConnection);
        connect(m_btnTestConnection, &QPushButton::clicked, this, &TfrmSettings::btnTestConnectionClick);
    }
    // Last, because it measures the language row and the test button, which must exist by now.
    fitTexts();
}

// The form places its controls by hand for the English texts. Longer texts (another language)
// widen the label column and the buttons, and the form grows only by what they need.
void TfrmSettings::fitTexts()
{
    const QList<QLabel*> labels{m_ui->lblSite,     m_ui->lblHostname, m_ui->lblDatabase,
                                m_ui->lblUsername, m_ui->lblPassword, m_lblLanguage};
    int labelWidth = 0;
    for (const QLabel* label : labels)
        labelWidth = std::max(labelWidth, label->sizeHint().width());
    // One amount serves the whole column so the fields stay aligned. With labels 80 wide and a
    // longest text of 112, every label widens by 32, every field moves right by 32 and the form
    // widens by 32. Shorter texts give 0, never a narrower form.
    const int grow = std::max(0, labelWidth - m_ui->lblSite->width());
    if (grow > 0) {
        for (QLabel* label : labels)
            label->resize(label->width() + grow, label->height());
        for (QWidget* field : {static_cast<QWidget*>(m_ui->edtSite), static_cast<QWidget*>(m_ui->edtHostname),
                               static_cast<QWidget*>(m_ui->edtDatabase), static_cast<QWidget*>(m_ui->edtUsername),
                               static_cast<QWidget*>(m_ui->edtPassword), static_cast<QWidget*>(m_cbxLanguage)})
            field->move(field->x() + grow, field->y());
        m_formSize.rwidth() += grow;
    }

    // The buttons' row: kept where the form puts it while every caption fits, else right-aligned.
    QList<QPushButton*> row{m_ui->btnOk, m_ui->btnCancel};
    if (m_btnTestConnection)
        row.prepend(m_btnTestConnection);
    // An x of 4 is the limit set in the constructor, so the button may overlap Ok there even
    // though each caption fits its own button.
    bool fits = m_btnTestConnection == nullptr || m_btnTestConnection->x() > 4;
    for (QPushButton* button : row) {
        if (button->sizeHint().width() > button->width()) {
            button->resize(button->sizeHint().width(), button->height());
            fits = false;
        }
    }
    if (!fits) {
        const int margin = m_ui->lblSite->x();
        const int gap = 9;
        // Each button adds its width and a gap, and the one gap too many is taken off at the
        // start. With a margin of 12 and widths of 110, 75 and 75 this is 24 - 9 + 119 + 84 + 84 =
        // 302. Placed from the right, the buttons then start at 215, 131 and 12, which leaves
        // exactly the left margin.
        int needed = 2 * margin - gap;
        for (const QPushButton* button : row)
            needed += button->width() + gap;
        m_formSize.setWidth(std::max(m_formSize.width(), needed));
        int x = m_formSize.width() - margin;
        for (qsizetype i = row.size() - 1; i >= 0; --i) {
            x -= row.at(i)->width();
            row.at(i)->move(x, row.at(i)->y());
            x -= gap;
        }
    }
    // This drops any height the warning had added; updateInsecureWarning adds it again below if it
    // is still needed. Hiding the label first matters, because that method returns early when the
    // label is already in the wanted state and would keep the old width.
    setFixedSize(m_formSize);
    // The http:// warning spans the fields' new width.
    m_lblInsecure->setVisible(false);
    updateInsecureWarning();
}

TfrmSettings::~TfrmSettings() = default;

// The program's language is the program's own setting, not the site's: it goes to its own file.
void TfrmSettings::addLanguageRow()
{
    m_lblLanguage = new QLabel(tr("&Language:"), this);
    m_lblLanguage->setObjectName(QStringLiteral("lblLanguage"));
    m_cbxLanguage = new QComboBox(this);
    m_cbxLanguage->setObjectName(QStringLiteral("cbxLanguage"));
    // The empty data string stands for following the system, and chosenLanguage returns it as it
    // is.
    m_cbxLanguage->addItem(tr("System default"), QString());
    m_cbxLanguage->addItem(QStringLiteral("English"), QStringLiteral("en"));
    for (const QString& tag : ShippedProgramLanguages())
        m_cbxLanguage->addItem(NativeLanguageName(tag), tag);
    // findData gives -1 for a tag that is not in the list, which then selects the first entry,
    // System default.
    m_cbxLanguage->setCurrentIndex(std::max(0, m_cbxLanguage->findData(ReadLanguageSetting(m_programFolder))));
    m_lblLanguage->setBuddy(m_cbxLanguage);

    // The distance between the last two designed rows is reused, so with rows 26 apart the new row
    // sits 26 below the password and the buttons and form height move by 26 as well.
    const int rowStep = m_ui->edtPassword->y() - m_ui->edtUsername->y();
    const int y = m_ui->edtPassword->y() + rowStep;
    m_lblLanguage->setGeometry(m_ui->lblPassword->x(), y, m_ui->lblPassword->width(), m_ui->lblPassword->height());
    m_cbxLanguage->setGeometry(m_ui->edtPassword->x(), y, m_ui->edtPassword->width(), m_ui->edtPassword->height());
    setTabOrder(m_ui->edtPassword, m_cbxLanguage);
    m_buttonsY += rowStep;
    m_formSize.rheight() += rowStep;
    for (QWidget* button : {static_cast<QWidget*>(m_ui->btnOk), static_cast<QWidget*>(m_ui->btnCancel)})
        button->move(button->x(), m_buttonsY);
    setFixedSize(m_formSize);
}

QString TfrmSettings::chosenLanguage() const
{
    return m_cbxLanguage->currentData().toString();
}

void TfrmSettings::showValues()
{
    m_ui->edtSite->setText(m_settings.webserver);
    m_ui->edtHostname->setText(m_settings.dbhostname);
    m_ui->edtDatabase->setText(m_settings.dbdatabase);
    m_ui->edtUsername->setText(m_settings.dbusername);
    m_ui->edtPassword->setText(m_settings.dbpassword);
    // The hint appears when there is no readable password but a protected one was kept.
    // ApplySettings refuses an empty box in that same state.
    m_ui->edtPassword->setPlaceholderText(m_settings.dbpassword.isEmpty() && !m_settings.keptProtectedPassword.isEmpty()
                                              ? tr("stored password unreadable: type it again")
                                              : QString());
}

void TfrmSettings::updateInsecureWarning()
{
    const bool plainHttp = !HttpsSiteUrlFor(m_ui->edtSite->text()).isEmpty();
    // isHidden tells whether the label was hidden explicitly. isVisible would be false for every
    // child until the dialog itself is on screen, and this method already runs in the constructor.
    if (plainHttp == !m_lblInsecure->isHidden())
        return;
    const int left = m_ui->lblSite->x();
    const int width = m_ui->edtSite->geometry().right() - left;
    const int height = plainHttp ? m_lblInsecure->heightForWidth(width) : 0;
    // The warning takes the place of the buttons, which move below it. A text 48 high shifts them
    // by 56, 8 of it spacing, and the dialog grows by the same 56. Positions are computed from the
    // base values each time, so repeated changes do not add up.
    m_lblInsecure->setGeometry(left, m_buttonsY, width, height);
    m_lblInsecure->setVisible(plainHttp);
    const int shift = plainHttp ? height + 8 : 0;
    for (QWidget* button : {static_cast<QWidget*>(m_ui->btnOk), static_cast<QWidget*>(m_ui->btnCancel),
                            static_cast<QWidget*>(m_btnTestConnection)}) {
        if (button)
            button->move(button->x(), m_buttonsY + shift);
    }
    setFixedSize(m_formSize.width(), m_formSize.height() + shift);
}

TConnectionSettings TfrmSettings::typedSettings() const
{
    // Starting from a copy keeps the members that have no edit box, such as the kept protected
    // password.
    TConnectionSettings typed = m_settings;
    typed.webserver = m_ui->edtSite->text();
    typed.dbhostname = m_ui->edtHostname->text();
    typed.dbdatabase = m_ui->edtDatabase->text();
    typed.dbusername = m_ui->edtUsername->text();
    typed.dbpassword = m_ui->edtPassword->text();
    return typed;
}

// Also called by goToSite before it leaves a site, so a false result must leave the user on the
// values as typed.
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
    // The script is written before m_settings is touched, so after a failed write the settings
    // still hold the old values.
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
    // Reached only with a typed password or with nothing kept, so no unreadable password is lost
    // unreplaced.
    m_settings.keptProtectedPassword.clear();

    // Compared with the stored choice so that the restart message appears only after a change. A
    // failed save is reported but does not turn the result to false, as the site's values have
    // already been taken over.
    const QString language = chosenLanguage();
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
    // Ignored while a test runs, since btnTestConnectionClick goes on using the dialog's widgets
    // once the check returns.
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
    // One snapshot serves both the service and the check, so later edits in the boxes cannot mix
    // into a running test.
    const TConnectionSettings typed = typedSettings();
    TPollService service(*m_http, typed);
    if (m_clock)
        service.setClock(m_clock);
    m_btnTestConnection->setEnabled(false);
    const TConnectionReport report = RunConnectionCheck(service, typed, m_httpsProbeUrl);
    m_btnTestConnection->setEnabled(true);
    m_testing = false;

    const QString text = report.summary() + QStringLiteral("\n\n") + report.text();
    if (report.ok)
        MsgMain::information(this, text);
    else
        MsgMain::warning(this, text);
    if (!report.httpsSiteUrl.isEmpty() && report.httpsSiteUrl != m_ui->edtSite->text() &&
        MsgMain::question(this, tr("The same site answers on https://, where nobody on the way can read the "
                                   "requests. Use %1 as the Site URL?")
                                    .arg(report.httpsSiteUrl)))
        m_ui->edtSite->setText(report.httpsSiteUrl);
}

// Meant to be called once, after construction, as each call would add another row. The dialog
// keeps a pointer to sites, so the store must outlive it.
void TfrmSettings::setSites(SiteStore& sites, std::function<bool(const QString&)> switchTo)
{
    m_sites = &sites;
    m_switchTo = std::move(switchTo);

    // A row above the others; everything below moves down by its height.
    constexpr int kRow = 66;
    // Done before the new widgets are created, so that only the existing ones move. The warning
    // label is a direct child too and moves along.
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        child->move(child->x(), child->y() + kRow);
    m_formSize.rheight() += kRow;
    m_buttonsY += kRow;
    // Grows the current size instead of using m_formSize, so height already added for a visible
    // warning is kept.
    setFixedSize(width(), height() + kRow);

    const int left = m_ui->lblSite->x();
    auto* label = new QLabel(tr("Sit&e:"), this);
    label->setObjectName(QStringLiteral("lblSites"));
    m_cbxSites = new QComboBox(this);
    m_cbxSites->setObjectName(QStringLiteral("cbxSites"));
    m_cbxSites->setAccessibleName(tr("Site"));
    m_cbxSites->setToolTip(tr("The site whose values are shown. Choosing another one keeps what you typed for "
                              "this one."));
    label->setBuddy(m_cbxSites);
    auto* add = new QPushButton(tr("Ne&w..."), this);
    add->setObjectName(QStringLiteral("btnAddSite"));
    add->setToolTip(tr("Adds a site and shows its values, empty, to fill in"));
    auto* rename = new QPushButton(tr("Re&name..."), this);
    rename->setObjectName(QStringLiteral("btnRenameSite"));
    rename->setToolTip(tr("Renames the site shown"));
    auto* remove = new QPushButton(tr("Remo&ve"), this);
    remove->setObjectName(QStringLiteral("btnRemoveSite"));
    remove->setToolTip(tr("Removes the site shown from this program; its polls stay on the site"));
    // The site on a row of its own, as wide as the Site URL; its commands on the row below.
    const int top = 10;
    const int fieldsLeft = m_ui->edtSite->x();
    // The combo box spans 10 to 33 and the buttons 39 to 62, which fits within the 66 gained above
    // the old rows.
    label->setGeometry(left, top + 3, fieldsLeft - left - 4, 17);
    m_cbxSites->setGeometry(fieldsLeft, top, m_ui->edtSite->width(), 23);
    int x = fieldsLeft;
    for (QPushButton* button : {add, rename, remove}) {
        const int width = std::max(button->sizeHint().width(), 75);
        button->setGeometry(x, top + 29, width, 23);
        x += width + 4;
    }
    for (QPushButton* button : {add, rename, remove})
        button->setAutoDefault(false);
    for (QWidget* widget : {static_cast<QWidget*>(label), static_cast<QWidget*>(m_cbxSites), static_cast<QWidget*>(add),
                            static_cast<QWidget*>(rename), static_cast<QWidget*>(remove)})
        widget->show();
    // The site's own values stay first in the tab order, as they are what the dialog is for.
    setTabOrder(m_btnTestConnection ? static_cast<QWidget*>(m_btnTestConnection) : m_ui->btnCancel, m_cbxSites);
    setTabOrder(m_cbxSites, add);
    setTabOrder(add, rename);
    setTabOrder(rename, remove);

    // activated reports only choices made by the user, so selecting an entry from code does not
    // start a switch.
    connect(m_cbxSites, &QComboBox::activated, this, &TfrmSettings::cbxSitesActivated);
    connect(add, &QPushButton::clicked, this, &TfrmSettings::btnAddSiteClick);
    connect(rename, &QPushButton::clicked, this, &TfrmSettings::btnRenameSiteClick);
    connect(remove, &QPushButton::clicked, this, &TfrmSettings::btnRemoveSiteClick);
    fillSites();
}

// Rebuilds the list from the store and selects its current site. It is also the way back after a
// refused switch, when the box would otherwise still show the name the user picked.
void TfrmSettings::fillSites()
{
    const QStringList names = m_sites->names();
    const QSignalBlocker block(m_cbxSites);
    m_cbxSites->clear();
    m_cbxSites->addItems(names);
    m_cbxSites->setCurrentIndex(names.indexOf(m_sites->current()));
    // The button has no member of its own and is found by the object name given in setSites, so
    // the two names must stay equal. The last site cannot be removed.
    findChild<QPushButton*>(QStringLiteral("btnRemoveSite"))->setEnabled(names.size() > 1);
    setWindowTitle(names.size() > 1 ? tr("Settings - %1").arg(m_sites->current()) : tr("Settings"));
}

bool TfrmSettings::goToSite(const QString& name)
{
    if (m_testing)
        return false;
    // What was typed for this site is kept, exactly as Ok would keep it.
    const TConnectionSettings typed = typedSettings();
    // Untouched values are not written. This also lets the user leave a site whose password is
    // unreadable: the box and the setting are both empty, so ApplySettings and its refusal are
    // skipped.
    const bool changed = typed.webserver != m_settings.webserver || typed.dbhostname != m_settings.dbhostname ||
                         typed.dbdatabase != m_settings.dbdatabase || typed.dbusername != m_settings.dbusername ||
                         typed.dbpassword != m_settings.dbpassword;
    if (changed && !ApplySettings())
        return false;
    // Must follow the saving above, because the switch replaces the contents of m_settings with
    // those of the other site.
    if (!m_switchTo(name)) {
        fillSites();
        return false;
    }
    showValues();
    fillSites();
    return true;
}

void TfrmSettings::cbxSitesActivated(int index)
{
    const QString name = m_cbxSites->itemText(index);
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
    if (!ok || name.isEmpty())
        return;
    QString error;
    // The site is in the store from here on. If the switch to it then fails, it stays there, and
    // the list is refilled to show it beside the site still current.
    if (!m_sites->add(name, &error)) {
        MsgMain::warning(this, error);
        return;
    }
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
    // Refilled after success and failure alike. The edit boxes are left alone, so values typed but
    // not yet applied survive a rename.
    fillSites();
}

// Shows another site, then deletes the one left. With A, B and C, removing A goes to B, while
// removing B or C goes to A.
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
    // Calls the switch directly and not goToSite, which would first apply the values typed for the
    // site about to be deleted.
    if (!m_switchTo(next)) {
        fillSites();
        return;
    }
    showValues();
    QString error;
    // If the removal fails, the other site stays current and the refilled list still offers the
    // one that was to go.
    if (!m_sites->remove(doomed, &error))
        MsgMain::warning(this, error);
    fillSites();
}
