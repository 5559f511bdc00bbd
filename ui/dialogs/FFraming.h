#pragma once

#include "service/SiteFraming.h"

#include <QDialog>

#include <memory>

namespace Ui {
class TfrmFraming;
}

// Which sites may show the site's polls in a frame on their pages: only the site itself and the
// sites listed, or any site. The origins of polloptions.php show read-only beside the list. The
// choice travels when "Ok" is pressed; on a failure the dialog stays open with what was typed.
class TfrmFraming : public QDialog
{
    Q_OBJECT
public:
    TfrmFraming(TFramingClient& client, QWidget* parent = nullptr);
    ~TfrmFraming() override;

    // Reads the site's choice. NotSupported leaves the dialog saying what newer scripts add and
    // giving the polloptions.php line instead, its controls disabled; any other failure is for
    // the caller to tell.
    [[nodiscard]] TFeatureStatus load();

    // The typed lines as origins, blank lines left out; empty with bad holding the first line that
    // is no site address.
    [[nodiscard]] static QStringList OriginLines(const QString& text, QString& bad);
    // What the dialog says above the choice about this site's framing; empty when nothing needs saying.
    [[nodiscard]] static QString Notice(const TSiteFraming& framing);

private:
    void btnOkClick();
    void policyChanged();
    void fill();
    [[nodiscard]] bool save();

    TFramingClient& m_client;
    std::unique_ptr<Ui::TfrmFraming> m_ui;
    TSiteFraming m_saved; // as the server last told
    bool m_loaded = false;
};
