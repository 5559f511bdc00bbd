#pragma once

#include <QDialog>

#include <memory>

struct TBackupSummary;

namespace Ui {
class TfrmRestore;
}

// Asks how a backup comes into a site: what it holds, whether it joins the site's polls or takes
// their place, and whether its counts come along. Copying polls to another site asks the same
// without the choice of replacing.
class TfrmRestore : public QDialog
{
    Q_OBJECT
public:
    enum class Purpose { Restore, Copy, Move };

    TfrmRestore(Purpose purpose, const QString& summary, bool hasCounts, QWidget* parent = nullptr);
    ~TfrmRestore() override;

    // The summary's text for a backup file.
    [[nodiscard]] static QString describe(const TBackupSummary& summary, const QString& targetSite);

    [[nodiscard]] bool replace() const;
    [[nodiscard]] bool counts() const;

private:
    std::unique_ptr<Ui::TfrmRestore> m_ui;
};
