#pragma once

// The keyboard mnemonics (Alt and a letter) that a window offers as it shows now, and those that two
// controls share. Counted: buttons, labels with a buddy, group box titles and the tabs of a tab bar,
// each only while it shows (a tab page that is not current offers nothing). Knows no window.
#include <QAbstractButton>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QTabBar>

namespace Mnemonics {

// Qt's own reading of a caption: the letter after the first "&" that is not "&&"; empty without one.
inline QString keyOf(const QString& caption)
{
    return QKeySequence::mnemonic(caption).toString(QKeySequence::PortableText);
}

inline QString nameOf(const QObject* o)
{
    return o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className()) : o->objectName();
}

// Key -> the captions that offer it, each with the control's name.
using Offers = QMap<QString, QStringList>;

inline void add(Offers& offers, const QString& caption, const QString& where)
{
    const QString key = keyOf(caption);
    if (!key.isEmpty())
        offers[key].append(QStringLiteral("\"%1\" (%2)").arg(caption, where));
}

inline Offers shown(QWidget* window)
{
    Offers offers;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->window() != window || !w->isVisible())
            continue;
        if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            add(offers, button->text(), nameOf(w));
        } else if (auto* label = qobject_cast<QLabel*>(w); label && label->buddy()) {
            add(offers, label->text(), nameOf(w));
        } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
            add(offers, box->title(), nameOf(w));
        } else if (auto* bar = qobject_cast<QTabBar*>(w)) {
            const QString where = nameOf(bar->parentWidget() ? bar->parentWidget() : bar);
            for (int i = 0; i < bar->count(); ++i) {
                if (bar->isTabVisible(i))
                    add(offers, bar->tabText(i), where);
            }
        }
    }
    return offers;
}

// The entries of one menu (not those of its submenus, which open on their own).
inline Offers inMenu(const QMenu* menu)
{
    Offers offers;
    for (const QAction* a : menu->actions()) {
        if (!a->isSeparator() && a->isVisible())
            add(offers, a->text(), nameOf(menu));
    }
    return offers;
}

// One line per key that two or more captions share: "Alt+D: "Votes per &Day" (pgcResults), ...".
inline QStringList clashes(const Offers& offers)
{
    QStringList out;
    for (auto it = offers.cbegin(); it != offers.cend(); ++it) {
        if (it.value().size() > 1)
            out.append(it.key() + QStringLiteral(": ") + it.value().join(QStringLiteral(", ")));
    }
    return out;
}

} // namespace Mnemonics
