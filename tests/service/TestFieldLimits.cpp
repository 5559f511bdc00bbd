// What the editors refuse before sending: the same limits and address rules as the server's scripts.
#include "service/FieldLimits.h"
#include "service/PollService.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// The smallest poll the tests need that passes CheckPollText(); each row then changes one field,
// so a complaint can only be about that field.
TPollRecord poll()
{
    TPollRecord r;
    r.poll_title = u"Title"_s;
    r.theme_id = u"1"_s;
    r.pollanswers = {u"Yes"_s, u"No"_s};
    return r;
}

// A theme that passes CheckThemeText(). Every position is filled with "1" first, so none stays
// empty, and then those that hold titles, button texts or font names get fitting texts.
TThemeRecord theme()
{
    TThemeRecord t;
    for (auto& v : t.values)
        v = u"1"_s;
    using P = TThemeRecord::Position;
    t.at(P::Desc) = u"Plain"_s;
    t.at(P::BtnText) = u"Vote"_s;
    for (P p : {P::HeaderFont, P::FooterFont, P::QuestFont, P::AnswFont})
        t.at(p) = u"DejaVu Sans"_s;
    return t;
}

} // namespace

// Tables and tests are paired by name: the slot with _data gives the rows, and the slot without it
// runs once for each.
class TestFieldLimits : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Accepted are http and https in any letter case and addresses without a scheme. Any other
    // scheme, blanks, control characters and quotes are refused.
    void addresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("https") << u"https://example.org/a?b=1&c=2"_s << true;
        QTest::newRow("http upper case") << u"HTTP://example.org/"_s << true;
        QTest::newRow("site-relative") << u"/images/logo.gif"_s << true;
        QTest::newRow("folder-relative") << u"images/logo.gif"_s << true;
        QTest::newRow("parent folder") << u"../logo.gif"_s << true;
        // Has no scheme but does name a host, and still counts as accepted.
        QTest::newRow("protocol-relative") << u"//cdn.example.org/x.png"_s << true;
        QTest::newRow("javascript") << u"javascript:alert(1)"_s << false;
        QTest::newRow("javascript, mixed case") << u"JaVaScRiPt:alert(1)"_s << false;
        QTest::newRow("data") << u"data:image/png;base64,AAAA"_s << false;
        QTest::newRow("ftp") << u"ftp://example.org/"_s << false;
        // Browsers drop tabs from an address and would read this as a javascript: one, so a check
        // that only looks for the unbroken word is not enough.
        QTest::newRow("tab inside the scheme") << u"java\tscript:alert(1)"_s << false;
        QTest::newRow("control character") << u"/x\u0001.gif"_s << false;
        QTest::newRow("blank") << u"images/my logo.gif"_s << false;
        QTest::newRow("quote") << u"/a\".gif"_s << false;
        // The scheme is fine, but three slashes leave the host empty.
        QTest::newRow("no host") << u"https:///path"_s << false;
        // One slash and 2048 letters make 2049 characters.
        QTest::newRow("too long") << (u"/"_s + QString(2048, u'a')) << false;
    }
    void addresses()
    {
        QFETCH(QString, address);
        QFETCH(bool, accepted);
        QCOMPARE(FieldLimits::IsAcceptedAddress(address), accepted);
    }

    // Where a limit has two rows, they sit on both sides of it: 255 characters pass and 256 do
    // not. The length is a number of characters in most rows, a number of answers in the two
    // "answers" rows, and not used for the image.
    void pollLimits_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("named"); // empty: accepted
        QTest::newRow("title at the limit") << u"title"_s << 255 << QString();
        QTest::newRow("title over") << u"title"_s << 256 << u"The title is too long"_s;
        QTest::newRow("question over") << u"question"_s << 1001 << u"The question is too long"_s;
        QTest::newRow("description at the limit") << u"desc"_s << 4000 << QString();
        // Each line break counts as two characters. Counted as one, the text would come to 1500 +
        // 1499 = 2999 and pass the limit of 4000.
        QTest::newRow("description over by its line breaks")
            << u"desc lines"_s << 3000 << u"The description is too long"_s;
        QTest::newRow("header text over") << u"header"_s << 256 << u"The header text is too long"_s;
        QTest::newRow("100 answers") << u"answers"_s << 100 << QString();
        QTest::newRow("101 answers") << u"answers"_s << 101 << u"at most 100 answers"_s;
        // The message counts answers from 1, so index 1 of the list is reported as answer 2.
        QTest::newRow("answer over") << u"answer"_s << 256 << u"The answer 2 is too long"_s;
        QTest::newRow("unsafe image") << u"image"_s << 0 << u"The header image is not an address"_s;
    }
    void pollLimits()
    {
        QFETCH(QString, field);
        QFETCH(int, length);
        QFETCH(QString, named);
        TPollRecord r = poll();
        // The names must match those in the table exactly. A new row with a name that has no
        // branch here would leave the poll unchanged and test only the base record.
        if (field == u"title")
            r.poll_title = QString(length, u'x');
        else if (field == u"question")
            r.poll_question = QString(length, u'x');
        else if (field == u"desc")
            r.poll_desc = QString(length, u'x');
        else if (field == u"desc lines")
            r.poll_desc = QStringList(length / 2, u"x"_s).join(u"\r\n"_s); // 1500 x and 1499 breaks: 4498 sent
        else if (field == u"header")
            r.poll_headertitle = QString(length, u'x');
        else if (field == u"answers")
            r.pollanswers = QStringList(length, u"a"_s);
        else if (field == u"answer")
            r.pollanswers[1] = QString(length, u'x');
        else if (field == u"image")
            r.poll_headerimg = u"javascript:alert(1)"_s;
        // An empty message means the poll is accepted; otherwise it is the sentence for the user,
        // of which the row gives a part.
        const QString message = TPollService::CheckPollText(r);
        if (named.isEmpty())
            QVERIFY2(message.isEmpty(), qPrintable(message));
        else
            QVERIFY2(message.contains(named), qPrintable(message));
    }

    // The position travels through the table as an int and is cast back in themeLimits().
    void themeLimits_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("named");
        using P = TThemeRecord::Position;
        QTest::newRow("title at the limit") << int(P::Desc) << QString(100, u't') << QString();
        QTest::newRow("title over") << int(P::Desc) << QString(101, u't') << u"The theme title is too long"_s;
        QTest::newRow("button text over") << int(P::BtnText) << QString(51, u'b') << u"The button text is too long"_s;
        // Font names may hold accented letters, blanks and brackets, as the next row shows, but no
        // slash. The last row goes past the permitted length with 65 letters.
        QTest::newRow("font with a slash") << int(P::QuestFont) << u"Sans/Serif"_s << u"The question font"_s;
        QTest::newRow("font with accents") << int(P::AnswFont) << u"Déjà Vu (Book)"_s << QString();
        QTest::newRow("font too long") << int(P::HeaderFont) << QString(65, u'f') << u"The header font"_s;
    }
    void themeLimits()
    {
        QFETCH(int, position);
        QFETCH(QString, value);
        QFETCH(QString, named);
        TThemeRecord t = theme();
        // Only this one value differs from the accepted theme, so a message must concern the
        // position under test.
        t.at(TThemeRecord::Position(position)) = value;
        const QString message = TPollService::CheckThemeText(t);
        if (named.isEmpty())
            QVERIFY2(message.isEmpty(), qPrintable(message));
        else
            QVERIFY2(message.contains(named), qPrintable(message));
    }
};

// None of these checks needs a window, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestFieldLimits)
#include "TestFieldLimits.moc"
