#include "ui/dialogs/FSettings.h"

#include "files/SettingsFile.h"
#include "ui/widgets/MsgMain.h"
#include "ui_FSettings.h"

TfrmSettings::TfrmSettings(TConnectionSettings& settings, const QString& programFolder, QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TfrmSettings>())
    , m_settings(settings)
    , m_programFolder(programFolder)
{
    m_ui->setupUi(this);
    setFixedSize(size());
    m_ui->edtSite->setText(settings.webserver);
    m_ui->edtHostname->setText(settings.dbhostname);
    m_ui->edtDatabase->setText(settings.dbdatabase);
    m_ui->edtUsername->setText(settings.dbusername);
    m_ui->edtPassword->setText(settings.dbpassword);
    connect(m_ui->btnOk, &QPushButton::clicked, this, &TfrmSettings::btnOkClick);
    connect(m_ui->btnCancel, &QPushButton::clicked, this, &TfrmSettings::btnCancelClick);
}

TfrmSettings::~TfrmSettings() = default;

bool TfrmSettings::ApplySettings()
{
    QString error;
    if (!WriteServerSettingsScript(m_programFolder, m_ui->edtHostname->text(), m_ui->edtDatabase->text(),
                                   m_ui->edtUsername->text(), m_ui->edtPassword->text(), &error)) {
        MsgMain::warning(this, error);
        return false;
    }
    m_settings.webserver = m_ui->edtSite->text();
    m_settings.dbhostname = m_ui->edtHostname->text();
    m_settings.dbdatabase = m_ui->edtDatabase->text();
    m_settings.dbusername = m_ui->edtUsername->text();
    m_settings.dbpassword = m_ui->edtPassword->text();
    return true;
}

void TfrmSettings::btnOkClick()
{
    if (ApplySettings())
        accept();
}

void TfrmSettings::btnCancelClick()
{
    reject();
}
