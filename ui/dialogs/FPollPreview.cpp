// The poll editor's miniature of the selected theme.
#include "ui/dialogs/FPoll.h"
#include "ui/widgets/ColorPicker.h"
#include "ui_FPoll.h"
#include "util/Colors.h"
#include "util/TextFields.h"

#include <QCheckBox>
#include <QRegularExpression>

#include <optional>

namespace {

// The miniature is smaller than the page it stands for.
constexpr int kPreviewSizeOffset = 3;

// What a preview element shows; kept on the element, since a style sheet makes its font() and
// palette() report the sheet rather than what was asked for.
struct TLook
{
    QFont font;
    QColor text;
    QColor background; // check boxes only
};

TLook lookOf(const QWidget* widget)
{
    const QVariant kept = widget->property("previewLook");
    if (kept.isValid())
        return {kept.value<QFont>(), widget->property("previewText").value<QColor>(),
                widget->property("previewBackground").value<QColor>()};
    return {widget->font(), widget->palette().color(QPalette::WindowText),
            widget->palette().color(widget->backgroundRole())};
}

// A skin's style sheet paints every widget with its own font and colour, whatever the widget's
// font and palette say; only a style sheet on the widget itself outranks it. So the look goes
// there as well as into the font and palette.
void applyLook(QWidget* widget, const TLook& look)
{
    widget->setProperty("previewLook", look.font);
    widget->setProperty("previewText", look.text);
    widget->setProperty("previewBackground", look.background);

    QString family = look.font.family();
    family.remove(QRegularExpression(QStringLiteral("[\"\\\\;{}]")));
    QString sheet = QStringLiteral("color: %1; font-family: \"%2\"; font-weight: bold;").arg(look.text.name(), family);
    if (look.font.pointSize() > 0)
        sheet += QStringLiteral(" font-size: %1pt;").arg(look.font.pointSize());
    const bool checkBox = qobject_cast<QCheckBox*>(widget) != nullptr;
    if (checkBox)
        sheet += QStringLiteral(" background-color: %1;").arg(look.background.name());
    widget->setStyleSheet(sheet);

    widget->setFont(look.font);
    QPalette palette = widget->palette();
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, look.text);
    if (checkBox) {
        // Check boxes fill with their background role (the button colour), not the window colour.
        palette.setColor(QPalette::Window, look.background);
        palette.setColor(widget->backgroundRole(), look.background);
    }
    widget->setPalette(palette);
}

void setFontName(QWidget* widget, const QString& name)
{
    TLook look = lookOf(widget);
    look.font.setFamily(name);
    applyLook(widget, look);
}

void setFontSize(QWidget* widget, int themeSize)
{
    TLook look = lookOf(widget);
    look.font.setPointSize(std::max(1, themeSize - kPreviewSizeOffset));
    applyLook(widget, look);
}

void setTextColor(QWidget* widget, const QColor& color)
{
    TLook look = lookOf(widget);
    look.text = color;
    applyLook(widget, look);
}

void setBackground(QWidget* widget, const QColor& color)
{
    TLook look = lookOf(widget);
    look.background = color;
    applyLook(widget, look);
}

void fitLabel(QWidget* widget)
{
    if (auto* label = qobject_cast<QLabel*>(widget))
        label->adjustSize();
}

} // namespace

void TfrmPoll::setHeaderFill(const QColor& color)
{
    m_ui->shpHeader->setFillColor(color);
}

void TfrmPoll::setPollFill(const QColor& color)
{
    m_ui->shpMain->setFillColor(color);
}

void TfrmPoll::setFooterFill(const QColor& color)
{
    m_ui->shpFooter->setFillColor(color);
}

void TfrmPoll::setTextLook(QWidget* widget, const TThemeText& text)
{
    setFontName(widget, text.font);
    setFontSize(widget, text.size);
    setTextColor(widget, text.color);
    fitLabel(widget);
}

void TfrmPoll::showLook(const TThemeLook& look)
{
    setHeaderFill(look.headerBg);
    setPollFill(look.pollBg);
    for (QCheckBox* answer : {m_ui->chkAnswer1, m_ui->chkAnswer2, m_ui->chkAnswer3}) {
        setBackground(answer, look.pollBg);
    }
    setFooterFill(look.footerBg);
    setTextLook(m_ui->lblHeader, look.header);
    setTextLook(m_ui->lblFooter, look.footer);
    setTextLook(m_ui->lblQuestion, look.question);
    for (QCheckBox* answer : {m_ui->chkAnswer1, m_ui->chkAnswer2, m_ui->chkAnswer3})
        setTextLook(answer, look.answers);
}

void TfrmPoll::cbxThemeChange()
{
    const int index = selectedTheme();
    if (index < 0)
        return;
    const QString& line = m_themeLines.at(index);
    const qsizetype count = SplitFields(line, u',').size();
    const TThemeRecord theme = ParseThemeLine(line).record;

    // Applied value by value; a value that does not convert (or is missing) ends the update
    // there, and the preview keeps what it already took.
    using P = TThemeRecord::Position;
    const auto color = [&](P p) -> std::optional<QColor> {
        if (p >= count)
            return std::nullopt;
        const auto value = HtmlToColor(theme.at(p));
        return value ? std::optional<QColor>(ColorFromValue(*value)) : std::nullopt;
    };
    const auto size = [&](P p) -> std::optional<int> {
        if (p >= count)
            return std::nullopt;
        bool ok = false;
        const int value = theme.at(p).toInt(&ok, 10);
        return ok ? std::optional<int>(value) : std::nullopt;
    };
    const auto text = [&](const QList<QWidget*>& widgets, P font, P fontSize, P fore) {
        for (QWidget* w : widgets) {
            if (font >= count)
                return false;
            setFontName(w, theme.at(font));
            fitLabel(w);
            const auto s = size(fontSize);
            if (!s)
                return false;
            setFontSize(w, *s);
            fitLabel(w);
            const auto c = color(fore);
            if (!c)
                return false;
            setTextColor(w, *c);
        }
        return true;
    };

    const auto headerBg = color(P::HeaderBgColor);
    if (!headerBg)
        return;
    setHeaderFill(*headerBg);
    const auto pollBg = color(P::PollBgColor);
    if (!pollBg)
        return;
    setPollFill(*pollBg);
    for (QCheckBox* answer : {m_ui->chkAnswer1, m_ui->chkAnswer2, m_ui->chkAnswer3}) {
        setBackground(answer, *pollBg);
    }
    const auto footerBg = color(P::FooterBgColor);
    if (!footerBg)
        return;
    setFooterFill(*footerBg);
    if (!text({m_ui->lblHeader}, P::HeaderFont, P::HeaderFontSize, P::HeaderForeColor))
        return;
    if (!text({m_ui->lblFooter}, P::FooterFont, P::FooterFontSize, P::FooterForeColor))
        return;
    if (!text({m_ui->lblQuestion}, P::QuestFont, P::QuestFontSize, P::QuestForeColor))
        return;
    text({m_ui->chkAnswer1, m_ui->chkAnswer2, m_ui->chkAnswer3}, P::AnswFont, P::AnswFontSize, P::AnswForeColor);
}
