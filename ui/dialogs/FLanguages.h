#pragma once

#include "service/PollInsight.h"
#include "service/PollLanguages.h"

#include <QDialog>
#include <QMap>

#include <memory>

class TLanguagesClient;

namespace Ui {
class TfrmLanguages;
}

// The languages of the site's visitor pages: the site's language, whether a visitor's browser
// picks among the shipped ones, and the owner's own wording of any visitor text, per language.
// Changes travel when "Ok" is pressed; on a failure the dialog stays open with what was not saved.
class TfrmLanguages : public QDialog
{
    Q_OBJECT
public:
    TfrmLanguages(TLanguagesClient& client, QWidget* parent = nullptr);
    ~TfrmLanguages() override;

    // Reads the site's settings and the texts of its language. NotSupported leaves the dialog
    // showing why, its controls disabled; any other failure is for the caller to tell.
    [[nodiscard]] TFeatureStatus load();

    // Label of a language in the lists: its own name, with the English one when they differ.
    [[nodiscard]] static QString LanguageLabel(const TVisitorLanguage& language);

private:
    void btnOkClick();
    void cbxTextLanguageChange();
    void textEdited(int row, int column);
    void fillLanguages();
    void fillTexts();
    void setControlsEnabled(bool enabled);
    // Sends what differs from the server's values; false (with a message) at the first failure.
    [[nodiscard]] bool saveChanges();

    TLanguagesClient& m_client;
    std::unique_ptr<Ui::TfrmLanguages> m_ui;
    TSiteLanguages m_site; // as the server last told, texts of the language shown
    QString m_savedSiteLanguage;
    bool m_savedNegotiate = true;
    // Per language and key: the override on the server, and the one typed here.
    QMap<QString, QMap<QString, QString>> m_savedTexts;
    QMap<QString, QMap<QString, QString>> m_editedTexts;
    bool m_filling = false;
};
