#pragma once

#include <QColor>
#include <QComboBox>

// Colour values as the themes hold them: red in the lowest byte, then green, then blue.
[[nodiscard]] QColor ColorFromValue(quint32 value);
[[nodiscard]] quint32 ValueFromColor(const QColor& color);

// A drop-down of named colours (standard, extended and the desktop's own), a slot for one
// custom colour and an entry that opens the colour dialog. System colours are taken as the
// colour they show, so what is saved is what the user saw.
class TColorPicker : public QComboBox
{
    Q_OBJECT
public:
    explicit TColorPicker(QWidget* parent = nullptr);

    [[nodiscard]] quint32 colorValue() const;
    [[nodiscard]] QColor color() const { return ColorFromValue(colorValue()); }
    // Selects the first named entry of that colour, else shows it as the custom colour.
    void setColorValue(quint32 value);
    void setColor(const QColor& color) { setColorValue(ValueFromColor(color)); }

    // The entry that opens the colour dialog.
    [[nodiscard]] int customEntryIndex() const { return count() - 1; }

Q_SIGNALS:
    void colorChanged(quint32 value);

private:
    void addColor(const QString& name, quint32 value);
    void entryActivated(int index);
    void pickCustom();
    void showCustom(quint32 value);

    int m_customSlot = -1; // the item that holds a colour without a name, once there is one
    int m_lastIndex = 0;
};
