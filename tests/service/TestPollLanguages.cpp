// Visitor languages in the client: the settings reply on tables of cases, and the four actions' UTF-8
// fields and outcomes against a server whose replies the test sets byte for byte.
#include "FakeSite.h"
#include "service/HttpClient.h"
#include "service/SiteClients.h"

#include <QTest>

#include <functional>

using namespace Qt::Literals::StringLiterals;

using Call = std::function<TFeatureStatus(TSiteClients&)>;
// Checks how the client reads the visitor language settings and sends the actions that change
// them. The parser tests give reply strings straight to PollLanguages, and textLength() covers the
// count behind the limit for visitor texts. The action tests keep a lambda per row, start a
// FakeSite with the row's reply, and compare status, request count, sent bytes and error text. The
// last test keeps one site for several calls to see that an unsupported feature is remembered
// until the address changes.
Q_DECLARE_METATYPE(Call)
Q_DECLARE_METATYPE(TFeatureStatus)

namespace {

// This head record has no OK, so each test adds its own ending, and the constant alone serves as
// the cut-off reply.
const QString kSite = u"\"site\",\"de\",\"Y\"^"_s;
// Arabic is the one language here written from right to left, and its name goes beyond Latin
// letters, so it tests both the direction and the encoding.
const QString kShipped = u"\"language\",\"en\",\"English\",\"English\",\"ltr\"^"
                         u"\"language\",\"de\",\"Deutsch\",\"German\",\"ltr\"^"
                         u"\"language\",\"ar\",\"العربية\",\"Arabic\",\"rtl\"^"_s;

} // namespace

