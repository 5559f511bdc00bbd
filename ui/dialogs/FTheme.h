#pragma once

#include "service/PollRecords.h"
#include "ui/dialogs/ThemeLook.h"

#include <QDialog>

#include <memory>

class TfrmPoll;
class TPollService;

namespace Ui {
class TfrmTheme;
}

// The theme editor, opened by the poll editor on its selected theme. "Save Changes" overwrites
// that theme, "Save as New" creates another; after a save it updates the poll editor's theme
// list and preview, and it closes with Accepted only after a save succeeded.
class TfrmTheme : public QDialog
{
    Q_OBJECT
public:
    TfrmTheme(TPollService& service, TfrmPoll& pollEditor, QWidget* parent = nullptr);
    ~TfrmTheme() override;

    // Loads the theme at this position of the poll editor's lists. Stops at the first value that
    // does not convert; the id is then emptied and the rest keeps its initial value.
    bool loadTheme(int position);

    [[nodiscard]] QString editedThemeId() const { return m_editedThemeId; }
    // The 21 values as they would be sent.
    [[nodiscard]] TThemeRecord collect() const;
    [[nodiscard]] TThemeLook look() const;

    // The text and background pairs below WCAG AA contrast, in words; empty when all pass.
    [[nodiscard]] QString contrastWarning() const;

private:
    // Contrast warning (FThemeContrast.cpp).
    void setupContrastWarning();
    void updateContrastWarning();

    void btnOkClick();
    void bsSkinButton1Click();
    void btnCancelClick();

    [[nodiscard]] bool loadValues(const QString& line);
    // A message naming the first value that cannot travel, or empty.
    [[nodiscard]] QString unsendable(const TThemeRecord& theme) const;

    TPollService& m_service;
    TfrmPoll& m_pollEditor;
    std::unique_ptr<Ui::TfrmTheme> m_ui;
    class QLabel* m_lblContrast = nullptr;
    QString m_editedThemeId;
    bool m_saving = false;
};
