/*
 * Checks how the enciphered edition file is read and rewritten, from the tag scanner up to whole
 * files on disk. ReadTagValue and ParseEdition are tried on text in memory. The other tests put an
 * enciphered text into a folder, let ReadEdition, ReadLastNewsId or WriteLastNewsId work there,
 * and then look at the values, the deciphered bytes and what lies in the folder. Rows from a _data
 * function feed the test of the same name. One temporary directory is shared, but init gives each
 * test and row a folder of its own, so their order does not matter.
 */
#include "CipherTestUtil.h"
#include "FileSizeLimit.h"
#include "files/EditionConfig.h"
#include "files/FileCipher.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace CipherTest;

namespace {

// A short write counts as a failure, just like a failed open. WriteOnly empties a file that is
// already there, and the QFile is closed when the function returns.
bool writeFile(const QString& path, const QByteArray& data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// A file that cannot be opened gives the same empty array as an empty file, so a comparison with
// known non-empty bytes also fails when the file is missing.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Builds one element of the edition text: tag("Link1", "a^b") puts a^b between the opening and
// closing Link1 tags. No line break is added, so callers append "\r\n" where they want one.
QByteArray tag(const char* name, const QByteArray& value)
{
    return "<%%" + QByteArray(name) + "%%>" + value + "<%%/" + QByteArray(name) + "%%>";
}

// A field by tag name; "Welcome#" is the number of welcome pages, "Banner16" the 16th banner.
QString field(const TEditionConfig& c, const QString& name)
{
    // The table holds pointers into c, so it is valid only as long as c is.
    const std::pair<const char16_t*, const QString*> simple[] = {{u"ApplicationName", &c.ApplicationName},
                                                                 {u"BranderCode", &c.BranderCode},
                                                                 {u"BranderType", &c.BranderType},
                                                                 {u"AffiliateURL", &c.AffiliateURL},
                                                                 {u"AffiliateTYPE", &c.AffiliateTYPE},
                                                                 {u"AffiliateID", &c.AffiliateID},
                                                                 {u"MasterNewsBaseURL", &c.MasterNewsBaseURL},
                                                                 {u"PlatinumNewsBaseURL", &c.PlatinumNewsBaseURL},
                                                                 {u"GoldNewsBaseURL", &c.GoldNewsBaseURL},
                                                                 {u"MasterPublID", &c.MasterPublID},
                                                                 {u"PlatinumPublID", &c.PlatinumPublID},
                                                                 {u"GoldPublID", &c.GoldPublID},
                                                                 {u"MakeMoneyButton", &c.MakeMoneyButton},
                                                                 {u"AppHelpURL", &c.AppHelpURL},
                                                                 {u"CopyrightYears", &c.CopyrightYears},
                                                                 {u"CopyrightCompany", &c.CopyrightCompany},
                                                                 {u"AboutText", &c.AboutText}};
    // The whole name must match here, so a numbered name such as "Link2" falls through to the
    // lists.
    for (const auto& [key, value] : simple) {
        if (name == QStringView(key))
            return *value;
    }
    const std::pair<const char16_t*, const QStringList*> lists[] = {
        {u"Welcome", &c.WelcomePages}, {u"Banner", &c.BannerEntries}, {u"Link", &c.LinkEntries}};
    for (const auto& [word, list] : lists) {
        if (!name.startsWith(QStringView(word)))
            continue;
        // What follows the word is "#" or a number counted from 1: "Banner16" leaves "16", which
        // becomes index 15.
        const QString rest = name.mid(QStringView(word).size());
        if (rest == u"#")
            return QString::number(list->size());
        // value() accepts an index outside the list, so a missing entry, or a rest that is no
        // number and gives index -1, comes back as "(none)" instead of stopping the test program.
        return list->value(rest.toInt() - 1, u"(none)"_s);
    }
    return u"(unknown field)"_s;
}

} // namespace

class TestEditionConfig : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Ends in "/", because file names are simply appended to it and the same string is passed to
    // the tested functions as the folder.
    QString m_folder;

