/*
 * Fills the poll editor's controls from a TPollRecord, reads them back into one and sends it
 * through the poll service. loadPoll() turns the dialog from adding to editing by setting its
 * caption, so callers use it after construction. The theme box, m_themeLines and m_themeIds share
 * one index: after each ListThemes(), fillThemes() must rebuild the box and the ids before an
 * index is used again. Code that changes the box blocks its signals and decides itself whether the
 * preview is redrawn. btnOkClick() checks, sends the poll, then the schedule, and closes.
 */
#include "ui/dialogs/FPoll.h"

#include "service/FieldLimits.h"
#include "service/SiteClients.h"
#include "service/WireCodec.h"
#include "ui/dialogs/FAnswer.h"
#include "ui/dialogs/FTheme.h"
#include "ui/widgets/FitTexts.h"
#include "ui/widgets/MsgMain.h"
#include "ui/widgets/OwnerText.h"
#include "ui_FPoll.h"
#include "util/TextFields.h"

TfrmPoll::TfrmPoll(TSiteClients& clients, QStringList& themeLines, QStringList& themeIds, QWidget* parent)
    : QDialog(parent)
    , m_clients(clients)
    , m_service(clients.polls)
    , m_themeLines(themeLines)
    , m_themeIds(themeIds)
    , m_ui(std::make_unique<Ui::TfrmPoll>())
{
    m_ui->setupUi(this);
    // Both add controls to the form, so they need setupUi() before them, and the tab order and the
    // size below need them done.
    setupLanguage();
    setupSchedule();
    // Controls added after the form keep the General page's order for Tab.
    setTabOrder(m_ui->chkActive, m_cbxLanguage);
    setTabOrder(m_cbxLanguage, m_btnSchedule);
    // The Theme page places its row by hand.
    GrowToFitTexts(m_ui->stsTheme);
    // Fixed last, when the added rows count in the minimum size; the form keeps its designed size
    // unless its contents need more.
    setFixedSize(size().expandedTo(minimumSizeHint()));

    connect(m_ui->btnOk, &QPushButton::clicked, this, &TfrmPoll::btnOkClick);
    connect(m_ui->btnCancel, &QPushButton::clicked, this, &TfrmPoll::btnCancelClick);
    connect(m_ui->bsSkinButton1, &QPushButton::clicked, this, &TfrmPoll::bsSkinButton1Click);
    connect(m_ui->cbxTheme, &QComboBox::currentIndexChanged, this, &TfrmPoll::cbxThemeChange);
    connect(m_ui->btnAddAnswer, &QPushButton::clicked, this, &TfrmPoll::btnAddAnswerClick);
    connect(m_ui->btnEditAnswer, &QPushButton::clicked, this, &TfrmPoll::btnEditAnswerClick);
    connect(m_ui->btnDelAnswer, &QPushButton::clicked, this, &TfrmPoll::btnDelAnswerClick);
    connect(m_ui->lbxAnswers, &QListWidget::itemDoubleClicked, this, &TfrmPoll::btnEditAnswerClick);
    applyServerLimits();

    FormCreate();
}

void TfrmPoll::applyServerLimits()
{
    // What the server refuses cannot be typed in the first place.
    OwnerText::setUp(*m_ui->edtPollTitle, FieldLimits::kPollTitle);
    OwnerText::setUp(*m_ui->edtQuestion, FieldLimits::kQuestion);
    OwnerText::setUp(*m_ui->edtHeaderTitle, FieldLimits::kBarText);
    OwnerText::setUp(*m_ui->edtFooterTitle, FieldLimits::kBarText);
    OwnerText::setUp(*m_ui->memDescription);
    // QLineEdit cuts text set by code to this length too, so the limit also holds for what
    // loadPoll() puts in.
    for (QLineEdit* address : {m_ui->edtHeaderURL, m_ui->edtHeaderImage, m_ui->edtFooterURL, m_ui->edtFooterImage})
        address->setMaxLength(FieldLimits::kAddress);
    connect(m_ui->memDescription, &QPlainTextEdit::textChanged, this, &TfrmPoll::limitDescription);
}

