// The import from WP-Polls in the client: its reply on a table of cases, the request's exact fields,
// each refusal's status and words, and how the request asks for UTF-8, against a server whose replies
// the test sets byte for byte.
#include "FakeSite.h"
#include "service/HttpClient.h"
#include "service/SiteClients.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

// Both enums are used as column types in refusals_data(), and QTest keeps column values in a
// QVariant, which needs their metatypes. Columns for the encoding use int instead and do without.
Q_DECLARE_METATYPE(TFeatureStatus)
Q_DECLARE_METATYPE(TFailureCause)

namespace {

using State = TWpImportRow::State;

// Starts from the HTTP method and replaces it with the value of the action field, so a request
// without a form still shows up in the list instead of vanishing from it.
QList<QByteArray> actions(const FakeHttpServer& server)
{
    QList<QByteArray> out;
    for (const auto& r : server.requests()) {
        QByteArray action = r.method;
        for (const auto& [name, value] : FakeHttpServer::formFields(r)) {
            if (name == "action")
                action = value;
        }
        out.append(action);
    }
    return out;
}

// Nine values to a record: WP id, state, poll id, title, answers, votes, voters, days and note.
// The titles carry HTML entities, among them &#44; for a comma, while the note of the second
// record has a bare comma inside its quotes, so cutting the reply at commas would break it. The é
// lies within Latin-1, which lets the tests send the same text in either encoding.
const QString kTwoPolls = u"\"3\",\"new\",\"\",\"Tea &amp; coffee? &quot;Both&quot;\",\"4\",\"120\",\"90\",\"12\",\"\"^"
                          u"\"5\",\"kept\",\"17\",\"Caf\u00e9 &#44; later\",\"2\",\"7\",\"7\",\"1\","
                          u"\"at most 3 answers per voter: Quorvex has no maximum, dropped\"^OK"_s;

} // namespace

