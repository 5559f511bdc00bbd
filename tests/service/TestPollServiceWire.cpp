/*
 * Checks byte for byte what the poll client sends over HTTP and how it reads the replies. Before a
 * test or data row runs, a local fake server is started and the service is built against it with a
 * fixed clock, so framing, boundary and signature can be predicted. A test calls a service method,
 * then looks at the requests the server recorded, or sets the server's reply first and looks at
 * the result, lastError() and lastCause(). The status client works through the service's
 * transport, so its failures are read from the service too.
 */
#include "FakeHttpServer.h"
#include "service/HttpClient.h"
#include "service/PollService.h"
#include "service/SiteStatusClient.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QTest>

#include <functional>

using namespace Qt::Literals::StringLiterals;

using Operation = std::function<void(TPollService&)>;
// Lets a std::function travel through QtTest's data tables, which store their cells by metatype;
// addColumn and QFETCH need it for this type.
Q_DECLARE_METATYPE(Operation)

namespace {

constexpr qint64 kNow = 1765700000;
// In microseconds, 1765700000000250. The small remainder of 250 shows that the fraction in the
// signature is padded to six digits: "1765700000.000250", not ".250".
constexpr qint64 kNowMicros = kNow * 1000000 + 250;
// The hex escape ends at the t, which is no hex digit. A letter from a to f in that place would be
// read as part of the escape.
const QByteArray kPassword = "s3cr\xe9t"; // Windows-1252 bytes of "s3crét"

// A poll with text outside ASCII, a comma, line breaks and two answers, to exercise the encodings.
// Fields not set here keep the record's defaults; pollFieldEncodings relies on poll_footervisible
// being off that way.
TPollRecord samplePoll()
{
    TPollRecord r;
    r.poll_id = u"12"_s;
    r.poll_title = u"Café, or tea?"_s;
    r.poll_width = 320;
    r.poll_unit = 1;
    r.poll_question = u"Which one?"_s;
    r.poll_desc = u"a\r\n\r\nb"_s;
    r.poll_status = true;
    r.poll_headertitle = u"Head"_s;
    r.poll_headervisible = true;
    r.poll_footertitle = u"Foot"_s;
    r.poll_type = 2;
    r.theme_id = u"3"_s;
    r.pollanswers = QStringList{u"Yes"_s, u"No"_s};
    return r;
}

// Fills the theme by index with v0, v1 and so on, so a field added to TThemeRecord gets a value
// without a change here.
TThemeRecord sampleTheme()
{
    TThemeRecord t;
    for (int i = 0; i < TThemeRecord::kFieldCount; ++i)
        t.values[static_cast<std::size_t>(i)] = u"v%1"_s.arg(i);
    return t;
}

// Keeps the order and any duplicates, so comparing the result with a list also checks the sequence
// of the fields.
QList<QByteArray> names(const QList<std::pair<QByteArray, QByteArray>>& fields)
{
    QList<QByteArray> out;
    for (const auto& f : fields)
        out.append(f.first);
    return out;
}

// Returns the first match. A missing field yields "<absent>" rather than an empty value, so a
// comparison can tell a field that was not sent from one that was sent empty.
QByteArray valueOf(const QList<std::pair<QByteArray, QByteArray>>& fields, const QByteArray& name)
{
    for (const auto& f : fields) {
        if (f.first == name)
            return f.second;
    }
    return "<absent>";
}

// The order counts: requestFraming compares this as a list with what was sent, so a field moved in
// the request fails the test just as a missing one does.
const QList<QByteArray> kPollFieldNames = {
    "poll_id",        "poll_title",       "poll_width",         "poll_unit",          "poll_question",
    "poll_desc",      "poll_status",      "poll_headertitle",   "poll_headervisible", "poll_headerurl",
    "poll_headerimg", "poll_footertitle", "poll_footervisible", "poll_footerurl",     "poll_footerimg",
    "poll_type",      "theme_id",         "pollanswers"};

} // namespace

class TestPollServiceWire : public QObject
{
    Q_OBJECT

