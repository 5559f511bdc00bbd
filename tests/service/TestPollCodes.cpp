// Voting codes in the client: the replies and the typed codes on tables of cases, the CSV, and each
// action's fields and outcomes against a server whose replies the test sets byte for byte.
#include "FakeSite.h"
#include "service/HttpClient.h"
#include "service/PollCodes.h"
#include "service/SiteClients.h"

#include <QTest>

#include <functional>

using namespace Qt::Literals::StringLiterals;

using Call = std::function<TFeatureStatus(TSiteClients&)>;
// Test tables store their cells by meta type, so a call to run and the status it should return can
// be columns like any text.
Q_DECLARE_METATYPE(Call)
Q_DECLARE_METATYPE(TFeatureStatus)

namespace {

// The returned function runs only when its row is tested, long after the table was filled, so
// count is captured by value. The codes received are dropped; callers see just the status.
Call make(int count)
{
    return [count](TSiteClients& s) {
        QStringList codes;
        return s.codes.make(u"7"_s, count, codes);
    };
}

Call counts()
{
    return [](TSiteClients& s) {
        TCodeCounts c;
        return s.codes.counts(u"7"_s, c);
    };
}

// The code is copied into the function, since a reference to the argument would dangle by the time
// the row runs.
Call revoke(const QString& code)
{
    return [code](TSiteClients& s) {
        TCodeCounts c;
        return s.codes.revoke(u"7"_s, code, c);
    };
}

} // namespace

