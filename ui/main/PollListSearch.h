#pragma once

#include <QString>
#include <QTreeWidgetItem>

class QLineEdit;
class QTreeWidget;

// A poll row that sorts as the program's language sorts (QCollator: "ä" beside "a" in German,
// numbers by their value, case aside) when the owner clicks a column header.
class TPollListItem : public QTreeWidgetItem
{
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    [[nodiscard]] bool operator<(const QTreeWidgetItem& other) const override;
    // The title and description stand at the edge their first strong character gives.
    void alignToText();
};

// Finds polls by title or description as the owner types: case, accents and the form of a
// character (NFC or decomposed) aside, in any script.
class TPollListSearch
{
public:
    TPollListSearch(QTreeWidget& list, QLineEdit& field);
    // Hides the rows that do not match; again after the list was filled anew.
    void apply();
    // Text as the search compares it.
    [[nodiscard]] static QString Folded(const QString& text);

private:
    QTreeWidget& m_list;
    QLineEdit& m_field;
};