void TfrmPoll::limitDescription()
{
    // Sent with each line break as two characters; the excess just typed or pasted goes again.
    const QString text = m_ui->memDescription->toPlainText();
    // "ab\ncd" has 5 characters but counts as 6, since recordFromControls() sends the break as
    // "\r\n".
    const qsizetype excess = text.size() + text.count(u'\n') - FieldLimits::kDescription;
    if (excess <= 0)
        return;
    QTextCursor cursor = m_ui->memDescription->textCursor();
    // Cuts backwards from the cursor, where typed or pasted text ends, and never past the start:
    // an excess of 3 with the cursor at 2 removes 2 characters. The removal emits textChanged, so
    // this method runs again and checks what is left.
    cursor.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor,
                        int(std::min<qsizetype>(excess, cursor.position())));
    cursor.removeSelectedText();
}

// Defined here because the header only declares Ui::TfrmPoll, and the unique_ptr needs the
// complete type to delete it.
TfrmPoll::~TfrmPoll() = default;

void TfrmPoll::FormCreate()
{
    m_ui->pgcMain->setCurrentIndex(0);
    // A user who starts typing types the title.
    m_ui->edtPollTitle->setFocus();
    m_ui->lbxAnswers->setCurrentRow(0);
    fillThemes();
    // A new poll starts with the first theme; loadPoll() replaces the choice later. With no themes
    // nothing is selected, and btnOkClick() refuses to save.
    if (m_ui->cbxTheme->count() > 0)
        selectTheme(0);
}

void TfrmPoll::fillThemes()
{
    // The box would otherwise report a change as its first entry goes in, and cbxThemeChange()
    // would run while the ids lag behind the box.
    const QSignalBlocker block(m_ui->cbxTheme);
    m_ui->cbxTheme->clear();
    m_themeIds.clear();
    for (const QString& line : std::as_const(m_themeLines)) {
        m_ui->cbxTheme->addItem(ThemeTitleOfLine(line));
        m_themeIds.append(ThemeIdOfLine(line));
    }
    // Adding to an empty box makes its first entry current. This undoes that, so selectedTheme()
    // is -1 until the caller chooses.
    m_ui->cbxTheme->setCurrentIndex(-1);
}

void TfrmPoll::selectTheme(int index)
{
    {
        // Held back so that a changed index draws the preview once, through the call below, and
        // not twice.
        const QSignalBlocker block(m_ui->cbxTheme);
        m_ui->cbxTheme->setCurrentIndex(index);
    }
    // Redrawn even when the index stays, as a fresh choice of the user's would be.
    cbxThemeChange();
}

int TfrmPoll::selectedTheme() const
{
    const int index = m_ui->cbxTheme->currentIndex();
    // The box, ThemeLines and ThemeIds are kept aligned; anything else counts as no theme.
    if (index < 0 || index >= m_themeLines.size() || index >= m_themeIds.size())
        return -1;
    return index;
}

void TfrmPoll::selectThemeOfPoll(const QString& themeId)
{
    // By id: a gap in the site's ids would put another theme at position id - 1.
    const qsizetype byId = m_themeIds.indexOf(themeId);
    if (byId >= 0 && byId < m_ui->cbxTheme->count()) {
        selectTheme(int(byId));
        return;
    }
    // The id is not in the list. One that is no number, such as an empty one, takes the first
    // theme. A number is read as a position counted from 1: with 5 themes, 3 selects index 2,
    // while 9 selects none and the user has to choose before saving.
    bool numeric = false;
    const int id = themeId.toInt(&numeric);
    if (!numeric) {
        selectTheme(m_ui->cbxTheme->count() > 0 ? 0 : -1);
        return;
    }
    selectTheme(id >= 1 && id <= m_ui->cbxTheme->count() ? id - 1 : -1);
}