    FakeHttpServer* m_server = nullptr;
    HttpClient* m_http = nullptr;
    // Tests change the address in here after the service is built and expect the next request to
    // follow, so the service has to work on this object and not on a copy.
    TConnectionSettings m_settings;
    TPollService* m_service = nullptr;
    TSiteStatusClient* m_status = nullptr;

private Q_SLOTS:
    // Runs once, before the first init. The expected bytes below, such as \xe9 for é and \xa5 for
    // the answer separator, hold only under this encoding.
    void initTestCase()
    {
        // The fake servers answer as scripts from before UTF-8 do.
        TActionTransport::setNewSiteTextEncoding(TTextEncoding::Windows1252);
    }
    // QtTest calls this before every test function and every data row, so no request, queued reply
    // or error carries over from one row to the next.
    void init()
    {
        m_server = new FakeHttpServer;
        QVERIFY(m_server->start());
        // Status 200 with the body OK answers whatever a test does not set itself, the preliminary
        // GET of an add included.
        m_server->setDefaultReply({200, "OK", {}, 0, false});
        m_http = new HttpClient;
        m_settings = TConnectionSettings{};
        m_settings.webserver = m_server->url() + u"/polls"_s;
        m_settings.dbpassword = u"s3crét"_s;
        m_service = new TPollService(*m_http, m_settings);
        // A clock that stands still makes the time in the signature, and the boundary made from
        // it, the same on every run.
        m_service->setClock([] { return kNowMicros; });
        m_status = new TSiteStatusClient(m_service->transport());
    }
    void cleanup()
    {
        // Deleted in the reverse order of creation, since the status client uses the service's
        // transport and the service uses the HTTP client.
        delete m_status;
        delete m_service;
        delete m_http;
        delete m_server;
    }

