/*
 * Lists the installed scalable families, and adds a name that is missing from them when
 * setFontName() asks for it. Each item's data records whether the family is installed, which
 * isInstalled() reads back. Added names live only in their own picker; the sorted list from
 * installedFonts() is shared by all pickers.
 */
#include "ui/widgets/FontPicker.h"

#include <QFont>
#include <QFontDatabase>

#include <algorithm>

namespace {

constexpr int kInstalledRole = Qt::UserRole;

bool lessByName(const QString& a, const QString& b)
{
    // Names that differ only in case fall back to an exact comparison, so their order is fixed.
    const int c = a.compare(b, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : a < b;
}

} // namespace

const QStringList& TFontPicker::installedFonts()
{
    // The lambda runs on the first call only, so fonts installed later do not appear until the
    // next run.
    static const QStringList fonts = [] {
        QStringList list;
        for (const QString& family : QFontDatabase::families()) {
            if (QFontDatabase::isScalable(family) && !QFontDatabase::isPrivateFamily(family))
                list.append(family);
        }
        std::sort(list.begin(), list.end(), lessByName);
        list.removeDuplicates();
        return list;
    }();
    return fonts;
}

TFontPicker::TFontPicker(QWidget* parent)
    : QComboBox(parent)
{
    setEditable(false);
    setMaxVisibleItems(20);
    for (const QString& family : installedFonts())
        addItem(family, true);
}

bool TFontPicker::isInstalled(const QString& name) const
{
    const int index = findText(name, Qt::MatchFixedString); // fixed string matches ignore case
    return index >= 0 && itemData(index, kInstalledRole).toBool();
}

void TFontPicker::setFontName(const QString& name)
{
    // A match keeps the list's own spelling: asking for "arial" selects "Arial".
    int index = findText(name, Qt::MatchFixedString);
    if (index < 0 && !name.isEmpty()) {
        index = 0;
        // Uses the same order as the sorted list, so added names keep it sorted too: "Georgia"
        // goes between "Arial" and "Verdana".
        while (index < count() && lessByName(itemText(index), name))
            ++index;
        insertItem(index, name, false);
        setItemData(index, tr("This font is not installed on this computer; visitors' browsers may have it."),
                    Qt::ToolTipRole);
        QFont italic = font();
        italic.setItalic(true);
        setItemData(index, italic, Qt::FontRole);
    }
    // An empty name that matches nothing leaves the selection as it was.
    if (index >= 0)
        setCurrentIndex(index);
}