bool TfrmPoll::isEditMode() const
{
    // The caption is the only record of the mode. It has to match what loadPoll() sets, and
    // setting another caption turns an edit into an add.
    return windowTitle() == tr("Edit Poll");
}

void TfrmPoll::loadPoll(const TPollRecord& record)
{
    setWindowTitle(tr("Edit Poll"));
    m_pollId = record.poll_id;
    // Kept in its encoded form, as answersChanged() compares it with the encoded rows.
    m_loadedAnswers = record.loadedAnswers;

    m_ui->edtPollTitle->setText(record.poll_title);
    m_ui->edtQuestion->setText(record.poll_question);
    m_ui->memDescription->setPlainText(SplitLines(record.poll_desc).join(u'\n'));
    m_ui->edtWidth->setValue(record.poll_width);
    // A unit the box does not have becomes "none selected", as does an unknown question type
    // below; btnOkClick() then asks for one instead of saving a wrong value.
    m_ui->cbxUnits->setCurrentIndex(
        record.poll_unit >= 0 && record.poll_unit < m_ui->cbxUnits->count() ? record.poll_unit : -1);
    m_ui->chkActive->setChecked(record.poll_status);
    m_ui->edtHeaderTitle->setText(record.poll_headertitle);
    m_ui->chkHeaderVisible->setChecked(record.poll_headervisible);
    m_ui->edtHeaderURL->setText(record.poll_headerurl);
    m_ui->edtHeaderImage->setText(record.poll_headerimg);
    m_ui->edtFooterTitle->setText(record.poll_footertitle);
    m_ui->chkFooterVisible->setChecked(record.poll_footervisible);
    m_ui->edtFooterURL->setText(record.poll_footerurl);
    m_ui->edtFooterImage->setText(record.poll_footerimg);
    m_ui->cbxType->setCurrentIndex(record.poll_type >= 0 && record.poll_type < m_ui->cbxType->count() ? record.poll_type
                                                                                                      : -1);

    selectThemeOfPoll(record.theme_id);

    m_ui->lbxAnswers->clear();
    for (const QString& answer : record.pollanswers)
        addAnswerRow(answer);
}

QStringList TfrmPoll::answers() const
{
    QStringList list;
    list.reserve(m_ui->lbxAnswers->count());
    for (int i = 0; i < m_ui->lbxAnswers->count(); ++i)
        list.append(m_ui->lbxAnswers->item(i)->text());
    return list;
}

TPollRecord TfrmPoll::recordFromControls() const
{
    TPollRecord r;
    // A new poll carries neither an id nor fetched answers; both stay null outside edit mode.
    r.poll_id = isEditMode() ? m_pollId : QString();
    r.poll_title = m_ui->edtPollTitle->text();
    r.poll_width = m_ui->edtWidth->value();
    r.poll_unit = m_ui->cbxUnits->currentIndex();
    // Line breaks become "\r\n" whatever the editor holds, which is why limitDescription() counts
    // each one twice.
    r.poll_desc = SplitLines(m_ui->memDescription->toPlainText()).join(QStringLiteral("\r\n"));
    r.poll_status = m_ui->chkActive->isChecked();
    r.poll_headertitle = m_ui->edtHeaderTitle->text();
    r.poll_headervisible = m_ui->chkHeaderVisible->isChecked();
    r.poll_headerurl = m_ui->edtHeaderURL->text();
    r.poll_headerimg = m_ui->edtHeaderImage->text();
    r.poll_footertitle = m_ui->edtFooterTitle->text();
    r.poll_footervisible = m_ui->chkFooterVisible->isChecked();
    r.poll_footerurl = m_ui->edtFooterURL->text();
    r.poll_footerimg = m_ui->edtFooterImage->text();
    r.poll_type = m_ui->cbxType->currentIndex();
    r.poll_question = m_ui->edtQuestion->text();
    const int theme = selectedTheme();
    r.theme_id = theme >= 0 ? m_themeIds.at(theme) : QString();
    r.pollanswers = answers();
    r.loadedAnswers = isEditMode() ? m_loadedAnswers : QString();
    return r;
}

