#pragma once

#include "service/PollInsight.h"
#include "service/PollRecords.h"
#include "ui/dialogs/ThemeLook.h"

#include <QDialog>
#include <QStringList>

#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QPushButton;
class QWidget;
class TPollService;
struct TSiteClients;

namespace Ui {
class TfrmPoll;
}

// The poll editor: adds a poll, or edits one when its caption is "Edit Poll". It closes with
// Accepted only after the server took the poll; on every failure it stays open with the input.
// ThemeLines and ThemeIds belong to the main window and must outlive the dialog.
class TfrmPoll : public QDialog
{
    Q_OBJECT
public:
    TfrmPoll(TSiteClients& clients, QStringList& themeLines, QStringList& themeIds, QWidget* parent = nullptr);
    ~TfrmPoll() override;

    // Edit mode: takes the caption "Edit Poll", keeps the id and the fetched answers text, shows
    // the other fields, selects the poll's theme and lists its answers.
    void loadPoll(const TPollRecord& record);

    [[nodiscard]] bool isEditMode() const;
    // The poll as the controls hold it (theme_id empty when no theme is selected).
    [[nodiscard]] TPollRecord recordFromControls() const;
    // Whether the answers differ, byte for byte on the wire, from those fetched.
    [[nodiscard]] bool answersChanged() const;

    // Used by the theme editor, which works on this dialog.
    [[nodiscard]] TPollService& service() { return m_service; }
    [[nodiscard]] const QStringList& themeLines() const { return m_themeLines; }
    [[nodiscard]] const QStringList& themeIds() const { return m_themeIds; }
    [[nodiscard]] int selectedTheme() const;
    // After "Save Changes": the selected entry takes the title, the preview the look.
    void themeSaved(const QString& title, const TThemeLook& look);
    // After "Save as New": reloads the themes and selects the new one. False when the reloaded
    // list does not hold it.
    [[nodiscard]] bool themeAdded(const QString& title);

    // Reads the languages the site ships and, in edit mode, the poll's own; the box stays disabled with
    // a tooltip when the scripts predate languages. Once per dialog.
    void loadLanguages();
    // The language chosen for the poll's pages; empty: the site's.
    [[nodiscard]] QString pollLanguage() const;

    // The schedule and results visibility the user set, if they opened that dialog; sent after the poll.
    [[nodiscard]] const std::optional<TPollSchedule>& pendingSchedule() const { return m_schedule; }

private:
    // Schedule and results visibility (FPollSchedule.cpp).
    void setupSchedule();
    void btnScheduleClick();
    // After the poll was saved: sends a changed schedule and integrity mode; false (with a message)
    // when one failed.
    bool saveSchedule(const QString& title);
    void readIntegrity();
    [[nodiscard]] QString savedPollId(const QString& title);
    // Language of the poll's pages (FPollLanguage.cpp).
    void setupLanguage();
    [[nodiscard]] bool languageChanged() const;
    bool saveLanguage(const QString& pollId, const QString& notFound);
    void FormCreate();
    void btnOkClick();
    void btnCancelClick();
    void bsSkinButton1Click();
    void cbxThemeChange();
    void btnAddAnswerClick();
    void applyServerLimits();
    void limitDescription();
    void btnEditAnswerClick();
    void btnDelAnswerClick();

    // Rebuilds ThemeIds and the theme box from ThemeLines without redrawing the preview.
    void fillThemes();
    void selectTheme(int index);
    void selectThemeOfPoll(const QString& themeId);
    [[nodiscard]] QStringList answers() const;
    [[nodiscard]] bool refuseUnsendable(const TPollRecord& record);

    // Preview (FPollPreview.cpp).
    void showLook(const TThemeLook& look);
    void setHeaderFill(const QColor& color);
    void setPollFill(const QColor& color);
    void setFooterFill(const QColor& color);
    void setTextLook(QWidget* widget, const TThemeText& text);

    TSiteClients& m_clients;
    TPollService& m_service;
    QStringList& m_themeLines;
    QStringList& m_themeIds;
    void addAnswerRow(const QString& answer);

    std::unique_ptr<Ui::TfrmPoll> m_ui;
    QString m_pollId;
    QString m_loadedAnswers;
    bool m_saving = false;
    QPushButton* m_btnSchedule = nullptr;
    QLabel* m_lblSchedule = nullptr;
    std::optional<TPollSchedule> m_schedule;      // as the user set it
    std::optional<TPollSchedule> m_savedSchedule; // as the server had it
    std::optional<QString> m_integrity;           // as the user set it
    std::optional<QString> m_savedIntegrity;      // as the server had it
    QString m_integrityUnavailable;               // why the mode cannot be set; empty when it can
    QComboBox* m_cbxLanguage = nullptr;
    bool m_languagesRead = false;
    QString m_savedLanguage; // the poll's language on the server; empty: the site's
};
