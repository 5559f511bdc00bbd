// The news client: exact requests and reply handling against a fake server, and the whole
// exchange against the reference news scripts on real PHP.
#include "FakeHttpServer.h"
#include "PhpServer.h"
#include "TestConfig.h"
#include "files/EditionConfig.h"
#include "files/FileCipher.h"
#include "publisher/NewMessageCheck.h"
#include "publisher/NewsService.h"
#include "service/HttpClient.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// The leading text of failures that reach no usable reply. Tests append "\n\n" and a detail to it
// when the status or the connection explains more.
const QString kAccess = u"There is a trouble accessing the news site. Contact your provider."_s;

// True only when the file opens and the write takes every byte. WriteOnly truncates an existing
// file, which scriptStoreUnavailable relies on to swap the settings and put them back.
bool writeFile(const QString& path, const QByteArray& data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// A file that cannot be opened reads as an empty array, so newMessageCheck can compare before and
// after even where no edition file exists.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Tests TNewsService in two ways through one shared client. The framing and reply tests start a
// FakeHttpServer of their own and look at raw bytes; the script tests talk to one PHP server whose
// store initTestCase seeds. Tests that need more data add a publisher of their own, because
// scriptsList compares the complete list of gold1.
class TestNewsService : public QObject
{
    Q_OBJECT

    HttpClient m_http;
    // Built from m_http, so it must stay declared after it: members are constructed in declaration
    // order.
    TNewsService m_news{m_http};
    // Filled by the sink set in initTestCase. Tests compare the whole list, so an extra or
    // repeated warning fails them too.
    QStringList m_warnings;

    // The reference scripts with their own store, seeded once.
    QTemporaryDir m_site;
    // Declared after m_site so that it is destroyed first, before the folder it serves is removed.
    std::unique_ptr<PhpServer> m_php;
    // The IDs as newsadmin printed them. First and second belong to gold1, with second the newer
    // one; other belongs to master1 and must stay out of reach for gold1.
    QString m_firstId;
    QString m_secondId;
    QString m_otherId;

    // The defaults name the publisher, level and product seeded in initTestCase, so a test changes
    // just the part it wants refused. The parameters start with the publisher, while the channel
    // starts with the type. Needs a started m_php.
    TNewsChannel phpChannel(const QString& publisher = u"gold1"_s, const QString& type = u"BG"_s,
                            const QString& code = u"QV-GOLD"_s) const
    {
        return {type, publisher, m_php->url() + u"/news"_s, code};
    }

    // Runs newsadmin.php on the command line inside the site folder and returns its trimmed
    // output, which for add-news is the new ID. A failed run logs a warning and returns an empty
    // string, so callers that need an ID must check for that.
    QString admin(const QStringList& args)
    {
        QString error;
        const auto out = PhpServer::runCli(m_site.filePath(u"news"_s), QStringList{u"newsadmin.php"_s} + args, &error);
        if (!out) {
            qWarning("newsadmin failed: %s", qPrintable(error));
            return {};
        }
        return QString::fromUtf8(*out).trimmed();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The sink captures this, which holds because m_news is a member and lives no longer than
        // the object.
        m_news.setWarningSink([this](const QString& text) { m_warnings.append(text); });

        QVERIFY(m_site.isValid());
        const QString web = m_site.filePath(u"news"_s);
        QVERIFY(QDir().mkpath(web));
        const QDir scripts(QStringLiteral(QUORVEX_SOURCE_DIR "/server/news"));
        for (const QString& name :
             {u"getlastnews.php"_s, u"getnewsdetails.php"_s, u"newslib.php"_s, u"newsadmin.php"_s})
            QVERIFY(QFile::copy(scripts.filePath(name), QDir(web).filePath(name)));
        // The settings are generated rather than copied, as the store path differs on each run.
        // The SQLite file lies beside the news folder, not among the scripts.
        QVERIFY(writeFile(QDir(web).filePath(u"newssettings.php"_s),
                          "<?php\n$news_dsn = 'sqlite:" + m_site.filePath(u"news.sqlite"_s).toUtf8() + "';\n"));

        // The order matters for the data: a publisher comes before its products and its news. BG
        // and BM are the product types that the channels must send to match.
        admin({u"add-publisher"_s, u"gold1"_s, u"BG"_s});
        admin({u"add-product"_s, u"gold1"_s, u"QV-GOLD"_s});
        admin({u"add-publisher"_s, u"master1"_s, u"BM"_s});
        admin({u"add-product"_s, u"master1"_s, u"QV-M"_s});
        QVERIFY(writeFile(m_site.filePath(u"first.html"_s), "<p>First</p>"));
        // The bytes are UTF-8 for the euro sign, e acute and U+4E2D. The text also holds a dollar
        // sign and a caret, which the reply format uses for escapes and field breaks, so
        // scriptsDetails can prove that they survive.
        QVERIFY(writeFile(m_site.filePath(u"second.html"_s),
                          "<p>Price: 5 \xE2\x82\xAC or $6 ^ caf\xC3\xA9 \xE4\xB8\xAD</p>\r\n<p>two</p>"));
        m_firstId = admin({u"add-news"_s, u"gold1"_s, u"Welcome"_s, u"2026-01-05"_s, m_site.filePath(u"first.html"_s)});
        // Added after the first item, so it is the latest. The date is free text that the list
        // must return unchanged, hence the different styles of the two items.
        m_secondId = admin(
            {u"add-news"_s, u"gold1"_s, u"Caf\u00E9 prices"_s, u"Feb 1, 2026"_s, m_site.filePath(u"second.html"_s)});
        m_otherId = admin({u"add-news"_s, u"master1"_s, u"Other"_s, u"x"_s, m_site.filePath(u"first.html"_s)});
        // An empty ID means that admin failed. Stopping here keeps the tests from running against
        // a half-filled store.
        QVERIFY(!m_firstId.isEmpty() && !m_secondId.isEmpty() && !m_otherId.isEmpty());

        // The served root is the folder above news, which is why the URLs in phpChannel end in
        // /news.
        m_php = std::make_unique<PhpServer>(m_site.path());
        QString error;
        QVERIFY2(m_php->start(&error), qPrintable(error));
    }

    // QTest calls this before each test function and each data row, but not between two fetches
    // inside one row.
    void init() { m_warnings.clear(); }

    // ---- exact bytes, against a fake server ----

    void requestFraming_data()
    {
        QTest::addColumn<int>("request");
        // One base has no final slash, one has it and one is empty; the expected paths show a
        // single slash before the script name in each case.
        QTest::addColumn<QString>("base");
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QByteArray>("fourthName");
        QTest::addColumn<QByteArray>("fourthValue");
        QTest::newRow("list") << int(TNewsRequest::List) << u"/pub"_s << QByteArray("/pub/getlastnews.php")
                              << QByteArray("conttype") << QByteArray("all");
        QTest::newRow("latest, base with slash")
            << int(TNewsRequest::Latest) << u"/pub/"_s << QByteArray("/pub/getlastnews.php") << QByteArray("conttype")
            << QByteArray("lastcode");
        // Only the details request names an item. The list and latest requests use the same fourth
        // place for conttype.
        QTest::newRow("details") << int(TNewsRequest::Details) << u""_s << QByteArray("/getnewsdetails.php")
                                 << QByteArray("newsid") << QByteArray("17");
    }
    void requestFraming()
    {
        QFETCH(int, request);
        QFETCH(QString, base);
        QFETCH(QByteArray, path);
        QFETCH(QByteArray, fourthName);
        QFETCH(QByteArray, fourthValue);
        FakeHttpServer server;
        QVERIFY(server.start());
        // The second value is the body, here a well-formed reply without news. The result is
        // dropped below, since only the request counts.
        server.setDefaultReply({200, "OK", {}, 0, false});
        // The test passes the ID 17 with each request kind, so the list and latest rows also show
        // that it is left out there.
        const TNewsChannel gold{u"BG"_s, u"gold-pub"_s, server.url() + base, u"BRAND7"_s};
        (void)m_news.Request(gold, TNewsRequest(request), u"17"_s);

        const auto requests = server.requests();
        QCOMPARE(requests.size(), 1); // no preliminary GET
        const auto& sent = requests.first();
        QCOMPARE(sent.method, QByteArray("POST"));
        QCOMPARE(sent.target, path);
        QCOMPARE(sent.version, QByteArray("HTTP/1.0"));
        const QByteArray type = sent.header("Content-Type");
        QVERIFY2(type.startsWith("multipart/form-data; boundary=--------"), type.constData());
        // The boundary is all that follows the equals sign: 8 dashes and 15 more characters, 23 in
        // total. In the body each delimiter puts two further dashes before it, and the closing one
        // adds two after it.
        const QByteArray boundary = type.mid(type.indexOf('=') + 1);
        QCOMPARE(boundary.size(), 8 + 15);
        QVERIFY(sent.body.endsWith(QByteArray("\r\n--" + boundary + "--\r\n")));
        QCOMPARE(sent.header("User-Agent"), QByteArray("Mozilla/4.0 (compatible; MSIE 5.5; Windows NT 4.0)"));
        QVERIFY(!sent.hasHeader("X-Quorvex-Auth"));

        // A list of pairs rather than a map, so the comparison also pins the order of the fields.
        const QList<std::pair<QByteArray, QByteArray>> expected = {
            {"memusername", "gold-pub"},
            {"prodcode", "BRAND7"},
            {"prodtype", "BG"},
            // The framing puts an extra CR LF after the last value, which a standard parser keeps:
            // that is what the unused last field is for.
            {fourthName, fourthValue},
            {"newstarget", "UA"},
            {"something", "\r\n"},
        };
        QCOMPARE(FakeHttpServer::formFields(sent), expected);
    }

    void repliesFromBytes()
    {
        FakeHttpServer server;
        QVERIFY(server.start());
        const TNewsChannel channel{u"BP"_s, u"p"_s, server.url(), u"C"_s};

        // The literal is split after \xAF because a following digit would be read as part of the
        // hex escape. The doubled separator makes an empty piece, which must not become a record,
        // and the outer line breaks must be trimmed.
        server.enqueue(200, "\r\n3^Third^c\xAF"
                            "2^Second^b\xAF\xAF"
                            "1^First^a\xAFOK\r\n");
        QStringList items;
        QVERIFY(m_news.FetchNewsList(channel, items));
        QCOMPARE(items, (QStringList{u"3^Third^c"_s, u"2^Second^b"_s, u"1^First^a"_s}));

        // Byte E9 must arrive as U+00E9, so the reply is read as Windows-1252 and not as UTF-8.
        // The ID starts as "stale" to show that the fetch overwrites it.
        server.enqueue(200, "  12^Caf\xE9 news\xAFOK  ");
        QString id = u"stale"_s;
        QString text;
        QVERIFY(m_news.FetchLatestNews(channel, id, text));
        QCOMPARE(id, u"12"_s);
        QCOMPARE(text, u"Caf\u00E9 news"_s);

        // Each escape takes two digits: $3E is the greater-than sign and the 5 after it is plain
        // text. $20 is a blank and $80 the euro sign, as in Windows-1252.
        server.enqueue(200, "$3Cp$3E5$20$80$3C/p$3E\xAFOK\r\n");
        QVERIFY(m_news.FetchNewsDetails(channel, u"12"_s, text));
        QCOMPARE(text, u"<p>5 \u20AC</p>"_s);
        QVERIFY(m_warnings.isEmpty());
    }

    void failedReplies_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        // An empty message in either column means that the fetch must fail without any warning.
        QTest::addColumn<QString>("listMessage");
        QTest::addColumn<QString>("detailsMessage");
        const QString user = u"There is a trouble with the Publisher Id. Contact your provider."_s;
        const QString news = u"There is a trouble with this news. Contact your provider."_s;
        QTest::newRow("INVALIDUSER with line breaks") << 200 << QByteArray("\r\nINVALIDUSER\r\n") << user << user;
        QTest::newRow("INVALIDNEWS") << 200 << QByteArray("INVALIDNEWS") << QString() << news;
        QTest::newRow("blank reply") << 200 << QByteArray(" \r\n") << kAccess << kAccess;
        const QString status500 = kAccess + u"\n\nThe server answered with HTTP status 500."_s;
        // The body alone would count as success, so this row shows that the status is judged
        // before the text.
        QTest::newRow("HTTP 500 with OK in its body") << 500 << QByteArray("OK") << status500 << status500;
        // A reply that is neither success nor a known error word still fails, but there is no
        // message to show for it.
        QTest::newRow("unknown word") << 200 << QByteArray("MAINTENANCE") << QString() << QString();
    }
    void failedReplies()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, listMessage);
        QFETCH(QString, detailsMessage);
        FakeHttpServer server;
        QVERIFY(server.start());
        server.setDefaultReply({status, body, {}, 0, false});
        const TNewsChannel channel{u"BM"_s, u"p"_s, server.url(), u"C"_s};

        // Filled beforehand to show that a failed list fetch leaves the caller's items alone. The
        // two fetches below behave differently and clear their text or ID.
        QStringList items{u"kept"_s};
        QVERIFY(!m_news.FetchNewsList(channel, items));
        QCOMPARE(items, QStringList{u"kept"_s});
        QCOMPARE(m_warnings, listMessage.isEmpty() ? QStringList() : QStringList{listMessage});

        // init() does not run between fetches of the same row, so the list warning has to be
        // removed by hand.
        m_warnings.clear();
        QString text = u"old"_s;
        QVERIFY(!m_news.FetchNewsDetails(channel, u"1"_s, text));
        QVERIFY(text.isEmpty());
        QCOMPARE(m_warnings, detailsMessage.isEmpty() ? QStringList() : QStringList{detailsMessage});

        m_warnings.clear();
        QString id = u"x"_s;
        QVERIFY(!m_news.FetchLatestNews(channel, id, text));
        QVERIFY(id.isEmpty());
        QVERIFY2(m_warnings.isEmpty(), "the latest-news fetch must never warn");
    }

    void unreachableAndTimeoutSetting()
    {
        // m_http is shared by the whole class, so the test ends by setting the default again;
        // otherwise later tests would run with this timeout.
        m_http.setReadTimeoutMs(4321);
        QStringList items;
        // Nothing listens on port 1 of the loopback address.
        QVERIFY(!m_news.FetchNewsList({u"BM"_s, u"p"_s, u"http://127.0.0.1:1"_s, u"C"_s}, items));
        QCOMPARE(m_warnings, QStringList{kAccess + u"\n\nThe server 127.0.0.1 refused the connection."_s});
        QCOMPARE(m_http.readTimeoutMs(), 4321); // the news requests set none of their own
        m_http.setReadTimeoutMs(HttpClient::kDefaultReadTimeoutMs);
    }

    // ---- the reference scripts on real PHP ----

    void scriptsList()
    {
        QStringList items;
        QVERIFY(m_news.FetchNewsList(phpChannel(), items));
        // Newest first, each record as ID, title and date. The item of master1 is missing because
        // the list covers one publisher only.
        QCOMPARE(items,
                 (QStringList{m_secondId + u"^Caf\u00E9 prices^Feb 1, 2026"_s, m_firstId + u"^Welcome^2026-01-05"_s}));
        QString id;
        QString text;
        QVERIFY(m_news.FetchLatestNews(phpChannel(), id, text));
        QCOMPARE(id, m_secondId);
        QCOMPARE(text, u"Caf\u00E9 prices"_s);
        QVERIFY(m_warnings.isEmpty());
    }

    void scriptsDetails()
    {
        QString text;
        // The dollar sign and the caret must come back as plain text. The reference &#20013; is
        // U+4E2D in decimal: 4E2D hex is 19968 + 45 = 20013.
        QVERIFY(m_news.FetchNewsDetails(phpChannel(), m_secondId, text));
        // The euro fits Windows-1252; the CJK character travels as a character reference.
        QCOMPARE(text, u"<p>Price: 5 \u20AC or $6 ^ caf\u00E9 &#20013;</p>\r\n<p>two</p>"_s);
        QVERIFY(m_news.FetchNewsDetails(phpChannel(), m_firstId, text));
        QCOMPARE(text, u"<p>First</p>"_s);
    }

    void scriptsEmptyStore()
    {
        // A valid publisher without news is a success with nothing in it, not an error. It is a
        // separate publisher so that the items of gold1 stay as seeded.
        admin({u"add-publisher"_s, u"plat1"_s, u"BP"_s});
        admin({u"add-product"_s, u"plat1"_s, u"QV-P"_s});
        const TNewsChannel plat = phpChannel(u"plat1"_s, u"BP"_s, u"QV-P"_s);
        QStringList items;
        QVERIFY(m_news.FetchNewsList(plat, items));
        QVERIFY(items.isEmpty());
        // Starts filled to show that the successful fetch clears it when there is no latest item.
        QString id = u"x"_s;
        QString text;
        QVERIFY(m_news.FetchLatestNews(plat, id, text));
        QVERIFY(id.isEmpty() && text.isEmpty());
    }

    void scriptErrors_data()
    {
        QTest::addColumn<QString>("publisher");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("message");
        const QString user = u"There is a trouble with the Publisher Id. Contact your provider."_s;
        const QString product = u"There is a trouble with the product validation. Contact your provider."_s;
        QTest::newRow("unknown publisher") << u"nobody"_s << u"BG"_s << u"QV-GOLD"_s << user;
        QTest::newRow("empty publisher") << QString() << u"BG"_s << u"QV-GOLD"_s << user;
        // gold1 exists, but as BG. A known publisher with the wrong type gets the product message,
        // not the publisher one.
        QTest::newRow("wrong level") << u"gold1"_s << u"BM"_s << u"QV-GOLD"_s << product;
        QTest::newRow("unknown product") << u"gold1"_s << u"BG"_s << u"QV-OTHER"_s << product;
        // The whole string is looked up as one ID. If the quote ended the SQL text, the condition
        // would match and the list would succeed.
        QTest::newRow("quote in the ID is only text") << u"gold1' OR '1'='1"_s << u"BG"_s << u"QV-GOLD"_s << user;
    }
    void scriptErrors()
    {
        QFETCH(QString, publisher);
        QFETCH(QString, type);
        QFETCH(QString, code);
        QFETCH(QString, message);
        QStringList items;
        QVERIFY(!m_news.FetchNewsList(phpChannel(publisher, type, code), items));
        QCOMPARE(m_warnings, QStringList{message});
    }

    void scriptUnknownNews_data()
    {
        QTest::addColumn<QString>("newsId");
        QTest::newRow("no such item") << u"999"_s;
        // "other" is a placeholder that the test body replaces with m_otherId, an item that exists
        // but belongs to master1.
        QTest::newRow("another publisher's item") << u"other"_s;
        QTest::newRow("not a number") << u"1 OR 1=1"_s;
    }
    void scriptUnknownNews()
    {
        QFETCH(QString, newsId);
        const QString id = newsId == u"other" ? m_otherId : newsId;
        QString text;
        QVERIFY(!m_news.FetchNewsDetails(phpChannel(), id, text));
        // The same message in each row, so the reply does not reveal whether an item exists under
        // another publisher.
        QCOMPARE(m_warnings, QStringList{u"There is a trouble with this news. Contact your provider."_s});
    }

    void scriptStoreUnavailable()
    {
        // The running server picks up the changed file, so no restart is needed between breaking
        // and restoring the settings.
        const QString settings = m_site.filePath(u"news/newssettings.php"_s);
        const QByteArray saved = readFile(settings);
        QVERIFY(writeFile(settings, "<?php\n$news_dsn = 'sqlite:/nonexistent-folder/x/news.sqlite';\n"));
        QStringList items;
        const bool ok = m_news.FetchNewsList(phpChannel(), items);
        // Restored before the result is checked: a failing QVERIFY leaves the function at once,
        // and the later script tests would then meet the broken settings.
        QVERIFY(writeFile(settings, saved));
        QVERIFY(!ok);
        QCOMPARE(m_warnings, QStringList{u"There is a trouble in the settings file on the news site."_s});
    }

    void adminNotServed()
    {
        // The same script that admin() runs on the command line must answer a web request as if it
        // were not there.
        const HttpResult reply = m_http.get(m_php->url() + u"/news/newsadmin.php?x=list"_s);
        QVERIFY(!reply.ok);
        QCOMPARE(reply.status, 404L);
    }

    void newMessageCheck_data()
    {
        QTest::addColumn<QString>("stored"); // empty: no tag; "-": no edition file
        QTest::addColumn<bool>("hint");
        QTest::newRow("no LastNewsId") << QString() << true;
        // "latest" and "older" stand for m_secondId and m_firstId, as the real IDs are known only
        // after seeding.
        QTest::newRow("read the latest") << u"latest"_s << false;
        QTest::newRow("read an older one") << u"older"_s << true;
        QTest::newRow("no edition file") << u"-"_s << true;
    }
    void newMessageCheck()
    {
        QFETCH(QString, stored);
        QFETCH(bool, hint);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // The trailing slash is needed because file names are appended directly to this folder.
        const QString programFolder = folder.path() + u'/';
        const QString dat = programFolder + u"dbsettings.dat"_s;
        if (stored != u"-") {
            // The edition file is built as tagged plain text and then encrypted. Without a stored
            // value the LastNewsId tag is left out entirely, not written empty.
            QByteArray plain = "<%%ApplicationName%%>Quorvex Gold<%%/ApplicationName%%>\r\n";
            if (!stored.isEmpty()) {
                const QString id = stored == u"latest" ? m_secondId : m_firstId;
                plain += "<%%LastNewsId%%>" + id.toLatin1() + "<%%/LastNewsId%%>\r\n";
            }
            QVERIFY(writeFile(programFolder + u"plain.txt"_s, plain));
            QVERIFY(EncryptFile(programFolder + u"plain.txt"_s, dat));
        }
        const QByteArray before = readFile(dat);

        // The channel comes from this object, while the last news ID read comes from
        // dbsettings.dat in the program folder.
        TEditionConfig edition;
        edition.BranderType = u"Gold"_s;
        edition.BranderCode = u"QV-GOLD"_s;
        edition.GoldPublID = u"gold1"_s;
        edition.GoldNewsBaseURL = m_php->url() + u"/news/"_s;
        const auto text = CheckForNewMessage(m_news, edition, programFolder);
        QCOMPARE(text.has_value(), hint);
        if (hint)
            QCOMPARE(*text, u"You've Got A Message!\r\nCaf\u00E9 prices"_s);
        QCOMPARE(readFile(dat), before); // the check never writes the edition file
        QVERIFY(m_warnings.isEmpty());
    }

    void newMessageCheckWithoutChannel()
    {
        FakeHttpServer server;
        QVERIFY(server.start());
        // This reply would announce item 99 if it were ever fetched, so a hint or a counted
        // request would show that the channel rule was skipped.
        server.setDefaultReply({200, "99^x\xAFOK", {}, 0, false});
        TEditionConfig edition;
        // The Gold fields are filled on purpose: the type decides, and Free has no channel even
        // with them present.
        edition.BranderType = u"Free"_s;
        edition.GoldPublID = u"g"_s;
        edition.GoldNewsBaseURL = server.url();
        QVERIFY(!CheckForNewMessage(m_news, edition, QDir::tempPath() + u'/'));
        edition.BranderType = u"Gold"_s;
        edition.GoldPublID.clear();
        QVERIFY(!CheckForNewMessage(m_news, edition, QDir::tempPath() + u'/'));
        QCOMPARE(server.requestCount(), 0);
    }
};

// Supplies main() with a QCoreApplication, so no display is needed. The moc include below is
// required because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestNewsService)
#include "TestNewsService.moc"