    // One row per operation: the call, its action number, the exact field names in order, and
    // whether a GET goes out ahead of the POST. Among these rows the two adds have that GET.
    void requestFraming_data()
    {
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<QByteArray>("action");
        QTest::addColumn<QList<QByteArray>>("fieldNames");
        QTest::addColumn<bool>("preliminaryGet");

        QList<QByteArray> themeNames;
        for (const char* n : TThemeRecord::kFieldNames)
            themeNames.append(n);
        // Puts the action field in front and the end field behind, as every request here has them.
        // With an empty middle the list is just action, end.
        const auto wrap = [](const QList<QByteArray>& middle) {
            QList<QByteArray> all{"action"};
            all += middle;
            all.append("end");
            return all;
        };
        // The lambda is wrapped in Operation because the table takes a cell by its exact type; a
        // bare lambda has a type of its own that does not match the column.
        QTest::newRow("connection test") << Operation([](TPollService& s) { (void)TSiteStatusClient(s.transport()).TestConnection(); })
                                         << QByteArray("1") << wrap({}) << false;
        QTest::newRow("add poll") << Operation([](TPollService& s) { (void)s.AddPoll(samplePoll()); })
                                  << QByteArray("2") << wrap(kPollFieldNames) << true;
        // An edit sends the same fields as an add plus changeanswer, which comes after pollanswers
        // and before end.
        QTest::newRow("edit poll") << Operation([](TPollService& s) { (void)s.EditPoll(samplePoll(), true); })
                                   << QByteArray("3") << wrap(kPollFieldNames + QList<QByteArray>{"changeanswer"})
                                   << false;
        QTest::newRow("delete polls") << Operation([](TPollService& s) { (void)s.DeletePolls(u"4,9,12"_s); })
                                      << QByteArray("4") << wrap({"polldeleteids"}) << false;
        QTest::newRow("list polls") << Operation([](TPollService& s) {
            QList<TPollRow> rows;
            (void)s.ListPolls(rows);
        }) << QByteArray("5") << wrap({})
                                    << false;
        QTest::newRow("fetch poll") << Operation([](TPollService& s) {
            TPollRecord r;
            (void)s.GetPoll(u"12"_s, r);
        }) << QByteArray("9") << wrap({"poll_id"})
                                    << false;
        QTest::newRow("list themes") << Operation([](TPollService& s) {
            QStringList lines;
            s.ListThemes(lines);
        }) << QByteArray("11") << wrap({})
                                     << false;
        QTest::newRow("edit theme") << Operation([](TPollService& s) { (void)s.EditTheme(sampleTheme()); })
                                    << QByteArray("12") << wrap(themeNames) << false;
        QTest::newRow("add theme") << Operation([](TPollService& s) { (void)s.AddTheme(sampleTheme()); })
                                   << QByteArray("13") << wrap(themeNames) << true;
    }
    void requestFraming()
    {
        QFETCH(Operation, operation);
        QFETCH(QByteArray, action);
        QFETCH(QList<QByteArray>, fieldNames);
        QFETCH(bool, preliminaryGet);

        // The result is ignored on purpose. A reply of OK is no list or poll record, yet the
        // request has been recorded by then, and that is all this test looks at.
        operation(*m_service);
        const auto requests = m_server->requests();
        QCOMPARE(requests.size(), preliminaryGet ? 2 : 1);
        if (preliminaryGet) {
            QCOMPARE(requests.first().method, QByteArray("GET"));
            QCOMPARE(requests.first().target, QByteArray("/polls/pollactions.php"));
            QVERIFY(requests.first().body.isEmpty());
        }
        // The POST is the last request in both cases; a preliminary GET, if there is one, comes
        // first and has an empty body.
        const FakeHttpServer::Request& post = requests.last();
        QCOMPARE(post.method, QByteArray("POST"));
        QCOMPARE(post.target, QByteArray("/polls/pollactions.php"));
        QCOMPARE(post.version, QByteArray("HTTP/1.0"));
        QCOMPARE(post.header("Connection"), QByteArray("keep-alive"));
        QCOMPARE(post.header("Accept"), QByteArray("text/html, */*"));
        QCOMPARE(post.header("User-Agent"), QByteArray("Mozilla/4.0 (compatible; MSIE 5.5; Windows NT 4.0)"));
        QVERIFY(!post.hasHeader("Expect"));
        QCOMPARE(post.header("Content-Length").toLongLong(), post.body.size());
        // Eight dashes and fifteen digits, 23 characters in all. The anchors make sure nothing
        // follows the boundary in the header.
        const QRegularExpression type(u"^multipart/form-data; boundary=(-{8}\\d{15})$"_s);
        const auto match = type.match(QString::fromLatin1(post.header("Content-Type")));
        QVERIFY2(match.hasMatch(), post.header("Content-Type").constData());
        const QByteArray boundary = match.captured(1).toLatin1();
        // The end field has an empty value, and one more line break than the multipart form needs
        // stands before the closing delimiter. connectionTestBodyIsExact spells out the full
        // sequence.
        QVERIFY(post.body.endsWith(QByteArray("\r\n\r\n\r\n--" + boundary + "--\r\n")));
        // The signature covers the password in its Windows-1252 bytes, the time as seconds with
        // six decimals, and the finished body. Any change to the body after signing would break
        // this comparison.
        QCOMPARE(post.header("X-Quorvex-Auth"), AuthHeaderValue(kPassword, "1765700000.000250", post.body));

        const auto fields = FakeHttpServer::formFields(post);
        QCOMPARE(names(fields), fieldNames);
        QCOMPARE(fields.first().second, action);
        // The parts carry no type or charset of their own; the one Content-Type is in the
        // request's header, outside the body.
        QVERIFY(!post.body.contains("Content-Type:"));
    }

    // The smallest request there is, action and end, compared as a whole. It catches a stray or
    // lost line break that a parser of form fields might forgive.
    void connectionTestBodyIsExact()
    {
        QVERIFY(m_status->TestConnection());
        // Copied, so the request does not depend on how long the server's list lives.
        const FakeHttpServer::Request post = m_server->requests().last();
        const QByteArray boundary =
            post.header("Content-Type").mid(QByteArray("multipart/form-data; boundary=").size());
        const QByteArray expected =
            "--" + boundary + "\r\nContent-Disposition: form-data; name=\"action\"\r\n\r\n1\r\n" + "--" + boundary +
            "\r\nContent-Disposition: form-data; name=\"end\"\r\n\r\n\r\n" + "\r\n--" + boundary + "--\r\n";
        QCOMPARE(post.body, expected);
    }

