// How the program and a site's scripts agree on the owner's texts: UTF-8 where the scripts take it,
// Windows-1252 (the older exchange, byte for byte) where they answer the asking form "INVALID action".
#include "FakeSite.h"
#include "service/HttpClient.h"
#include "service/SiteClients.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Of its letters beyond ASCII, ó exists in Windows-1252, while ż, ł and ć do not. The text
// therefore fits UTF-8 alone, and ż is the first character a refusal can name.
const QString kPolish = u"Ankieta zażółć"_s;

// A request without an action field is reported by its HTTP method, which is how "GET" gets into
// the expected lists beside action numbers.
QByteArray actionOf(const FakeHttpServer::Request& request)
{
    for (const auto& [name, value] : FakeHttpServer::formFields(request)) {
        if (name == "action")
            return value;
    }
    return request.method;
}

// Gives the requests in the order they arrived, so one comparison checks their number, their order
// and whether each used the asking form.
QList<QByteArray> actions(const FakeHttpServer& server)
{
    QList<QByteArray> out;
    for (const auto& r : server.requests())
        out.append(actionOf(r));
    return out;
}

// Fills the fields the tests share with plain ASCII, so the title alone decides whether the text
// fits an encoding. Tests that need other answers or another question change the returned copy.
TPollRecord poll(const QString& title)
{
    TPollRecord r;
    r.poll_id = u"7"_s;
    r.poll_title = title;
    r.poll_question = u"Which?"_s;
    r.theme_id = u"1"_s;
    r.pollanswers = QStringList{u"Yes"_s, u"No"_s};
    return r;
}

} // namespace

// The tests share these four members but no state: init() builds them anew before each test and
// each data row, and cleanup() takes them down. The encoding learnt from a site would otherwise
// leak into the next case.
class TestWireText : public QObject
{
    Q_OBJECT

    std::unique_ptr<FakeHttpServer> m_server;
    // The clients are built on this object and on m_settings, so both are declared before
    // m_clients and outlive it when members are destroyed in reverse order.
    std::unique_ptr<HttpClient> m_http;
    TConnectionSettings m_settings;
    std::unique_ptr<TSiteClients> m_clients;

private Q_SLOTS:
    // Sets the encoding of new sites to Unknown, the state in which a first request has to ask.
    // The setting is static and would carry over from one test to another, so it is made again
    // each time, before the clients are built.
    void init()
    {
        TActionTransport::setNewSiteTextEncoding(TTextEncoding::Unknown);
        m_server = std::make_unique<FakeHttpServer>();
        QVERIFY(m_server->start());
        // Answers requests for which a test queued nothing. utf8FieldBytes() and
        // anotherSiteAsksAgain() queue no reply at all, and olderScriptsMidRun() queues the
        // refusal alone and leaves the repeated request to this OK.
        m_server->setDefaultReply({200, "OK", {}, 0, false});
        m_http = std::make_unique<HttpClient>();
        m_settings = TConnectionSettings{};
        m_settings.webserver = m_server->url();
        m_settings.dbpassword = u"secret"_s;
        m_clients = std::make_unique<TSiteClients>(*m_http, m_settings);
    }
    // Takes things down against the order of init(): the clients use the HTTP client, so they have
    // to go first.
    void cleanup()
    {
        m_clients.reset();
        m_http.reset();
        m_server.reset();
    }

