/*
 * Lets the user edit one theme in a form and send it back, either over the loaded theme or as a
 * new one. loadTheme() takes a theme line from the poll editor and spreads its values over the
 * widgets; collect() reads them back into a record and look() into colours and fonts. Both save
 * handlers run the same path: collect, check with unsendable(), call the service, then report to
 * the poll editor. The widgets hold the values being edited, while m_editedThemeId alone ties them
 * to a stored theme, and m_saving bars a second save while one is running.
 */
#include "ui/dialogs/FTheme.h"

#include "service/FieldLimits.h"
#include "service/PollService.h"
#include "ui/dialogs/FPoll.h"
#include "ui/widgets/MsgMain.h"
#include "ui/widgets/OwnerText.h"
#include "ui_FTheme.h"
#include "util/Colors.h"
#include "util/TextFields.h"

#include <optional>

namespace {

// The pickers take the red part in the lowest byte, so the bytes stand in the reverse of HTML
// order: #FBE299 has red FB, green E2 and blue 99, which gives 0x99E2FB.
constexpr quint32 kCreamYellow = 0x99E2FB; // #FBE299
constexpr quint32 kMaroon = 0x000080;      // #800000

QString troubleText()
{
    return TfrmTheme::tr("There is a trouble editing this theme, please check your settings and your internet "
                         "connection.");
}

} // namespace

TfrmTheme::TfrmTheme(TPollService& service, TfrmPoll& pollEditor, QWidget* parent)
    : QDialog(parent)
    , m_service(service)
    , m_pollEditor(pollEditor)
    , m_ui(std::make_unique<Ui::TfrmTheme>())
{
    m_ui->setupUi(this);
    // Fixed at the designed size, or at the minimum size hint where that is larger, so that longer
    // translations still fit. updateContrastWarning() later changes the height only.
    setFixedSize(size().expandedTo(minimumSizeHint()));
    OwnerText::setUp(*m_ui->edtThemeTitle, FieldLimits::kThemeTitle);
    OwnerText::setUp(*m_ui->edtButtonText, FieldLimits::kButtonText);

    m_ui->cbxBgColor->setColorValue(kCreamYellow);
    m_ui->cbxResColor->setColorValue(kMaroon);
    m_ui->cbxHBgColor->setColorValue(kCreamYellow);
    m_ui->cbxBBgColor->setColorValue(kCreamYellow);
    for (TFontPicker* picker : {m_ui->cbxHName, m_ui->cbxBName, m_ui->cbxQName, m_ui->cbxAName})
        picker->setFontName(QStringLiteral("Arial"));

    // Comes after the initial colours are set, so setting them does not run the contrast check;
    // the first check follows the first colour change.
    setupContrastWarning();
    connect(m_ui->btnOk, &QPushButton::clicked, this, &TfrmTheme::btnOkClick);
    connect(m_ui->bsSkinButton1, &QPushButton::clicked, this, &TfrmTheme::bsSkinButton1Click);
    connect(m_ui->btnCancel, &QPushButton::clicked, this, &TfrmTheme::btnCancelClick);
}

TfrmTheme::~TfrmTheme() = default;

// The position must be valid in both lists, as ids and lines are matched by index alone. When it
// is not, or a value fails to load, the id is emptied so that the form is no longer tied to a
// stored theme.
bool TfrmTheme::loadTheme(int position)
{
    const QStringList& ids = m_pollEditor.themeIds();
    const QStringList& lines = m_pollEditor.themeLines();
    if (position < 0 || position >= ids.size() || position >= lines.size()) {
        m_editedThemeId.clear();
        return false;
    }
    // The id is kept without its double quotes, and collect() later sends it in this bare form.
    m_editedThemeId = QString(ids.at(position)).remove(u'"');
    if (!loadValues(lines.at(position))) {
        m_editedThemeId.clear();
        return false;
    }
    return true;
}

