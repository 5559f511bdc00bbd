// The about box: edition texts joined as they are, the version, and its one focusable button.
#include "files/EditionConfig.h"
#include "ui/dialogs/FAbout.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

// Builds the about box from edition values made in memory and a version text, then looks its child
// widgets up by object name and compares what they show. The table-driven test covers the caption
// and the labels without showing the box. The other two show it first, because visibility, the
// scroll bar and a real click need an exposed window.
class TestAboutBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void texts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("years");
        QTest::addColumn<QString>("company");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("copyright");
        QTest::newRow("full edition") << u"Poll Master Gold"_s << u"2003-2026"_s << u"Maker Ltd."_s
                                      << u"About Poll Master Gold..."_s << u"Copyright (c) 2003-2026 Maker Ltd."_s;
        QTest::newRow("no edition values")
            << QString() << QString() << QString() << u"About ..."_s << u"Copyright (c)  "_s;
        // Nothing is trimmed: the name's own leading blank follows the one after About, and the
        // blank after 2026 is followed by the one before the empty company.
        QTest::newRow("blanks kept") << u" Spaced "_s << u"2026 "_s << QString() << u"About  Spaced ..."_s
                                     << u"Copyright (c) 2026  "_s;
        QTest::newRow("markup shown as text")
            << u"<b>Bold</b>"_s << QString() << u"A&B"_s << u"About <b>Bold</b>..."_s << u"Copyright (c)  A&B"_s;
    }
    void texts()
    {
        QFETCH(QString, name);
        QFETCH(QString, years);
        QFETCH(QString, company);
        QFETCH(QString, caption);
        QFETCH(QString, copyright);
        TEditionConfig edition;
        edition.ApplicationName = name;
        edition.CopyrightYears = years;
        edition.CopyrightCompany = company;
        TfrmAbout about(edition, u"2.0"_s);
        QCOMPARE(about.windowTitle(), caption);
        auto* product = about.findChild<QLabel*>(u"lblProductName"_s);
        QCOMPARE(product->text(), name);
        // With the label's default automatic format, a name such as the bold one in the table
        // would be rendered as markup, although text() would still return it unchanged.
        QCOMPARE(product->textFormat(), Qt::PlainText);
        QVERIFY(product->font().bold());
        QCOMPARE(about.findChild<QLabel*>(u"lblProductVersion"_s)->text(), u"Product Version: 2.0"_s);
        QCOMPARE(about.findChild<QLabel*>(u"lblCopyright"_s)->text(), copyright);
    }

    void aboutTextLinesAndScrollBar()
    {
        TEditionConfig edition;
        QStringList lines;
        for (int i = 1; i <= 20; ++i)
            lines.append(u"Line %1"_s.arg(i));
        // The text ends with a line break too, yet the memo must hold exactly 20 lines, so that
        // last break may not add an empty one.
        edition.AboutText = lines.join(u"\r\n"_s) + u"\r\n"_s;
        TfrmAbout about(edition, u"2.0"_s);
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        auto* memo = about.findChild<QPlainTextEdit*>(u"memAbout"_s);
        QVERIFY(memo->isReadOnly());
        QCOMPARE(memo->toPlainText().split(u'\n'), lines);
        QVERIFY(memo->verticalScrollBar()->isVisible());
        // A range above zero shows that the 20 lines really overflow the memo, not just that a bar
        // is drawn.
        QVERIFY(memo->verticalScrollBar()->maximum() > 0);
    }

    void okIsTheOnlyFocusAndCloses()
    {
        TfrmAbout about(TEditionConfig{}, u"2.0"_s);
        QCOMPARE(about.size(), QSize(368, 211));
        QVERIFY(!(about.windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!(about.windowFlags() & Qt::WindowMinMaxButtonsHint));
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        auto* ok = about.findChild<QPushButton*>(u"editAbout"_s);
        QCOMPARE(ok->text(), u"Ok"_s);
        QCOMPARE(ok->size(), QSize(87, 21));
        // Scroll bars are left out as parts of the memo, and hidden widgets pass because they
        // cannot take the focus. The class name in the message tells which widget failed.
        for (QWidget* w : about.findChildren<QWidget*>()) {
            if (w != ok && !w->inherits("QScrollBar"))
                QVERIFY2(w->focusPolicy() == Qt::NoFocus || !w->isVisible(), w->metaObject()->className());
        }
        QTest::mouseClick(ok, Qt::LeftButton);
        // Accepted tells a close by the button from a rejected dialog, which would be hidden just
        // the same.
        QCOMPARE(about.result(), int(QDialog::Accepted));
        QVERIFY(!about.isVisible());
    }
};

QTEST_MAIN(TestAboutBox)
#include "TestAboutBox.moc"
