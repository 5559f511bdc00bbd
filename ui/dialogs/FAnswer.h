#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TfrmAnswer;
}

// One answer of a poll, added or edited. Any text is taken, the empty one too.
class TfrmAnswer : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmAnswer(QWidget* parent = nullptr);
    ~TfrmAnswer() override;

    [[nodiscard]] QString answer() const;
    void setAnswer(const QString& text);

private:
    void btnOkClick();
    void btnCancelClick();

    std::unique_ptr<Ui::TfrmAnswer> m_ui;
};
