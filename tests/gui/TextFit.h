/*
 * Measures the widgets of one window as they are laid out at that moment and returns one line of
 * text per finding. problems() is the way in: it visits the visible descendants, passes them to
 * cut(), tabProblems() and headerProblems(), and itself compares their geometry with parent and
 * siblings. No state is kept between calls, so a caller lets the layout settle first and calls
 * again for each tab page.
 */
#pragma once

// Finds texts that a window cuts or overlaps: labels, buttons, check boxes, group box titles, tabs
// and column headers whose text needs more room than the widget has, text widgets that reach past
// their parent's edge, and text widgets that overlap a sibling. Knows no window: it walks whatever
// it is given, so windows added later are covered as soon as a test opens them.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QToolButton>

namespace TextFit {

// Climbs from the widget to its window and puts each name in front, using the class name where no
// object name is set. A button btnOk in an unnamed QFrame of a window FMain gives
// "FMain/QFrame/btnOk".
inline QString where(const QWidget* w)
{
    QString path;
    for (const QWidget* p = w; p; p = p->parentWidget()) {
        const QString name =
            p->objectName().isEmpty() ? QString::fromLatin1(p->metaObject()->className()) : p->objectName();
        path = path.isEmpty() ? name : name + u'/' + path;
        if (p->isWindow())
            break;
    }
    return path;
}

inline QString plain(QString text)
{
    // A doubled ampersand stands for a visible one, so it is parked as a control character while
    // the shortcut marks are removed: "Save && E&xit" becomes "Save & Exit".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text;
}

// Also decides which widgets problems() checks against their parent and siblings. Only labels and
// buttons qualify; blank texts and icon-only tool buttons do not, as they show no text to lose.
inline bool hasText(const QWidget* w)
{
    if (const auto* label = qobject_cast<const QLabel*>(w))
        return !label->text().trimmed().isEmpty();
    if (const auto* button = qobject_cast<const QAbstractButton*>(w))
        return !button->text().trimmed().isEmpty() &&
               !(qobject_cast<const QToolButton*>(w) &&
                 static_cast<const QToolButton*>(w)->toolButtonStyle() == Qt::ToolButtonIconOnly);
    return false;
}

// How much wider (or, for wrapped labels, taller) the widget must be to show its whole text; 0 if it fits.
inline QString cut(QWidget* w)
{
    // One pixel of rounding is forgiven: a need of 101 in a width of 100 passes, 102 is reported.
    constexpr int slack = 1;
    if (auto* label = qobject_cast<QLabel*>(w)) {
        if (label->text().trimmed().isEmpty())
            return {};
        // A wrapped label adapts to its width, so a shortage shows up in the height its lines need
        // at that width.
        if (label->wordWrap()) {
            const int need = label->heightForWidth(label->width());
            return need > label->height() + slack
                       ? QStringLiteral("needs height %1, has %2").arg(need).arg(label->height())
                       : QString();
        }
        const QSize need = label->sizeHint();
        if (need.width() > label->width() + slack)
            return QStringLiteral("needs width %1, has %2").arg(need.width()).arg(label->width());
        // A label lower than its size hint is reported only if it is also lower than one line of
        // its font. With a hint of 20 and a font height of 16, a label 17 high passes and one 14
        // high does not.
        if (need.height() > label->height() + slack && label->height() < label->fontMetrics().height())
            return QStringLiteral("needs height %1, has %2").arg(need.height()).arg(label->height());
        return {};
    }
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        if (!hasText(button))
            return {};
        int need = button->sizeHint().width();
        if (qobject_cast<QPushButton*>(button)) {
            // Not the style's minimum width for push buttons: only the text and its margins count.
            const int frame = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
            const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
            int icon = 0;
            if (!button->icon().isNull())
                icon = button->iconSize().width() + 4;
            // Example: a text of 60, an icon of 16 (20 with its gap), a frame of 2 and a margin of
            // 3 need 60 + 20 + 4 + 6 = 90. Other kinds of button keep the width of their size
            // hint.
            need = button->fontMetrics().horizontalAdvance(plain(button->text())) + icon + 2 * frame + 2 * margin;
        }
        return need > button->width() + slack ? QStringLiteral("needs width %1, has %2").arg(need).arg(button->width())
                                              : QString();
    }
    if (auto* box = qobject_cast<QGroupBox*>(w)) {
        if (box->title().isEmpty())
            return {};
        // A checkable box also needs room for its indicator: a title of 100 needs 116, and 133
        // with an indicator of 13.
        const int need = box->fontMetrics().horizontalAdvance(plain(box->title())) + 16 +
                         (box->isCheckable() ? box->style()->pixelMetric(QStyle::PM_IndicatorWidth) + 4 : 0);
        return need > box->width() + slack ? QStringLiteral("title needs width %1, has %2").arg(need).arg(box->width())
                                           : QString();
    }
    return {};
}