    // A text that holds the line the boundary of this moment makes (a backup of a poll about this
    // very request) must not cut the request: the boundary then takes digits it occurs with nowhere.
    void boundaryNeverOccursInTheBody_data()
    {
        QTest::addColumn<QString>("title");
        // The boundary takes milliseconds, so the 250 microseconds fall away: 1765700000000250 /
        // 1000 gives 1765700000000.
        const QString usual = QString::fromLatin1(MultipartBoundary(QDateTime::fromMSecsSinceEpoch(kNowMicros / 1000)));
        QTest::newRow("plain title") << u"Caf\u00e9, or tea?"_s;
        // Written like the closing delimiter. A parser that met it inside a title would take the
        // request to end there.
        QTest::newRow("the boundary's line") << u"--"_s + usual + u"--"_s;
        // Holds the usual boundary followed by a 1 and by a 0, so adding just one of these digits
        // still gives a text that occurs in the title.
        QTest::newRow("the boundary and its next forms") << usual + u"1 "_s + usual + u"0"_s;
    }
    void boundaryNeverOccursInTheBody()
    {
        QFETCH(QString, title);
        // The title goes into two fields, so the search for a free boundary has to look at more
        // than the first text.
        TPollRecord poll = samplePoll();
        poll.poll_title = title;
        poll.poll_desc = title;
        QCOMPARE(m_service->EditPoll(poll, false), srOk);
        const FakeHttpServer::Request post = m_server->requests().last();
        const QByteArray boundary =
            post.header("Content-Type").mid(QByteArray("multipart/form-data; boundary=").size());
        // Only the delimiters hold it: one per field and the closing one.
        const auto fields = FakeHttpServer::formFields(post);
        // The 21 fields of an edit give 22 delimiters. A higher count would mean that a value
        // holds the delimiter as well.
        QCOMPARE(post.body.count(QByteArray("--" + boundary)), fields.size() + 1);
        QCOMPARE(valueOf(fields, "poll_title"), title.toLatin1());
        QCOMPARE(names(fields).last(), QByteArray("end"));
        const QByteArray usual = MultipartBoundary(QDateTime::fromMSecsSinceEpoch(kNowMicros / 1000));
        QVERIFY(boundary.startsWith(usual));
        // 70 characters is the longest boundary the MIME standard allows; the usual 23 leave room
        // for 47 more digits.
        QVERIFY(boundary.size() <= 70);
        // The usual form whenever it can be.
        QCOMPARE(boundary == usual, !title.toLatin1().contains(usual));
    }

    // How each kind of value is written: text in Windows-1252, numbers in decimal, flags as Y or
    // N, and line breaks and answers with marks of their own.
    void pollFieldEncodings()
    {
        QCOMPARE(m_service->EditPoll(samplePoll(), false), srOk);
        const auto fields = FakeHttpServer::formFields(m_server->requests().last());
        QCOMPARE(valueOf(fields, "poll_title"), QByteArray("Caf\xe9, or tea?"));
        QCOMPARE(valueOf(fields, "poll_width"), QByteArray("320"));
        QCOMPARE(valueOf(fields, "poll_unit"), QByteArray("1"));
        // Each CR LF pair turns into two dollar signs, so the two breaks between a and b give
        // four.
        QCOMPARE(valueOf(fields, "poll_desc"), QByteArray("a$$$$b"));
        QCOMPARE(valueOf(fields, "poll_status"), QByteArray("Y"));
        QCOMPARE(valueOf(fields, "poll_footervisible"), QByteArray("N"));
        QCOMPARE(valueOf(fields, "poll_type"), QByteArray("2"));
        // The separator byte stands before the first answer and after each one. That is why an
        // answer holding ¥ itself is refused further down.
        QCOMPARE(valueOf(fields, "pollanswers"), QByteArray("\xa5Yes\xa5No\xa5"));
        QCOMPARE(valueOf(fields, "changeanswer"), QByteArray("N"));

        TPollRecord none = samplePoll();
        none.pollanswers.clear();
        none.poll_desc = u"a\r\n"_s; // ends with an empty line
        QCOMPARE(m_service->AddPoll(none), srOk);
        const auto added = FakeHttpServer::formFields(m_server->requests().last());
        // Without answers a single separator remains, not an empty value.
        QCOMPARE(valueOf(added, "pollanswers"), QByteArray("\xa5"));
        QCOMPARE(valueOf(added, "poll_desc"), QByteArray("a$$"));
    }

