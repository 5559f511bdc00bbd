#pragma once

#include <QChart>
#include <QChartView>
#include <QHeaderView>
#include <QLocale>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QValueAxis>

// The Results window's charts and lists: made alike, counts in the user's own digit grouping, lists no
// taller than their rows.
namespace ResultsCharts {

inline QChartView* makeView(QWidget* host, const QString& accessibleName)
{
    auto* layout = new QVBoxLayout(host);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* view = new QChartView(new QChart(), host);
    view->setRenderHint(QPainter::Antialiasing);
    view->setAccessibleName(accessibleName);
    view->chart()->legend()->hide();
    view->chart()->setAnimationOptions(QChart::NoAnimation);
    // Axis and bar labels through the locale: 400000 reads as 400,000 in English.
    view->chart()->setLocalizeNumbers(true);
    view->chart()->setLocale(QLocale());
    layout->addWidget(view);
    return view;
}

inline void clearChart(QChart* chart)
{
    chart->removeAllSeries();
    for (QAbstractAxis* axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }
}

// An axis of whole counts from 0 to a little above `top`.
inline QValueAxis* countAxis(qint64 top, int ticks)
{
    auto* counts = new QValueAxis();
    counts->setRange(0, static_cast<qreal>(std::max<qint64>(top, 1)) * 1.1);
    counts->setTickCount(ticks);
    counts->applyNiceNumbers();
    counts->setLabelFormat(QStringLiteral("%.0f"));
    return counts;
}

// The height that shows the header and every row of a list (at least `minRows` rows), frame included.
inline int rowsHeight(QTreeWidget* list, int minRows = 1)
{
    const int plain = list->fontMetrics().height() + 6;
    int rows = 0;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        rows += list->sizeHintForRow(i) > 0 ? list->sizeHintForRow(i) : plain;
    if (list->topLevelItemCount() < minRows)
        rows += (minRows - list->topLevelItemCount()) * plain;
    return 2 * list->frameWidth() + list->header()->sizeHint().height() + rows;
}

} // namespace ResultsCharts
