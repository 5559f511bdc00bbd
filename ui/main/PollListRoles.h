#pragma once

#include <QString>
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
