#pragma once

#include <QString>
#include <QStringList>
#include <QTreeWidget>

// What the main window's poll list keeps on each row besides its texts, all on column 0.
constexpr int kPollIdRole = Qt::UserRole;         // the poll's id
constexpr int kPollActiveRole = Qt::UserRole + 1; // whether the poll is active (the status column only shows it)

// The poll id of the highlighted row; empty when no row is highlighted.
inline QString SelectedPollId(const QTreeWidget& list)
{
    const QList<QTreeWidgetItem*> selected = list.selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->data(0, kPollIdRole).toString();
}

// Poll ids of the ticked rows in list order, joined by commas.
inline QString TickedPollIds(const QTreeWidget& list)
{
    QStringList ids;
    for (int i = 0; i < list.topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = list.topLevelItem(i);
        if (item->checkState(0) == Qt::Checked)
            ids.append(item->data(0, kPollIdRole).toString());
    }
    return ids.join(u',');
}