// The parser tests call WpImport directly and need no server. The others build a FakeSite of their
// own, so the encoding set in init() is the one thing that passes between tests.
class TestWpImport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before each test and each data row, not once for the class, because asksForUtf8()
    // changes this static setting and does not put it back.
    void init()
    {
        // The fake servers answer as scripts from before UTF-8 do, unless a case says otherwise.
        TActionTransport::setNewSiteTextEncoding(TTextEncoding::Windows1252);
    }

    // One list serves three replies in turn. The bare OK is a valid reply with no polls and must
    // empty the list, so a successful parse replaces the rows of the one before it instead of
    // adding to them.
    void parseReply()
    {
        QList<TWpImportRow> rows;
        QVERIFY(WpImport::ParseWpImport(kTwoPolls, rows));
        QCOMPARE(rows.size(), 2);
        const TWpImportRow& a = rows.at(0);
        QCOMPARE(a.wpId, u"3"_s);
        QCOMPARE(int(a.state), int(State::New));
        QVERIFY(a.pollId.isEmpty());
        QCOMPARE(a.title, u"Tea & coffee? \"Both\""_s);
        // The four counts of this record differ from one another (4, 120, 90, 12), so two swapped
        // columns cannot pass unnoticed.
        QCOMPARE(a.answers, 4);
        QCOMPARE(a.votes, 120);
        QCOMPARE(a.voters, 90);
        QCOMPARE(a.days, 12);
        QVERIFY(a.note.isEmpty());
        const TWpImportRow& b = rows.at(1);
        QCOMPARE(int(b.state), int(State::Kept));
        QCOMPARE(b.pollId, u"17"_s);
        // The title is split off first and decoded after: &#44; turns into a comma without
        // becoming a separator.
        QCOMPARE(b.title, u"Caf\u00e9 , later"_s);
        QCOMPARE(b.note, u"at most 3 answers per voter: Quorvex has no maximum, dropped"_s);

        // No WP-Polls poll at all, a skipped one, and values of newer scripts after the ninth.
        QVERIFY(WpImport::ParseWpImport(u"OK"_s, rows));
        QVERIFY(rows.isEmpty());
        QVERIFY(WpImport::ParseWpImport(
            u"\"8\",\"skipped\",\"\",\"\",\"0\",\"0\",\"0\",\"0\",\"no answers\",\"more\"^OK"_s, rows));
        // The record has ten values. The tenth, "more", is passed over and the note is still taken
        // from the ninth place, so scripts may add values at the end without breaking this client.
        QCOMPARE(int(rows.value(0).state), int(State::Skipped));
        QCOMPARE(rows.value(0).note, u"no answers"_s);
    }

    // Most records here are complete but for one thing, so a row that starts to parse points to
    // the check that was lost.
    void malformedReply_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::newRow("empty") << QString();
        QTest::newRow("no OK") << u"\"3\",\"new\",\"\",\"t\",\"1\",\"1\",\"1\",\"1\",\"\"^"_s;
        QTest::newRow("a refusal") << u"NOT FOUND"_s;
        // Eight values, one short of nine. Extra values are accepted, missing ones are not.
        QTest::newRow("short record") << u"\"3\",\"new\",\"\",\"t\",\"1\",\"1\",\"1\",\"1\"^OK"_s;
        QTest::newRow("unknown state") << u"\"3\",\"moved\",\"\",\"t\",\"1\",\"1\",\"1\",\"1\",\"\"^OK"_s;
        QTest::newRow("no WP id") << u"\"\",\"new\",\"\",\"t\",\"1\",\"1\",\"1\",\"1\",\"\"^OK"_s;
        // "kept" says that the poll was imported before, so it has to name that poll. With "new"
        // the same empty value is fine, as the first record of kTwoPolls shows.
        QTest::newRow("kept without poll") << u"\"3\",\"kept\",\"\",\"t\",\"1\",\"1\",\"1\",\"1\",\"\"^OK"_s;
        // The poll id may be empty for a new poll, but if it is there it must be a number.
        QTest::newRow("poll id words") << u"\"3\",\"new\",\"x\",\"t\",\"1\",\"1\",\"1\",\"1\",\"\"^OK"_s;
        QTest::newRow("negative votes") << u"\"3\",\"new\",\"\",\"t\",\"1\",\"-1\",\"1\",\"1\",\"\"^OK"_s;
        QTest::newRow("another action's list") << u"\"1\",\"Title\",\"\",\"Y\"^OK"_s;
    }
    // The list goes in with one marked row, which must still be there alone afterwards. A parser
    // that clears the list first, or appends records as it reads them, fails here even when it
    // returns false.
    void malformedReply()
    {
        QFETCH(QString, reply);
        QList<TWpImportRow> rows{TWpImportRow{}};
        rows[0].wpId = u"kept"_s;
        QVERIFY(!WpImport::ParseWpImport(reply, rows));
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().wpId, u"kept"_s);
    }

    // Exactly the contract's fields, in its order; the reply's rows come back.
    void requestFields_data()
    {
        // The expected text is the whole form, so an extra field or a different order fails too.
        // An empty database name still travels, as "wp_database=", and stands for the site's own
        // database; the dry run is told apart by Y or N alone.
        QTest::addColumn<QString>("database");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<bool>("dryRun");
        QTest::addColumn<QByteArray>("fields");
        QTest::newRow("own database, dry run")
            << QString() << u"wp_"_s << true << QByteArray("action=40&wp_database=&wp_prefix=wp_&dry_run=Y&end");
        QTest::newRow("another database, import")
            << u"blog_1"_s << u"wp2_"_s << false
            << QByteArray("action=40&wp_database=blog_1&wp_prefix=wp2_&dry_run=N&end");
    }
    // The count of one proves that no question about the encoding goes ahead of the import, since
    // init() settled it.
    void requestFields()
    {
        QFETCH(QString, database);
        QFETCH(QString, prefix);
        QFETCH(bool, dryRun);
        QFETCH(QByteArray, fields);
        FakeSite site;
        QVERIFY(site.start("BAD"));
        // For é, Latin-1 and Windows-1252 have the same byte, E9, so toLatin1() gives what older
        // scripts would send. The title checked at the end shows that it was decoded that way.
        site.server.enqueue(200, kTwoPolls.toLatin1());
        QList<TWpImportRow> rows;
        QCOMPARE(site.clients->wpImport.importPolls(database, prefix, dryRun, rows), TFeatureStatus::Ok);
        QCOMPARE(site.server.requestCount(), 1);
        QCOMPARE(FieldsOf(site.server.requests().first()), fields);
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.last().title, u"Caf\u00e9 , later"_s); // Windows-1252 from older exchanges
    }

    // Each refusal: its status, a cause the command line maps, and words that say what to do.
    void refusals_data()
    {
        // The words column is a part of the message that must appear in it. Where it is empty,
        // contains() accepts whatever message there is, and the row checks status and cause alone.
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<TFeatureStatus>("status");
        QTest::addColumn<TFailureCause>("cause");
        QTest::addColumn<QString>("words");
        QTest::newRow("older scripts") << QByteArray("INVALID action") << TFeatureStatus::NotSupported
                                       << TFailureCause::ScriptsOutdated << u"Newer poll scripts add the import"_s;
        QTest::newRow("prefix") << QByteArray("INVALID wp_prefix") << TFeatureStatus::Failed
                                << TFailureCause::FieldRefused << u"table prefix \"wp_\""_s;
        QTest::newRow("database") << QByteArray("INVALID wp_database") << TFeatureStatus::Failed
                                  << TFailureCause::FieldRefused << u"database name \"blog\""_s;
        // The table names in the message are put together from the prefix the caller gave: "wp_"
        // with pollsq, pollsa and pollsip. The status is NotFound, though the cause is the same as
        // for a refused field.
        QTest::newRow("no tables") << QByteArray("NOT FOUND") << TFeatureStatus::NotFound << TFailureCause::FieldRefused
                                   << u"the database \"blog\" has no tables wp_pollsq, wp_pollsa and wp_pollsip"_s;
        QTest::newRow("other tables") << QByteArray("NOT WP-POLLS") << TFeatureStatus::Failed
                                      << TFailureCause::FieldRefused << u"are not WP-Polls' tables"_s;
        // This reply brings a statement along in quotes. The message must show it without them and
        // on a line of its own, ready to be copied.
        QTest::newRow("no access")
            << QByteArray("NO ACCESS \"GRANT SELECT ON `blog`.* TO 'polls'@'localhost';\"") << TFeatureStatus::Failed
            << TFailureCause::FieldRefused
            << u"run this, then import again:\nGRANT SELECT ON `blog`.* TO 'polls'@'localhost';"_s;
        // The reply ends in OK but its record has two values instead of nine. The server refused
        // nothing, so the cause stays None although the status is Failed.
        QTest::newRow("unreadable") << QByteArray("\"3\",\"new\"^OK") << TFeatureStatus::Failed << TFailureCause::None
                                    << u"could not be read"_s;
        QTest::newRow("server error") << QByteArray("ERROR DATABASE UNREACHABLE") << TFeatureStatus::Failed
                                      << TFailureCause::DatabaseUnreachable << QString();
    }
    // Cause and message are read from the polls client although the import made the request,
    // because the clients of a site share them. Rows must stay empty after each refusal.
    void refusals()
    {
        QFETCH(QByteArray, reply);
        QFETCH(TFeatureStatus, status);
        QFETCH(TFailureCause, cause);
        QFETCH(QString, words);
        FakeSite site;
        QVERIFY(site.start("BAD"));
        site.server.enqueue(200, reply);
        QList<TWpImportRow> rows;
        QCOMPARE(site.clients->wpImport.importPolls(u"blog"_s, u"wp_"_s, false, rows), status);
        QCOMPARE(site.clients->polls.lastCause(), cause);
        QVERIFY2(site.clients->polls.lastError().contains(words), qPrintable(site.clients->polls.lastError()));
        QVERIFY(rows.isEmpty());
        // Covers the refused fields with status Failed. NotFound has the same cause but another
        // status, so its ending is not checked here.
        if (status == TFeatureStatus::Failed && cause == TFailureCause::FieldRefused)
            QVERIFY(site.clients->polls.lastError().endsWith(u"Nothing was imported."_s));
        // Older scripts are not asked again this run; other refusals are.
        QCOMPARE(site.clients->wpImport.knownMissing(), status == TFeatureStatus::NotSupported);
        // Queued for a second try. After "INVALID action" that try must end before the network:
        // the count stays at 1 and this OK is left over. After the other refusals it is used, and
        // as a list without polls it gives status Ok.
        site.server.enqueue(200, "OK");
        const TFeatureStatus again = site.clients->wpImport.importPolls(u"blog"_s, u"wp_"_s, false, rows);
        QCOMPARE(site.server.requestCount(), status == TFeatureStatus::NotSupported ? 1 : 2);
        QCOMPARE(again, status == TFeatureStatus::NotSupported ? status : TFeatureStatus::Ok);
    }

    // Names the scripts would refuse are refused here, before anything is sent.
    void badNames_data()
    {
        // The refusal in rows with an empty database comes from the prefix: requestFields() shows
        // that an empty database name is accepted.
        QTest::addColumn<QString>("database");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("empty prefix") << QString() << QString();
        QTest::newRow("prefix with a quote") << QString() << u"wp_'; DROP"_s;
        // With a dot the prefix would reach into another database, as in blog.wp_pollsq; the
        // database has a field of its own for that.
        QTest::newRow("prefix with a dot") << QString() << u"blog.wp_"_s;
        // 65 letters, each allowed by itself, so the length is the reason. MySQL takes names of at
        // most 64 characters.
        QTest::newRow("prefix of 65") << QString() << QString(65, u'a');
        QTest::newRow("database with a space") << u"my blog"_s << u"wp_"_s;
        QTest::newRow("database with a backtick") << u"b`log"_s << u"wp_"_s;
        // é counts as a letter in Unicode, so a check built on QChar::isLetter() would let it
        // through.
        QTest::newRow("non-ASCII prefix") << QString() << u"wp\u00e9_"_s;
    }
    // Passes true for the dry run: names are checked even when nothing would be written. The count
    // of 0 shows that the refusal came before a request was made.
    void badNames()
    {
        QFETCH(QString, database);
        QFETCH(QString, prefix);
        FakeSite site;
        QVERIFY(site.start("BAD"));
        QList<TWpImportRow> rows;
        QCOMPARE(site.clients->wpImport.importPolls(database, prefix, true, rows), TFeatureStatus::Failed);
        QCOMPARE(site.server.requestCount(), 0);
        QVERIFY(site.clients->polls.lastError().contains(u"only letters, digits and \"_\""_s));
    }

    // A site not asked yet: what it says to the connection test decides whether 40 asks for UTF-8;
    // scripts that take UTF-8 but lack the import keep speaking UTF-8.
    void asksForUtf8_data()
    {
        // Two replies to a row: the first answers the connection test, action 1, the second the
        // import itself. The encoding column is what the client believes after both.
        QTest::addColumn<QList<QByteArray>>("replies");
        QTest::addColumn<QList<QByteArray>>("sent");
        QTest::addColumn<TFeatureStatus>("status");
        QTest::addColumn<int>("encoding");
        QTest::newRow("newer scripts") << QList<QByteArray>{"OK", kTwoPolls.toUtf8()}
                                       << QList<QByteArray>{"1;charset=utf-8", "40;charset=utf-8"} << TFeatureStatus::Ok
                                       << int(TTextEncoding::Utf8);
        // Here "INVALID action" answers a request made after the site had said OK to UTF-8. It
        // must be read as a missing import and not as older scripts, so the encoding stays Utf8.
        QTest::newRow("UTF-8 scripts without the import")
            << QList<QByteArray>{"OK", "INVALID action"} << QList<QByteArray>{"1;charset=utf-8", "40;charset=utf-8"}
            << TFeatureStatus::NotSupported << int(TTextEncoding::Utf8);
        // The refused question settles Windows-1252, so the import goes out as plain 40. The
        // second refusal then tells that the import is missing.
        QTest::newRow("scripts before UTF-8")
            << QList<QByteArray>{"INVALID action", "INVALID action"} << QList<QByteArray>{"1;charset=utf-8", "40"}
            << TFeatureStatus::NotSupported << int(TTextEncoding::Windows1252);
    }
    // Undoes the choice of init() for this test, so the site counts as not asked yet and the
    // question goes out first. In the row that succeeds, the é of the last title arrives as two
    // bytes and must be read as UTF-8.
    void asksForUtf8()
    {
        QFETCH(QList<QByteArray>, replies);
        QFETCH(QList<QByteArray>, sent);
        QFETCH(TFeatureStatus, status);
        QFETCH(int, encoding);
        TActionTransport::setNewSiteTextEncoding(TTextEncoding::Unknown);
        FakeSite site;
        QVERIFY(site.start("BAD"));
        for (const QByteArray& r : replies)
            site.server.enqueue(200, r);
        QList<TWpImportRow> rows;
        QCOMPARE(site.clients->wpImport.importPolls(QString(), u"wp_"_s, true, rows), status);
        QCOMPARE(actions(site.server), sent);
        QCOMPARE(int(site.clients->polls.textEncoding()), encoding);
        if (status == TFeatureStatus::Ok)
            QCOMPARE(rows.last().title, u"Caf\u00e9 , later"_s);
    }
};

// A QCoreApplication is enough for these tests: they need an event loop for the fake server and
// the HTTP client, but no windows.
QTEST_GUILESS_MAIN(TestWpImport)
#include "TestWpImport.moc"