inline QStringList tabProblems(QTabBar* bar)
{
    QStringList problems;
    for (int i = 0; i < bar->count(); ++i) {
        if (!bar->isTabVisible(i))
            continue;
        const int need = bar->fontMetrics().horizontalAdvance(plain(bar->tabText(i))) + 2 * 8;
        const QRect rect = bar->tabRect(i);
        // A tab can be wide enough and still lie partly outside the bar. The reported width is the
        // part inside: a tab 80 wide that starts at 250 in a bar of 300 has 50.
        if (rect.width() < need || !bar->rect().contains(rect))
            problems.append(QStringLiteral("%1: tab \"%2\" needs width %3, has %4")
                                .arg(where(bar), bar->tabText(i))
                                .arg(need)
                                .arg(rect.intersected(bar->rect()).width()));
    }
    return problems;
}

// Returns nothing for vertical headers or without a model. Sections are addressed by logical
// index, so columns the user has moved still match their texts. No slack is given here, unlike in
// cut().
inline QStringList headerProblems(QHeaderView* header)
{
    QStringList problems;
    QAbstractItemModel* model = header->model();
    if (!model || header->orientation() != Qt::Horizontal)
        return problems;
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int i = 0; i < header->count(); ++i) {
        if (header->isSectionHidden(i))
            continue;
        const QString text = model->headerData(i, Qt::Horizontal).toString();
        if (text.isEmpty())
            continue;
        int need = header->fontMetrics().horizontalAdvance(text) + 2 * margin;
        // The sort arrow takes room from its own column only: a text of 50 with a margin of 4
        // needs 58, and 72 with an arrow of 10.
        if (header->isSortIndicatorShown() && header->sortIndicatorSection() == i)
            need += header->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header) + margin;
        const int has = header->sectionSize(i);
        if (has < need)
            problems.append(
                QStringLiteral("%1: column \"%2\" needs width %3, has %4").arg(where(header), text).arg(need).arg(has));
    }
    return problems;
}

// Everything cut or overlapping in the window as it is shown now (the current page of each tab widget).
inline QStringList problems(QWidget* window)
{
    QStringList found;
    const QList<QWidget*> widgets = window->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        // findChildren also returns the contents of child windows, which are left out here. Pages
        // of a tab widget that are not current are hidden, so they drop out as well.
        if (!w->isVisible() || w->window() != window)
            continue;
        if (const QString c = cut(w); !c.isEmpty())
            found.append(QStringLiteral("%1 \"%2\": %3")
                             .arg(where(w),
                                  plain(w->property("text").toString().isEmpty() ? w->property("title").toString()
                                                                                 : w->property("text").toString()),
                                  c));
        if (auto* bar = qobject_cast<QTabBar*>(w))
            found += tabProblems(bar);
        if (auto* header = qobject_cast<QHeaderView*>(w))
            found += headerProblems(header);
        if (!hasText(w) || !w->parentWidget())
            continue;
        // Reaching past the parent's edge: the part outside is never drawn.
        QWidget* parent = w->parentWidget();
        // Geometry is in the parent's coordinates, so it is compared with the parent's own
        // rectangle. Content directly inside a scroll area's viewport is exempt, since it can be
        // scrolled into view.
        if (!parent->rect().contains(w->geometry()) && !qobject_cast<QAbstractScrollArea*>(parent->parentWidget()))
            found.append(
                QStringLiteral("%1: reaches past its parent (%2 in %3x%4)")
                    .arg(where(w))
                    .arg(QStringLiteral("%1,%2 %3x%4").arg(w->x()).arg(w->y()).arg(w->width()).arg(w->height()))
                    .arg(parent->width())
                    .arg(parent->height()));
        const QObjectList siblings = parent->children();
        // Starting after the widget itself reports two overlapping texts once, not twice. The
        // sibling needs no text of its own. Edges that merely touch do not count: a widget at 0
        // with a width of 100 meets one at 99, but not one at 100.
        for (qsizetype i = siblings.indexOf(w) + 1; i < siblings.size(); ++i) {
            auto* other = qobject_cast<QWidget*>(siblings.at(i));
            if (other && other->isVisible() && !other->isWindow() && other->geometry().intersects(w->geometry()))
                found.append(QStringLiteral("%1 overlaps %2").arg(where(w), where(other)));
        }
    }
    return found;
}

} // namespace TextFit
