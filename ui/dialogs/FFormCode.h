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

    // The inline frame that shows the poll, then the script that fits its height.
    [[nodiscard]] static QString EmbedCode(const QString& webserver, const QString& showScript, const QString& pollId);
    // The listener that fits the frame to the poll's height; it follows the frame it serves.
    [[nodiscard]] static QString FrameHeightScript();

private:
    void btnOkClick();
    void btnCancelClick();

    std::unique_ptr<Ui::TfrmFormCode> m_ui;
};
