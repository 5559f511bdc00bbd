#pragma once

#include "service/PollInsight.h"
#include "service/WpImport.h"

#include <QDialog>
#include <QList>

#include <memory>

struct TSiteClients;

namespace Ui {
class TfrmWpImport;
}

// "Import from WP-Polls": the database and table prefix of a WordPress site on the scripts' server, a
// preview of what would become of each WP-Polls poll, then the import and what became of each. The
// reply comes in one piece, so the wait shows no figures. After polls came in, polloptions.php may need
// the WordPress site among those that may frame them: the dialog offers the line.
class TfrmWpImport : public QDialog
{
    Q_OBJECT
public:
    // siteUrl: the Site URL, whose origin stands for the WordPress site until the owner gives another.
    TfrmWpImport(TSiteClients& clients, const QString& siteUrl, QWidget* parent = nullptr);
    ~TfrmWpImport() override;

    [[nodiscard]] const QList<TWpImportRow>& rows() const { return m_rows; }
    [[nodiscard]] bool importedAny() const { return m_importedAny; }

    // The line of polloptions.php that lets origin frame the polls; a placeholder for no valid origin.
    [[nodiscard]] static QString FrameAncestorsLine(const QString& origin);
    // scheme://host[:port] of an http(s) address, or empty.
    [[nodiscard]] static QString OriginOf(const QString& address);

Q_SIGNALS:
    // Polls came in: the poll list is out of date.
    void imported();

private:
    void btnPreviewClick();
    void btnImportClick();
    // Runs the action, the dialog's controls held still while it waits; true when the site answered rows.
    bool run(bool dryRun);
    void setWaiting(bool waiting, const QString& text);
    void fill(bool dryRun);
    [[nodiscard]] QString outcome(const TWpImportRow& row, bool dryRun) const;
    [[nodiscard]] QString summary(bool dryRun) const;
    void offerFrameSite();
    // Newer scripts: adds origin to the site's list of sites that may show the polls, when the owner
    // wants it. False when the scripts keep no list, or it could not be read: the polloptions.php line then.
    [[nodiscard]] bool offerListedFrameSite(const QString& origin);

    std::unique_ptr<Ui::TfrmWpImport> m_ui;
    TSiteClients& m_clients;
    QString m_siteUrl;
    QList<TWpImportRow> m_rows;
    bool m_importedAny = false;
    bool m_waiting = false;
};
