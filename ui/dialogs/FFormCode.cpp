/*
 * Builds the embedding HTML once in the constructor and shows it as plain text; Ok copies what the
 * box holds, Cancel closes.
 */
#include "ui/dialogs/FFormCode.h"

#include "ui/widgets/FitTexts.h"
#include "ui_FFormCode.h"

#include <QClipboard>
#include <QGuiApplication>

TfrmFormCode::TfrmFormCode(const QString& webserver, const QString& showScript, const QString& pollId, QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TfrmFormCode>())
{
    m_ui->setupUi(this);
    // Must come before setFixedSize, which freezes whatever size the window has by then.
    GrowToFitTexts(this);
    setFixedSize(size());
    QFont code(QStringLiteral("Arial"));
    m_ui->memForm->setFont(code);
    m_ui->memForm->setStyleSheet(QStringLiteral("color: black;"));
    m_ui->memForm->setPlainText(EmbedCode(webserver, showScript, pollId));
    m_ui->btnOk->setFocus();
    connect(m_ui->btnOk, &QPushButton::clicked, this, &TfrmFormCode::btnOkClick);
    connect(m_ui->btnCancel, &QPushButton::clicked, this, &TfrmFormCode::btnCancelClick);
}

TfrmFormCode::~TfrmFormCode() = default;

QString TfrmFormCode::EmbedCode(const QString& webserver, const QString& showScript, const QString& pollId)
{
    // The slash is added here: W, show.php and 7 give the address W/show.php?poll_id=7, so
    // webserver should not end in one.
    return QStringLiteral("<iframe src=\"") + webserver + u'/' + showScript + QStringLiteral("?poll_id=") + pollId +
           QStringLiteral("\" width=300 height=300 frameborder=0 scrolling=no></iframe>");
}

void TfrmFormCode::btnOkClick()
{
    // The dialog stays open after copying, since nothing here accepts it.
    QGuiApplication::clipboard()->setText(m_ui->memForm->toPlainText());
}

void TfrmFormCode::btnCancelClick()
{
    reject();
}
