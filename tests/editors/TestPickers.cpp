/*
 * Checks the colour and font pickers on their own, without a server or a dialog around them. A
 * value set from code must come back unchanged, whether it matches an entry of the list or not: a
 * colour without a name is shown by its HTML code, and a font that is not installed becomes an
 * entry of its own. The custom colour case also drives the standard colour dialog, whose handler
 * has to be registered before the picker is activated.
 */
#include "EditorFixture.h"
#include "ui/widgets/ColorPicker.h"
#include "ui/widgets/FontPicker.h"
#include "util/Colors.h"

#include <QColorDialog>
#include <QFontDatabase>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestPickers : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void colorPickerOffersNamedColors()
    {
        TColorPicker picker;
        QCOMPARE(picker.currentText(), u"Black"_s);
        QCOMPARE(picker.colorValue(), quint32(0));
        for (const QString& name : {u"Maroon"_s, u"Fuchsia"_s, u"Money Green"_s, u"Sky Blue"_s, u"Cream"_s,
                                    u"Medium Gray"_s, u"Button Face"_s, u"Highlight"_s, u"Custom..."_s})
            QVERIFY2(picker.findText(name) >= 0, qPrintable(name));
        QCOMPARE(picker.itemText(picker.customEntryIndex()), u"Custom..."_s);

        // A colour with an entry in the list is shown by name, one without by its code: #800000
        // becomes "Maroon", #FBE299 stays as it is.
        picker.setColorValue(*HtmlToColor(u"#800000"_s));
        QCOMPARE(picker.currentText(), u"Maroon"_s);
        picker.setColorValue(*HtmlToColor(u"#FBE299"_s));
        QCOMPARE(picker.currentText(), u"#FBE299"_s);
        QCOMPARE(ColorToHtml(picker.colorValue()), u"#FBE299"_s);
        QCOMPARE(picker.color(), QColor(u"#FBE299"_s));
    }

    void systemColorIsWrittenAsShown()
    {
        TColorPicker picker;
        const QColor face = QApplication::palette().color(QPalette::Active, QPalette::Button);
        picker.setCurrentIndex(picker.findText(u"Button Face"_s));
        QCOMPARE(picker.color(), face);
        // The system colour is written as the plain RGB value it has now. QColor::name() gives
        // lower-case digits, hence toUpper().
        QCOMPARE(ColorToHtml(picker.colorValue()), face.name().toUpper());
    }

    void customColorComesFromTheColorDialog()
    {
        TColorPicker picker;
        picker.setColorValue(*HtmlToColor(u"#800000"_s));
        onNextModal<QColorDialog>([](QColorDialog* dialog) {
            QCOMPARE(dialog->currentColor(), QColor(u"#800000"_s));
            dialog->setCurrentColor(QColor(u"#123456"_s));
            dialog->accept();
        });
        picker.setCurrentIndex(picker.customEntryIndex());
        // Setting the index from code does not emit activated(), which a combo box sends for a
        // user's choice, so the test sends it.
        Q_EMIT picker.activated(picker.customEntryIndex());
        QCOMPARE(ColorToHtml(picker.colorValue()), u"#123456"_s);
        QCOMPARE(picker.currentText(), u"#123456"_s);

        // Cancelled: the colour before stays.
        onNextModal<QColorDialog>([](QColorDialog* dialog) { dialog->reject(); });
        picker.setCurrentIndex(picker.customEntryIndex());
        Q_EMIT picker.activated(picker.customEntryIndex());
        QCOMPARE(ColorToHtml(picker.colorValue()), u"#123456"_s);
        // The picker must also leave the "Custom..." entry that was current when the dialog
        // opened.
        QCOMPARE(picker.currentText(), u"#123456"_s);
    }

    void fontPickerListsInstalledScalableFontsByName()
    {
        TFontPicker picker;
        QVERIFY(!picker.isEditable());
        QVERIFY(picker.count() > 0);
        for (int i = 0; i < picker.count(); ++i) {
            QVERIFY(QFontDatabase::isScalable(picker.itemText(i)));
            // Comparing neighbours without regard to case is enough to show that the whole list is
            // sorted.
            if (i > 0)
                QVERIFY(picker.itemText(i - 1).compare(picker.itemText(i), Qt::CaseInsensitive) <= 0);
        }
        const QString installed = picker.itemText(picker.count() - 1);
        // Given in lower case, the name has to find the installed font and come back in the
        // installed spelling.
        picker.setFontName(installed.toLower());
        QCOMPARE(picker.fontName(), installed);
        QVERIFY(picker.isInstalled(installed));
        const int count = picker.count();

        // A name this computer lacks is added, so saving does not swap it for another font.
        picker.setFontName(u"No Such Font Here"_s);
        QCOMPARE(picker.fontName(), u"No Such Font Here"_s);
        QVERIFY(!picker.isInstalled(u"No Such Font Here"_s));
        QCOMPARE(picker.count(), count + 1);
        // The added name is found again whatever its case, so it does not get a second entry.
        picker.setFontName(u"no such font here"_s);
        QCOMPARE(picker.count(), count + 1);

        // An empty name keeps the current font.
        picker.setFontName(QString());
        QCOMPARE(picker.fontName(), u"No Such Font Here"_s);
    }
};

QTEST_MAIN(TestPickers)
#include "TestPickers.moc"
