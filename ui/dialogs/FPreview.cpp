#include "ui/dialogs/FPreview.h"

#include "ui_FPreview.h"

#include <QUrl>

TfrmPreview::TfrmPreview(QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TfrmPreview>())
{
    m_ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    connect(m_ui->btnOk, &QPushButton::clicked, this, &TfrmPreview::btnOkClick);
}

TfrmPreview::~TfrmPreview() = default;

void TfrmPreview::setAddress(const QString& address)
{
    m_ui->edtAddress->setText(address);
}

QString TfrmPreview::address() const
{
    return m_ui->edtAddress->text();
}

void TfrmPreview::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_navigated)
        return;
    m_navigated = true;
    m_ui->WebBrowser1->setUrl(QUrl(m_ui->edtAddress->text()));
}

void TfrmPreview::btnOkClick()
{
    accept();
}
