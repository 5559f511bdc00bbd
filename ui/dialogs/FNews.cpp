/*
 * Lists news items by title and date, and fetches and shows the text of the one selected. The
 * first showEvent centres the window and calls FormShow, which fills the list from the records
 * given to the constructor. Selecting a row runs lvwItemsChange, which fetches the text through
 * TNewsService, shows it and stores the item's ID in the program folder. m_busy marks a fetch in
 * progress, and the guarded selection model asks the window before each change.
 */
#include "ui/dialogs/FNews.h"

#include "publisher/NewsChannel.h"
#include "publisher/NewsReplies.h"
#include "publisher/NewsService.h"
#include "ui/widgets/MsgMain.h"
#include "ui/widgets/WebViews.h"
#include "ui_FNews.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QScreen>

#include <functional>

namespace {

constexpr int kIdRole = Qt::UserRole;

// Refuses every change of selection while the window says no, so that clicks dispatched during
// a fetch cannot start another one or move the selection away from the item being read.
class TGuardedSelectionModel : public QItemSelectionModel
{
public:
    // The callback is asked anew at each change, so it must stay valid as long as the model; here
    // it captures the window, which owns the list.
    TGuardedSelectionModel(QAbstractItemModel* model, QObject* parent, std::function<bool()> mayChange)
        : QItemSelectionModel(model, parent)
        , m_mayChange(std::move(mayChange))
    {
    }
    void select(const QModelIndex& index, SelectionFlags command) override
    {
        if (m_mayChange())
            QItemSelectionModel::select(index, command);
    }
    void select(const QItemSelection& selection, SelectionFlags command) override
    {
        if (m_mayChange())
            QItemSelectionModel::select(selection, command);
    }
    // The current row is guarded as well as the selection, or the keyboard focus could leave the
    // item being read.
    void setCurrentIndex(const QModelIndex& index, SelectionFlags command) override
    {
        if (m_mayChange())
            QItemSelectionModel::setCurrentIndex(index, command);
    }
    void clear() override
    {
        if (m_mayChange())
            QItemSelectionModel::clear();
    }

private:
    std::function<bool()> m_mayChange;
};

} // namespace

TfrmNews::TfrmNews(const QStringList& newsItems, TNewsService& news, const TEditionConfig& edition,
                   const QString& programFolder, QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TfrmNews>())
    , m_newsItems(newsItems)
    , m_news(news)
    , m_edition(edition)
    , m_programFolder(programFolder)
{
    m_ui->setupUi(this);
    m_prfEditorNews = WebViews::createHtmlView(m_ui->panEditor, WebViews::HtmlSource::Remote);
    m_prfEditorNews->setObjectName(QStringLiteral("prfEditorNews"));
    m_prfEditorNews->setAccessibleName(tr("News text"));
    m_ui->layEditor->addWidget(m_prfEditorNews);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    resize(682, 411);

    QTreeWidget* list = m_ui->lvwItems;
    QItemSelectionModel* previous = list->selectionModel();
    list->setSelectionModel(new TGuardedSelectionModel(list->model(), list, [this] { return lvwItemsChanging(); }));
    // The view does not delete a model it gives up, so the old one is removed by hand, and only
    // after the new one is in place.
    delete previous;
    list->header()->setStretchLastSection(false);
    list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    list->header()->setSectionResizeMode(1, QHeaderView::Fixed);
    list->header()->resizeSection(1, 160);
    // Relies on the resize above: at a height of 411 the list gets 105 and the text 411 - 105 - 41
    // = 265.
    m_ui->splNews->setSizes({105, height() - 105 - 41});

    // Connected to our selection model itself: the list's own signal stays with the model it replaced.
    connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this, &TfrmNews::lvwItemsChange);
    connect(m_ui->btnExit, &QPushButton::clicked, this, &TfrmNews::btnExitClick);
}

TfrmNews::~TfrmNews() = default;

void TfrmNews::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A window can be shown more than once; the flag keeps FormShow from adding all the rows a
    // second time.
    if (m_shown)
        return;
    m_shown = true;
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    FormShow();
}

void TfrmNews::FormShow()
{
    QTreeWidget* list = m_ui->lvwItems;
    const QSignalBlocker blocker(list);
    for (const QString& text : m_newsItems) {
        const TNewsRecord record = SplitNewsRecord(text);
        auto* row = new QTreeWidgetItem(list, {record.title, record.published});
        // The ID travels with the row but has no column.
        row->setData(0, kIdRole, record.id);
    }
    // No row starts selected, so nothing is fetched until the user picks one.
    list->clearSelection();
    list->setCurrentItem(nullptr);
}

void TfrmNews::setBusy(bool busy)
{
    m_busy = busy;
    for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(m_ui->lvwItems), m_prfEditorNews}) {
        if (busy)
            w->setCursor(Qt::WaitCursor);
        else
            w->unsetCursor();
    }
}

void TfrmNews::lvwItemsChange()
{
    const QList<QTreeWidgetItem*> selected = m_ui->lvwItems->selectedItems();
    // Clearing the selection also lands here, with no row to read.
    if (selected.isEmpty() || m_busy)
        return;
    const QString newsId = selected.first()->data(0, kIdRole).toString();
    // Must be set before the fetch, during which further clicks can arrive.
    setBusy(true);
    const auto channel = NewsChannelFor(m_edition);
    QString text;
    // Without a channel, or when the fetch fails, the earlier text stays and the stored ID is not
    // changed.
    if (channel && m_news.FetchNewsDetails(*channel, newsId, text)) {
        WebViews::setDocument(m_prfEditorNews, text);
        QString error;
        // Written only once the text has been handed to the view. A failed write warns but leaves
        // the text in place.
        if (!WriteLastNewsId(m_programFolder, newsId, &error))
            MsgMain::warning(this, error);
    }
    // Must be reached on every path after setBusy(true): a return in between would leave m_busy
    // set, and later selections would be ignored.
    setBusy(false);
}

void TfrmNews::btnExitClick()
{
    close();
}