    // The first request of a run asks; what the site answers decides the rest of the run.
    void listNegotiates_data()
    {
        // The replies are used up in order by two ListPolls() calls, and the sent column lists the
        // requests of both. An empty title means that no list is expected to arrive.
        QTest::addColumn<QList<QByteArray>>("replies");
        QTest::addColumn<QList<QByteArray>>("sent");
        QTest::addColumn<int>("encoding");
        QTest::addColumn<QString>("title"); // of the second list
        QTest::newRow("newer scripts") << QList<QByteArray>{"\"1\",\"" + kPolish.toUtf8() + "\",\"\",\"Y\"^OK",
                                                            "\"1\",\"" + kPolish.toUtf8() + "\",\"\",\"Y\"^OK"}
                                       << QList<QByteArray>{"5;charset=utf-8", "5;charset=utf-8"}
                                       << int(TTextEncoding::Utf8) << kPolish;
        // Three replies for two calls: the first call asks, is refused and repeats itself as plain
        // 5, the second starts with plain 5. The byte E9 is é in Windows-1252 and would be broken
        // UTF-8 here, so a wrong decoder shows in the title.
        QTest::newRow("older scripts") << QList<QByteArray>{"INVALID action", "\"1\",\"Caf\xE9\",\"\",\"Y\"^OK",
                                                            "\"1\",\"Caf\xE9\",\"\",\"Y\"^OK"}
                                       << QList<QByteArray>{"5;charset=utf-8", "5", "5"}
                                       << int(TTextEncoding::Windows1252) << u"Café"_s;
        // Replies sent before the scripts read the action say nothing of the encoding: ask again.
        QTest::newRow("denied") << QList<QByteArray>{"DENIED", "DENIED"}
                                << QList<QByteArray>{"5;charset=utf-8", "5;charset=utf-8"}
                                << int(TTextEncoding::Unknown) << QString();
        // An error reply leaves the encoding Unknown, so the second call uses the asking form
        // again. Taking the error for a sign of older scripts would hold the site to Windows-1252
        // for the run.
        QTest::newRow("database down") << QList<QByteArray>{"ERROR DATABASE UNREACHABLE", "ERROR DATABASE UNREACHABLE"}
                                       << QList<QByteArray>{"5;charset=utf-8", "5;charset=utf-8"}
                                       << int(TTextEncoding::Unknown) << QString();
    }
    // Lists twice because the second call shows what the first one learnt. Both calls must end
    // alike, and the title is read from the second, when the encoding is settled, or still unknown
    // in the rows without a title.
    void listNegotiates()
    {
        QFETCH(QList<QByteArray>, replies);
        QFETCH(QList<QByteArray>, sent);
        QFETCH(int, encoding);
        QFETCH(QString, title);
        for (const QByteArray& r : replies)
            m_server->enqueue(200, r);
        QList<TPollRow> rows;
        const bool first = m_clients->polls.ListPolls(rows);
        const bool second = m_clients->polls.ListPolls(rows);
        QCOMPARE(actions(*m_server), sent);
        QCOMPARE(int(m_clients->polls.textEncoding()), encoding);
        QCOMPARE(first, second);
        if (!title.isEmpty()) {
            QVERIFY(second);
            QCOMPARE(rows.value(0).title, title);
        }
    }

    // Text beyond ASCII goes to a site not asked yet only after it said it takes UTF-8; older
    // scripts get nothing of the poll and the owner is told why.
    void textAsksBeforeItTravels_data()
    {
        // Action 1 is the question and action 2 carries the poll. With older scripts the list ends
        // after the question, which proves that no part of the poll was sent.
        QTest::addColumn<QByteArray>("probeReply");
        QTest::addColumn<QList<QByteArray>>("sent");
        QTest::addColumn<int>("result");
        QTest::newRow("newer scripts") << QByteArray("OK")
                                       << QList<QByteArray>{"1;charset=utf-8", "GET", "2;charset=utf-8"} << int(srOk);
        QTest::newRow("older scripts") << QByteArray("INVALID action") << QList<QByteArray>{"1;charset=utf-8"}
                                       << int(srFailed);
    }
    // The three queued replies answer the question, the GET and the write, in that order. In the
    // refused case the last two stay in the queue and go with the server in cleanup().
    void textAsksBeforeItTravels()
    {
        QFETCH(QByteArray, probeReply);
        QFETCH(QList<QByteArray>, sent);
        QFETCH(int, result);
        m_server->enqueue(200, probeReply);
        m_server->enqueue(200, "");
        m_server->enqueue(200, "OK");
        QCOMPARE(int(m_clients->polls.AddPoll(poll(kPolish))), result);
        QCOMPARE(actions(*m_server), sent);
        if (result == srOk) {
            QCOMPARE(FieldOf(m_server->requests().last(), "poll_title", "<absent>"), kPolish.toUtf8());
        } else {
            // Unsendable sets this apart from a refusal by the server. The message has to name the
            // first character that does not fit, ż, and tell the owner what would help.
            QCOMPARE(m_clients->polls.lastCause(), TFailureCause::Unsendable);
            QVERIFY2(m_clients->polls.lastError().contains(u"\"ż\""_s), qPrintable(m_clients->polls.lastError()));
            QVERIFY2(m_clients->polls.lastError().contains(u"newer scripts take every language"_s),
                     qPrintable(m_clients->polls.lastError()));
        }
    }

