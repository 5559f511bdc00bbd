#pragma once

#include <QComboBox>
#include <QStringList>

// A drop-down, not editable, of the installed scalable fonts sorted by name. A theme may name a
// font this computer lacks (the page is drawn by the visitor's browser): such a name is added
// to the list rather than swapped for another font, so saving a theme never changes its fonts.
class TFontPicker : public QComboBox
{
    Q_OBJECT
public:
    explicit TFontPicker(QWidget* parent = nullptr);

    [[nodiscard]] QString fontName() const { return currentText(); }
    // Selects the font of that name, ignoring case; adds the name when no installed font has it.
    void setFontName(const QString& name);
    [[nodiscard]] bool isInstalled(const QString& name) const;

    // The installed scalable families, sorted by name; read once per run.
    [[nodiscard]] static const QStringList& installedFonts();
};