bool TfrmPoll::answersChanged() const
{
    return EncodeAnswers(answers()) != m_loadedAnswers;
}

void TfrmPoll::btnOkClick()
{
    // The client pumps events while it waits; a second click must not send the poll twice.
    if (m_saving)
        return;
    if (m_ui->edtPollTitle->text().isEmpty()) {
        MsgMain::warning(this, tr("Please provide a Poll Title."));
        return;
    }
    if (selectedTheme() < 0) {
        MsgMain::warning(this, tr("Please select a theme for this poll on the Theme page."));
        return;
    }
    // Taken once, so that the checks and the request see the same values even if the controls
    // change while the client waits.
    const TPollRecord record = recordFromControls();
    if (record.poll_unit < 0 || record.poll_type < 0) {
        MsgMain::warning(this, record.poll_unit < 0 ? tr("Please select the unit of the poll's width.")
                                                    : tr("Please select the question type."));
        return;
    }
    const QString unsendable = TPollService::CheckPollText(record, m_service.textEncoding());
    if (!unsendable.isEmpty()) {
        MsgMain::warning(this, unsendable);
        return;
    }

    // answersChanged() is evaluated before EditPoll() starts waiting. The flag drops as soon as
    // the call returns, so "Ok" works again after a failure.
    m_saving = true;
    const bool edit = isEditMode();
    const TSaveResult result = edit ? m_service.EditPoll(record, answersChanged()) : m_service.AddPoll(record);
    m_saving = false;

    switch (result) {
    case srOk:
        // The poll is saved either way; a schedule that did not follow has been reported.
        (void)saveSchedule(record.poll_title);
        accept();
        return;
    // The same result means opposite things: when adding, the title is taken; when editing, the
    // poll was not found.
    case srRecordConflict:
        MsgMain::warning(this, edit ? tr("This poll title don't exists. Please close the edit windows and try again.")
                                    : tr("This poll title already exists. Please enter a new title."));
        return;
    case srFailed:
        break;
    }
    MsgMain::warning(this, m_service.failureText(edit ? tr("There is a trouble editing this poll, please check your "
                                                           "settings and your internet connection.")
                                                      : tr("There is a trouble adding this poll, please check your "
                                                           "settings and your internet connection.")));
}

void TfrmPoll::btnCancelClick()
{
    reject();
}

void TfrmPoll::bsSkinButton1Click()
{
    // The theme editor gets this dialog twice: as the poll editor it reports to through
    // themeSaved() and themeAdded(), and as its parent window.
    TfrmTheme theme(m_service, *this, this);
    theme.loadTheme(selectedTheme());
    if (theme.exec() != QDialog::Accepted)
        return;
    // The saved change is on the server; bring ThemeLines up to date and keep the box aligned.
    const QString selectedId = selectedTheme() >= 0 ? m_themeIds.at(selectedTheme()) : QString();
    // Id and title are copied before the reload, because fillThemes() empties both the ids and the
    // box.
    const QString selectedTitle = m_ui->cbxTheme->currentText();
    m_service.ListThemes(m_themeLines);
    fillThemes();
    const qsizetype index = selectedId.isEmpty() ? -1 : m_themeIds.indexOf(selectedId);
    // No redraw is wanted here: themeSaved() or themeAdded() has already updated the preview. If
    // the id is gone, the index is -1 and no theme is selected.
    const QSignalBlocker block(m_ui->cbxTheme);
    m_ui->cbxTheme->setCurrentIndex(int(index));
    // Keeps the title shown before the refill, which themeSaved() may have set, even where the
    // reloaded line has another.
    if (index >= 0)
        m_ui->cbxTheme->setItemText(int(index), selectedTitle);
}