    QString datPath() const { return m_folder + u"dbsettings.dat"_s; }
    QString simPath() const { return m_folder + u"dbsettings.sim"_s; }
    // Lets the tests state an edition as plain text. A different pass phrase makes a file that the
    // tested code cannot decipher.
    bool writeEdition(const QByteArray& plain, const QByteArray& passPhrase = EditionPassPhrase()) const
    {
        return writeFile(datPath(), encrypt(plain, passPhrase));
    }
    // Hidden entries are listed too, so a leftover temporary file whose name starts with a dot
    // would also break the comparisons with this list.
    QStringList folderEntries() const
    {
        return QDir(m_folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

private Q_SLOTS:
    // Qt Test calls this before each test function and again before each of its data rows.
    void init()
    {
        QVERIFY(m_dir.isValid());
        // Row "empty file" of writeLastNewsId gets the folder "writeLastNewsId-empty-file/"; a
        // test without rows has no data tag, so its folder name ends in a bare dash. A "/" in a
        // row name would make a nested folder.
        m_folder = m_dir.filePath(QString::fromLatin1(QTest::currentTestFunction()) + u"-"_s +
                                  QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-')) +
                   u"/"_s;
        QVERIFY(QDir().mkpath(m_folder));
    }

    // "from" is the reading point before the call and "after" the point expected once it returns.
    // The parse rows further down depend on the same movement of the point.
    void readTagValue_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qsizetype>("from");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::addColumn<qsizetype>("after");
        const QString a = u"A"_s;
        // The opening tag starts at 2 and is 7 characters long, so the value fills 9 to 11. The
        // point ends at 12, on the closing tag and not behind it.
        QTest::newRow("found") << u"xx<%%A%%>val<%%/A%%>yy"_s << qsizetype(0) << a << u"val"_s << qsizetype(12);
        QTest::newRow("no opening tag: point stays")
            << u"xx<%%/A%%>"_s << qsizetype(1) << a << QString() << qsizetype(1);
        // The value is empty, yet the point moves from 0 to 9, just behind the opening tag. A
        // missing opening tag also gives an empty value but leaves the point alone.
        QTest::newRow("no closing tag: point passes the opening")
            << u"xx<%%A%%>val"_s << qsizetype(0) << a << QString() << qsizetype(9);
        QTest::newRow("opening before the point is not seen")
            << u"<%%A%%>one<%%/A%%>"_s << qsizetype(1) << a << QString() << qsizetype(1);
        QTest::newRow("letters without case") << u"<%%a%%>v<%%/A%%>"_s << qsizetype(0) << a << u"v"_s << qsizetype(8);
        QTest::newRow("other characters exactly")
            << u"<%A%>v<%/A%>"_s << qsizetype(0) << a << QString() << qsizetype(0);
        // The opening tag matches exactly and moves the point to 7. The closing tag has the
        // capital of the same accented letter, which does not count as equal.
        QTest::newRow("only ASCII letters without case")
            << u"<%%\u00e9%%>v<%%/\u00c9%%>"_s << qsizetype(0) << u"\u00e9"_s << QString() << qsizetype(7);
        // An empty element ends with the same value and the same point as an unclosed one would,
        // so these two results alone do not tell them apart.
        QTest::newRow("empty value") << u"<%%A%%><%%/A%%>"_s << qsizetype(0) << a << QString() << qsizetype(7);
        QTest::newRow("first closing tag ends the value")
            << u"<%%A%%>1<%%/A%%>2<%%/A%%>"_s << qsizetype(0) << a << u"1"_s << qsizetype(8);
    }

    void readTagValue()
    {
        QFETCH(QString, text);
        QFETCH(qsizetype, from);
        QFETCH(QString, name);
        QFETCH(QString, value);
        QFETCH(qsizetype, after);
        // The call moves the point through this variable, so the fetched start is copied first.
        qsizetype position = from;
        const QString open = u"<%%"_s + name + u"%%>"_s;
        const QString close = u"<%%/"_s + name + u"%%>"_s;
        QCOMPARE(ReadTagValue(text, position, open, close), value);
        QCOMPARE(position, after);
    }

    // Expected items use the names that field() understands: a plain field, a count or a single
    // entry. Fields that a row does not list are not checked.
    void parse_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("expected"); // "Field=value"

        // The names stand in the order in which the edition is read. In another order some would
        // lie before the reading point and come back empty.
        QByteArray all;
        const char* names[] = {"ApplicationName", "BranderCode",  "BranderType",       "AffiliateURL",
                               "AffiliateTYPE",   "AffiliateID",  "MasterNewsBaseURL", "PlatinumNewsBaseURL",
                               "GoldNewsBaseURL", "MasterPublID", "PlatinumPublID",    "GoldPublID",
                               "MakeMoneyButton", "AppHelpURL",   "CopyrightYears",    "CopyrightCompany",
                               "AboutText"};
        QStringList allExpected;
        for (const char* name : names) {
            all += tag(name, "v-" + QByteArray(name)) + "\r\n";
            allExpected << QString::fromLatin1(name) + u"=v-"_s + QString::fromLatin1(name);
        }
        all += tag("Welcome1", "<p>one</p>") + "\r\n" + tag("Welcome2", "<p>two</p>") + "\r\n";
        all += tag("Banner1", "b1.gif^http://b1") + "\r\n";
        all += tag("Link1", "One^http://l1") + "\r\n" + tag("Link2", "Two^http://l2") + "\r\n";
        allExpected << u"Welcome#=2"_s << u"Welcome2=<p>two</p>"_s << u"Banner#=1"_s << u"Banner1=b1.gif^http://b1"_s
                    << u"Link#=2"_s << u"Link2=Two^http://l2"_s;
        QTest::newRow("every tag in order") << all << allExpected;

        // ApplicationName is looked for first and found behind BranderType. The point is then past
        // BranderType, and the search does not go back to the start.
        QTest::newRow("a tag before the reading point reads empty")
            << tag("BranderType", "Gold") + "\r\n" + tag("ApplicationName", "App")
            << QStringList{u"ApplicationName=App"_s, u"BranderType="_s};
        QTest::newRow("tag letters in any case")
            << QByteArray("<%%applicationname%%>App<%%/APPLICATIONNAME%%>") << QStringList{u"ApplicationName=App"_s};
        // LF, CR and CR LF each come out as one CR LF; the pair must not turn into two breaks.
        QTest::newRow("value over lines keeps CR LF")
            << tag("AboutText", "one\ntwo\rthree\r\nfour") << QStringList{u"AboutText=one\r\ntwo\r\nthree\r\nfour"_s};
        QTest::newRow("blanks around a value kept")
            << tag("ApplicationName", "  App  ") << QStringList{u"ApplicationName=  App  "_s};
        // The closing ApplicationName tag is not found, but the point has already passed the
        // opening one. BranderCode is therefore taken from behind it, as "BC", and not from before
        // it, as "early".
        QTest::newRow("unclosed tag reads empty and moves the point")
            << tag("BranderCode", "early") + "<%%ApplicationName%%>App\r\n" + tag("BranderCode", "BC")
            << QStringList{u"ApplicationName="_s, u"BranderCode=BC"_s};
        // Welcome2 is missing, which ends the list, so Welcome3 is lost although it is complete.
        QTest::newRow("welcome pages 1 and 3: one page")
            << tag("Welcome1", "one") + tag("Welcome3", "three") << QStringList{u"Welcome#=1"_s, u"Welcome1=one"_s};
        // Link2 is there but empty, and that ends the list just as a missing entry does. Link3 is
        // not counted.
        QTest::newRow("an empty entry ends the list")
            << tag("Link1", "a^b") + tag("Link2", "") + tag("Link3", "c^d") << QStringList{u"Link#=1"_s};

        QByteArray banners;
        // One more than the limit. Each value carries its own number, so "b16" in entry 16 shows
        // that the last banner was dropped and not an earlier one.
        for (int n = 1; n <= 17; ++n)
            banners += tag(QByteArray("Banner" + QByteArray::number(n)).constData(), "b" + QByteArray::number(n));
        QTest::newRow("seventeen banners: sixteen read") << banners << QStringList{u"Banner#=16"_s, u"Banner16=b16"_s};

        // AffiliateID stands behind the address that uses it, so the replacement can only be made
        // once both are known. The two placeholders in capitals become "r42"; the one in small
        // letters stays.
        QTest::newRow("affiliate placeholder replaced, with case")
            << tag("AffiliateURL", "http://x/?a=%%AFFILIATEID%%&b=%%AFFILIATEID%%&c=%%affiliateid%%") +
                   tag("AffiliateID", "r42")
            << QStringList{u"AffiliateURL=http://x/?a=r42&b=r42&c=%%affiliateid%%"_s, u"AffiliateID=r42"_s};
        // The NUL is built with an explicit length, because a string literal would end before it.
        // The complete BranderCode tag behind it is lost.
        QTest::newRow("a NUL ends the text")
            << tag("ApplicationName", "A") + QByteArray(1, '\0') + tag("BranderCode", "B")
            << QStringList{u"ApplicationName=A"_s, u"BranderCode="_s};
        // Byte 0x80 is the euro sign in this code page but a control character in Latin-1, so it
        // tells the two apart; 0xE9 is the same letter in both.
        QTest::newRow("Windows-1252 text")
            << tag("CopyrightCompany", "\x80 Caf\xe9") << QStringList{u"CopyrightCompany=\u20ac Caf\u00e9"_s};
        QTest::newRow("empty text") << QByteArray() << QStringList{u"ApplicationName="_s, u"Welcome#=0"_s};
    }

    void parse()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, expected);
        const TEditionConfig config = ParseEdition(EditionTextFromBytes(text));
        for (const QString& item : expected) {
            // Only the first "=" splits the item, since a value may hold more of them, as in the
            // AffiliateURL row.
            const qsizetype eq = item.indexOf(u'=');
            QCOMPARE(field(config, item.left(eq)), item.mid(eq + 1));
        }
    }

    // Starts without a file, to show that a failed read still clears what the caller's config
    // held, and then reads a real edition into the same object.
    void readEditionFile()
    {
        TEditionConfig config;
        config.ApplicationName = u"stale"_s;
        config.WelcomePages = QStringList{u"stale"_s};
        QVERIFY(!ReadEdition(m_folder, config));
        QCOMPARE(config.ApplicationName, QString());
        QVERIFY(config.WelcomePages.isEmpty());
        QCOMPARE(ReadLastNewsId(m_folder), QString());

        QVERIFY(writeEdition(tag("ApplicationName", "Poll Pro") + "\r\n" + tag("CopyrightYears", "2004-2025") + "\r\n" +
                             tag("LastNewsId", "41") + "\r\n" + tag("Welcome1", "<b>hi</b>")));
        QVERIFY(ReadEdition(m_folder, config));
        QCOMPARE(config.ApplicationName, u"Poll Pro"_s);
        QCOMPARE(config.CopyrightYears, u"2004-2025"_s);
        QCOMPARE(config.WelcomePages, QStringList{u"<b>hi</b>"_s});
        QCOMPARE(ReadLastNewsId(m_folder), u"41"_s);
        QCOMPARE(folderEntries(), QStringList{u"dbsettings.dat"_s});
    }

    // The deciphered copy never outlives a read: a stale one is replaced and removed, and where
    // none can be made the text is read all the same.
    void deciphered_copy_is_removed()
    {
        QVERIFY(writeEdition(tag("ApplicationName", "App")));
        // These bytes are no edition text. Had the read used them instead of deciphering afresh,
        // ApplicationName would come back empty.
        QVERIFY(writeFile(simPath(), "left by a crash"));
        QFile::setPermissions(simPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
        TEditionConfig config;
        QVERIFY(ReadEdition(m_folder, config));
        QCOMPARE(config.ApplicationName, u"App"_s);
        QVERIFY(!QFileInfo::exists(simPath()));

        // A folder of this name blocks the copy, since no file can be opened there. Reading and
        // rewriting must both manage without it, and the folder itself must still be there
        // afterwards.
        QVERIFY(QDir().mkdir(simPath()));
        QVERIFY(ReadEdition(m_folder, config));
        QCOMPARE(config.ApplicationName, u"App"_s);
        QVERIFY(WriteLastNewsId(m_folder, u"5"_s));
        QCOMPARE(ReadLastNewsId(m_folder), u"5"_s);
        QVERIFY(QFileInfo(simPath()).isDir());
    }

    // An installed copy never writes its read-only edition file: the last news read goes to its data
    // folder, and the edition's own LastNewsId counts until one was written there.
    void lastNewsIdOfInstalledCopy()
    {
        QVERIFY(writeEdition(tag("ApplicationName", "App") + "\r\n" + tag("LastNewsId", "7")));
        const QByteArray before = readFile(datPath());
        // Lies beside m_folder, not in it, so folderEntries() still shows the program folder
        // alone.
        const QString data = m_dir.filePath(u"config-of-installed/"_s);
        QVERIFY(QDir().mkpath(data));
        QCOMPARE(ReadLastNewsId(m_folder, data), u"7"_s);
        QString error;
        QVERIFY2(WriteLastNewsId(m_folder, data, u"9"_s, &error), qPrintable(error));
        QCOMPARE(readFile(datPath()), before);
        QCOMPARE(folderEntries(), QStringList{u"dbsettings.dat"_s});
        QCOMPARE(ReadLastNewsId(m_folder, data), u"9"_s);
        // An identifier that holds the start of a tag is refused, and the 9 recorded earlier must
        // survive the refusal.
        QVERIFY(!WriteLastNewsId(m_folder, data, u"<%%x"_s, &error));
        QCOMPARE(ReadLastNewsId(m_folder, data), u"9"_s);
        QVERIFY(QFile::remove(datPath()));
        // The call reports success although the 10 is dropped. The read that follows also shows
        // that the 9 is found in the data folder when the edition itself is gone.
        QVERIFY(WriteLastNewsId(m_folder, data, u"10"_s));
        QCOMPARE(ReadLastNewsId(m_folder, data), u"9"_s); // without an edition nothing is recorded
    }

    void unreadableFiles()
    {
        const QByteArray plain = tag("ApplicationName", "App") + "\r\n" + tag("AboutText", "About this edition");
        QVERIFY(writeEdition(plain, "another pass phrase"));
        TEditionConfig config;
        // True here does not mean that the fields are usable: the file was found, but under
        // another pass phrase its fields stay empty. Only the missing file in readEditionFile
        // gives false.
        QVERIFY(ReadEdition(m_folder, config));
        QCOMPARE(config.ApplicationName, QString());
        QCOMPARE(config.AboutText, QString());

        // Counter mode: damage spoils only the bytes it hits, so other tags still read.
        QByteArray enciphered = encrypt(plain, EditionPassPhrase());
        // Salt and verifier take the first 10 bytes, so byte n of the text is byte 10 + n of the
        // file. "About this" starts at 63, its "o" is at 65, and the byte to change is 75.
        const qsizetype inAbout = 10 + plain.indexOf("About this") + 2;
        enciphered[inAbout] = char(enciphered[inAbout] ^ 0x01);
        QVERIFY(writeFile(datPath(), enciphered));
        QVERIFY(ReadEdition(m_folder, config));
        QCOMPARE(config.ApplicationName, u"App"_s);
        QCOMPARE(config.AboutText, u"Abnut this edition"_s); // 'o' ^ 1
        QCOMPARE(folderEntries(), QStringList{u"dbsettings.dat"_s});
    }

    // Both columns are plain text. "after" is the complete file once 12 has been written, so the
    // text around the tag is compared as well.
    void writeLastNewsId_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        const QByteArray t12 = tag("LastNewsId", "12");
        QTest::newRow("no tag: a new last line") << tag("ApplicationName", "A") + "\r\n"
                                                 << tag("ApplicationName", "A") + "\r\n" + t12 + "\r\n";
        QTest::newRow("no line break at the end") << QByteArray("A") << "A\r\n" + t12 + "\r\n";
        QTest::newRow("empty file") << QByteArray() << t12 + "\r\n";
        QTest::newRow("tag on its own line") << "A\r\n" + tag("LastNewsId", "3") + "\r\nB\r\n"
                                             << "A\r\n" + t12 + "\r\nB\r\n";
        QTest::newRow("tag sharing its line") << tag("AboutText", "x") + " " + tag("LastNewsId", "3") + " tail\r\n"
                                              << tag("AboutText", "x") + " " + t12 + " tail\r\n";
        // The old tag is found in any letter case, and both of its halves are written back in the
        // usual spelling.
        QTest::newRow("tag in another letter case")
            << QByteArray("<%%lastnewsid%%>3<%%/LASTNEWSID%%>\r\n") << t12 + "\r\n";
        // Only the opening tag is replaced, by a complete new element. The old 3 is not recognised
        // as a value and stays behind it as ordinary text.
        QTest::newRow("unclosed tag") << QByteArray("<%%LastNewsId%%>3\r\nB\r\n") << t12 + "3\r\nB\r\n";
        // The whole file is brought to CR LF, not just the line with the tag, and the last line
        // gets a break before the new one is added.
        QTest::newRow("line breaks become CR LF") << QByteArray("A\nB\rC") << "A\r\nB\r\nC\r\n" + t12 + "\r\n";
    }

    void writeLastNewsId()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        QVERIFY(writeEdition(before));
        QString error;
        QVERIFY2(WriteLastNewsId(m_folder, u"12"_s, &error), qPrintable(error));
        QCOMPARE(ReadLastNewsId(m_folder), u"12"_s);
        // ReadLastNewsId sees only its own tag, so the file is also deciphered here to compare the
        // rest. plain.ok shows that the rewritten file carries a matching code.
        const QByteArray enciphered = readFile(datPath());
        const Deciphered plain = decrypt(enciphered, EditionPassPhrase());
        QVERIFY(plain.ok);
        QCOMPARE(plain.plain, after);
        QCOMPARE(folderEntries(), QStringList{u"dbsettings.dat"_s});
    }

    void secondWriteReplacesFirst()
    {
        QVERIFY(writeEdition(tag("ApplicationName", "A") + "\r\n"));
        const QByteArray first = readFile(datPath());
        QVERIFY(WriteLastNewsId(m_folder, u"12"_s));
        QVERIFY(WriteLastNewsId(m_folder, u"15"_s));
        QCOMPARE(ReadLastNewsId(m_folder), u"15"_s);
        const QByteArray plain = decrypt(readFile(datPath()), EditionPassPhrase()).plain;
        // The opening and the closing tag each contain this piece once. A second write that added
        // an element instead of replacing the first would give 4.
        QCOMPARE(plain.count("LastNewsId%%>"), 2);
        QVERIFY(readFile(datPath()).left(8) != first.left(8)); // a new salt each time
    }

    void noEditionFileNoWrite()
    {
        QString error;
        // A missing edition is not an error for the caller: the result is true and no file is
        // created.
        QVERIFY(WriteLastNewsId(m_folder, u"3"_s, &error));
        QVERIFY(folderEntries().isEmpty());
    }

    // Whatever goes wrong, "dbsettings.dat" stays as it was and nothing is left beside it.
    void failedRewriteKeepsFile_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("id");
        QTest::newRow("another pass phrase") << u"passphrase"_s << u"7"_s;
        QTest::newRow("damaged file") << u"damage"_s << u"7"_s;
        QTest::newRow("disk full while writing") << u"full"_s << u"7"_s;
        // Written as it is, this identifier would end its own element early and bring in an
        // AboutText tag.
        QTest::newRow("identifier with markup") << u"none"_s << u"7<%%/LastNewsId%%><%%AboutText%%>x"_s;
        QTest::newRow("identifier with a line break") << u"none"_s << u"7\r\n8"_s;
    }

    void failedRewriteKeepsFile()
    {
        QFETCH(QString, how);
        QFETCH(QString, id);
        const QByteArray plain = tag("ApplicationName", "App") + "\r\n" + tag("AboutText", QByteArray(200, 'a'));
        QByteArray enciphered = encrypt(plain, how == u"passphrase" ? QByteArray("other") : EditionPassPhrase());
        // Byte 50 of the file is byte 40 of the text, the small "a" of "Name" in the closing tag,
        // and flipping 0x20 makes it a capital. Tags match in any letter case, so the text still
        // parses; the damage shows only in the code at the end of the file.
        if (how == u"damage")
            enciphered[50] = char(enciphered[50] ^ 0x20);
        QVERIFY(writeFile(datPath(), enciphered));

        QString error;
        bool written = false;
        // The text is 279 bytes, so the limit is 289 and the deciphered copy fits. The new file
        // adds a line break and a 36-byte tag line, then 20 bytes of salt, verifier and code: 337
        // in all, which does not fit. The limit object belongs to this block, so it is gone before
        // the checks below.
        if (how == u"full") {
            // Room for the deciphered copy, not for the longer new file.
            FileSizeLimit limit(rlim_t(plain.size() + 10));
            written = WriteLastNewsId(m_folder, id, &error);
        } else {
            written = WriteLastNewsId(m_folder, id, &error);
        }
        QVERIFY(!written);
        QVERIFY(!error.isEmpty());
        // Comparing enciphered bytes is stricter than comparing text: a rewrite with the same
        // contents would show too, because it would get a new salt.
        QCOMPARE(readFile(datPath()), enciphered);
        QCOMPARE(folderEntries(), QStringList{u"dbsettings.dat"_s});
        if (how == u"full")
            QVERIFY2(error.contains(datPath()), qPrintable(error));
    }
};

// Provides main() with a QCoreApplication, so no display is needed. The moc output is included
// below because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestEditionConfig)
#include "TestEditionConfig.moc"
