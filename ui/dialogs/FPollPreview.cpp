// The poll editor's miniature of the selected theme.
#include "ui/dialogs/FPoll.h"
#include "ui/widgets/ColorPicker.h"
#include "ui_FPoll.h"
#include "util/Colors.h"
#include "util/TextFields.h"

#include <optional>

namespace {

// The miniature is smaller than the page it stands for.
constexpr int kPreviewSizeOffset = 3;

void setFontName(QWidget* widget, const QString& name)
{
    QFont font = widget->font();
    font.setFamily(name);
    widget->setFont(font);
}

void setFontSize(QWidget* widget, int themeSize)
{
    QFont font = widget->font();
    font.setPointSize(std::max(1, themeSize - kPreviewSizeOffset));
    widget->setFont(font);
}

void setTextColor(QWidget* widget, const QColor& color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    palette.setColor(QPalette::ButtonText, color);
    widget->setPalette(palette);
}

// Check boxes fill with their background role (the button colour), not the window colour.
void setBackground(QWidget* widget, const QColor& color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    palette.setColor(widget->backgroundRole(), color);
    widget->setPalette(palette);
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
