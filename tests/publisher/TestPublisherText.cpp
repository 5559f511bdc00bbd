// Pure text rules of the publisher services: escapes, reply grammars, error replies, news
// numbers, version numbers, channels and update manifests.
#include "files/EditionConfig.h"
#include "publisher/NewMessageCheck.h"
#include "publisher/NewsChannel.h"
#include "publisher/NewsReplies.h"
#include "publisher/UpdateManifest.h"
#include "publisher/VersionNumber.h"
#include "util/HexEscapes.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// The record separator as decoded text. On the wire it is the single byte AF, which Windows-1252
// maps to this character.
const QString kSep = QString(QChar(0x00AF));

// A hash field of the right length for manifest lines. The letter must be a hex digit for the line
// to be valid.
QByteArray hash64(char c)
{
    return QByteArray(64, c);
}

} // namespace

// Covers the publisher functions that need no server, file or shared state, so the tests can run
// in any order. Most are tables: a _data function lists inputs with expected results, and the
// function of the same name runs once per row. Where a failure is reported as an empty result, the
// expected column is simply empty.
class TestPublisherText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void hexEscapes_data()
    {
        // A dollar sign starts an escape of up to two hex digits. Any broken escape empties the
        // whole result, so a caller cannot tell a bad text from an empty one by the result alone.
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain text unchanged") << u"<p>Hi</p>"_s << u"<p>Hi</p>"_s;
        QTest::newRow("3C is less-than") << u"$3Cb$3E"_s << u"<b>"_s;
        QTest::newRow("lower-case digits") << u"$3c$3e"_s << u"<>"_s;
        QTest::newRow("byte 80 is the euro sign") << u"$80"_s << u"\u20AC"_s;
        QTest::newRow("byte E9 is e acute") << u"caf$E9"_s << u"caf\u00E9"_s;
        // Hex 24 is the dollar sign itself. The decoded character is not read again as the start
        // of an escape.
        QTest::newRow("escaped dollar") << u"$24 5"_s << u"$ 5"_s;
        // With no second digit left, the one digit is the value: $9 is character 9, a tab.
        QTest::newRow("single digit at the end") << u"a$9"_s << u"a\t"_s;
        QTest::newRow("dollar at the very end") << u"abc$"_s << QString();
        // The good $3C before the error is lost as well; no partial text is returned.
        QTest::newRow("non-hex after dollar empties all") << u"ok $3C then $G1"_s << QString();
        QTest::newRow("non-hex second digit") << u"$3G"_s << QString();
        // Doubling is not a way to write a dollar sign: the second one is simply no hex digit, so
        // the result is empty.
        QTest::newRow("double dollar") << u"$$41"_s << QString();
        QTest::newRow("empty") << QString() << QString();
    }
    void hexEscapes()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QCOMPARE(DecodeHexEscapes(input), expected);
    }

    void newsList_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QStringList>("records");
        QTest::newRow("three records and OK") << u"3^C^c"_s + kSep + u"2^B^b"_s + kSep + u"1^A^a"_s + kSep + u"OK"_s
                                              << QStringList{u"3^C^c"_s, u"2^B^b"_s, u"1^A^a"_s};
        QTest::newRow("OK alone") << u"OK"_s << QStringList();
        // Two separators in a row leave an empty piece between them, which gives no record.
        QTest::newRow("empty piece dropped") << u"1^A^a"_s + kSep + kSep + u"OK"_s << QStringList{u"1^A^a"_s};
        // The OK piece is dropped wherever it stands and does not end the list, so the record
        // behind it still counts.
        QTest::newRow("record after the marker kept") << u"OK"_s + kSep + u"9^Z^z"_s << QStringList{u"9^Z^z"_s};
        // The list keeps records as raw text and does not count their fields. Splitting is left to
        // SplitNewsRecord.
        QTest::newRow("short record kept as it is")
            << u"7^Only title"_s + kSep + u"OK"_s << QStringList{u"7^Only title"_s};
    }
    void newsList()
    {
        QFETCH(QString, reply);
        QFETCH(QStringList, records);
        // The parser appends, so what the caller already has must stay in front of the new
        // records.
        QStringList items{u"kept"_s};
        QVERIFY(IsNewsSuccess(reply));
        ParseNewsList(reply, items);
        QCOMPARE(items, QStringList{u"kept"_s} + records);
    }

    void latestNews_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("text");
        QTest::newRow("id and text") << u"12^Big news"_s + kSep + u"OK"_s << u"12"_s << u"Big news"_s;
        // OK alone is a success without news, which shows as an empty ID and not as an error.
        QTest::newRow("no news") << u"OK"_s << QString() << QString();
        QTest::newRow("id only") << u"12"_s + kSep + u"OK"_s << u"12"_s << QString();
        // Only the details text carries hex escapes. Decoding here would change a title that
        // contains a dollar sign.
        QTest::newRow("text kept undecoded") << u"4^a $3C b"_s + kSep + u"OK"_s << u"4"_s << u"a $3C b"_s;
        // The caret splits the record into 4, t and x; the title is the second field alone, not
        // the rest of the text.
        QTest::newRow("extra fields ignored") << u"4^t^x"_s + kSep + u"OK"_s << u"4"_s << u"t"_s;
    }
    void latestNews()
    {
        QFETCH(QString, reply);
        QFETCH(QString, id);
        QFETCH(QString, text);
        const TNewsRecord latest = ParseLatestNews(reply);
        QCOMPARE(latest.id, id);
        QCOMPARE(latest.title, text);
    }

    void detailsAndRecords()
    {
        // The part before the separator is decoded and the OK marker dropped. In the next check $Z
        // is a broken escape, so the details come back empty although the reply itself was a
        // success.
        QCOMPARE(ParseNewsDetails(u"$3Cp$3EHi$3C/p$3E"_s + kSep + u"OK"_s), u"<p>Hi</p>"_s);
        QCOMPARE(ParseNewsDetails(u"a$Z"_s + kSep + u"OK"_s), QString());
        const TNewsRecord full = SplitNewsRecord(u"5^Title^Jan 2"_s);
        QCOMPARE(full.id, u"5"_s);
        QCOMPARE(full.title, u"Title"_s);
        QCOMPARE(full.published, u"Jan 2"_s);
        // Fields that are missing at the end stay empty; a short record is not refused.
        const TNewsRecord shortOne = SplitNewsRecord(u"5"_s);
        QCOMPARE(shortOne.id, u"5"_s);
        QVERIFY(shortOne.title.isEmpty() && shortOne.published.isEmpty());
    }

    void errorReplies_data()
    {
        QTest::addColumn<QString>("reply");
        // An empty message means that the reply has no text to show for that request, which covers
        // successes as well as unknown words.
        QTest::addColumn<QString>("listMessage");
        QTest::addColumn<QString>("detailsMessage");
        const QString access = u"There is a trouble accessing the news site. Contact your provider."_s;
        const QString settings = u"There is a trouble in the settings file on the news site."_s;
        const QString user = u"There is a trouble with the Publisher Id. Contact your provider."_s;
        const QString product = u"There is a trouble with the product validation. Contact your provider."_s;
        const QString news = u"There is a trouble with this news. Contact your provider."_s;
        QTest::newRow("empty") << QString() << access << access;
        QTest::newRow("CONNECTIONFAIL") << u"CONNECTIONFAIL"_s << settings << settings;
        QTest::newRow("INVALIDUSER") << u"INVALIDUSER"_s << user << user;
        QTest::newRow("INVALIDPRODUCT") << u"INVALIDPRODUCT"_s << product << product;
        // The list request names no item, so this word has no message there.
        QTest::newRow("INVALIDNEWS only for details") << u"INVALIDNEWS"_s << QString() << news;
        QTest::newRow("other text") << u"SOMETHING ELSE"_s << QString() << QString();
        QTest::newRow("case matters") << u"invaliduser"_s << QString() << QString();
        // OK in the reply makes it a success, so the error word in front of it is not reported.
        QTest::newRow("success has none") << u"INVALIDUSER OK"_s << QString() << QString();
    }
    void errorReplies()
    {
        QFETCH(QString, reply);
        QFETCH(QString, listMessage);
        QFETCH(QString, detailsMessage);
        QCOMPARE(NewsErrorMessage(reply, TNewsRequest::List), listMessage);
        QCOMPARE(NewsErrorMessage(reply, TNewsRequest::Details), detailsMessage);
        // The latest-news request has no message for any of these replies, which lets the
        // background check stay silent.
        QCOMPARE(NewsErrorMessage(reply, TNewsRequest::Latest), QString());
    }

    void trimming()
    {
        // Characters up to and including the blank go from both ends, control characters too.
        // Blanks inside the text stay.
        QCOMPARE(TrimNewsReply(u"\r\n  INVALIDUSER \t\r\n"_s), u"INVALIDUSER"_s);
        QCOMPARE(TrimNewsReply(u"\x01OK\x1F"_s), u"OK"_s);
        QCOMPARE(TrimNewsReply(u" a b "_s), u"a b"_s);
        // Only up to the blank: a macron at the end is part of the reply.
        QCOMPARE(TrimNewsReply(u"OK"_s + kSep), u"OK"_s + kSep);
    }

    void newMessage_data()
    {
        // Both IDs are read as signed 32-bit numbers, and whatever is not one counts as 0. The
        // hint appears only when the latest number is greater than the last one seen.
        QTest::addColumn<QString>("lastSeen");
        QTest::addColumn<QString>("latest");
        QTest::addColumn<bool>("hint");
        QTest::newRow("absent, latest 5") << QString() << u"5"_s << true;
        QTest::newRow("5 and 5") << u"5"_s << u"5"_s << false;
        QTest::newRow("7 and 5") << u"7"_s << u"5"_s << false;
        // As text "9" sorts after "10" and would give a hint; as numbers 9 is not greater than 10.
        QTest::newRow("10 and 9 (numeric, not text)") << u"10"_s << u"9"_s << false;
        QTest::newRow("9 and 10") << u"9"_s << u"10"_s << true;
        QTest::newRow("latest a word") << u"0"_s << u"news"_s << false;
        // The word counts as 0, and 0 is greater than -1, so the hint appears. With 0 stored, in
        // the row above, it does not.
        QTest::newRow("latest a word, stored negative") << u"-1"_s << u"news"_s << true;
        QTest::newRow("no news, empty id") << QString() << QString() << false;
        QTest::newRow("stored not a number") << u"abc"_s << u"1"_s << true;
        // One more than the largest signed 32-bit value, so it is no valid number and counts 0,
        // which is below the stored 1.
        QTest::newRow("latest beyond 32 bits counts 0") << u"1"_s << u"2147483648"_s << false;
        QTest::newRow("largest 32-bit") << u"2147483646"_s << u"2147483647"_s << true;
        // The blank is not skipped: " 5" counts 0, and 0 is not greater than 0.
        QTest::newRow("blanks make it no number") << u"0"_s << u" 5"_s << false;
        QTest::newRow("plus sign") << u"4"_s << u"+5"_s << true;
    }
    void newMessage()
    {
        QFETCH(QString, lastSeen);
        QFETCH(QString, latest);
        QFETCH(bool, hint);
        // The latest ID comes first and the stored one last, the reverse of the table columns.
        // Swapping these strings would still compile.
        const auto text = NewMessageHint(latest, u"Read this"_s, lastSeen);
        QCOMPARE(text.has_value(), hint);
        if (hint)
            QCOMPARE(*text, u"You've Got A Message!\r\nRead this"_s);
    }

    void versions_data()
    {
        // Each value is compared with an installed version 2.0, set in the test body. Text that is
        // no plain decimal number counts 0 and therefore is not newer.
        QTest::addColumn<QString>("published");
        QTest::addColumn<bool>("newer");
        QTest::newRow("equal") << u"2.0"_s << false;
        QTest::newRow("2.1") << u"2.1"_s << true;
        // A text comparison would put 10.0 before 2.0, because 1 sorts before 2, and hide the
        // update.
        QTest::newRow("10.0 is numeric") << u"10.0"_s << true;
        QTest::newRow("1.9") << u"1.9"_s << false;
        QTest::newRow("2 without point") << u"2"_s << false;
        QTest::newRow("2.00001") << u"2.00001"_s << true;
        QTest::newRow("2.10 vs 2.0") << u"2.10"_s << true;
        QTest::newRow("trailing zeros equal") << u"2.000"_s << false;
        QTest::newRow("comma counts 0") << u"2,1"_s << false;
        QTest::newRow("word counts 0") << u"three"_s << false;
        QTest::newRow("empty counts 0") << QString() << false;
        // Read as a floating-point number this would be 30 and newer; the exponent form is not
        // accepted.
        QTest::newRow("exponent counts 0") << u"3e1"_s << false;
        // A double keeps about 16 decimal digits and would round this to 2.0, so the comparison
        // must work on the digits themselves.
        QTest::newRow("more digits than a double holds") << u"2.0000000000000000000001"_s << true;
    }
    void versions()
    {
        QFETCH(QString, published);
        QFETCH(bool, newer);
        QCOMPARE(IsNewerVersion(published, u"2.0"_s), newer);
    }

    void channels_data()
    {
        QTest::addColumn<QString>("type");
        // An empty product type marks the rows where no channel may be found.
        QTest::addColumn<QString>("productType");
        QTest::addColumn<QString>("publisher");
        QTest::addColumn<QString>("base");
        QTest::newRow("Master") << u"Master"_s << u"BM"_s << u"pm"_s << u"http://m/"_s;
        QTest::newRow("Platinum") << u"Platinum"_s << u"BP"_s << u"pp"_s << u"http://p"_s;
        QTest::newRow("Gold") << u"Gold"_s << u"BG"_s << u"pg"_s << u"http://g/news"_s;
        QTest::newRow("Free has none") << u"Free"_s << QString() << QString() << QString();
        QTest::newRow("case matters") << u"gold"_s << QString() << QString() << QString();
        QTest::newRow("empty type") << QString() << QString() << QString() << QString();
    }
    void channels()
    {
        QFETCH(QString, type);
        QFETCH(QString, productType);
        QFETCH(QString, publisher);
        QFETCH(QString, base);
        // All three levels are filled with different values, so taking the ID of one level and the
        // URL of another would show.
        TEditionConfig edition;
        edition.BranderType = type;
        edition.BranderCode = u"CODE1"_s;
        edition.MasterPublID = u"pm"_s;
        edition.MasterNewsBaseURL = u"http://m/"_s;
        edition.PlatinumPublID = u"pp"_s;
        edition.PlatinumNewsBaseURL = u"http://p"_s;
        edition.GoldPublID = u"pg"_s;
        edition.GoldNewsBaseURL = u"http://g/news"_s;
        const auto channel = NewsChannelFor(edition);
        QCOMPARE(channel.has_value(), !productType.isEmpty());
        // Ends the rows without a channel, since the checks below read through the optional.
        if (!channel)
            return;
        QCOMPARE(channel->productType, productType);
        QCOMPARE(channel->publisherId, publisher);
        QCOMPARE(channel->baseUrl, base);
        QCOMPARE(channel->productCode, u"CODE1"_s);

        // All three IDs are cleared while the type and the base URLs stay, so the missing
        // publisher ID alone must rule the channel out.
        edition.MasterPublID.clear();
        edition.PlatinumPublID.clear();
        edition.GoldPublID.clear();
        QVERIFY2(!NewsChannelFor(edition), "a channel without publisher ID must not be used");
    }

    void scriptUrls()
    {
        TNewsChannel channel;
        // With or without a final slash in the base, the script name must follow exactly one
        // slash.
        channel.baseUrl = u"http://news.example/pub"_s;
        QCOMPARE(channel.scriptUrl(u"getlastnews.php"_s), u"http://news.example/pub/getlastnews.php"_s);
        channel.baseUrl += u'/';
        QCOMPARE(channel.scriptUrl(u"getlastnews.php"_s), u"http://news.example/pub/getlastnews.php"_s);
    }

    void requestFields()
    {
        // The e acute in the publisher ID must become the single byte E9, as the values are sent
        // in Windows-1252 and not in UTF-8.
        const TNewsChannel channel{u"BG"_s, u"pub\u00E9"_s, u"http://x"_s, u"PC"_s};
        const auto fields = NewsRequestFields(channel, TNewsRequest::Details, u"42"_s);
        QVERIFY(fields);
        QStringList names;
        for (const auto& f : *fields)
            names.append(QString::fromLatin1(f.name));
        QCOMPARE(names, (QStringList{u"memusername"_s, u"prodcode"_s, u"prodtype"_s, u"newsid"_s, u"newstarget"_s,
                                     u"something"_s}));
        QCOMPARE(fields->at(0).value, QByteArray("pub\xE9"));
        QCOMPARE(fields->at(3).value, QByteArray("42"));
        QCOMPARE(fields->at(4).value, QByteArray("UA"));
        // Empty here, although requestFraming in the news service tests sees CR LF: the multipart
        // framing adds that, not the field list.
        QVERIFY(fields->at(5).value.isEmpty());
        // A value Windows-1252 cannot hold makes the request unbuildable (an empty reply).
        QVERIFY(!NewsRequestFields({u"BG"_s, u"\u4E2D"_s, u"http://x"_s, u"PC"_s}, TNewsRequest::List));
    }

    void manifests_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("valid");
        // The four header lines of a valid manifest. Most bad rows change one detail of it or of
        // the file line, so each refusal has a single cause.
        const QByteArray head = "quorvex-update-manifest 1\napp quorvex\nversion 2.1\nissued 2026-12-14T09:30:00Z\n";
        // A file line holds a flag, the size, the hash and then the path. It stops before the path
        // so that rows can append their own. As the path comes last, it may contain blanks, as in
        // "bin/Up dater".
        const QByteArray line = "file - 3 " + hash64('a') + " ";
        QTest::newRow("good") << head + line + "a.txt\n" + "file x 0 " + hash64('b') + " bin/Up dater\n" << true;
        QTest::newRow("no files") << head << false;
        // Every line needs its line feed, so a manifest cut off within its last line is not taken
        // for a complete one.
        QTest::newRow("no final LF") << head + line + "a.txt" << false;
        QTest::newRow("CR LF") << QByteArray(head + line + "a.txt\n").replace("\n", "\r\n") << false;
        QTest::newRow("wrong header") << QByteArray(head).replace("manifest 1", "manifest 2") + line + "a\n" << false;
        QTest::newRow("version a word") << QByteArray(head).replace("2.1", "new") + line + "a\n" << false;
        QTest::newRow("no issue date") << "quorvex-update-manifest 1\napp quorvex\nversion 2.1\n" + line + "a\n"
                                       << false;
        QTest::newRow("issue date not UTC") << QByteArray(head).replace("00Z", "00+01:00") + line + "a\n" << false;
        // Turns the month into 13: the form still fits, but there is no such date.
        QTest::newRow("issue date impossible") << QByteArray(head).replace("12-14", "13-14") + line + "a\n" << false;
        QTest::newRow("windows alias") << head + line + "bin/NUL.txt\n" << false;
        // Byte F5 cannot occur in UTF-8, so the text must be refused rather than decoded with a
        // replacement character.
        QTest::newRow("program name not UTF-8")
            << QByteArray(head).replace("app quorvex", "app q\xF5rvex") + line + "a\n"
            << false;
        QTest::newRow("absolute path") << head + line + "/etc/passwd\n" << false;
        QTest::newRow("parent path") << head + line + "a/../../x\n" << false;
        QTest::newRow("backslash") << head + line + "a\\b\n" << false;
        QTest::newRow("drive letter") << head + line + "C:x\n" << false;
        QTest::newRow("empty part") << head + line + "a//b\n" << false;
        // The path is relative and well formed, but a release must not write into the folder the
        // updater keeps for itself.
        QTest::newRow("work folder") << head + line + ".update-backup/journal\n" << false;
        // Both names mean the same file where case is ignored, as on Windows, so the second entry
        // would replace the first.
        QTest::newRow("twice, other case") << head + line + "A.txt\n" + line + "a.TXT\n" << false;
        // The name a would have to be a file and a folder at once, which no file system can hold.
        QTest::newRow("file and folder") << head + line + "a\n" + line + "a/b\n" << false;
        QTest::newRow("negative size") << head + "file - -1 " + hash64('a') + " a\n" << false;
        // A number has just one accepted spelling. If 03 were read as 3, writing the manifest
        // again would give different bytes.
        QTest::newRow("size with a leading zero") << head + "file - 03 " + hash64('a') + " a\n" << false;
        QTest::newRow("short hash") << head + "file - 1 abc a\n" << false;
        QTest::newRow("unknown flag") << head + "file r 1 " + hash64('a') + " a\n" << false;
    }
    void manifests()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, valid);
        QString error;
        const auto manifest = ParseUpdateManifest(text, &error);
        QCOMPARE(manifest.has_value(), valid);
        // A refused manifest must come with a reason. The fixed counts and names below fit the
        // only valid row, "good".
        if (!valid) {
            QVERIFY(!error.isEmpty());
            return;
        }
        QCOMPARE(manifest->files.size(), 2);
        QCOMPARE(manifest->files.at(1).path, u"bin/Up dater"_s);
        QVERIFY(manifest->files.at(1).executable);
        // Parsing and writing again must give the same bytes, so nothing is lost or normalised on
        // the way.
        QCOMPARE(SerializeUpdateManifest(*manifest), text);
    }

    // Names that are harmless here but another file, or a device, on Windows.
    void windowsAliases_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("allowed");
        // Windows drops dots and blanks at the end of a name, so this would open readme.txt. The
        // next row shows that folder names are checked as well.
        QTest::newRow("trailing dot") << u"readme.txt."_s << false;
        QTest::newRow("trailing blank") << u"lib /data.bin"_s << false;
        QTest::newRow("device") << u"CON"_s << false;
        QTest::newRow("device, lower case, in a folder") << u"docs/nul"_s << false;
        // Windows reserves the device names with an extension too, so aux.txt still means the
        // device.
        QTest::newRow("device with extension") << u"aux.txt"_s << false;
        QTest::newRow("device, blank before extension") << u"com1 .log"_s << false;
        QTest::newRow("printer port") << u"LPT9"_s << false;
        // Windows also takes the superscript digits 1, 2 and 3 as port numbers, so a check for
        // plain digits alone would let this pass.
        QTest::newRow("superscript port") << u"COM¹"_s << false;
        QTest::newRow("console") << u"conin$"_s << false;
        // A tilde with a digit looks like a short 8.3 name, which can point to a file whose long
        // name is quite different.
        QTest::newRow("short name") << u"PROGRA~1/quorvex"_s << false;
        QTest::newRow("short name with extension") << u"README~2.TXT"_s << false;
        QTest::newRow("question mark") << u"what?.txt"_s << false;
        QTest::newRow("pipe") << u"a|b"_s << false;
        // The rows from here on guard against too strict a check: icon only ends in con, COM10 has
        // two digits, and a dot inside a name is harmless.
        QTest::newRow("word holding a device name") << u"icon.txt"_s << true;
        QTest::newRow("longer port number") << u"COM10.txt"_s << true;
        QTest::newRow("tilde without digit") << u"notes~old.txt"_s << true;
        QTest::newRow("dot inside") << u"lib/v2.1/data.bin"_s << true;
    }
    void windowsAliases()
    {
        QFETCH(QString, path);
        QFETCH(bool, allowed);
        // The function returns the reason for a refusal, so an empty text means that the path is
        // allowed.
        QCOMPARE(ManifestPathError(path).isEmpty(), allowed);
    }

    void issueDates_data()
    {
        // Exactly one form is accepted: date, T, time in whole seconds and Z. The date and time
        // must also exist, which the pattern of digits alone cannot show.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("UTC") << u"2026-12-14T09:30:00Z"_s << true;
        QTest::newRow("no zone") << u"2026-12-14T09:30:00"_s << false;
        QTest::newRow("fraction") << u"2026-12-14T09:30:00.5Z"_s << false;
        QTest::newRow("February 30") << u"2026-02-30T09:30:00Z"_s << false;
        QTest::newRow("hour 24") << u"2026-12-14T24:00:00Z"_s << false;
        // A regular expression that ends in $ can match before a final line feed, so the check
        // must cover the whole text.
        QTest::newRow("trailing line feed") << u"2026-12-14T09:30:00Z\n"_s << false;
        // The first character is an Arabic-Indic two. It counts as a digit in Unicode, but only
        // the ASCII digits are allowed.
        QTest::newRow("other digits") << u"٢026-12-14T09:30:00Z"_s << false;
    }
    void issueDates()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(IsIssueDate(text), valid);
    }

    void releaseUrls()
    {
        // The path goes below files/ and keeps its slashes. The blank becomes %20 and the number
        // sign %23, as a bare # would cut off the rest of the URL as a fragment.
        QCOMPARE(ReleaseFileUrl(u"http://h/liveupdate/quorvex/"_s, u"docs/read me#1.txt"_s),
                 u"http://h/liveupdate/quorvex/files/docs/read%20me%231.txt"_s);
        // Two hex digits make one byte: 128 digits give 64 bytes, while 127 cannot be complete and
        // are refused. Upper case and one final line feed are accepted.
        QVERIFY(!ParseSignatureFile(QByteArray(127, 'a')));
        QCOMPARE(ParseSignatureFile(QByteArray(128, 'A') + '\n')->size(), 64);
    }
};

// Defines main(), so this file has to be built as a test program separate from the news service
// tests.
QTEST_GUILESS_MAIN(TestPublisherText)
#include "TestPublisherText.moc"