    // NFC, four-byte characters and the answers separator in UTF-8.
    void utf8FieldBytes()
    {
        // Setting the encoding by hand skips the question, so the write goes straight out in the
        // UTF-8 form.
        m_clients->polls.setTextEncoding(TTextEncoding::Utf8);
        // The title is typed as e followed by the combining accent U+0301 and must arrive
        // composed, as the two bytes C3 A9. The cup after it takes three bytes, E2 98 95.
        TPollRecord r = poll(u"Cafe\u0301 ☕"_s);
        r.pollanswers = QStringList{u"😀"_s, u"שלום"_s};
        QCOMPARE(m_clients->polls.EditPoll(r, true), srOk);
        const auto post = m_server->requests().last();
        QCOMPARE(actionOf(post), QByteArray("3;charset=utf-8"));
        QCOMPARE(FieldOf(post, "poll_title", "<absent>"), QByteArray("Caf\xC3\xA9 \xE2\x98\x95"));
        // The separator is U+00A5, in UTF-8 the two bytes C2 A5, and it stands before, between and
        // after the answers. The emoji takes four bytes and the four Hebrew letters two each, so a
        // separator written as the single byte A5 would fail here.
        QCOMPARE(FieldOf(post, "pollanswers", "<absent>"),
                 QByteArray("\xC2\xA5\xF0\x9F\x98\x80\xC2\xA5\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D\xC2\xA5"));
        QCOMPARE(FieldOf(post, "changeanswer", "<absent>"), QByteArray("Y"));
    }

    // Scripts replaced by older ones during a run: the asking form is refused and the request goes
    // again in Windows-1252 where its text allows; otherwise nothing is written.
    void olderScriptsMidRun_data()
    {
        // Both rows start with the same refused request. "Café" fits Windows-1252, so action 3
        // goes out again in its plain form; the Polish title does not, so the list ends there.
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("result");
        QTest::addColumn<QList<QByteArray>>("sent");
        QTest::newRow("Western text") << u"Café"_s << int(srOk) << QList<QByteArray>{"3;charset=utf-8", "3"};
        QTest::newRow("Polish text") << kPolish << int(srFailed) << QList<QByteArray>{"3;charset=utf-8"};
    }
    void olderScriptsMidRun()
    {
        QFETCH(QString, title);
        QFETCH(int, result);
        QFETCH(QList<QByteArray>, sent);
        m_clients->polls.setTextEncoding(TTextEncoding::Utf8);
        m_server->enqueue(200, "INVALID action");
        QCOMPARE(int(m_clients->polls.EditPoll(poll(title), false)), result);
        QCOMPARE(actions(*m_server), sent);
        // The encoding changes even when the write failed: the refusal tells what the scripts
        // speak, whatever the text was.
        QCOMPARE(m_clients->polls.textEncoding(), TTextEncoding::Windows1252);
        if (result == srOk)
            QCOMPARE(FieldOf(m_server->requests().last(), "poll_title", "<absent>"), QByteArray("Caf\xE9"));
    }

