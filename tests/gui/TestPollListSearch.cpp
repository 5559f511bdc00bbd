// The poll list found and sorted as the owner's language would: any script, case and accents aside.
#include "ui/main/PollListSearch.h"

#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

using namespace Qt::Literals::StringLiterals;

namespace {

// Fills a QTreeWidget with titled rows and compares the titles left visible, in row order, with an
// expected list. Searching goes through a TPollListSearch bound to the list and a line edit;
// sorting goes through the tree's own sortByColumn() under a changed default locale. Each case
// builds fresh widgets, so the default QLocale is the state that could leak between them. The
// order of these titles counts, since a blank query expects them all back unchanged.
const QStringList kTitles = {u"Ankieta zażółć"_s, u"Опрос дня"_s, u"Café"_s, u"İstanbul gezisi"_s, u"昼ご飯"_s,
                             u"استطلاع"_s, u"Apfel 10"_s, u"Äpfel"_s, u"Apfel 9"_s, u"Zebra"_s};

// Only the first row gets a second text, "Wybór obiadu", which is why the query "wybor" finds
// "Ankieta zażółć". The list owns the items once they are added.
void fill(QTreeWidget& list, const QStringList& titles)
{
    for (int i = 0; i < titles.size(); ++i) {
        auto* item = new TPollListItem(QStringList{titles.at(i), i == 0 ? u"Wybór obiadu"_s : QString()});
        item->setData(0, Qt::UserRole, QString::number(i + 1));
        list.addTopLevelItem(item);
    }
}

QStringList shown(const QTreeWidget& list)
{
    QStringList out;
    for (int i = 0; i < list.topLevelItemCount(); ++i) {
        if (!list.topLevelItem(i)->isHidden())
            out.append(list.topLevelItem(i)->text(0));
    }
    return out;
}

} // namespace

class TestPollListSearch : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void finds_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("accents aside") << u"zazolc"_s << QStringList{u"Ankieta zażółć"_s};
        QTest::newRow("case aside, Cyrillic") << u"ОПРОС"_s << QStringList{u"Опрос дня"_s};
        // The query spells é as e plus the combining accent U+0301, so a plain comparison of code
        // points with a precomposed é would miss it.
        QTest::newRow("decomposed query") << u"Cafe\u0301"_s << QStringList{u"Café"_s};
        QTest::newRow("Turkish dotted capital") << u"istanbul"_s << QStringList{u"İstanbul gezisi"_s};
        QTest::newRow("Japanese") << u"ご飯"_s << QStringList{u"昼ご飯"_s};
        QTest::newRow("Arabic") << u"استطلاع"_s << QStringList{u"استطلاع"_s};
        QTest::newRow("in the description") << u"wybor"_s << QStringList{u"Ankieta zażółć"_s};
        QTest::newRow("nothing") << u"xyz"_s << QStringList{};
        QTest::newRow("blanks show all") << u"  "_s << kTitles;
    }
    void finds()
    {
        QFETCH(QString, query);
        QFETCH(QStringList, found);
        QTreeWidget list;
        QLineEdit field;
        // Bound while the list is still empty: the rows come later, and the change of text has to
        // filter them.
        TPollListSearch search(list, field);
        fill(list, kTitles);
        field.setText(query);
        QCOMPARE(shown(list), found);
        // A list filled anew keeps to the search.
        list.clear();
        fill(list, kTitles);
        // clear() deleted the rows together with their hidden flags, and the field's text does not
        // change again, so the search has to be run by hand.
        search.apply();
        QCOMPARE(shown(list), found);
    }

    void rightToLeftRowsStandRight()
    {
        QTreeWidget list;
        fill(list, {u"استطلاع"_s, u"Café"_s});
        static_cast<TPollListItem*>(list.topLevelItem(0))->alignToText();
        static_cast<TPollListItem*>(list.topLevelItem(1))->alignToText();
        QVERIFY(list.topLevelItem(0)->textAlignment(0) & Qt::AlignRight);
        QVERIFY(!(list.topLevelItem(1)->textAlignment(0) & Qt::AlignRight));
    }

    void sortsAsTheLanguageDoes_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QStringList>("sorted");
        const QStringList apples{u"Zebra"_s, u"Äpfel"_s, u"Umfrage 10"_s, u"Apfel"_s, u"Umfrage 9"_s};
        QTest::newRow("German: Ä beside A, numbers by value")
            << u"de_DE"_s << apples
            << QStringList{u"Apfel"_s, u"Äpfel"_s, u"Umfrage 9"_s, u"Umfrage 10"_s, u"Zebra"_s};
        QTest::newRow("Swedish: Ä after Z")
            << u"sv_SE"_s << apples
            << QStringList{u"Apfel"_s, u"Umfrage 9"_s, u"Umfrage 10"_s, u"Zebra"_s, u"Äpfel"_s};
        QTest::newRow("Polish: ł after l") << u"pl_PL"_s << QStringList{u"łódź"_s, u"mak"_s, u"lato"_s}
                                           << QStringList{u"lato"_s, u"łódź"_s, u"mak"_s};
    }
    void sortsAsTheLanguageDoes()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, titles);
        QFETCH(QStringList, sorted);
        const QLocale before;
        // Neither the items nor the list is handed a locale, so the default has to be in place
        // before filling and sorting.
        QLocale::setDefault(QLocale(locale));
        QTreeWidget list;
        fill(list, titles);
        list.setSortingEnabled(true);
        list.sortByColumn(0, Qt::AscendingOrder);
        // Put back before the comparison, because a failing QCOMPARE returns at once and would
        // leave the locale set for later tests.
        QLocale::setDefault(before);
        QCOMPARE(shown(list), sorted);
    }
};

QTEST_MAIN(TestPollListSearch)
#include "TestPollListSearch.moc"
