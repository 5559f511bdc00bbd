/*
 * Lets a left press on a row's check box change the tick without reaching QTreeWidget, so the
 * selection stays as it was. Press and double click both go through toggleAt(), which finds the
 * box with checkBoxAt() and checkBoxRect(); when it toggles, the release that follows is kept from
 * the base class as well.
 */
#include "ui/widgets/CheckListWidget.h"

#include <QMouseEvent>
#include <QStyleOptionViewItem>

CheckListWidget::CheckListWidget(QWidget* parent)
    : QTreeWidget(parent)
{
}

QRect CheckListWidget::checkBoxRect(const QTreeWidgetItem* item) const
{
    const QModelIndex index = indexFromItem(item, 0);
    if (!index.isValid() || !(index.flags() & Qt::ItemIsUserCheckable))
        return {};
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = visualRect(index);
    option.index = index;
    // The view's option holds only settings common to its items, so the check indicator and its
    // state are filled in here for the style to work out the box's place.
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    option.checkState = index.data(Qt::CheckStateRole).value<Qt::CheckState>();
    return style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, this);
}

QTreeWidgetItem* CheckListWidget::checkBoxAt(const QPoint& pos) const
{
    QTreeWidgetItem* item = itemAt(pos);
    // A row without a check box yields an empty rectangle, which contains no point, so it gives
    // null.
    return item && checkBoxRect(item).contains(pos) ? item : nullptr;
}

bool CheckListWidget::toggleAt(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return false;
    QTreeWidgetItem* item = checkBoxAt(event->position().toPoint());
    if (!item)
        return false;
    // A partially checked item becomes checked, since only Checked turns to Unchecked.
    item->setCheckState(0, item->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    m_swallowRelease = true;
    event->accept();
    return true;
}

void CheckListWidget::mousePressEvent(QMouseEvent* event)
{
    if (!toggleAt(event))
        QTreeWidget::mousePressEvent(event);
}

void CheckListWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second click of a double click on a check box is one more tick, not an activation.
    if (!toggleAt(event))
        QTreeWidget::mouseDoubleClickEvent(event);
}

void CheckListWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_swallowRelease) {
        m_swallowRelease = false;
        event->accept();
        return;
    }
    QTreeWidget::mouseReleaseEvent(event);
}