    // Just the exact word "utf-8" as fourth value settles the encoding. A missing or different
    // word leaves it Unknown and not Windows-1252, so the next request may still ask.
    void statusAnnouncesUtf8_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("takesUtf8");
        QTest::addColumn<int>("encoding");
        QTest::newRow("newer scripts") << QByteArray("\"2.1\",\"Y\",\"Y\",\"utf-8\"^OK") << true
                                       << int(TTextEncoding::Utf8);
        QTest::newRow("three values") << QByteArray("\"2.0\",\"Y\",\"Y\"^OK") << false << int(TTextEncoding::Unknown);
        QTest::newRow("another word") << QByteArray("\"2.1\",\"Y\",\"Y\",\"utf-16\"^OK") << false
                                      << int(TTextEncoding::Unknown);
    }
    // ServerStatus() succeeds in all three rows, since the fourth value is optional. The encoding
    // is read from the polls client although the status client received the reply, which shows
    // that the clients share it.
    void statusAnnouncesUtf8()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, takesUtf8);
        QFETCH(int, encoding);
        m_server->enqueue(200, reply);
        TServerStatus status;
        QVERIFY(m_clients->status.ServerStatus(status));
        QCOMPARE(status.takesUtf8, takesUtf8);
        QCOMPARE(int(m_clients->polls.textEncoding()), encoding);
        QCOMPARE(actions(*m_server), QList<QByteArray>{"20"}); // the status action never asks
    }

    // Another site is asked again, whatever the last one spoke.
    void anotherSiteAsksAgain()
    {
        m_clients->polls.setTextEncoding(TTextEncoding::Windows1252);
        QCOMPARE(m_clients->polls.textEncoding(), TTextEncoding::Windows1252);
        // The settings are changed in place and the clients are not rebuilt, so they must read
        // m_settings afresh. What was learnt belongs to the address: with "/other" added it no
        // longer counts, though the same fake server answers.
        m_settings.webserver = m_server->url() + u"/other"_s;
        QCOMPARE(m_clients->polls.textEncoding(), TTextEncoding::Unknown);
        QVERIFY(m_clients->status.TestConnection());
        QCOMPARE(actions(*m_server), QList<QByteArray>{"1;charset=utf-8"});
        QCOMPARE(m_clients->polls.textEncoding(), TTextEncoding::Utf8);
    }

    // Limits count characters as the database does: an emoji is one.
    void limitsCountCharacters_data()
    {
        // An emoji takes two UTF-16 units, so 1000 of them have a QString size of 2000. A limit
        // checked with size() would refuse the first row and report 2002 instead of 1001 in the
        // second.
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("1000 emoji") << 1000 << true;
        QTest::newRow("1001 emoji") << 1001 << false;
    }
    // Calls the check directly, without a request. The last line leaves out the encoding, which
    // makes it the check for older scripts; looking for the whole emoji in quotes catches a
    // message that cuts the surrogate pair in half.
    void limitsCountCharacters()
    {
        QFETCH(int, count);
        QFETCH(bool, accepted);
        TPollRecord r = poll(u"t"_s);
        r.poll_question = u"😀"_s.repeated(count);
        const QString refusal = TPollService::CheckPollText(r, TTextEncoding::Utf8);
        QCOMPARE(refusal.isEmpty(), accepted);
        if (!accepted)
            QVERIFY2(refusal.contains(u"at most 1000 characters, it has 1001"_s), qPrintable(refusal));
        // The same question cannot go to older scripts at all, and the refusal names the character whole.
        QVERIFY(TPollService::CheckPollText(r).contains(u"\"😀\""_s));
    }
};

// Runs the tests under a QCoreApplication, enough for the sockets and the event loop, so no
// display is needed.
QTEST_GUILESS_MAIN(TestWireText)
#include "TestWireText.moc"