class TestPollCodes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QTest runs this once before the other tests, so the encoding is set before a FakeSite
    // exists.
    void initTestCase()
    {
        // The fake servers answer as scripts from before UTF-8 do.
        TActionTransport::setNewSiteTextEncoding(TTextEncoding::Windows1252);
    }

    void parseMade_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QStringList>("codes"); // empty: refused
        // A reply is a run of records, each with quoted fields parted by commas and closed by a
        // caret, then a final OK. Without that OK the reply counts as cut short, even if its codes
        // are well formed.
        QTest::newRow("one") << u"\"code\",\"7K3M-Q9TD-X2HB\"^OK"_s << QStringList{u"7K3M-Q9TD-X2HB"_s};
        QTest::newRow("two") << u"\"code\",\"7K3M-Q9TD-X2HB\"^\"code\",\"0000-ZZZZ-1111\"^OK"_s
                             << QStringList{u"7K3M-Q9TD-X2HB"_s, u"0000-ZZZZ-1111"_s};
        QTest::newRow("none") << u"OK"_s << QStringList();
        QTest::newRow("no OK") << u"\"code\",\"7K3M-Q9TD-X2HB\"^"_s << QStringList();
        QTest::newRow("another kind") << u"\"codes\",\"7K3M-Q9TD-X2HB\"^OK"_s << QStringList();
        QTest::newRow("a look-alike letter") << u"\"code\",\"7K3M-Q9TD-X2HO\"^OK"_s << QStringList();
        QTest::newRow("lower case") << u"\"code\",\"7k3m-q9td-x2hb\"^OK"_s << QStringList();
        QTest::newRow("no dashes") << u"\"code\",\"7K3MQ9TDX2HB\"^OK"_s << QStringList();
        QTest::newRow("markup") << u"\"code\",\"<b>\"^OK"_s << QStringList();
        // One bad record spoils the whole reply; the good code before it is not handed out.
        QTest::newRow("one bad among good") << u"\"code\",\"7K3M-Q9TD-X2HB\"^\"code\",\"\"^OK"_s << QStringList();
    }

    void parseMade()
    {
        QFETCH(QString, reply);
        QFETCH(QStringList, codes);
        // The entry put in beforehand shows two things at once: a refused reply leaves the
        // caller's list untouched, and an accepted one replaces the list instead of adding to it.
        QStringList got{u"before"_s};
        QCOMPARE(PollCodes::ParseMade(reply, got), !codes.isEmpty());
        QCOMPARE(got, codes.isEmpty() ? QStringList{u"before"_s} : codes);
    }

    void parseCounts_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QList<qint64>>("values");
        // After the kind and the poll id come made, used and revoked, in this order: 12, 4 and 2.
        QTest::newRow("counts") << u"\"codes\",\"7\",\"12\",\"4\",\"2\"^OK"_s << true << QList<qint64>{12, 4, 2};
        QTest::newRow("none made") << u"\"codes\",\"7\",\"0\",\"0\",\"0\"^OK"_s << true << QList<qint64>{0, 0, 0};
        // Only the first three values are read, so a fourth is accepted even though "x" is no
        // number.
        QTest::newRow("more values from newer scripts")
            << u"\"codes\",\"7\",\"3\",\"1\",\"0\",\"x\"^OK"_s << true << QList<qint64>{3, 1, 0};
        QTest::newRow("too few") << u"\"codes\",\"7\",\"3\",\"1\"^OK"_s << false << QList<qint64>{};
        QTest::newRow("not a number") << u"\"codes\",\"7\",\"3\",\"one\",\"0\"^OK"_s << false << QList<qint64>{};
        QTest::newRow("negative") << u"\"codes\",\"7\",\"3\",\"-1\",\"0\"^OK"_s << false << QList<qint64>{};
        // Used and revoked are each held against made: with 3 made, 4 used is refused, and so is 4
        // revoked in the next row.
        QTest::newRow("more used than made") << u"\"codes\",\"7\",\"3\",\"4\",\"0\"^OK"_s << false << QList<qint64>{};
        QTest::newRow("more revoked than made")
            << u"\"codes\",\"7\",\"3\",\"0\",\"4\"^OK"_s << false << QList<qint64>{};
        QTest::newRow("two records") << u"\"codes\",\"7\",\"3\",\"1\",\"0\"^\"codes\",\"7\",\"3\",\"1\",\"0\"^OK"_s
                                     << false << QList<qint64>{};
        QTest::newRow("another kind") << u"\"code\",\"7\",\"3\",\"1\",\"0\"^OK"_s << false << QList<qint64>{};
    }

    void parseCounts()
    {
        QFETCH(QString, reply);
        QFETCH(bool, ok);
        QFETCH(QList<qint64>, values);
        TCodeCounts c;
        QCOMPARE(PollCodes::ParseCounts(reply, c), ok);
        // After a refusal the counts are not looked at, so the test promises nothing about what
        // they hold.
        if (ok)
            QCOMPARE((QList<qint64>{c.made, c.used, c.revoked}), values);
    }

    void normal_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("normal");
        QTest::newRow("as shown") << u"7K3M-Q9TD-X2HB"_s << u"7K3M-Q9TD-X2HB"_s;
        QTest::newRow("lower case, blanks") << u" 7k3m q9td x2hb "_s << u"7K3M-Q9TD-X2HB"_s;
        QTest::newRow("no dashes") << u"7K3MQ9TDX2HB"_s << u"7K3M-Q9TD-X2HB"_s;
        QTest::newRow("look-alikes") << u"OIL0-1234-5678"_s << u"0110-1234-5678"_s;
        QTest::newRow("typographic dashes, no-break blanks")
            << u"7K3M\u2013Q9TD\u2011X2HB\u00a0"_s << u"7K3M-Q9TD-X2HB"_s;
        // U has no digit to stand for, so the whole code is refused and the result is empty.
        QTest::newRow("U is none") << u"7K3M-Q9TD-X2HU"_s << QString();
        QTest::newRow("too short") << u"7K3M-Q9TD-X2H"_s << QString();
        QTest::newRow("too long") << u"7K3M-Q9TD-X2HBB"_s << QString();
        QTest::newRow("accented") << u"7K3M-Q9TD-X2H\u00c9"_s << QString();
        QTest::newRow("empty") << QString() << QString();
    }

    void normal()
    {
        QFETCH(QString, typed);
        QFETCH(QString, normal);
        QCOMPARE(PollCodes::Normal(typed), normal);
    }

    void csvHasCodeAndLink()
    {
        const QByteArray csv =
            PollCodes::Csv(u"https://example.org/polls/"_s, u"7"_s, {u"7K3M-Q9TD-X2HB"_s, u"0000-ZZZZ-1111"_s});
        // The byte order mark is a literal of its own because a hex escape takes in every hex
        // digit after it: the c of "code" would become part of \xBF. Lines end in CR LF, the last
        // one too.
        QCOMPARE(csv,
                 QByteArray("\xEF\xBB\xBF"
                            "code,link\r\n"
                            "7K3M-Q9TD-X2HB,https://example.org/polls/pollshow.php?poll_id=7&code=7K3M-Q9TD-X2HB\r\n"
                            "0000-ZZZZ-1111,https://example.org/polls/pollshow.php?poll_id=7&code=0000-ZZZZ-1111\r\n"));
    }

    void actions_data()
    {
        QTest::addColumn<Call>("call");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QByteArray>("fields"); // empty: nothing sent
        QTest::addColumn<TFeatureStatus>("status");
        QTest::addColumn<QString>("message");
        const QByteArray two = "\"code\",\"7K3M-Q9TD-X2HB\"^\"code\",\"0000-ZZZZ-1111\"^OK";
        const QByteArray counted = "\"codes\",\"7\",\"2\",\"0\",\"1\"^OK";
        QTest::newRow("make") << make(2) << two << QByteArray("action=44&poll_id=7&count=2&end") << TFeatureStatus::Ok
                              << QString();
        // Both codes in the reply are well formed, yet 3 were asked for and 2 came, so the action
        // fails as a whole.
        QTest::newRow("make, fewer than asked") << make(3) << two << QByteArray("action=44&poll_id=7&count=3&end")
                                                << TFeatureStatus::Failed << u"could not be read"_s;
        // The limits are checked before anything is sent, so 0 and 10001 cause no request and the
        // good reply set up here goes unused.
        QTest::newRow("make none") << make(0) << two << QByteArray() << TFeatureStatus::Failed << u"Between 1 and"_s;
        QTest::newRow("make too many") << make(10001) << two << QByteArray() << TFeatureStatus::Failed
                                       << u"Between 1 and 10000"_s;
        QTest::newRow("make, older scripts")
            << make(2) << QByteArray("INVALID action") << QByteArray("action=44&poll_id=7&count=2&end")
            << TFeatureStatus::NotSupported << u"Newer poll scripts add voting codes"_s;
        // The same server reply has two meanings: here the poll is gone, while for a revoke it is
        // the code that was not found.
        QTest::newRow("make, poll gone") << make(2) << QByteArray("DON'T EXIST RECORD")
                                         << QByteArray("action=44&poll_id=7&count=2&end") << TFeatureStatus::NotFound
                                         << u"no longer exists"_s;
        QTest::newRow("counts") << counts() << counted << QByteArray("action=45&poll_id=7&end") << TFeatureStatus::Ok
                                << QString();
        QTest::newRow("counts, denied") << counts() << QByteArray("DENIED") << QByteArray("action=45&poll_id=7&end")
                                        << TFeatureStatus::Failed << u"does not match"_s;
        // The typed text is normalised first, so the request carries upper case letters and
        // dashes.
        QTest::newRow("revoke, as typed")
            << revoke(u"7k3m q9td x2hb"_s) << counted << QByteArray("action=46&poll_id=7&code=7K3M-Q9TD-X2HB&end")
            << TFeatureStatus::Ok << QString();
        QTest::newRow("revoke, no such code") << revoke(u"7K3M-Q9TD-X2HB"_s) << QByteArray("DON'T EXIST RECORD")
                                              << QByteArray("action=46&poll_id=7&code=7K3M-Q9TD-X2HB&end")
                                              << TFeatureStatus::NotFound << u"no voting code 7K3M-Q9TD-X2HB"_s;
        QTest::newRow("revoke, not a code")
            << revoke(u"hello"_s) << counted << QByteArray() << TFeatureStatus::Failed << u"is not a voting code"_s;
    }

    void actions()
    {
        QFETCH(Call, call);
        QFETCH(QByteArray, reply);
        QFETCH(QByteArray, fields);
        QFETCH(TFeatureStatus, status);
        QFETCH(QString, message);

        // A new site for each row: clients remember that a site lacks codes, and a shared one
        // would carry the "older scripts" row over into the rows after it.
        FakeSite site;
        QVERIFY(site.start());
        site.server.setDefaultReply({200, reply, {}, 0, false});
        QCOMPARE(call(*site.clients), status);
        // The exact count also rules out a repeated request after a failure.
        QCOMPARE(site.server.requestCount(), fields.isEmpty() ? 0 : 1);
        if (!fields.isEmpty())
            QCOMPARE(FieldsOf(site.server.requests().first()), fields);
        // The sentence is read from the polls client, although the call went through codes.
        QVERIFY2(site.clients->polls.lastError().contains(message), qPrintable(site.clients->polls.lastError()));
    }

    // Once the site said it lacks codes, the run does not ask it again; another site is asked.
    void olderScriptsAskedOnce()
    {
        FakeSite site;
        QVERIFY(site.start());
        site.server.setDefaultReply({200, "INVALID action", {}, 0, false});
        QCOMPARE(make(2)(*site.clients), TFeatureStatus::NotSupported);
        QVERIFY(site.clients->codes.knownMissing());
        // These two calls must be answered from what the first one learned; the request count
        // staying at 1 proves it.
        QCOMPARE(counts()(*site.clients), TFeatureStatus::NotSupported);
        QCOMPARE(revoke(u"7K3M-Q9TD-X2HB"_s)(*site.clients), TFeatureStatus::NotSupported);
        QCOMPARE(site.server.requestCount(), 1);
        // The knowledge belongs to the site address, so changing the setting is enough to drop it,
        // with the same clients still in use.
        site.settings.webserver = site.server.url() + u"/other"_s;
        QVERIFY(!site.clients->codes.knownMissing());
    }
};

QTEST_GUILESS_MAIN(TestPollCodes)
#include "TestPollCodes.moc"
