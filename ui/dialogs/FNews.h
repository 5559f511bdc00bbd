#pragma once

#include "files/EditionConfig.h"

#include <QDialog>
#include <QStringList>

#include <memory>

namespace Ui {
class TfrmNews;
}
class TNewsService;

// The publisher's news: titles and publication texts above the selected item's text. Reading an
// item records it as the last one read (LastNewsId in the edition file).
class TfrmNews : public QDialog
{
    Q_OBJECT
public:
    // All must outlive the window. programFolder ends with a separator.
    TfrmNews(const QStringList& newsItems, TNewsService& news, const TEditionConfig& edition,
             const QString& programFolder, QWidget* parent = nullptr);
    ~TfrmNews() override;

    [[nodiscard]] bool isBusy() const { return m_busy; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
    void lvwItemsChange();
    // Whether the list may change its selection now: not while an item is being fetched.
    [[nodiscard]] bool lvwItemsChanging() const { return !m_busy; }
    void btnExitClick();
    void setBusy(bool busy);

    std::unique_ptr<Ui::TfrmNews> m_ui;
    const QStringList& m_newsItems;
    TNewsService& m_news;
    const TEditionConfig& m_edition;
    QString m_programFolder;
    QWidget* m_prfEditorNews = nullptr; // the read-only HTML view
    bool m_busy = false;
    bool m_shown = false;
};
