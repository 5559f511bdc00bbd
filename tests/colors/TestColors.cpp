/*
 * Pins down how colour text and numeric colours convert into each other, and the contrast ratio
 * worked out from two such numbers. Each check takes its rows from the _data slot of the same
 * name, which Qt Test runs first. The numbers hold red in the lowest byte and blue in the third,
 * the reverse of the order in the text. HtmlToColor answers with an optional, so refused text is
 * told apart from black, which is 0.
 */
#include "util/Colors.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestColors : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void htmlToColor_data();
    void htmlToColor();
    void htmlToColorRefuses_data();
    void htmlToColorRefuses();
    void colorToHtml_data();
    void colorToHtml();
    void contrastRatio_data();
    void contrastRatio();
};

void TestColors::htmlToColor_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<quint32>("color");
    // The pairs FB, E2, 99 land in the low, second and third byte, which gives 0x0099E2FB.
    QTest::newRow("upper case") << u"#FBE299"_s << quint32(0x0099E2FB);
    QTest::newRow("lower case") << u"#fbe299"_s << quint32(0x0099E2FB);
    QTest::newRow("without hash") << u"FBE299"_s << quint32(0x0099E2FB);
    QTest::newRow("every hash dropped") << u"#FB#E2#99"_s << quint32(0x0099E2FB);
    QTest::newRow("empty is black") << QString() << quint32(0);
    QTest::newRow("hash alone is black") << u"#"_s << quint32(0);
    // The text is cut into pairs from the left: red gets FF, green the single F (0x0F) and blue
    // nothing, hence 0x00000FFF and not white.
    QTest::newRow("three digits shorten the last pairs") << u"#FFF"_s << quint32(0x00000FFF);
    QTest::newRow("one digit is red") << u"#A"_s << quint32(0x0000000A);
    QTest::newRow("after the sixth ignored") << u"#80000012"_s << quint32(0x00000080);
    QTest::newRow("junk after the sixth ignored") << u"#800000zz"_s << quint32(0x00000080);
    QTest::newRow("maroon") << u"#800000"_s << quint32(0x00000080);
    QTest::newRow("white") << u"#FFFFFF"_s << quint32(0x00FFFFFF);
}

void TestColors::htmlToColor()
{
    QFETCH(QString, text);
    QFETCH(quint32, color);
    const auto value = HtmlToColor(text);
    // QVERIFY leaves the function on failure, so the optional is not read when it is empty.
    QVERIFY(value.has_value());
    QCOMPARE(*value, color);
}

void TestColors::htmlToColorRefuses_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("letter") << u"#GGGGGG"_s;
    QTest::newRow("blank inside") << u"#FB E29"_s;
    QTest::newRow("leading blank") << u" #FBE299"_s;
    // A signed number conversion would take this text, so the sign has to be refused on its own
    // account.
    QTest::newRow("sign") << u"-1"_s;
    QTest::newRow("name") << u"red"_s;
    // These are Arabic-Indic digits, which Unicode-aware digit tests accept.
    QTest::newRow("non-ASCII digit") << u"#\u0661\u0662\u0663"_s;
}

void TestColors::htmlToColorRefuses()
{
    QFETCH(QString, text);
    QVERIFY(!HtmlToColor(text).has_value());
}

void TestColors::colorToHtml_data()
{
    QTest::addColumn<quint32>("color");
    QTest::addColumn<QString>("text");
    QTest::newRow("cream yellow") << quint32(0x0099E2FB) << u"#FBE299"_s;
    QTest::newRow("maroon") << quint32(0x00000080) << u"#800000"_s;
    QTest::newRow("black") << quint32(0) << u"#000000"_s;
    QTest::newRow("upper-case digits") << quint32(0x00abcdef) << u"#EFCDAB"_s;
    // Only the three low bytes count: the 0F in the lowest becomes red. This row is left out of
    // the round trip below, as the text cannot bring the top byte back.
    QTest::newRow("top byte dropped") << quint32(0xFF00000F) << u"#0F0000"_s;
}

void TestColors::colorToHtml()
{
    QFETCH(quint32, color);
    QFETCH(QString, text);
    QCOMPARE(ColorToHtml(color), text);
    // Every ordinary colour survives the round trip.
    if ((color >> 24) == 0)
        QCOMPARE(HtmlToColor(text), std::optional<quint32>(color));
}

// WCAG's contrast ratios (the figures axe-core reports for the same pairs).
void TestColors::contrastRatio_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("background");
    QTest::addColumn<double>("ratio");
    QTest::newRow("black on white") << u"#000000"_s << u"#FFFFFF"_s << 21.0;
    QTest::newRow("same colour") << u"#777777"_s << u"#777777"_s << 1.0;
    QTest::newRow("white on #E65100") << u"#FFFFFF"_s << u"#E65100"_s << 3.79;
    QTest::newRow("#757575 on #F5F5F5") << u"#757575"_s << u"#F5F5F5"_s << 4.23;
    QTest::newRow("white on #BF360C") << u"#FFFFFF"_s << u"#BF360C"_s << 5.60;
    QTest::newRow("#616161 on #F5F5F5") << u"#616161"_s << u"#F5F5F5"_s << 5.68;
}

void TestColors::contrastRatio()
{
    QFETCH(QString, text);
    QFETCH(QString, background);
    QFETCH(double, ratio);
    // Read without a check, so each row must hold text that HtmlToColor accepts.
    const quint32 a = *HtmlToColor(text);
    const quint32 b = *HtmlToColor(background);
    // The expected figures have two decimals, so a difference below 0.01 passes.
    QVERIFY2(qAbs(ContrastRatio(a, b) - ratio) < 0.01, qPrintable(QString::number(ContrastRatio(a, b))));
    // The ratio must not depend on which colour is the text and which the background.
    QCOMPARE(ContrastRatio(b, a), ContrastRatio(a, b));
}

// No widgets are used, so a core application without a display is enough.
QTEST_GUILESS_MAIN(TestColors)
#include "TestColors.moc"
