#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TfrmFormCode;
}

// Shows the HTML that embeds a poll in a web page, and copies it to the clipboard.
class TfrmFormCode : public QDialog
{
    Q_OBJECT
public:
    TfrmFormCode(const QString& webserver, const QString& showScript, const QString& pollId, QWidget* parent = nullptr);
    ~TfrmFormCode() override;

    // The inline frame that shows the poll; one line.
    [[nodiscard]] static QString EmbedCode(const QString& webserver, const QString& showScript, const QString& pollId);

private:
    void btnOkClick();
    void btnCancelClick();

    std::unique_ptr<Ui::TfrmFormCode> m_ui;
};