class TestPollLanguages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Parses a full reply and then a short one into the same struct, so leftovers of the first
    // would show.
    void parseLanguages()
    {
        // The first text has no wording of its own and the second has one. Commas, quotes and ^
        // inside a value are escaped, because they would otherwise end a field or a record. The
        // unknown last record must be skipped.
        const QString reply = kSite + kShipped +
                              u"\"text\",\"vote_button\",\"Vote\",\"Abstimmen\",\"\"^"
                              u"\"text\",\"thanks\",\"Thank you for voting.\",\"Danke!\",\"Vielen Dank&#44; "
                              u"&quot;Leser&quot; &#94;_&#94;\"^"
                              u"\"poll\",\"7\",\"ar\"^\"newer\",\"kind\"^OK"_s;
        TSiteLanguages r;
        QVERIFY(PollLanguages::ParseLanguages(reply, QString(), r));
        QCOMPARE(r.siteLanguage, u"de"_s);
        QVERIFY(r.negotiate);
        // No language was asked for, as the second argument is empty, so the texts are in the
        // site's language.
        QCOMPARE(r.textsLanguage, u"de"_s);
        QCOMPARE(r.languages.size(), 3);
        QVERIFY(r.language(u"ar"_s)->rightToLeft);
        QCOMPARE(r.language(u"ar"_s)->nativeName, u"العربية"_s);
        QVERIFY(!r.language(u"de"_s)->rightToLeft);
        // An unknown tag gives a null pointer, so callers must check before they use the result.
        QCOMPARE(r.language(u"fr"_s), nullptr);
        QCOMPARE(r.texts.size(), 2);
        // The override is empty, so the catalogue's German text is shown and not the English one.
        QCOMPARE(r.texts.first().shown(), u"Abstimmen"_s);
        QCOMPARE(r.texts.last().override, u"Vielen Dank, \"Leser\" ^_^"_s);
        // A text with an override shows that instead of "Danke!".
        QCOMPARE(r.texts.last().shown(), r.texts.last().override);
        QVERIFY(r.hasPoll);
        QCOMPARE(r.pollId, u"7"_s);
        QCOMPARE(r.pollLanguage, u"ar"_s);

        // Texts of another language than the site's; negotiation off; no poll asked for.
        QVERIFY(PollLanguages::ParseLanguages(u"\"site\",\"pt-BR\",\"N\"^"_s + kShipped + u"OK"_s, u"ar"_s, r));
        // pt-BR is not among the three listed languages and is still accepted: the parser checks
        // the form of the tag, not whether it is shipped.
        QCOMPARE(r.siteLanguage, u"pt-BR"_s);
        QVERIFY(!r.negotiate);
        QCOMPARE(r.textsLanguage, u"ar"_s);
        // The texts and the poll of the first reply must be gone, although r was reused.
        QVERIFY(r.texts.isEmpty());
        QVERIFY(!r.hasPoll);
    }

    // Each row breaks one rule, and any of them refuses the whole reply.
    void malformedLanguages_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::newRow("empty") << QString();
        QTest::newRow("no OK") << kSite;
        QTest::newRow("no site record") << kShipped + u"OK"_s;
        // Exactly one site record is allowed, even when both say the same.
        QTest::newRow("two site records") << kSite + kSite + u"OK"_s;
        QTest::newRow("negotiate neither Y nor N") << u"\"site\",\"de\",\"yes\"^OK"_s;
        QTest::newRow("site language not a tag") << u"\"site\",\"<b>\",\"Y\"^OK"_s;
        QTest::newRow("direction unknown") << kSite + u"\"language\",\"he\",\"עברית\",\"Hebrew\",\"rtl-ish\"^OK"_s;
        // The second list repeats the same tags, which would make a lookup by tag ambiguous.
        QTest::newRow("language twice") << kSite + kShipped + kShipped + u"OK"_s;
        QTest::newRow("short text record") << kSite + u"\"text\",\"thanks\",\"Thanks\"^OK"_s;
        QTest::newRow("text key with markup") << kSite + u"\"text\",\"<i>\",\"a\",\"b\",\"\"^OK"_s;
        // A blank is not part of a tag. An empty poll language is fine, as the row "get for a
        // poll" shows.
        QTest::newRow("poll language not a tag") << kSite + u"\"poll\",\"7\",\"d e\"^OK"_s;
        QTest::newRow("unquoted record") << kSite + u"site,de,Y^OK"_s;
    }

    void malformedLanguages()
    {
        QFETCH(QString, reply);
        TSiteLanguages r;
        // This value must still be there after the refusal, so the caller keeps its earlier
        // settings.
        r.siteLanguage = u"untouched"_s;
        QVERIFY(!PollLanguages::ParseLanguages(reply, QString(), r));
        QCOMPARE(r.siteLanguage, u"untouched"_s);
    }

    void textLength_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("length");
        QTest::newRow("empty") << QString() << 0;
        QTest::newRow("latin") << u"Vote"_s << 4;
        // Each of the two characters takes two UTF-16 units, so QString::size() would say 4. The
        // count goes by code points.
        QTest::newRow("outside the BMP counts once") << u"😀👍"_s << 2;
        // Half a surrogate pair cannot be written in UTF-8. -1 keeps this case apart from an empty
        // text, whose length is 0.
        QTest::newRow("lone surrogate") << QString(QChar(0xD800)) << -1;
    }

    void textLength()
    {
        QFETCH(QString, text);
        QFETCH(int, length);
        QCOMPARE(PollLanguages::TextLength(text), length);
    }

    void actions_data()
    {
        QTest::addColumn<Call>("call");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QByteArray>("fields"); // empty: nothing sent
        QTest::addColumn<TFeatureStatus>("status");
        QTest::addColumn<QString>("message"); // part of lastError()

        const Call get = [](TSiteClients& s) {
            TSiteLanguages r;
            return s.languages.get(QString(), QString(), r);
        };
        const Call getForPoll = [](TSiteClients& s) {
            TSiteLanguages r;
            return s.languages.get(u"ja"_s, u"7"_s, r);
        };
        // The list has no poll record. That suits "get", but the same bytes must fail when a poll
        // was asked for.
        const QByteArray list = (kSite + kShipped + u"OK"_s).toUtf8();
        QTest::newRow("get") << get << list << QByteArray("action=36&end") << TFeatureStatus::Ok << QString();
        // The empty poll language means that the poll follows the site. The poll record itself
        // must be there.
        QTest::newRow("get for a poll") << getForPoll << (kSite + u"\"poll\",\"7\",\"\"^OK"_s).toUtf8()
                                        << QByteArray("action=36&language=ja&poll_id=7&end") << TFeatureStatus::Ok
                                        << QString();
        QTest::newRow("get for a poll, poll unnamed")
            << getForPoll << list << QByteArray("action=36&language=ja&poll_id=7&end") << TFeatureStatus::Failed
            << u"did not name the poll"_s;
        QTest::newRow("get for a poll, gone")
            << getForPoll << QByteArray("DON'T EXIST RECORD") << QByteArray("action=36&language=ja&poll_id=7&end")
            << TFeatureStatus::NotFound << u"no longer exists"_s;
        // The server names only the field, so the client adds the tag it had asked for.
        QTest::newRow("get, language not shipped")
            << getForPoll << QByteArray("INVALID language") << QByteArray("action=36&language=ja&poll_id=7&end")
            << TFeatureStatus::Failed << u"do not ship the language \"ja\""_s;
        // The byte 0xff never occurs in UTF-8. No wording is expected, but actions() still demands
        // some error text.
        QTest::newRow("get, reply not UTF-8") << get << QByteArray("\"site\",\"de\",\"Y\"^\"language\",\"x\xff\"^OK")
                                              << QByteArray("action=36&end") << TFeatureStatus::Failed << QString();
        // A list longer than the decoded head is still read whole, names beyond the ASCII range included.
        QString longList = kSite + kShipped;
        // The 200 records add up to 8290 bytes of UTF-8, with four Japanese characters of three
        // bytes each in every record.
        for (int i = 0; i < 200; ++i)
            longList += u"\"text\",\"key_%1\",\"Vote\",\"投票する\",\"\"^"_s.arg(i);
        QTest::newRow("get, long list") << get << (longList + u"OK"_s).toUtf8() << QByteArray("action=36&end")
                                        << TFeatureStatus::Ok << QString();

        // The flag false is sent as N.
        QTest::newRow("site language") << Call([](TSiteClients& s) {
            return s.languages.setSiteLanguage(u"pt-BR"_s, false);
        }) << QByteArray("OK") << QByteArray("action=37&language=pt-BR&negotiate=N&end")
                                       << TFeatureStatus::Ok << QString();
        // The tag is well formed, so it is sent, and only the server can say that it is not
        // shipped.
        QTest::newRow("site language, not shipped")
            << Call([](TSiteClients& s) { return s.languages.setSiteLanguage(u"tlh"_s, true); })
            << QByteArray("INVALID language") << QByteArray("action=37&language=tlh&negotiate=Y&end")
            << TFeatureStatus::Failed << u"do not ship the language \"tlh\""_s;
        // Line breaks cannot be part of a tag, so the client refuses without a request, even
        // though the server would say OK.
        QTest::newRow("site language, not a tag")
            << Call([](TSiteClients& s) { return s.languages.setSiteLanguage(u"de\r\nX: y"_s, true); })
            << QByteArray("OK") << QByteArray() << TFeatureStatus::Failed << u"is not a language"_s;

        // The letter ł must go out as c5 82 and the two quotation marks as three bytes each. In
        // C++ a hex escape takes in all the hex digits that follow, so mind the next letter when
        // changing these strings.
        QTest::newRow("text in UTF-8") << Call([](TSiteClients& s) {
            return s.languages.setVisitorText(u"pl"_s, u"vote_button"_s, u"Głosuj, „teraz”"_s);
        }) << QByteArray("OK")
                                       << QByteArray(
                                              "action=38&language=pl&text_key=vote_button&text_value=G\xc5\x82osuj, "
                                              "\xe2\x80\x9eteraz\xe2\x80\x9d&end")
                                       << TFeatureStatus::Ok << QString();
        // A null text is sent as an empty value, which removes the override.
        QTest::newRow("text back to the catalogue")
            << Call([](TSiteClients& s) { return s.languages.setVisitorText(u"de"_s, u"thanks"_s, QString()); })
            << QByteArray("OK") << QByteArray("action=38&language=de&text_key=thanks&text_value=&end")
            << TFeatureStatus::Ok << QString();
        // 500 such characters are 1000 UTF-16 units and 2000 bytes. They pass because the limit
        // counts code points as TextLength() does.
        QTest::newRow("text of 500 characters outside the BMP goes")
            << Call([](TSiteClients& s) {
                   return s.languages.setVisitorText(u"de"_s, u"thanks"_s, QString(u"😀"_s).repeated(500));
               })
            << QByteArray("OK")
            << QByteArray("action=38&language=de&text_key=thanks&text_value=" +
                          QByteArray("\xf0\x9f\x98\x80").repeated(500) + "&end")
            << TFeatureStatus::Ok << QString();
        // One character above the limit is stopped in the client.
        QTest::newRow("text of 501 characters") << Call([](TSiteClients& s) {
            return s.languages.setVisitorText(u"de"_s, u"thanks"_s, QString(501, u'x'));
        }) << QByteArray("OK") << QByteArray() << TFeatureStatus::Failed
                                                << u"at most 500"_s;
        // A low surrogate alone has its own message, so it must not be reported as a text that is
        // too long.
        QTest::newRow("text with a lone surrogate") << Call([](TSiteClients& s) {
            return s.languages.setVisitorText(u"de"_s, u"thanks"_s, QString(QChar(0xDC00)));
        }) << QByteArray("OK") << QByteArray() << TFeatureStatus::Failed
                                                    << u"broken character"_s;
        // The client does not know the valid keys, so the key is sent and the refusal comes from
        // the server.
        QTest::newRow("text key unknown")
            << Call([](TSiteClients& s) { return s.languages.setVisitorText(u"de"_s, u"nope"_s, u"x"_s); })
            << QByteArray("INVALID text_key") << QByteArray("action=38&language=de&text_key=nope&text_value=x&end")
            << TFeatureStatus::Failed << u"visitor text \"nope\""_s;
        // The text is short enough for the client, so this covers the server's own refusal, which
        // gets the same wording as the client's.
        QTest::newRow("text refused") << Call([](TSiteClients& s) {
            return s.languages.setVisitorText(u"de"_s, u"thanks"_s, u"x"_s);
        }) << QByteArray("INVALID text_value")
                                      << QByteArray("action=38&language=de&text_key=thanks&text_value=x&end")
                                      << TFeatureStatus::Failed << u"at most 500"_s;

        QTest::newRow("poll language") << Call([](TSiteClients& s) {
            return s.languages.setPollLanguage(u"7"_s, u"ar"_s);
        }) << QByteArray("OK") << QByteArray("action=39&poll_id=7&poll_language=ar&end")
                                       << TFeatureStatus::Ok << QString();
        // An empty tag lets the poll follow the site's language again, and the field is still
        // sent.
        QTest::newRow("poll back to the site's")
            << Call([](TSiteClients& s) { return s.languages.setPollLanguage(u"7"_s, QString()); }) << QByteArray("OK")
            << QByteArray("action=39&poll_id=7&poll_language=&end") << TFeatureStatus::Ok << QString();
        QTest::newRow("poll gone") << Call([](TSiteClients& s) { return s.languages.setPollLanguage(u"7"_s, u"de"_s); })
                                   << QByteArray("DON'T EXIST RECORD")
                                   << QByteArray("action=39&poll_id=7&poll_language=de&end") << TFeatureStatus::NotFound
                                   << u"no longer exists"_s;
        QTest::newRow("poll language not shipped")
            << Call([](TSiteClients& s) { return s.languages.setPollLanguage(u"7"_s, u"xx"_s); })
            << QByteArray("INVALID poll_language") << QByteArray("action=39&poll_id=7&poll_language=xx&end")
            << TFeatureStatus::Failed << u"do not ship the language \"xx\""_s;
    }

    void actions()
    {
        QFETCH(Call, call);
        QFETCH(QByteArray, reply);
        QFETCH(QByteArray, fields);
        QFETCH(TFeatureStatus, status);
        QFETCH(QString, message);

        // Each row starts its own site, so a feature remembered as missing cannot reach the next
        // row.
        FakeSite backend;
        QVERIFY(backend.start(reply));
        QCOMPARE(call(*backend.clients), status);
        QCOMPARE(backend.server.requestCount(), fields.isEmpty() ? 0 : 1);
        if (!fields.isEmpty())
            QCOMPARE(FieldsOf(backend.server.requests().first()), fields);
        // The message column is empty in the row with broken UTF-8, so this check makes sure that
        // a failure always leaves a text.
        if (status != TFeatureStatus::Ok)
            QVERIFY(!backend.clients->polls.lastError().isEmpty());
        QVERIFY2(backend.clients->polls.lastError().contains(message), qPrintable(backend.clients->polls.lastError()));
    }

    // Older scripts: one plain sentence about what newer ones add, and the site is not asked again this run,
    // until the Site URL changes.
    void olderScriptsAreAskedOnce()
    {
        FakeSite backend;
        QVERIFY(backend.start("INVALID action"));
        TSiteClients& clients = *backend.clients;
        TSiteLanguages r;
        // The poll id makes no difference: the refused action marks the whole feature as missing.
        QCOMPARE(clients.languages.get(QString(), u"7"_s, r), TFeatureStatus::NotSupported);
        QVERIFY(clients.transport.lastError().startsWith(u"Newer poll scripts add visitor languages"_s));
        QVERIFY(clients.languages.knownMissing());
        // The three setters use other actions than get() but are answered from the same mark, so
        // the request count stays at 1.
        QCOMPARE(clients.languages.setSiteLanguage(u"de"_s, true), TFeatureStatus::NotSupported);
        QCOMPARE(clients.languages.setVisitorText(u"de"_s, u"thanks"_s, u"Danke"_s), TFeatureStatus::NotSupported);
        QCOMPARE(clients.languages.setPollLanguage(u"7"_s, u"de"_s), TFeatureStatus::NotSupported);
        QVERIFY(clients.transport.lastError().startsWith(u"Newer poll scripts add visitor languages"_s));
        QCOMPARE(backend.server.requestCount(), 1);

        // The clients read the settings anew at each call, so the changed address alone ends the
        // "missing" state.
        backend.settings.webserver = backend.server.url() + u"/other"_s;
        QVERIFY(!clients.languages.knownMissing());
        QCOMPARE(clients.languages.get(QString(), QString(), r), TFeatureStatus::NotSupported);
        // The new address is asked once more and gives the same answer, as the fake server does
        // not look at the path.
        QCOMPARE(backend.server.requestCount(), 2);
    }
};

// No window system is needed. The include below brings in the moc code for the class defined in
// this file.
QTEST_GUILESS_MAIN(TestPollLanguages)
#include "TestPollLanguages.moc"
