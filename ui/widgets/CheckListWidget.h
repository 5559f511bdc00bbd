#pragma once

#include <QTreeWidget>

// A list whose rows carry check boxes that are independent of the selection: clicking a row's
// check box ticks or unticks it without highlighting the row, as list views with check boxes
// do on the desktop.
class CheckListWidget : public QTreeWidget
{
    Q_OBJECT
public:
    explicit CheckListWidget(QWidget* parent = nullptr);

    // Where an item's check box is drawn, in viewport coordinates; empty when it has none.
    [[nodiscard]] QRect checkBoxRect(const QTreeWidgetItem* item) const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // The row whose check box is under pos, or null.
    QTreeWidgetItem* checkBoxAt(const QPoint& pos) const;
    bool toggleAt(QMouseEvent* event);

    bool m_swallowRelease = false;
};
