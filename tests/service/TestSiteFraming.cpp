// Who may frame the polls, in the client: origins checked and written as the scripts store them, the
// reply of action 47 on a table of cases, and both actions' fields and outcomes on a fake server.
#include "FakeSite.h"
#include "service/SiteFraming.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

// QTest carries column values in a QVariant, so the status type needs a metatype before set_data()
// can declare a column of it and set() can fetch it. The macro has to stand at namespace scope,
// ahead of the class.
Q_DECLARE_METATYPE(TFeatureStatus)

class TestSiteFraming : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Settles the text encoding once for the whole class, before the first FakeSite exists. The
    // tests below count requests and compare bare action numbers such as "48"; with an unsettled
    // encoding an asking form like "48;charset=utf-8" could appear instead.
    void initTestCase() { TActionTransport::setNewSiteTextEncoding(TTextEncoding::Windows1252); }

    // The second column is the stored form, not just a verdict: blanks trimmed, scheme and host in
    // lower case, the closing slash and a default port gone. An entry that cannot be brought to
    // this form is expected to give an empty string.
    void normalOrigin_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("origin"); // empty: refused
        QTest::newRow("as it is") << u"https://www.example.com"_s << u"https://www.example.com"_s;
        QTest::newRow("capitals, slash, blanks") << u" HTTPS://Blog.Example.COM/ "_s << u"https://blog.example.com"_s;
        QTest::newRow("default port dropped") << u"http://example.com:80"_s << u"http://example.com"_s;
        QTest::newRow("other port kept") << u"https://example.com:8443"_s << u"https://example.com:8443"_s;
        // The port is compared as a number, so 08080 and 8080 must end up as one stored text;
        // otherwise the same origin could stand in the list twice.
        QTest::newRow("port without zeros") << u"http://127.0.0.2:08080"_s << u"http://127.0.0.2:8080"_s;
        QTest::newRow("subdomains") << u"https://*.Example.org"_s << u"https://*.example.org"_s;
        QTest::newRow("IPv6") << u"http://[::1]:8080"_s << u"http://[::1]:8080"_s;
        QTest::newRow("wildcard on an address") << u"https://*.[::1]"_s << QString();
        QTest::newRow("no scheme") << u"www.example.com"_s << QString();
        QTest::newRow("a path") << u"https://example.com/blog"_s << QString();
        QTest::newRow("credentials") << u"https://me@example.com"_s << QString();
        QTest::newRow("another scheme") << u"ftp://example.com"_s << QString();
        // In a Content-Security-Policy header a semicolon ends one directive and starts the next,
        // so this entry, written out as it is, would add a script-src rule to the page.
        QTest::newRow("a directive smuggled in") << u"https://example.com;script-src *"_s << QString();
        QTest::newRow("a keyword") << u"'self'"_s << QString();
        QTest::newRow("a wildcard alone") << u"*"_s << QString();
        // The plus binds tighter than the stream operator, so the three pieces form one entry: 8
        // characters of scheme, 250 of host and 4 of ".com", 262 in all. Its form is otherwise
        // that of an origin; the length is the point of the row.
        QTest::newRow("beyond one stored value") << u"https://"_s + QString(250, u'a') + u".com"_s << QString();
    }

    // QString compares null and empty as equal, so a refusal may come back as either.
    void normalOrigin()
    {
        QFETCH(QString, entry);
        QFETCH(QString, origin);
        QCOMPARE(SiteFraming::NormalOrigin(entry), origin);
    }

    // A reply is a row of records closed by "^", with quoted values parted by commas, and a bare
    // OK at the end. Rows with parsed false expect "self", "new" and empty lists, which are the
    // values of a fresh TSiteFraming and not something read from the reply.
    void parseFraming_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<bool>("parsed");
        QTest::addColumn<QString>("policy");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QStringList>("origins");
        QTest::addColumn<QStringList>("file");
        QTest::addColumn<bool>("kept");
        QTest::newRow("new site") << u"\"framing\",\"self\",\"new\"^OK"_s << true << u"self"_s << u"new"_s
                                  << QStringList() << QStringList() << false;
        // Same policy as the next row, but the source "kept" makes keptFromBefore() true. The pair
        // shows that the answer comes from the source and not from the policy "any".
        QTest::newRow("ran before") << u"\"framing\",\"any\",\"kept\"^OK"_s << true << u"any"_s << u"kept"_s
                                    << QStringList() << QStringList() << true;
        QTest::newRow("the owner's any") << u"\"framing\",\"any\",\"owner\"^OK"_s << true << u"any"_s << u"owner"_s
                                         << QStringList() << QStringList() << false;
        // "origin" and "file" records go to separate lists, and two origins keep the order of the
        // reply.
        QTest::newRow("lists") << u"\"framing\",\"self\",\"owner\"^\"origin\",\"https://a.example\"^"
                                  u"\"origin\",\"https://*.b.example\"^\"file\",\"http://127.0.0.2:8080\"^OK"_s
                               << true << u"self"_s << u"owner"_s
                               << QStringList{u"https://a.example"_s, u"https://*.b.example"_s}
                               << QStringList{u"http://127.0.0.2:8080"_s} << false;
        const QStringList none;
        QTest::newRow("no OK") << u"\"framing\",\"self\",\"new\"^"_s << false << u"self"_s << u"new"_s << none << none
                               << false;
        QTest::newRow("unknown policy") << u"\"framing\",\"all\",\"new\"^OK"_s << false << u"self"_s << u"new"_s << none
                                        << none << false;
        // The policy here is a known one, yet "self" is expected: a good first value must not be
        // stored when the next one is bad.
        QTest::newRow("unknown source") << u"\"framing\",\"any\",\"old\"^OK"_s << false << u"self"_s << u"new"_s << none
                                        << none << false;
        QTest::newRow("no framing record")
            << u"\"origin\",\"https://a.example\"^OK"_s << false << u"self"_s << u"new"_s << none << none << false;
        // The framing record is valid and comes first, and the bad origin follows. Expecting
        // source "new" instead of "owner" proves that nothing is written to the result until the
        // whole reply has been read.
        QTest::newRow("an origin that is none") << u"\"framing\",\"self\",\"owner\"^\"origin\",\"javascript:x\"^OK"_s
                                                << false << u"self"_s << u"new"_s << none << none << false;
        QTest::newRow("an unknown record") << u"\"framing\",\"self\",\"owner\"^\"site\",\"https://a.example\"^OK"_s
                                           << false << u"self"_s << u"new"_s << none << none << false;
        QTest::newRow("empty") << QString() << false << u"self"_s << u"new"_s << none << none << false;
    }

    // The framing object is new for each row, so the values expected after a failure are its
    // defaults. The checks after ParseFraming() run for both outcomes.
    void parseFraming()
    {
        QFETCH(QString, reply);
        QFETCH(bool, parsed);
        QFETCH(QString, policy);
        QFETCH(QString, source);
        QFETCH(QStringList, origins);
        QFETCH(QStringList, file);
        QFETCH(bool, kept);
        TSiteFraming framing;
        QCOMPARE(SiteFraming::ParseFraming(reply, framing), parsed);
        // A reply that fails leaves what was there.
        QCOMPARE(framing.policy, policy);
        QCOMPARE(framing.source, source);
        QCOMPARE(framing.origins, origins);
        QCOMPARE(framing.fileOrigins, file);
        QCOMPARE(framing.keptFromBefore(), kept);
    }

    // An empty list still yields a complete line, with an example origin to replace, and a filled
    // one joins the quoted origins with a comma and a blank. The text is compared whole, so a
    // change of spacing or of the closing semicolon fails here.
    void frameAncestorsLine()
    {
        QCOMPARE(SiteFraming::FrameAncestorsLine({}), u"$frame_ancestors = [\"https://www.example.com\"];"_s);
        QCOMPARE(SiteFraming::FrameAncestorsLine({u"https://a.example"_s, u"https://*.b.example"_s}),
                 u"$frame_ancestors = [\"https://a.example\", \"https://*.b.example\"];"_s);
    }

    // What each reply of the scripts makes of a write, and what travelled.
    void set_data()
    {
        // The error column holds how the message must begin. Where it is empty, startsWith()
        // accepts whatever text comes, and set() then demands just that a failed write leaves some
        // message.
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<TFeatureStatus>("status");
        QTest::addColumn<QString>("error"); // the start of lastError()
        QTest::newRow("saved") << QByteArray("OK") << TFeatureStatus::Ok << QString();
        QTest::newRow("list refused") << QByteArray("INVALID origins") << TFeatureStatus::Failed
                                      << u"The scripts refused the list"_s;
        QTest::newRow("older scripts") << QByteArray("INVALID action") << TFeatureStatus::NotSupported
                                       << u"Newer poll scripts keep the list"_s;
        QTest::newRow("denied") << QByteArray("DENIED") << TFeatureStatus::Failed << QString();
    }

    // The entries are given with capitals and a closing slash on purpose. The reply differs from
    // row to row while the request must be the same each time, so the fields are checked after
    // refusals too.
    void set()
    {
        QFETCH(QByteArray, reply);
        QFETCH(TFeatureStatus, status);
        QFETCH(QString, error);
        FakeSite site;
        QVERIFY(site.start());
        site.server.enqueue(200, reply);
        TFramingClient& client = site.clients->framing;
        QCOMPARE(client.Set(u"self"_s, {u"https://Blog.Example.com/"_s, u"https://*.example.org"_s}), status);
        QVERIFY2(client.lastError().startsWith(error), qPrintable(client.lastError()));
        if (status != TFeatureStatus::Ok)
            QVERIFY(!client.lastError().isEmpty());
        // One request even after "INVALID action": the write is not repeated in another form.
        QCOMPARE(site.server.requestCount(), 1);
        QCOMPARE(FieldOf(site.server.requests().at(0), "action", "<absent>"), QByteArray("48"));
        QCOMPARE(FieldOf(site.server.requests().at(0), "framing", "<absent>"), QByteArray("self"));
        QCOMPARE(FieldOf(site.server.requests().at(0), "origins", "<absent>"),
                 QByteArray("https://blog.example.com\nhttps://*.example.org"));
    }

    // Nothing goes out that the scripts would refuse; once they answered "INVALID action", nothing more for the run.
    void refusedBeforeSendingAndOlderScriptsAskedOnce()
    {
        // The first half queues no reply, since nothing may reach the server. One bad entry
        // refuses the whole list, including the good one before it, and the message quotes the
        // entry as it was typed. The policy "none" is refused with an empty list, so there the
        // policy alone is the reason.
        FakeSite site;
        QVERIFY(site.start());
        TFramingClient& client = site.clients->framing;
        QCOMPARE(client.Set(u"self"_s, {u"https://ok.example"_s, u"example.com/page"_s}), TFeatureStatus::Failed);
        QVERIFY2(client.lastError().contains(u"\"example.com/page\""_s), qPrintable(client.lastError()));
        QCOMPARE(client.Set(u"none"_s, {}), TFeatureStatus::Failed);
        QCOMPARE(site.server.requestCount(), 0);

        site.server.enqueue(200, "INVALID action");
        TSiteFraming framing;
        QCOMPARE(client.Get(framing), TFeatureStatus::NotSupported);
        // A second client on the same transport knows the answer at once, so the memory outlives
        // the client object that got it. It also covers both actions: a refused 47 stops the later
        // Set(), and the count stays at 1.
        TFramingClient again(site.clients->transport);
        QCOMPARE(again.Get(framing), TFeatureStatus::NotSupported);
        QCOMPARE(again.Set(u"any"_s, {}), TFeatureStatus::NotSupported);
        QCOMPARE(site.server.requestCount(), 1);
        QCOMPARE(FieldOf(site.server.requests().at(0), "action", "<absent>"), QByteArray("47"));
    }

    // The exchange itself succeeds and ends in OK, but "sometimes" is no known policy. Get() has
    // to turn the failed parse into Failed with a message of its own, as the server gave no
    // refusal to quote.
    void getUnreadable()
    {
        FakeSite site;
        QVERIFY(site.start());
        site.server.enqueue(200, "\"framing\",\"sometimes\",\"new\"^OK");
        TFramingClient& client = site.clients->framing;
        TSiteFraming framing;
        QCOMPARE(client.Get(framing), TFeatureStatus::Failed);
        QCOMPARE(client.lastError(), u"The server's reply could not be read."_s);
    }
};

QTEST_GUILESS_MAIN(TestSiteFraming)
#include "TestSiteFraming.moc"
