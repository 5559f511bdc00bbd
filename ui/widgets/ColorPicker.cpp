/*
 * Fills a combo box with fixed named colours, then the desktop palette's colours, then
 * "Custom...", and keeps each colour's value in the item data. A colour that matches no entry goes
 * into one extra item just before "Custom...", created on first need and reused afterwards. A
 * change of index records m_lastIndex and emits colorChanged, except on "Custom...", which is an
 * action and not a colour; m_lastIndex therefore tells which colour holds while the dialog is open
 * or after it is cancelled.
 */
#include "ui/widgets/ColorPicker.h"

#include "util/Colors.h"

#include <QApplication>
#include <QColorDialog>
#include <QPainter>
#include <QPalette>
#include <QPixmap>

namespace {

// Has to be Qt::UserRole, because addItem() and insertItem() store their user data under that
// role.
constexpr int kValueRole = Qt::UserRole;

// Names stay untranslated literals here; the constructor passes them to tr(), whose context is the
// class name used in QT_TRANSLATE_NOOP.
struct NamedColor
{
    const char* name;
    quint32 value; // 0x00BBGGRR
};

// The sixteen standard colours, then the four extended ones.
constexpr NamedColor kNamedColors[] = {
    {QT_TRANSLATE_NOOP("TColorPicker", "Black"), 0x000000},
    {QT_TRANSLATE_NOOP("TColorPicker", "Maroon"), 0x000080},
    {QT_TRANSLATE_NOOP("TColorPicker", "Green"), 0x008000},
    {QT_TRANSLATE_NOOP("TColorPicker", "Olive"), 0x008080},
    {QT_TRANSLATE_NOOP("TColorPicker", "Navy"), 0x800000},
    {QT_TRANSLATE_NOOP("TColorPicker", "Purple"), 0x800080},
    {QT_TRANSLATE_NOOP("TColorPicker", "Teal"), 0x808000},
    {QT_TRANSLATE_NOOP("TColorPicker", "Gray"), 0x808080},
    {QT_TRANSLATE_NOOP("TColorPicker", "Silver"), 0xC0C0C0},
    {QT_TRANSLATE_NOOP("TColorPicker", "Red"), 0x0000FF},
    {QT_TRANSLATE_NOOP("TColorPicker", "Lime"), 0x00FF00},
    {QT_TRANSLATE_NOOP("TColorPicker", "Yellow"), 0x00FFFF},
    {QT_TRANSLATE_NOOP("TColorPicker", "Blue"), 0xFF0000},
    {QT_TRANSLATE_NOOP("TColorPicker", "Fuchsia"), 0xFF00FF},
    {QT_TRANSLATE_NOOP("TColorPicker", "Aqua"), 0xFFFF00},
    {QT_TRANSLATE_NOOP("TColorPicker", "White"), 0xFFFFFF},
    {QT_TRANSLATE_NOOP("TColorPicker", "Money Green"), 0xC0DCC0},
    {QT_TRANSLATE_NOOP("TColorPicker", "Sky Blue"), 0xF0CAA6},
    {QT_TRANSLATE_NOOP("TColorPicker", "Cream"), 0xF0FBFF},
    {QT_TRANSLATE_NOOP("TColorPicker", "Medium Gray"), 0xA4A0A0},
};

// Names a palette entry instead of a value, since the colour depends on the desktop and is looked
// up when a picker is built.
struct SystemColor
{
    const char* name;
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// These follow the named colours in the list, so setColorValue() selects a system entry only when
// no named colour has the same value.
constexpr SystemColor kSystemColors[] = {
    {QT_TRANSLATE_NOOP("TColorPicker", "Window Background"), QPalette::Active, QPalette::Window},
    {QT_TRANSLATE_NOOP("TColorPicker", "Window Text"), QPalette::Active, QPalette::WindowText},
    {QT_TRANSLATE_NOOP("TColorPicker", "Input Background"), QPalette::Active, QPalette::Base},
    {QT_TRANSLATE_NOOP("TColorPicker", "Alternate Background"), QPalette::Active, QPalette::AlternateBase},
    {QT_TRANSLATE_NOOP("TColorPicker", "Input Text"), QPalette::Active, QPalette::Text},
    {QT_TRANSLATE_NOOP("TColorPicker", "Button Face"), QPalette::Active, QPalette::Button},
    {QT_TRANSLATE_NOOP("TColorPicker", "Button Text"), QPalette::Active, QPalette::ButtonText},
    {QT_TRANSLATE_NOOP("TColorPicker", "Button Highlight"), QPalette::Active, QPalette::Light},
    {QT_TRANSLATE_NOOP("TColorPicker", "3D Light"), QPalette::Active, QPalette::Midlight},
    {QT_TRANSLATE_NOOP("TColorPicker", "Button Shadow"), QPalette::Active, QPalette::Dark},
    {QT_TRANSLATE_NOOP("TColorPicker", "3D Dark Shadow"), QPalette::Active, QPalette::Shadow},
    {QT_TRANSLATE_NOOP("TColorPicker", "Highlight"), QPalette::Active, QPalette::Highlight},
    {QT_TRANSLATE_NOOP("TColorPicker", "Highlight Text"), QPalette::Active, QPalette::HighlightedText},
    {QT_TRANSLATE_NOOP("TColorPicker", "Gray Text"), QPalette::Disabled, QPalette::Text},
    {QT_TRANSLATE_NOOP("TColorPicker", "Info Background"), QPalette::Active, QPalette::ToolTipBase},
    {QT_TRANSLATE_NOOP("TColorPicker", "Info Text"), QPalette::Active, QPalette::ToolTipText},
    {QT_TRANSLATE_NOOP("TColorPicker", "Hyperlink"), QPalette::Active, QPalette::Link},
};

QIcon swatch(const QColor& color)
{
    QPixmap pixmap(16, 12);
    pixmap.fill(color);
    QPainter painter(&pixmap);
    painter.setPen(Qt::darkGray);
    // The outline is drawn one pixel past the given width and height, so 15 by 11 just fits the 16
    // by 12 pixmap.
    painter.drawRect(0, 0, pixmap.width() - 1, pixmap.height() - 1);
    return QIcon(pixmap);
}

} // namespace

QColor ColorFromValue(quint32 value)
{
    // Sky Blue, 0xF0CAA6, gives red 0xA6 = 166, green 0xCA = 202 and blue 0xF0 = 240. Bits above
    // the lowest 24 are ignored.
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

quint32 ValueFromColor(const QColor& color)
{
    const QColor rgb = color.toRgb();
    // Alpha is not carried over: the top byte of the result stays zero.
    return quint32(rgb.red()) | quint32(rgb.green()) << 8 | quint32(rgb.blue()) << 16;
}

TColorPicker::TColorPicker(QWidget* parent)
    : QComboBox(parent)
{
    setEditable(false);
    setMaxVisibleItems(16);
    for (const NamedColor& c : kNamedColors)
        addColor(tr(c.name), c.value);
    // Resolved now: the page shows the colour the user picked, not a role of some other desktop.
    const QPalette palette = QApplication::palette();
    for (const SystemColor& c : kSystemColors)
        addColor(tr(c.name), ValueFromColor(palette.color(c.group, c.role)));
    // Must stay the last item, because customEntryIndex() is count() - 1.
    addItem(tr("Custom..."));
    setCurrentIndex(0);
    m_lastIndex = 0;
    // activated comes only from the user's choice and also when the current entry is chosen again,
    // so setCurrentIndex() in code never opens the dialog.
    connect(this, &QComboBox::activated, this, &TColorPicker::entryActivated);
    // Connected after the list is filled, so building it emits no colorChanged.
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0 && index != customEntryIndex()) {
            m_lastIndex = index;
            Q_EMIT colorChanged(colorValue());
        }
    });
}

