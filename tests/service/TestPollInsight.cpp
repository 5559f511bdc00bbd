// The reply grammars of the newer actions, the day series and the CSV export, on tables of cases.
#include "service/PollInsight.h"
#include "service/ResultsCsv.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

// Each case feeds hand-written text to a parser or formatter and compares the result, so no server
// is needed. Qt Test runs a slot ending in _data first to fill the table for the slot of the same
// name, which then runs once per row.
class TestPollInsight : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parseResults()
    {
        // The reply is a series of records ended by ^, with quoted values split by commas, and a
        // closing OK. Commas, quotes, carets and line breaks inside a value travel as entities, so
        // &#44; does not split the title and &#94; does not end the answer. The last record is of
        // an unknown kind and must be skipped, not refused.
        const QString reply = u"\"poll\",\"7\",\"A&#44; &quot;b&quot;\",\"Q&#13;&#10;2?\",\"2\",\"5\",\"Y\","
                              u"\"2026-01-01 00:00:00\",\"\",\"never\",\"open\",\"2026-01-05 12:00:00\","
                              u"\"Europe/Berlin\"^\"answer\",\"0\",\"Caf\u00e9 &#94; x\",\"4\"^\"answer\",\"1\","
                              u"\"No\",\"3\"^\"day\",\"2026-01-03\",\"2\"^\"day\",\"2026-01-02\",\"3\"^"
                              u"\"later\",\"kind\"^OK"_s;
        TPollResults r;
        QVERIFY(PollInsight::ParseResults(reply, r));
        QCOMPARE(r.pollId, u"7"_s);
        QCOMPARE(r.title, u"A, \"b\""_s);
        QCOMPARE(r.question, u"Q\r\n2?"_s);
        QCOMPARE(r.pollType, 2);
        QCOMPARE(r.voters, 5);
        QVERIFY(r.active);
        QCOMPARE(r.schedule.opens, u"2026-01-01 00:00:00"_s);
        QCOMPARE(r.schedule.results, u"never"_s);
        QCOMPARE(r.phase, u"open"_s);
        QCOMPARE(r.schedule.timeZone, u"Europe/Berlin"_s);
        QCOMPARE(r.answers.size(), 2);
        QCOMPARE(r.answers.at(0).text, u"Caf\u00e9 ^ x"_s);
        // The answers hold 4 and 3 votes, yet only 5 people voted. Shares divide by the voters: 4
        // / 5 gives 80 and 3 / 5 gives 60.
        QCOMPARE(r.totalVotes(), 7);
        // A check-box poll: shares of the voters, so they may add up to more than 100.
        QCOMPARE(r.sharePercent(0), 80.0);
        QCOMPARE(r.sharePercent(1), 60.0);
        QCOMPARE(r.days.first().day, QDate(2026, 1, 2)); // sorted
        // From the opening to the site's today, gaps as 0.
        const QList<TDayCount> series = r.dailySeries();
        // The poll opens on 1 January and the head gives 5 January as the site's time, so two day
        // records grow into five entries.
        QCOMPARE(series.size(), 5);
        QCOMPARE(series.first(), (TDayCount{QDate(2026, 1, 1), 0}));
        QCOMPARE(series.at(1), (TDayCount{QDate(2026, 1, 2), 3}));
        QCOMPARE(series.at(2), (TDayCount{QDate(2026, 1, 3), 2}));
        QCOMPARE(series.last(), (TDayCount{QDate(2026, 1, 5), 0}));
    }

    void malformedReplies_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::newRow("BAD") << u"BAD"_s;
        QTest::newRow("OK alone") << u"OK"_s;
        QTest::newRow("no OK at the end") << u"\"poll\",\"1\",\"t\",\"q\",\"0\",\"0\",\"Y\",\"\",\"\",\"after\","
                                             u"\"open\",\"\",\"UTC\"^"_s;
        QTest::newRow("short head") << u"\"poll\",\"1\"^OK"_s;
        QTest::newRow("count not a number")
            << u"\"poll\",\"1\",\"t\",\"q\",\"0\",\"x\",\"Y\",\"\",\"\",\"after\",\"open\",\"\",\"UTC\"^OK"_s;
        QTest::newRow("unquoted record")
            << u"\"poll\",\"1\",\"t\",\"q\",\"0\",\"0\",\"Y\",\"\",\"\",\"after\",\"open\",\"\",\"UTC\"^answer^OK"_s;
        // The text has the shape of a date, but February has no 30th day, so the calendar counts
        // as well as the format.
        QTest::newRow("bad day") << u"\"poll\",\"1\",\"t\",\"q\",\"0\",\"0\",\"Y\",\"\",\"\",\"after\",\"open\",\"\","
                                    u"\"UTC\"^\"day\",\"2026-02-30\",\"1\"^OK"_s;
    }

    void malformedReplies()
    {
        QFETCH(QString, reply);
        TPollResults r;
        // The sentinel shows that a refused reply leaves the caller's result as it was, with no
        // half-read values.
        r.title = u"kept"_s;
        QVERIFY(!PollInsight::ParseResults(reply, r));
        QCOMPARE(r.title, u"kept"_s);
    }

    void scheduleAndPhases()
    {
        TPollSchedule s;
        QVERIFY(PollInsight::ParseSchedule(
            u"\"3\",\"2026-05-01 08:00:00\",\"\",\"always\",\"America/New_York\",\"2026-04-30 10:00:00\"^OK"_s, s));
        QCOMPARE(s.opens, u"2026-05-01 08:00:00"_s);
        QVERIFY(s.closes.isEmpty());
        QCOMPARE(s.results, u"always"_s);
        QCOMPARE(s.timeZone, u"America/New_York"_s);
        QVERIFY(!PollInsight::ParseSchedule(u"\"3\",\"tomorrow\",\"\",\"after\",\"UTC\",\"\"^OK"_s, s));

        QList<QPair<QString, QString>> phases;
        // A lone OK is a valid empty list here, while ParseResults refuses it because it needs the
        // poll record.
        QVERIFY(PollInsight::ParsePhases(u"OK"_s, phases));
        QVERIFY(phases.isEmpty());
        QVERIFY(PollInsight::ParsePhases(u"\"1\",\"scheduled\"^\"4\",\"closed\"^OK"_s, phases));
        QCOMPARE(phases.size(), 2);
        QCOMPARE(phases.at(1), qMakePair(u"4"_s, u"closed"_s));
    }

    void localTime_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("empty") << QString() << true;
        QTest::newRow("full") << u"2026-12-31 23:59:59"_s << true;
        QTest::newRow("no seconds") << u"2026-12-31 23:59"_s << false;
        // 2026 is not a leap year, so 29 February does not exist.
        QTest::newRow("no such day") << u"2026-02-29 10:00:00"_s << false;
        QTest::newRow("T separator") << u"2026-12-31T23:59:59"_s << false;
        QTest::newRow("trailing blank") << u"2026-12-31 23:59:59 "_s << false;
    }

    void localTime()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(PollInsight::IsLocalTime(text), valid);
    }

    void csvField_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("field");
        QTest::newRow("plain") << u"Yes"_s << u"Yes"_s;
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("comma") << u"a,b"_s << u"\"a,b\""_s;
        // A quote inside the value is doubled and the whole field is then wrapped in quotes, which
        // is why the result ends in three of them.
        QTest::newRow("quotes doubled") << u"say \"hi\""_s << u"\"say \"\"hi\"\"\""_s;
        QTest::newRow("line break") << u"a\r\nb"_s << u"\"a\r\nb\""_s;
        QTest::newRow("lone LF") << u"a\nb"_s << u"\"a\nb\""_s;
        QTest::newRow("accents stay") << u"Caf\u00e9"_s << u"Caf\u00e9"_s;
    }

    void csvField()
    {
        QFETCH(QString, value);
        QFETCH(QString, field);
        QCOMPARE(ResultsCsv::Field(value), field);
    }

    void allResultsShares()
    {
        const QList<TResultRow> rows{
            {u"1"_s, u"One"_s, u"Q"_s, 0, 4, u"0"_s, u"A"_s, u"3"_s},
            {u"1"_s, u"One"_s, u"Q"_s, 0, 4, u"1"_s, u"B"_s, u"1"_s},
            {u"2"_s, u"Two, \"x\""_s, u"Q"_s, 2, 2, u"0"_s, u"C"_s, u"2"_s},
            {u"3"_s, u"Empty"_s, u"Q"_s, 0, 0, QString(), QString(), QString()},
        };
        // The bytes EF BB BF are the UTF-8 byte order mark, which tells spreadsheets how to decode
        // the accents. Poll 1 has 4 voters, so 3 votes become 75.0. Poll 3 has no answers: it
        // keeps its line, with answer, votes and share empty and 0 voters.
        QCOMPARE(ResultsCsv::AllResults(rows),
                 QByteArray("\xEF\xBB\xBFPoll ID,Poll,Question,Answer,Votes,Share (%),Voters\r\n"
                            "1,One,Q,A,3,75.0,4\r\n1,One,Q,B,1,25.0,4\r\n"
                            "2,\"Two, \"\"x\"\"\",Q,C,2,100.0,2\r\n3,Empty,Q,,,,0\r\n"));
    }
};

QTEST_GUILESS_MAIN(TestPollInsight)
#include "TestPollInsight.moc"