    // Four operations with six replies each make 24 rows. The reply has to match exactly: OK with
    // a line break behind it counts as a failure.
    void saveResults_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("result");
        // An add conflicts when the record is already there, an edit when it is gone. The other
        // operation's word is no conflict but a plain failure, which the rows with "other" check.
        const QList<std::pair<QString, QByteArray>> conflicts{{u"addPoll"_s, "EXIST RECORD"},
                                                              {u"addTheme"_s, "EXIST RECORD"},
                                                              {u"editPoll"_s, "DON'T EXIST RECORD"},
                                                              {u"editTheme"_s, "DON'T EXIST RECORD"}};
        for (const auto& [op, conflict] : conflicts) {
            const QByteArray other = conflict == "EXIST RECORD" ? "DON'T EXIST RECORD" : "EXIST RECORD";
            QTest::addRow("%s OK", qPrintable(op)) << op << QByteArray("OK") << int(srOk);
            QTest::addRow("%s conflict", qPrintable(op)) << op << conflict << int(srRecordConflict);
            QTest::addRow("%s other's conflict word", qPrintable(op)) << op << other << int(srFailed);
            QTest::addRow("%s OK with line break", qPrintable(op)) << op << QByteArray("OK\r\n") << int(srFailed);
            QTest::addRow("%s BAD", qPrintable(op)) << op << QByteArray("BAD") << int(srFailed);
            QTest::addRow("%s DENIED", qPrintable(op)) << op << QByteArray("DENIED") << int(srFailed);
        }
    }
    void saveResults()
    {
        QFETCH(QString, operation);
        QFETCH(QByteArray, reply);
        QFETCH(int, result);
        // This reply also answers the GET before an add. Its body must not matter there, or EXIST
        // RECORD could not come back from the POST as a conflict.
        m_server->setDefaultReply({200, reply, {}, 0, false});
        TSaveResult got = srFailed;
        if (operation == u"addPoll")
            got = m_service->AddPoll(samplePoll());
        else if (operation == u"editPoll")
            got = m_service->EditPoll(samplePoll(), false);
        else if (operation == u"addTheme")
            got = m_service->AddTheme(sampleTheme());
        else
            got = m_service->EditTheme(sampleTheme());
        QCOMPARE(int(got), result);
        // A conflict is a result of its own and leaves lastError() empty, as success does;
        // srFailed alone comes with a text.
        QCOMPARE(m_service->lastError().isEmpty(), result != int(srFailed));
    }

    void failedPreliminaryGetSendsNoPost()
    {
        // A queued reply is used once and ahead of the default. The GET takes it, and the count of
        // 1 shows that no POST followed.
        m_server->enqueue(500, "boom");
        QCOMPARE(m_service->AddPoll(samplePoll()), srFailed);
        QCOMPARE(m_server->requestCount(), 1);
        m_server->enqueue(500, "boom");
        QCOMPARE(m_service->AddTheme(sampleTheme()), srFailed);
        QCOMPARE(m_server->requestCount(), 2);
        // An update makes no preliminary request, so the same server state does not affect it.
        m_server->clearRequests();
        // Both queued replies are used up by now, so the default OK answers this edit, and the
        // count of 1 shows it went out without a GET.
        QCOMPARE(m_service->EditPoll(samplePoll(), false), srOk);
        QCOMPARE(m_server->requestCount(), 1);
    }

    // The first column picks the text to spoil, the second is what the error must mention. Answers
    // are counted from 1 there, so index 1 in the list is "answer 2".
    void unsendableTextIsRefusedBeforeSending_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("mention");
        QTest::newRow("title") << u"title"_s << u"title"_s;
        QTest::newRow("question") << u"question"_s << u"question"_s;
        // The yen sign can be written in Windows-1252, as byte A5, but that byte separates the
        // answers: "¥100" would arrive as a split list.
        QTest::newRow("answer with separator") << u"separator"_s << u"answer 2"_s;
        QTest::newRow("answer outside code page") << u"answer"_s << u"answer 1"_s;
    }
    void unsendableTextIsRefusedBeforeSending()
    {
        QFETCH(QString, field);
        QFETCH(QString, mention);
        TPollRecord r = samplePoll();
        if (field == u"title")
            r.poll_title = u"Ωmega"_s;
        else if (field == u"question")
            r.poll_question = u"日本?"_s;
        else if (field == u"separator")
            r.pollanswers[1] = u"¥100"_s;
        else
            r.pollanswers[0] = u"✓"_s;
        QCOMPARE(m_service->AddPoll(r), srFailed);
        QCOMPARE(m_service->EditPoll(r, true), srFailed);
        // Zero requests after an add as well, so the text is checked even before the preliminary
        // GET.
        QCOMPARE(m_server->requestCount(), 0);
        QVERIFY2(m_service->lastError().contains(mention), qPrintable(m_service->lastError()));
        // A caller can ask CheckPollText beforehand and gets the same words that a refused save
        // leaves in lastError().
        QCOMPARE(TPollService::CheckPollText(r), m_service->lastError());
    }

    void unsendableThemeTextIsRefused()
    {
        TThemeRecord t = sampleTheme();
        // Windows-1252 has no Cyrillic letters. The error must name the field in words a user
        // knows, not by its wire name.
        t.at(TThemeRecord::BtnText) = u"Голосовать"_s;
        QCOMPARE(m_service->AddTheme(t), srFailed);
        QCOMPARE(m_server->requestCount(), 0);
        QVERIFY2(m_service->lastError().contains(u"The button text contains"_s), qPrintable(m_service->lastError()));
    }

    void failuresBecomeBad_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("drop");
        QTest::newRow("HTTP 500") << 500 << false;
        QTest::newRow("HTTP 404") << 404 << false;
        QTest::newRow("connection dropped") << 200 << true;
    }
    void failuresBecomeBad()
    {
        QFETCH(int, status);
        QFETCH(bool, drop);
        // The body stays OK in each row, so the status or the dropped connection has to decide,
        // not the text.
        m_server->setDefaultReply({status, "OK", {}, 0, drop});
        QCOMPARE(m_service->PostAction(1, {}, false), u"BAD"_s);
        QVERIFY(!m_service->lastError().isEmpty());
        // One row is put in beforehand: a failed list must leave the caller's rows as they were,
        // so its size stays 1.
        QList<TPollRow> rows{TPollRow{u"kept"_s, {}, true, u"1"_s}};
        QVERIFY(!m_service->ListPolls(rows));
        QCOMPARE(rows.size(), 1);
    }

    void unreachableAndEmptyAddresses()
    {
        // Port 1 on the local machine, where no server is expected to listen, so the connection
        // fails without leaving the computer.
        m_settings.webserver = u"http://127.0.0.1:1"_s;
        QVERIFY(!m_status->TestConnection());
        m_settings.webserver.clear();
        QCOMPARE(m_service->PostAction(1, {}, false), u"BAD"_s);
    }

    // The address is joined as it was typed: "/polls/" and "/pollactions.php" give two slashes. A
    // change that tidies the address would alter the target sent.
    void trailingSlashGivesDoubleSlash()
    {
        m_settings.webserver = m_server->url() + u"/polls/"_s;
        QVERIFY(m_status->TestConnection());
        QCOMPARE(m_server->requests().last().target, QByteArray("/polls//pollactions.php"));
    }

    void everyBodyIsSignedOnce()
    {
        // Equal bodies within one clock tick must still sign apart, since the server accepts each signature once.
        QSet<QByteArray> signatures;
        // The clock from init returns the same microsecond for all 20 calls, so distinct
        // signatures cannot come from time moving on. The set drops duplicates, and one repeat
        // would leave 19.
        for (int i = 0; i < 20; ++i)
            QVERIFY(m_status->TestConnection());
        for (const auto& r : m_server->requests())
            signatures.insert(r.header("X-Quorvex-Auth"));
        QCOMPARE(signatures.size(), 20);
    }

    void deniedNamesThePassword()
    {
        m_server->setDefaultReply({200, "DENIED", {}, 0, false});
        // The refusal comes with status 200, so the body decides. The error is read from the
        // service because the status client shares its transport.
        QVERIFY(!m_status->TestConnection());
        QVERIFY(m_service->lastError().contains(u"password"_s));
    }

    // Each reply that names a cause becomes that cause and its words; the reply itself is unchanged.
    void repliesNameTheirCause_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QByteArray>("date"); // the reply's Date header, if any
        QTest::addColumn<int>("cause");
        QTest::addColumn<QString>("words");
        using C = TFailureCause;
        const QByteArray now =
            QDateTime::currentDateTimeUtc().toString(u"ddd, dd MMM yyyy hh:mm:ss 'GMT'"_s).toLatin1();
        // 47 minutes are 2820 seconds. The server's Date lies behind, so the message speaks of
        // this computer's clock as being ahead.
        const QByteArray late =
            QDateTime::currentDateTimeUtc().addSecs(-47 * 60).toString(u"ddd, dd MMM yyyy hh:mm:ss 'GMT'"_s).toLatin1();
        // The reply is DENIED here and in the next row; the Date header alone tells a wrong
        // password from a clock that is off.
        QTest::newRow("denied, clocks agree")
            << 1 << QByteArray("DENIED") << now << int(C::PasswordDiffers) << u"does not match"_s;
        QTest::newRow("denied, server 47 minutes behind")
            << 5 << QByteArray("DENIED") << late << int(C::ClockOff) << u"clock is 47 minutes ahead"_s;
        QTest::newRow("settings missing")
            << 5 << QByteArray("ERROR SETTINGS MISSING") << now << int(C::SettingsMissing) << u"no pollsettings.php"_s;
        QTest::newRow("settings unreadable") << 5 << QByteArray("ERROR SETTINGS UNREADABLE") << now
                                             << int(C::SettingsUnreadable) << u"cannot read pollsettings.php"_s;
        QTest::newRow("database login") << 5 << QByteArray("ERROR DATABASE LOGIN") << now << int(C::DatabaseLogin)
                                        << u"refused the poll scripts' login"_s;
        QTest::newRow("other error") << 5 << QByteArray("ERROR") << now << int(C::ServerError) << u"error log"_s;
        // The wire name after INVALID is turned into words for the user: poll_headerimg becomes
        // "the header image".
        QTest::newRow("field refused") << 3 << QByteArray("INVALID poll_headerimg") << now << int(C::FieldRefused)
                                       << u"The server refused the header image."_s;
        QTest::newRow("theme field refused")
            << 13 << QByteArray("INVALID theme_btntext") << now << int(C::FieldRefused) << u"refused the button text"_s;
        // INVALID with the word action means that the scripts do not know the action number, so it
        // is not reported as a refused field.
        QTest::newRow("older scripts") << 20 << QByteArray("INVALID action") << now << int(C::ScriptsOutdated)
                                       << u"older than this program"_s;
        QTest::newRow("empty reply") << 5 << QByteArray() << now << int(C::BadReply) << u"empty reply"_s;
    }
    void repliesNameTheirCause()
    {
        QFETCH(int, action);
        QFETCH(QByteArray, reply);
        QFETCH(QByteArray, date);
        QFETCH(int, cause);
        QFETCH(QString, words);
        m_server->setDefaultReply({200, reply, {"Date: " + date}, 0, false});
        // Real time replaces the fixed clock, because the Date values in the table were made from
        // real time and a fixed one would look like a clock that is off. Milliseconds times 1000
        // give the microseconds the service expects.
        m_service->setClock([] { return QDateTime::currentMSecsSinceEpoch() * 1000; });
        QCOMPARE(m_service->PostAction(action, {}, false), QString::fromLatin1(reply));
        QCOMPARE(int(m_service->lastCause()), cause);
        QVERIFY2(m_service->lastError().contains(words), qPrintable(m_service->lastError()));
        // The caller's sentence comes first, then a blank line and the explanation.
        QVERIFY(m_service->failureText(u"Trouble."_s).startsWith(u"Trouble.\n\n"_s));
    }
};

// Runs with a QCoreApplication, which gives the network code its event loop without a display. The
// moc include below is needed because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestPollServiceWire)
#include "TestPollServiceWire.moc"