// Each helper below checks one field, converts it and fills one widget, and returns false without
// touching the widget if that fails. Widgets filled before the failing field keep their new
// values.
bool TfrmTheme::loadValues(const QString& line)
{
    using P = TThemeRecord::Position;
    // Counted apart from the parsed record to tell a missing field from an empty one. In a line of
    // 5 fields, a position of 5 or more counts as missing, while a present but empty title is
    // accepted as an empty text.
    const qsizetype count = SplitFields(line, u',').size();
    const TThemeRecord theme = ParseThemeLine(line).record;

    const auto color = [&](P p, TColorPicker* picker) {
        if (p >= count)
            return false;
        // A text that is no colour yields no value and ends the load, instead of showing some
        // default colour as if it were the theme's.
        const auto value = HtmlToColor(theme.at(p));
        if (!value)
            return false;
        picker->setColorValue(*value);
        return true;
    };
    const auto number = [&](P p, QSpinBox* box) {
        if (p >= count)
            return false;
        bool ok = false;
        // The whole text must be a decimal number: "12" loads, while "12px" or an empty field ends
        // the load.
        const int value = theme.at(p).toInt(&ok, 10);
        if (!ok)
            return false;
        // The spin box clamps to its own range, so a number outside it loads as the nearest limit
        // and does not count as a failure.
        box->setValue(value);
        return true;
    };
    const auto text = [&](P p, QLineEdit* edit) {
        if (p >= count)
            return false;
        edit->setText(theme.at(p));
        return true;
    };
    const auto font = [&](P p, TFontPicker* picker) {
        if (p >= count)
            return false;
        picker->setFontName(theme.at(p));
        return true;
    };

    // In position order, stopping at the first value that does not load.
    return text(P::Desc, m_ui->edtThemeTitle) && number(P::PollBorderWidth, m_ui->edtBorder) &&
           color(P::PollBorderColor, m_ui->cbxBrdColor) && color(P::PollBgColor, m_ui->cbxBgColor) &&
           color(P::ResultsColor, m_ui->cbxResColor) && text(P::BtnText, m_ui->edtButtonText) &&
           color(P::HeaderBgColor, m_ui->cbxHBgColor) && color(P::HeaderForeColor, m_ui->cbxHColor) &&
           font(P::HeaderFont, m_ui->cbxHName) && number(P::HeaderFontSize, m_ui->cbxHSize) &&
           color(P::FooterBgColor, m_ui->cbxBBgColor) && color(P::FooterForeColor, m_ui->cbxBColor) &&
           font(P::FooterFont, m_ui->cbxBName) && number(P::FooterFontSize, m_ui->cbxBSize) &&
           color(P::QuestForeColor, m_ui->cbxQColor) && font(P::QuestFont, m_ui->cbxQName) &&
           number(P::QuestFontSize, m_ui->cbxQSize) && color(P::AnswForeColor, m_ui->cbxAColor) &&
           font(P::AnswFont, m_ui->cbxAName) && number(P::AnswFontSize, m_ui->cbxASize);
}

// Colours are turned back into HTML notation and numbers into decimal text, the forms loadValues()
// reads. A field added to the theme needs its line both here and there, or it would be lost on a
// load and save.
TThemeRecord TfrmTheme::collect() const
{
    using P = TThemeRecord::Position;
    TThemeRecord t;
    const auto html = [](const TColorPicker* picker) { return ColorToHtml(picker->colorValue()); };
    // Empty when no theme was loaded or the last load failed.
    t.at(P::Id) = m_editedThemeId;
    t.at(P::Desc) = m_ui->edtThemeTitle->text();
    t.at(P::PollBorderWidth) = QString::number(m_ui->edtBorder->value());
    t.at(P::PollBorderColor) = html(m_ui->cbxBrdColor);
    t.at(P::PollBgColor) = html(m_ui->cbxBgColor);
    t.at(P::ResultsColor) = html(m_ui->cbxResColor);
    t.at(P::BtnText) = m_ui->edtButtonText->text();
    t.at(P::HeaderBgColor) = html(m_ui->cbxHBgColor);
    t.at(P::HeaderForeColor) = html(m_ui->cbxHColor);
    t.at(P::HeaderFont) = m_ui->cbxHName->fontName();
    t.at(P::HeaderFontSize) = QString::number(m_ui->cbxHSize->value());
    t.at(P::FooterBgColor) = html(m_ui->cbxBBgColor);
    t.at(P::FooterForeColor) = html(m_ui->cbxBColor);
    t.at(P::FooterFont) = m_ui->cbxBName->fontName();
    t.at(P::FooterFontSize) = QString::number(m_ui->cbxBSize->value());
    t.at(P::QuestForeColor) = html(m_ui->cbxQColor);
    t.at(P::QuestFont) = m_ui->cbxQName->fontName();
    t.at(P::QuestFontSize) = QString::number(m_ui->cbxQSize->value());
    t.at(P::AnswForeColor) = html(m_ui->cbxAColor);
    t.at(P::AnswFont) = m_ui->cbxAName->fontName();
    t.at(P::AnswFontSize) = QString::number(m_ui->cbxASize->value());
    return t;
}

