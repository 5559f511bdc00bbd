/*
 * Orders and filters the rows of the poll list. The tree sorts through the row's operator<, which
 * compares texts with one shared collator. The search folds the typed text and each row's title
 * and description the same way, then hides the rows that do not contain it. It runs at each change
 * of the field, and must be run again after a refill.
 */
#include "ui/main/PollListSearch.h"

#include <QCollator>
#include <QLineEdit>
#include <QLocale>
#include <QTreeWidget>

#include <algorithm>
#include <iterator>

namespace {

// One collator per language: making one costs more than a comparison.
const QCollator& collator()
{
    static QCollator collator;
    static QString language;
    const QLocale locale;
    // Builds the collator at the first call and again when the default locale changes. In numeric
    // mode "Poll 2" sorts before "Poll 10".
    if (language != locale.name() || language.isEmpty()) {
        language = locale.name();
        collator = QCollator(locale);
        collator.setNumericMode(true);
        collator.setCaseSensitivity(Qt::CaseInsensitive);
    }
    return collator;
}

} // namespace

bool TPollListItem::operator<(const QTreeWidgetItem& other) const
{
    const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
    // On a tie the ids are compared as numbers, so 9 precedes 10, which as text would be the other
    // way round.
    const int order = collator().compare(text(column), other.text(column));
    // Equal texts keep the site's order, by poll id.
    return order != 0 ? order < 0 : data(0, Qt::UserRole).toString().toLongLong() <
                                        other.data(0, Qt::UserRole).toString().toLongLong();
}

void TPollListItem::alignToText()
{
    for (int column : {0, 1}) {
        // AlignAbsolute keeps right as right; without it Qt mirrors the alignment in a
        // right-to-left layout.
        if (text(column).isRightToLeft())
            setTextAlignment(column, Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    }
}

TPollListSearch::TPollListSearch(QTreeWidget& list, QLineEdit& field)
    : m_list(list)
    , m_field(field)
{
    QObject::connect(&field, &QLineEdit::textChanged, &list, [this] { apply(); });
}

void TPollListSearch::apply()
{
    const QString query = Folded(m_field.text().trimmed());
    for (int i = 0; i < m_list.topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = m_list.topLevelItem(i);
        const bool match = query.isEmpty() || Folded(item->text(0)).contains(query) ||
                           Folded(item->text(1)).contains(query);
        item->setHidden(!match);
    }
}

QString TPollListSearch::Folded(const QString& text)
{
    // Letters whose stroke or missing dot no decomposition takes away, typed plain as often.
    static constexpr std::pair<char16_t, char16_t> kPlain[] = {
        {u'ł', u'l'}, {u'Ł', u'l'}, {u'ø', u'o'}, {u'Ø', u'o'}, {u'đ', u'd'}, {u'Đ', u'd'}, {u'ı', u'i'}, {u'ħ', u'h'},
    };
    // Decomposing splits "ó" into "o" and a mark, which the loop drops; the table handles letters
    // that do not split. "Łódź" thus becomes "lodz".
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString out;
    out.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.isMark())
            continue;
        const auto* plain = std::find_if(std::begin(kPlain), std::end(kPlain),
                                         [c](const auto& p) { return p.first == c.unicode(); });
        out.append(plain != std::end(kPlain) ? QChar(plain->second) : c);
    }
    return out.toCaseFolded();
}