void TColorPicker::addColor(const QString& name, quint32 value)
{
    addItem(swatch(ColorFromValue(value)), name, QVariant::fromValue(value & 0xFFFFFF));
}

quint32 TColorPicker::colorValue() const
{
    // While "Custom..." is current it has no value of its own, so the last real colour answers.
    const int index = currentIndex() == customEntryIndex() ? m_lastIndex : currentIndex();
    return itemData(index, kValueRole).value<quint32>();
}

void TColorPicker::setColorValue(quint32 value)
{
    value &= 0xFFFFFF;
    for (int i = 0; i < customEntryIndex(); ++i) {
        // The custom slot is passed over here; showCustom() takes care of it when no other entry
        // matches.
        if (i != m_customSlot && itemData(i, kValueRole).value<quint32>() == value) {
            setCurrentIndex(i);
            return;
        }
    }
    showCustom(value);
}

void TColorPicker::showCustom(quint32 value)
{
    const QString text = ColorToHtml(value);
    if (m_customSlot < 0) {
        // The new item takes the place of "Custom...", which moves down by one: with 37 colours
        // the slot becomes item 37 and "Custom..." item 38. Later colours overwrite this slot, so
        // the list grows only once.
        m_customSlot = customEntryIndex();
        insertItem(m_customSlot, swatch(ColorFromValue(value)), text, QVariant::fromValue(value));
    } else {
        setItemIcon(m_customSlot, swatch(ColorFromValue(value)));
        setItemText(m_customSlot, text);
        setItemData(m_customSlot, QVariant::fromValue(value), kValueRole);
    }
    // Overwriting the slot that is already current changes no index, so the signal has to be
    // emitted by hand. Otherwise setCurrentIndex() triggers the constructor's handler, which reads
    // the value written above.
    if (currentIndex() == m_customSlot) {
        m_lastIndex = m_customSlot;
        Q_EMIT colorChanged(value);
    } else {
        setCurrentIndex(m_customSlot);
    }
}

void TColorPicker::entryActivated(int index)
{
    if (index == customEntryIndex())
        pickCustom();
}

void TColorPicker::pickCustom()
{
    // Yields the colour from before "Custom..." was chosen, through m_lastIndex, as the dialog's
    // starting colour.
    const quint32 before = colorValue();
    const QColor chosen = QColorDialog::getColor(ColorFromValue(before), this, tr("Custom Color"));
    if (chosen.isValid()) {
        setColor(chosen);
    } else {
        // Cancelling goes back to the earlier entry; with signals blocked, listeners are not told
        // of a colour change that did not happen.
        const QSignalBlocker block(this);
        setCurrentIndex(m_lastIndex);
    }
}
