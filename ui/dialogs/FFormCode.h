#pragma once

#include "service/PollInsight.h"

#include <QDialog>

#include <memory>

namespace Ui {
class TfrmFormCode;
}

struct TSiteFraming;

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

    // A line under the code on who may show the poll in a frame, and where that is chosen; none when empty.
    void showFramingNote(const QString& note);
    // That line for the site's framing as read (status), or for why it could not be read (failure).
    [[nodiscard]] static QString FramingNote(TFeatureStatus status, const TSiteFraming& framing,
                                             const QString& failure);

private:
    void btnOkClick();
    void btnCancelClick();

    std::unique_ptr<Ui::TfrmFormCode> m_ui;
};
