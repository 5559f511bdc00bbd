#pragma once

#include "service/PollCodes.h"
#include "service/PollInsight.h"

#include <QDialog>
#include <QStringList>

#include <functional>
#include <memory>

class TCodesClient;

namespace Ui {
class TfrmVotingCodes;
}

// "Voting Codes": makes a poll closed, so that only people with a code can vote in it. Codes made
// here are shown this once (the site keeps only their hashes) and go out as a CSV of codes and
// personal links, or as a PDF sheet with a QR code per code. The counts say how many codes voted,
// never which or how. Against older scripts the dialog says what newer ones add and offers nothing.
class TfrmVotingCodes : public QDialog
{
    Q_OBJECT
public:
    using FileChooser = std::function<QString(QWidget* parent, const QString& caption, const QString& suggested,
                                              const QString& filter)>;

    TfrmVotingCodes(TCodesClient& client, const QString& siteUrl, const QString& pollId, const QString& pollTitle,
                    QWidget* parent = nullptr);
    ~TfrmVotingCodes() override;

    // Reads the counts; anything but Ok shows why in the dialog, whose commands stay off.
    TFeatureStatus load();
    void setFileChooser(FileChooser chooser) { m_chooseFile = std::move(chooser); }
    [[nodiscard]] QStringList madeCodes() const { return m_made; }
    [[nodiscard]] const TCodeCounts& counts() const { return m_counts; }

    void reject() override;

private:
    void btnMakeClick();
    void btnExportClick();
    void btnPrintClick();
    void btnRevokeClick();
    void showCounts();
    void showFailure(TFeatureStatus status);
    void updateButtons();

    std::unique_ptr<Ui::TfrmVotingCodes> m_ui;
    TCodesClient& m_client;
    QString m_siteUrl;
    QString m_pollId;
    QString m_pollTitle;
    TCodeCounts m_counts;
    QStringList m_made;
    bool m_available = false; // the site's scripts have voting codes
    bool m_saved = true;      // every code made here went to a file
    FileChooser m_chooseFile;
};
