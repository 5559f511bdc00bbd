#include "ui/dialogs/FPreview.h"

#include "ui/widgets/WebViews.h"
#include "ui_FPreview.h"

#include <QTimer>
#include <QUrl>

TfrmPreview::TfrmPreview(QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TfrmPreview>())
{
    m_ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    m_browser = WebViews::createBrowser(m_ui->panBrowser);
    m_browser->setObjectName(QStringLiteral("WebBrowser1"));
    m_browser->setAccessibleName(tr("Page"));
    m_ui->layBrowser->addWidget(m_browser);
    connect(m_ui->btnOk, &QPushButton::clicked, this, &TfrmPreview::btnOkClick);
    m_ui->btnOk->setFocus();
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
    WebViews::setUrl(m_browser, QUrl(m_ui->edtAddress->text()));
    // The browser replaces the window's native window as it starts, which loses the activation
    // the window got on showing; without a window manager nobody would give it back.
    QTimer::singleShot(0, this, [this] {
        activateWindow();
        m_ui->btnOk->setFocus();
    });
}

void TfrmPreview::btnOkClick()
{
    accept();
}
