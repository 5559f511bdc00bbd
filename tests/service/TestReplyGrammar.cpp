/*
 * Checks the text formats exchanged with the poll site, with fixed strings and no network. The
 * lower layers come first, field splitting, line break encoding and entity escapes, and the reply
 * parsers follow, which need records cut at their delimiters before entities are decoded. Parser
 * tests start from a filled output, so they pin what a rejected reply leaves behind as well as
 * what a good one yields. The last tests fix the multipart boundary and the authentication header
 * byte for byte.
 */
#include "service/PollService.h"
#include "service/WireCodec.h"
#include "util/TextFields.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

// QTest stores column values as metatypes, which is how a whole list of rows can be a column and
// be read back with QFETCH.
Q_DECLARE_METATYPE(QList<TPollRow>)

namespace {

// Only the exact text "Active" sets the flag; "No Active" gives false. The id comes last here,
// although it is the first value of a record in a reply.
TPollRow row(const QString& title, const QString& desc, const QString& status, const QString& id)
{
    return TPollRow{title, desc, status == u"Active", id};
}

// Separates and encloses the answers inside one reply value. Building it from its code point keeps
// it independent of the source file's encoding.
const QString kYen = QString(QChar(0x00A5));

} // namespace

// QTest runs each private slot once per row of the slot with the same name plus _data. The names
// and types in QFETCH must match the addColumn calls, or the test aborts at run time.
class TestReplyGrammar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void splitFields_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("fields");
        QTest::newRow("empty") << u""_s << QStringList{};
        QTest::newRow("one") << u"a"_s << QStringList{u"a"_s};
        QTest::newRow("trailing delimiter keeps no empty tail") << u"a,b,"_s << QStringList{u"a"_s, u"b"_s};
        QTest::newRow("empty middle and head") << u",a,,b"_s << QStringList{u""_s, u"a"_s, u""_s, u"b"_s};
        QTest::newRow("quotes are plain") << u"\"a\",\"b\""_s << QStringList{u"\"a\""_s, u"\"b\""_s};
        // A delimiter closes the field before it, and nothing is added after the last one: two
        // commas give two empty fields, not three.
        QTest::newRow("only delimiters") << u",,"_s << QStringList{u""_s, u""_s};
    }
    void splitFields()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, fields);
        // The stale entry shows that SplitFields replaces the list instead of appending; the
        // "empty" row passes only if it is cleared even for empty text.
        QStringList out{u"stale"_s};
        SplitFields(text, u',', out);
        QCOMPARE(out, fields);
    }

    void encodeLineBreaks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("encoded");
        QTest::newRow("empty") << u""_s << u""_s;
        QTest::newRow("one trailing pair dropped") << u"a\r\n"_s << u"a"_s;
        // One CRLF at the very end is removed first, then each remaining CRLF becomes $$. Of the
        // two pairs here, one survives as a$$.
        QTest::newRow("only one of two trailing pairs dropped") << u"a\r\n\r\n"_s << u"a$$"_s;
        QTest::newRow("empty middle line") << u"a\r\n\r\nb\r\n"_s << u"a$$$$b"_s;
        QTest::newRow("lone LF untouched") << u"a\nb"_s << u"a\nb"_s;
    }
    void encodeLineBreaks()
    {
        QFETCH(QString, text);
        QFETCH(QString, encoded);
        QCOMPARE(EncodeLineBreaks(text), encoded);
    }

    void wireEscapes_data()
    {
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("escaped");
        QTest::newRow("comma") << u"Yes, no or maybe?"_s << u"Yes&#44; no or maybe?"_s;
        QTest::newRow("quote and caret") << u"say \"hi\" ^^"_s << u"say &quot;hi&quot; &#94;&#94;"_s;
        // Text that already looks like an entity must survive the round trip. Its ampersand
        // becomes &amp;, and decoding must stop at &#44; rather than go on to a comma.
        QTest::newRow("ampersand before entities") << u"&#44;"_s << u"&amp;#44;"_s;
        QTest::newRow("line breaks") << u"a\r\nb\nc"_s << u"a&#13;&#10;b&#10;c"_s;
        QTest::newRow("plain text") << u"nothing special"_s << u"nothing special"_s;
    }
    void wireEscapes()
    {
        QFETCH(QString, plain);
        QFETCH(QString, escaped);
        QCOMPARE(EncodeWireValue(plain), escaped);
        QCOMPARE(DecodeWireValue(escaped), plain);
    }

    void pollList_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QList<TPollRow>>("rows");
        // Equal to the row that pollList puts in the output beforehand, so expecting it means the
        // parser left the list alone.
        const QList<TPollRow> old{row(u"old"_s, u""_s, u"Active"_s, u"99"_s)};
        QTest::newRow("OK alone empties the list") << u"OK"_s << true << QList<TPollRow>{};
        QTest::newRow("BAD leaves rows") << u"BAD"_s << false << old;
        // With a line break after it, OK no longer counts as the bare empty reply. The call fails,
        // but the old row is already gone, unlike with BAD.
        QTest::newRow("OK CRLF empties then fails") << u"OK\r\n"_s << false << QList<TPollRow>{};
        QTest::newRow("two records in reply order")
            << u"\"4\",\"First\",\"Desc one\",\"Y\"^\"2\",\"Second\",\"\",\"N\"^OK"_s << true
            << QList<TPollRow>{row(u"First"_s, u"Desc one"_s, u"Active"_s, u"4"_s),
                               row(u"Second"_s, u""_s, u"No Active"_s, u"2"_s)};
        // The flag is trimmed but case-sensitive: " Y " is active, "y" is not.
        QTest::newRow("lower y and padded Y")
            << u"\"1\",\"a\",\"\",\"y\"^\"2\",\"b\",\"\",\" Y \"^OK"_s << true
            << QList<TPollRow>{row(u"a"_s, u""_s, u"No Active"_s, u"1"_s), row(u"b"_s, u""_s, u"Active"_s, u"2"_s)};
        QTest::newRow("escaped comma quote caret stay in the title")
            << u"\"7\",\"Yes&#44; no &quot;or&quot; &#94; maybe\",\"a &amp; b\",\"Y\"^OK"_s << true
            << QList<TPollRow>{row(u"Yes, no \"or\" ^ maybe"_s, u"a & b"_s, u"Active"_s, u"7"_s)};
        // The closing OK is not required, and the trailing ^ adds no empty record.
        QTest::newRow("no closing OK but OK in a title")
            << u"\"3\",\"OK then\",\"d\",\"Y\"^"_s << true
            << QList<TPollRow>{row(u"OK then"_s, u"d"_s, u"Active"_s, u"3"_s)};
        // The second record has two of its four values. A false result therefore doesn't mean the
        // list is unchanged: the old row is gone and the first new one stays.
        QTest::newRow("short record stops with earlier rows kept")
            << u"\"1\",\"a\",\"\",\"Y\"^\"2\",\"b\"^OK"_s << false
            << QList<TPollRow>{row(u"a"_s, u""_s, u"Active"_s, u"1"_s)};
    }
    void pollList()
    {
        QFETCH(QString, reply);
        QFETCH(bool, ok);
        QFETCH(QList<TPollRow>, rows);
        QList<TPollRow> out{row(u"old"_s, u""_s, u"Active"_s, u"99"_s)};
        QCOMPARE(TPollService::ParsePollList(reply, out), ok);
        QCOMPARE(out, rows);
    }

    void fetchPoll_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<bool>("ok");
        // A bare OK is a valid empty list for ParsePollList, but a failure here, where one poll is
        // expected.
        QTest::newRow("OK alone") << u"OK"_s << false;
        QTest::newRow("^OK alone") << u"^OK"_s << false;
        QTest::newRow("BAD") << u"BAD"_s << false;
        // One value short of the eighteen that fetchPollFields supplies.
        QTest::newRow("seventeen values")
            << u"\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\",\"8\",\"9\",\"10\",\"11\",\"12\",\"13\",\"14\",\"15\",\"16\",\"17\"^OK"_s
            << false;
    }
    void fetchPoll()
    {
        QFETCH(QString, reply);
        QFETCH(bool, ok);
        TPollRecord record;
        // Set beforehand to prove that a rejected reply doesn't overwrite the title.
        record.poll_title = u"kept"_s;
        QCOMPARE(TPollService::ParsePoll(reply, record), ok);
        QCOMPARE(record.poll_title, u"kept"_s);
    }

    void fetchPollFields()
    {
        // Eighteen values, matched by position: the title is 2nd, the width 3rd, the status 6th,
        // the header and footer flags 8th and 12th, the answers last. Inserting or dropping one
        // shifts all that follow.
        const QString reply = u"\"12\",\"Yes&#44; no?\",\"abc\",\"\",\"line one&#13;&#10;line &quot;two&quot;\",\"y\","
                              "\"Head\",\"Y\",\"http://h\",\"http://i\",\"Foot\",\"N\",\"http://f\",\"\",\"2\","
                              "\"What&#44; really?\",\"3\",\""_s +
                              kYen + u"Yes"_s + kYen + u"No &amp; &quot;never&quot;"_s + kYen + u"\"^OK"_s;
        TPollRecord r;
        QVERIFY(TPollService::ParsePoll(reply, r));
        QCOMPARE(r.poll_id, u"12"_s);
        QCOMPARE(r.poll_title, u"Yes, no?"_s);
        QCOMPARE(r.poll_width, 150); // not a number
        QCOMPARE(r.poll_unit, 0);    // empty
        QCOMPARE(r.poll_desc, u"line one\r\nline \"two\""_s);
        QVERIFY(!r.poll_status); // "y" is not "Y"
        QVERIFY(r.poll_headervisible);
        QVERIFY(!r.poll_footervisible);
        QCOMPARE(r.poll_headerurl, u"http://h"_s);
        QCOMPARE(r.poll_type, 2);
        QCOMPARE(r.poll_question, u"What, really?"_s);
        QCOMPARE(r.theme_id, u"3"_s);
        QCOMPARE(r.pollanswers, (QStringList{u"Yes"_s, u"No & \"never\""_s}));
        // Sent back unchanged, the answers equal what was fetched: no change reported.
        QCOMPARE(EncodeAnswers(r.pollanswers), r.loadedAnswers);
    }

    // Both values parse to the same two answers as a well-formed one, but the stored loadedAnswers
    // keeps the difference. Encoding the list again can't reproduce it, so comparing the two
    // reports a change even if nobody edited the poll.
    void fetchedAnswersThatNeverMatch_data()
    {
        QTest::addColumn<QString>("answersValue");
        QTest::newRow("no leading separator") << u"Yes"_s + kYen + u"No"_s + kYen;
        QTest::newRow("empty answer inside") << kYen + u"Yes"_s + kYen + kYen + u"No"_s + kYen;
    }
    void fetchedAnswersThatNeverMatch()
    {
        QFETCH(QString, answersValue);
        const QString reply =
            u"\"1\",\"t\",\"150\",\"0\",\"\",\"Y\",\"\",\"N\",\"\",\"\",\"\",\"N\",\"\",\"\",\"0\",\"q\",\"1\",\""_s +
            answersValue + u"\"^OK"_s;
        TPollRecord r;
        QVERIFY(TPollService::ParsePoll(reply, r));
        QCOMPARE(r.pollanswers, (QStringList{u"Yes"_s, u"No"_s}));
        QVERIFY(EncodeAnswers(r.pollanswers) != r.loadedAnswers);
    }

    void themeList_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QStringList>("lines");
        const QString one =
            u"\"1\",\"Ocean&#44; calm\",\"2\",\"#000000\",\"#FFFFFF\",\"#3366CC\",\"Vote\",\"#112233\","
            "\"#FFFFFF\",\"Arial\",\"12\",\"#112233\",\"#FFFFFF\",\"Arial\",\"10\",\"#000000\",\"Arial\","
            "\"11\",\"#333333\",\"\",\"10\""_s;
        // A theme line holds the same 21 values with one pair of quotes around the whole. The
        // title stays escaped, because a real comma in it would split into an extra field.
        const QString oneLine = u"\"1,Ocean&#44; calm,2,#000000,#FFFFFF,#3366CC,Vote,#112233,#FFFFFF,Arial,12,#112233,"
                                "#FFFFFF,Arial,10,#000000,Arial,11,#333333,,10\""_s;
        const QStringList previous{u"previous"_s};
        // Unlike the poll list, a bare OK leaves the earlier lines in place. Once records arrive
        // they replace those lines, and identical records are both kept.
        QTest::newRow("OK alone keeps lines") << u"OK"_s << previous;
        QTest::newRow("BAD keeps lines") << u"BAD"_s << previous;
        QTest::newRow("one record") << one + u"^OK"_s << QStringList{oneLine};
        QTest::newRow("two records in order") << one + u"^"_s + one + u"^OK"_s << QStringList{oneLine, oneLine};
    }
    void themeList()
    {
        QFETCH(QString, reply);
        QFETCH(QStringList, lines);
        QStringList themeLines{u"previous"_s};
        TPollService::ParseThemeList(reply, themeLines);
        QCOMPARE(themeLines, lines);
    }

    void themeLineParsing()
    {
        // The empty value before the final 10 must keep its place; if it were skipped, the answer
        // font size would move into the font's slot.
        const QString line = u"\"7,Ocean&#44; calm,2,#000000,#FFFFFF,#3366CC,Vote,#112233,#FFFFFF,Arial,12,#112233,"
                             "#FFFFFF,Arial,10,#000000,Arial,11,#333333,,10\""_s;
        const TParsedThemeLine parsed = ParseThemeLine(line);
        QVERIFY(parsed.ok);
        QCOMPARE(parsed.record.at(TThemeRecord::Id), u"7"_s);
        QCOMPARE(parsed.record.at(TThemeRecord::Desc), u"Ocean, calm"_s);
        QCOMPARE(parsed.record.at(TThemeRecord::AnswFont), u""_s);
        QCOMPARE(parsed.record.at(TThemeRecord::AnswFontSize), u"10"_s);
        QCOMPARE(ThemeIdOfLine(line), u"7"_s);
        QCOMPARE(ThemeTitleOfLine(line), u"Ocean, calm"_s);
        QVERIFY(!ParseThemeLine(u"\"1,short\""_s).ok);
    }

    void multipartBoundary()
    {
        // Reads as month, day, two-digit year, hour, minute, second and milliseconds, all
        // zero-padded: 03 07 26 09 05 04 032.
        const QDateTime at(QDate(2026, 3, 7), QTime(9, 5, 4, 32));
        QCOMPARE(MultipartBoundary(at), QByteArray("--------030726090504032"));
    }

    void authHeader()
    {
        // The input is in microseconds. The remainder is padded to six digits, since 42 written as
        // .42 would mean 420000 microseconds.
        QCOMPARE(AuthTimestamp(1700000000000042), QByteArray("1700000000.000042"));
        // Known answer from Python: hmac.new(b"secret", b"1700000000.000042\nbody", hashlib.sha256).hexdigest()
        QCOMPARE(AuthHeaderValue("secret", "1700000000.000042", "body"),
                 QByteArray("1700000000.000042:4566d83bfad070ecf936792720f104eebadaab74581a0124e1e6a41ba7990127"));
    }
};

// Runs on QCoreApplication, so no display is needed. The moc file included after it supplies the
// meta-object code for a Q_OBJECT class defined in a .cpp file.
QTEST_GUILESS_MAIN(TestReplyGrammar)
#include "TestReplyGrammar.moc"
