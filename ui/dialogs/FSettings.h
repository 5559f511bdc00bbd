#pragma once

#include "files/ConnectionSettings.h"

#include <QDialog>

#include <memory>

namespace Ui {
class TfrmSettings;
}

// The site address and the database values. Ok writes the server settings script and hands
// the values to the settings it was opened on; a failed write keeps the dialog open.
class TfrmSettings : public QDialog
{
    Q_OBJECT
public:
    TfrmSettings(TConnectionSettings& settings, const QString& programFolder, QWidget* parent = nullptr);
    ~TfrmSettings() override;

    // Writes pollsettings.php from the edit boxes, then takes the values over; false (after
    // telling the user why) when the file could not be written.
    bool ApplySettings();

private:
    void btnOkClick();
    void btnCancelClick();

    std::unique_ptr<Ui::TfrmSettings> m_ui;
    TConnectionSettings& m_settings;
    QString m_programFolder;
};
