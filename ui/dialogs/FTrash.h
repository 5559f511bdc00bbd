#pragma once

#include "service/PollInsight.h"
#include "service/PollTrash.h"

#include <QDialog>
#include <QStringList>

#include <memory>

class TTrashClient;

namespace Ui {
class TfrmTrash;
}

// "Recently Deleted": the polls the site keeps after a delete, until they are restored or the
// period has passed. Restores and purges go to the site at once; the caller reloads its poll
// list when restoredAny() says polls came back.
class TfrmTrash : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmTrash(TTrashClient& client, QWidget* parent = nullptr);
    ~TfrmTrash() override;

    // Reads the trash; anything but Ok leaves the dialog empty, with the reason in the client.
    [[nodiscard]] TFeatureStatus load();
    [[nodiscard]] bool restoredAny() const { return m_restoredAny; }
    [[nodiscard]] const TTrashList& trash() const { return m_trash; }

private:
    void fill();
    void updateButtons();
    [[nodiscard]] QStringList selectedIds() const;
    void btnRestoreClick();
    void btnPurgeClick();
    void btnPurgeAllClick();
    void btnSetDaysClick();
    void purge(const QString& which, const QString& question);
    // Reloads after a change; false (after saying why) when the site did not answer.
    bool reload();

    std::unique_ptr<Ui::TfrmTrash> m_ui;
    TTrashClient& m_client;
    TTrashList m_trash;
    bool m_restoredAny = false;
};
