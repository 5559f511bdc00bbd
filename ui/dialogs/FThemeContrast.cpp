// The theme editor warns while a theme's text would be hard to read: each text colour against the
// background it is drawn on, measured as WCAG AA asks of normal-size text.
#include "ui/dialogs/FTheme.h"
#include "ui/widgets/ColorPicker.h"
#include "ui_FTheme.h"
#include "util/Colors.h"

#include <QLabel>

#include <cmath>

void TfrmTheme::setupContrastWarning()
{
    m_lblContrast = new QLabel(this);
    m_lblContrast->setObjectName(QStringLiteral("lblContrast"));
    m_lblContrast->setWordWrap(true);
    m_lblContrast->setStyleSheet(QStringLiteral("color: #8A1C00;"));
    m_lblContrast->setAccessibleName(tr("Contrast warning"));
    // Above the buttons; the dialog grows by the label's height when it shows.
    m_ui->layMain->insertWidget(m_ui->layMain->count() - 1, m_lblContrast);
    m_lblContrast->hide();
    for (TColorPicker* picker : {m_ui->cbxBgColor, m_ui->cbxHBgColor, m_ui->cbxHColor, m_ui->cbxBBgColor,
                                 m_ui->cbxBColor, m_ui->cbxQColor, m_ui->cbxAColor})
        connect(picker, &TColorPicker::colorChanged, this, &TfrmTheme::updateContrastWarning);
}

QString TfrmTheme::contrastWarning() const
{
    struct Pair
    {
        const char* what;
        const TColorPicker* text;
        const TColorPicker* background;
    };
    const Pair pairs[] = {
        {QT_TR_NOOP("header text on the header"), m_ui->cbxHColor, m_ui->cbxHBgColor},
        {QT_TR_NOOP("footer text on the footer"), m_ui->cbxBColor, m_ui->cbxBBgColor},
        {QT_TR_NOOP("question on the poll background"), m_ui->cbxQColor, m_ui->cbxBgColor},
        {QT_TR_NOOP("answers on the poll background"), m_ui->cbxAColor, m_ui->cbxBgColor},
    };
    QStringList low;
    for (const Pair& p : pairs) {
        const double ratio = ContrastRatio(p.text->colorValue(), p.background->colorValue());
        // Rounded down, so that a pair shown as 4.5:1 never fails.
        if (ratio < kAaContrast)
            low.append(tr("%1 (%2:1)").arg(tr(p.what), QString::number(std::floor(ratio * 100) / 100, 'f', 2)));
    }
    if (low.isEmpty())
        return {};
    return tr("Hard to read for some visitors: %1. Text needs a contrast of at least 4.5:1 (WCAG AA).")
        .arg(low.join(QStringLiteral(", ")));
}

void TfrmTheme::updateContrastWarning()
{
    const QString warning = contrastWarning();
    m_lblContrast->setText(warning);
    if (m_lblContrast->isHidden() == warning.isEmpty())
        return;
    m_lblContrast->setVisible(!warning.isEmpty());
    setFixedSize(width(), sizeHint().height());
}
