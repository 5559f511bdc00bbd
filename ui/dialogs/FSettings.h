#pragma once

#include "files/ConnectionSettings.h"

#include <QDialog>

#include <functional>
#include <memory>

class HttpClient;
class SiteStore;

namespace Ui {
class TfrmSettings;
}

// The site address and the database values. Ok writes the server settings script and hands
// the values to the settings it was opened on; a failed write keeps the dialog open. "Test
// Connection" checks the values as typed, before anything is written. The program's language is
// chosen here too, and kept apart from the site's values.
class TfrmSettings : public QDialog
{
    Q_OBJECT
public:
    // Without an HTTP client there is no connection test.
    TfrmSettings(TConnectionSettings& settings, const QString& programFolder, HttpClient* http = nullptr,
                 QWidget* parent = nullptr);
    ~TfrmSettings() override;

    // Writes pollsettings.php from the edit boxes, then takes the values over; false (after
    // telling the user why) when the file could not be written.
    bool ApplySettings();

    // Several sites: a row above the fields chooses the site these values belong to, and adds,
    // renames and removes sites. switchTo is the main window's switch: it stores the values in
    // effect, makes the named site current and reads its values into the settings.
    void setSites(SiteStore& sites, std::function<bool(const QString&)> switchTo);

    // Test seam: the clock that signs the connection test's request (Unix microseconds).
    void setClockForTests(std::function<qint64()> unixMicroseconds) { m_clock = std::move(unixMicroseconds); }
    // Test seam: where the connection test looks for the https:// site (a test server's port).
    void setHttpsProbeUrlForTests(const QString& url) { m_httpsProbeUrl = url; }

private:
    void btnOkClick();
    void btnCancelClick();
    void btnTestConnectionClick();
    void updateInsecureWarning();
    [[nodiscard]] TConnectionSettings typedSettings() const;
    void fillLanguages();
    void showSiteRow(bool on);
    void fitToLayout();
    [[nodiscard]] QString chosenLanguage() const;
    void showValues();
    void fillSites();
    // Takes the typed values over (as Ok does) and goes to the named site; false when either failed.
    bool goToSite(const QString& name);
    void cbxSitesActivated(int index);
    void btnAddSiteClick();
    void btnRenameSiteClick();
    void btnRemoveSiteClick();

    std::unique_ptr<Ui::TfrmSettings> m_ui;
    TConnectionSettings& m_settings;
    QString m_programFolder;
    HttpClient* m_http = nullptr;
    std::function<qint64()> m_clock;
    QString m_httpsProbeUrl;
    bool m_testing = false;
    SiteStore* m_sites = nullptr;
    std::function<bool(const QString&)> m_switchTo;
};