void TfrmPoll::themeSaved(const QString& title, const TThemeLook& look)
{
    const int index = m_ui->cbxTheme->currentIndex();
    if (index >= 0)
        m_ui->cbxTheme->setItemText(index, title);
    // Painted from the look passed in, since the entry's line in m_themeLines still holds the old
    // values until the list is reloaded.
    showLook(look);
}

bool TfrmPoll::themeAdded(const QString& title)
{
    const QStringList idsBefore = m_themeIds;
    const int selectedBefore = selectedTheme();
    const QString selectedId = selectedBefore >= 0 ? m_themeIds.at(selectedBefore) : QString();
    m_service.ListThemes(m_themeLines);
    fillThemes();
    // The new theme is the id the list did not have; failing that, the first title that matches.
    int index = -1;
    // With ids 1, 2, 4 before and 1, 2, 4, 5 after, index 3 is chosen. Searching from the end
    // picks the last one if several are new.
    for (qsizetype i = m_themeIds.size() - 1; i >= 0 && index < 0; --i) {
        if (!idsBefore.contains(m_themeIds.at(i)))
            index = int(i);
    }
    // MatchFixedString ignores case, so "Blue" also finds "blue".
    if (index < 0)
        index = m_ui->cbxTheme->findText(title, Qt::MatchFixedString);
    if (index >= 0) {
        selectTheme(index);
        return true;
    }
    // Not in the list (the reload failed): keep the poll's theme rather than an entry without a line.
    const QSignalBlocker block(m_ui->cbxTheme);
    m_ui->cbxTheme->setCurrentIndex(selectedId.isEmpty() ? -1 : int(m_themeIds.indexOf(selectedId)));
    return false;
}

void TfrmPoll::btnAddAnswerClick()
{
    // Checked before the dialog opens, so that nobody types an answer that is then refused.
    // loadPoll() does not apply this limit to the answers it lists.
    if (m_ui->lbxAnswers->count() >= FieldLimits::kAnswerCount) {
        MsgMain::warning(this, tr("A poll can have at most %1 answers.").arg(FieldLimits::kAnswerCount));
        return;
    }
    TfrmAnswer dialog(this);
    if (dialog.exec() == QDialog::Accepted)
        addAnswerRow(dialog.answer());
}

void TfrmPoll::btnEditAnswerClick()
{
    QListWidgetItem* item = m_ui->lbxAnswers->currentItem();
    // There is no current item in an empty list, and a current row need not be selected; neither
    // case opens the editor.
    if (!item || !item->isSelected())
        return;
    TfrmAnswer dialog(this);
    dialog.setWindowTitle(tr("Edit Answer"));
    dialog.setAnswer(item->text());
    if (dialog.exec() == QDialog::Accepted) {
        item->setText(dialog.answer());
        // Back to the default first, so that no alignment set for the old text remains when the
        // new one is aligned.
        item->setTextAlignment(Qt::AlignLeading | Qt::AlignVCenter);
        OwnerText::align(*item);
    }
}

void TfrmPoll::addAnswerRow(const QString& answer)
{
    // Passing the list to the constructor appends the row and makes the list its owner.
    auto* item = new QListWidgetItem(answer, m_ui->lbxAnswers);
    OwnerText::align(*item);
}

void TfrmPoll::btnDelAnswerClick()
{
    // Runs backwards because taking a row moves the later ones up: going forwards with rows 1 and
    // 2 selected, removing 1 would put the other in its place and skip it. takeItem() gives up
    // ownership, hence the delete.
    for (int i = m_ui->lbxAnswers->count() - 1; i >= 0; --i) {
        if (m_ui->lbxAnswers->item(i)->isSelected())
            delete m_ui->lbxAnswers->takeItem(i);
    }
}
