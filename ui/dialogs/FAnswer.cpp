/*
 * Edits one line of text: the caller fills the field with setAnswer() and reads it with answer()
 * after OK; Cancel rejects and does not restore the field.
 */
#include "ui/dialogs/FAnswer.h"

#include "service/FieldLimits.h"
#include "ui/widgets/OwnerText.h"
#include "ui_FAnswer.h"

TfrmAnswer::TfrmAnswer(QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TfrmAnswer>())
{
    m_ui->setupUi(this);
    // Grows to the layout's minimum first, so labels longer than the designed size still fit.
    setFixedSize(size().expandedTo(minimumSizeHint()));
    OwnerText::setUp(*m_ui->edtAnswer, FieldLimits::kAnswer);
    connect(m_ui->btnOk, &QPushButton::clicked, this, &TfrmAnswer::btnOkClick);
    connect(m_ui->btnCancel, &QPushButton::clicked, this, &TfrmAnswer::btnCancelClick);
}

TfrmAnswer::~TfrmAnswer() = default;

QString TfrmAnswer::answer() const
{
    return m_ui->edtAnswer->text();
}

void TfrmAnswer::setAnswer(const QString& text)
{
    m_ui->edtAnswer->setText(text);
}

void TfrmAnswer::btnOkClick()
{
    accept();
}

void TfrmAnswer::btnCancelClick()
{
    reject();
}
