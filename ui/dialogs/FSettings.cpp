#include "ui/dialogs/FSettings.h"

#include "files/SettingsFile.h"
#include "service/ConnectionCheck.h"
#include "service/PollService.h"
#include "ui/widgets/MsgMain.h"
#include "ui_FSettings.h"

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
    m_ui->edtSite->setText(settings.webserver);
    m_ui->edtHostname->setText(settings.dbhostname);
    m_ui->edtDatabase->setText(settings.dbdatabase);
    m_ui->edtUsername->setText(settings.dbusername);
    m_ui->edtPassword->setText(settings.dbpassword);
    if (settings.dbpassword.isEmpty() && !settings.keptProtectedPassword.isEmpty())
        m_ui->edtPassword->setPlaceholderText(tr("stored password unreadable: type it again"));
    connect(m_ui->btnOk, &QPushButton::clicked, this, &TfrmSettings::btnOkClick);
    connect(m_ui->btnCancel, &QPushButton::clicked, this, &TfrmSettings::btnCancelClick);

    if (m_http) {
        // Left of Ok and Cancel, on their row; last in the tab order.
        m_btnTestConnection = new QPushButton(tr("&Test Connection"), this);
        m_btnTestConnection->setObjectName(QStringLiteral("btnTestConnection"));
        const int width = std::max(m_btnTestConnection->sizeHint().width(), m_ui->btnOk->width());
        const int gap = m_ui->btnCancel->x() - m_ui->btnOk->x() - m_ui->btnOk->width();
        m_btnTestConnection->setGeometry(std::max(4, m_ui->btnOk->x() - gap - width), m_ui->btnOk->y(), width,
                                         m_ui->btnOk->height());
        m_btnTestConnection->setAutoDefault(false);
        setTabOrder(m_ui->btnCancel, m_btnTestConnection);
        connect(m_btnTestConnection, &QPushButton::clicked, this, &TfrmSettings::btnTestConnectionClick);
    }
}

TfrmSettings::~TfrmSettings() = default;

TConnectionSettings TfrmSettings::typedSettings() const
{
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
    m_settings.keptProtectedPassword.clear();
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
    const TConnectionSettings typed = typedSettings();
    TPollService service(*m_http, typed);
    if (m_clock)
        service.setClock(m_clock);
    m_btnTestConnection->setEnabled(false);
    const TConnectionReport report = RunConnectionCheck(service, typed);
    m_btnTestConnection->setEnabled(true);
    m_testing = false;

    QString text = report.ok ? tr("The connection works.") : tr("The connection test failed.");
    text += QStringLiteral("\n\n") + report.text();
    if (report.ok)
        MsgMain::information(this, text);
    else
        MsgMain::warning(this, text);
}
