#pragma once

#include "service/PollInsight.h"
#include "service/PollIntegrity.h"

#include <QDialog>

#include <memory>

class TIntegrityClient;

namespace Ui {
class TfrmDiscardPreview;
}

// What a discard of a poll's kept votes would take out before it is made: the owner picks reasons, networks,
// answers and an hour range, sees the votes by reason, by network and per answer, and confirms; only then is the
// discard sent, and only as the preview showed it (the scripts refuse it when matching votes came or went).
class TfrmDiscardPreview : public QDialog
{
    Q_OBJECT
public:
    // hours: the poll's hours with votes ("YYYY-MM-DD HH:00:00", the site's clock) for the range.
    TfrmDiscardPreview(TIntegrityClient& client, const QString& pollId, const QStringList& hours,
                       QWidget* parent = nullptr);
    ~TfrmDiscardPreview() override;

    // The first previews: every kept vote (for the choices of networks and answers), then the choices given
    // (by default the four suspicious reasons, nothing else limited). NotSupported when the scripts predate the
    // preview; lastError() of the client says why otherwise.
    [[nodiscard]] TFeatureStatus start(const TDiscardFilters& choices = {kSuspiciousReasons});

    // The choices as they stand.
    [[nodiscard]] TDiscardFilters filters() const;
    [[nodiscard]] const TDiscardPreview& preview() const { return m_preview; }
    // After the dialog was accepted: the discard made (empty id when nothing was left) and its votes.
    [[nodiscard]] QString discardId() const { return m_discardId; }
    [[nodiscard]] qint64 discardedVotes() const { return m_discarded; }

    // The owner's name of a reason the scripts send.
    [[nodiscard]] static QString ReasonText(const QString& reason);

private:
    void fillChoices(const TDiscardPreview& all);
    void setChoices(const TDiscardFilters& choices);
    [[nodiscard]] TFeatureStatus runPreview();
    void showPreview();
    void choicesChanged();
    void btnPreviewClick();
    void btnDiscardClick();

    std::unique_ptr<Ui::TfrmDiscardPreview> m_ui;
    TIntegrityClient& m_client;
    QString m_pollId;
    TDiscardPreview m_preview;
    TDiscardFilters m_previewFor; // the choices the preview shown was made for
    bool m_previewShown = false;
    QString m_discardId;
    qint64 m_discarded = 0;
};