// Reads the widgets and not a record, so the poll editor gets ready-made colours and sizes without
// parsing. It describes the form as it is at the moment of the call.
TThemeLook TfrmTheme::look() const
{
    TThemeLook l;
    l.headerBg = m_ui->cbxHBgColor->color();
    l.pollBg = m_ui->cbxBgColor->color();
    l.footerBg = m_ui->cbxBBgColor->color();
    l.header = {m_ui->cbxHName->fontName(), m_ui->cbxHSize->value(), m_ui->cbxHColor->color()};
    l.footer = {m_ui->cbxBName->fontName(), m_ui->cbxBSize->value(), m_ui->cbxBColor->color()};
    l.question = {m_ui->cbxQName->fontName(), m_ui->cbxQSize->value(), m_ui->cbxQColor->color()};
    l.answers = {m_ui->cbxAName->fontName(), m_ui->cbxASize->value(), m_ui->cbxAColor->color()};
    return l;
}

// Runs before each save, so a refused value costs no request. The fields are checked one at a time
// first, because only that check can name the field to the user; the record as a whole is checked
// last.
QString TfrmTheme::unsendable(const TThemeRecord& theme) const
{
    using P = TThemeRecord::Position;
    // Only the free texts and the font names can hold such characters.
    const std::pair<P, QString> fields[] = {
        {P::Desc, tr("theme title")},
        {P::BtnText, tr("button text")},
        {P::HeaderFont, tr("header font")},
        {P::FooterFont, tr("footer font")},
        {P::QuestFont, tr("question font")},
        {P::AnswFont, tr("answers font")},
        {P::Id, tr("theme id")},
    };
    for (const auto& [position, label] : fields) {
        // The first refusal ends the search, so the user is told of one field at a time, in the
        // order of the table above.
        if (QString refusal = TActionTransport::CheckFieldText(label, theme.at(position), m_service.textEncoding());
            !refusal.isEmpty())
            return refusal;
    }
    return TPollService::CheckThemeText(theme, m_service.textEncoding());
}

// Overwrites the loaded theme. The dialog stays open with its values intact after a refusal, a
// conflict or a failure, so the user can correct them and try again.
void TfrmTheme::btnOkClick()
{
    // Stops a click that is delivered before EditTheme() has returned from sending the theme
    // twice.
    if (m_saving)
        return;
    // One snapshot serves the check, the request and the title passed to the poll editor, so all
    // three agree.
    const TThemeRecord theme = collect();
    if (const QString refusal = unsendable(theme); !refusal.isEmpty()) {
        MsgMain::warning(this, refusal);
        return;
    }
    m_saving = true;
    const TSaveResult result = m_service.EditTheme(theme);
    m_saving = false;
    switch (result) {
    case srOk:
        // Hides the dialog and sets its result, but does not itself destroy the widgets, so look()
        // can still read them for the poll editor's preview.
        accept();
        m_pollEditor.themeSaved(theme.at(TThemeRecord::Desc), look());
        return;
    case srRecordConflict:
        MsgMain::warning(this, tr("This theme don't exists. Please close the edit windows and try again."));
        return;
    case srFailed:
        MsgMain::warning(this, m_service.failureText(troubleText()));
        return;
    }
}

// Sends the form as a new theme. It differs from btnOkClick() in the service call, in what a
// conflict means (the title is taken, not the theme gone) and in the poll editor having to reload
// its list to show the new entry.
void TfrmTheme::bsSkinButton1Click()
{
    if (m_saving)
        return;
    const TThemeRecord theme = collect();
    if (const QString refusal = unsendable(theme); !refusal.isEmpty()) {
        MsgMain::warning(this, refusal);
        return;
    }
    m_saving = true;
    const TSaveResult result = m_service.AddTheme(theme);
    m_saving = false;
    switch (result) {
    case srOk:
        // The theme is stored by now, so the dialog closes as accepted even if the list cannot be
        // reloaded; the warning that follows concerns the list alone.
        accept();
        if (!m_pollEditor.themeAdded(theme.at(TThemeRecord::Desc)))
            MsgMain::warning(this,
                             m_service.failureText(tr("The theme was saved, but the list of themes could not be "
                                                      "reloaded. Close the poll editor and open it again to use the "
                                                      "new theme.")));
        return;
    case srRecordConflict:
        MsgMain::warning(this, tr("This theme already exists. Please enter other theme title."));
        return;
    case srFailed:
        MsgMain::warning(this, m_service.failureText(troubleText()));
        return;
    }
}

void TfrmTheme::btnCancelClick()
{
    reject();
}
