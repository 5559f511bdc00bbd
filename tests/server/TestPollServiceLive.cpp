// TPollService against the real scripts on the local MariaDB: every action, the conflict replies, the
// escape round trip, changes of answers and deletes with votes.
#include "FormVoter.h"
#include "LiveSite.h"
#include "service/HttpClient.h"
#include "service/SiteClients.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// Titles must be new on a server that other suites also use.
QString unique(const QString& title)
{
    return title + u" #"_s + QString::number(QRandomGenerator::global()->generate());
}

// A poll with two answers on theme 1 that the tests change where they need to. poll_footervisible
// keeps its default, which pollRoundTrip expects to come back as false although a footer text is
// set.
TPollRecord newPoll(const QString& title)
{
    TPollRecord r;
    r.poll_title = title;
    r.poll_width = 150;
    r.poll_question = u"Which one?"_s;
    r.poll_status = true;
    r.poll_headertitle = u"Head"_s;
    r.poll_headervisible = true;
    r.poll_footertitle = u"Foot"_s;
    r.theme_id = u"1"_s;
    r.pollanswers = QStringList{u"Yes"_s, u"No"_s};
    return r;
}

// The strings stand in the order of the record's fields, so a field added or moved in TThemeRecord
// needs the same change here. The title goes in last, over the placeholder.
TThemeRecord newTheme(const QString& title)
{
    TThemeRecord t;
    const char* values[] = {"",        "",        "2",       "#101010", "#FFFFFF", "#FF8000", "Go",
                            "#000080", "#FFFFFF", "Arial",   "12",      "#EEEEEE", "#000000", "Arial",
                            "9",       "#000000", "Georgia", "11",      "#333333", "Verdana", "10"};
    // Reads kFieldCount entries from an array of 21 strings, so the count must not be greater than
    // 21.
    for (int i = 0; i < TThemeRecord::kFieldCount; ++i)
        t.values[static_cast<std::size_t>(i)] = QString::fromLatin1(values[i]);
    t.at(TThemeRecord::Desc) = title;
    return t;
}

} // namespace

// Works through the members it inherits from TLiveSite (m_env, m_settings, m_http, m_clients),
// which is why openLiveSite has to succeed in initTestCase before a test function runs.
class TestPollServiceLive : public QObject, private TLiveSite
{
    Q_OBJECT

private:
    // AddPoll reports just a status, so a new poll's id is looked up in the list by exact title.
    // The result is empty when no row has the title, and also when the list cannot be read.
    QString idOf(const QString& title)
    {
        QList<TPollRow> rows;
        if (!m_clients->polls.ListPolls(rows))
            return {};
        for (const TPollRow& row : rows) {
            if (row.title == title)
                return row.pollId;
        }
        return {};
    }

    // Vote counts shown on the results page, in answer order.
    QList<int> votes(const QString& pollId)
    {
        // The counts are taken from the data-votes attributes in page order: two answers with one
        // vote for the second give {0, 1}. A page without the attribute gives an empty list, which
        // fails the comparisons in the tests.
        const HttpResult page = m_http->get(m_env.url + u"/pollresults.php?poll_id="_s + pollId);
        QList<int> counts;
        const QRegularExpression re(u"data-votes=\"(\\d+)\""_s);
        for (const auto& m : re.globalMatch(QString::fromUtf8(page.body)))
            counts.append(m.captured(1).toInt());
        return counts;
    }

    // Votes for the answer at this position as a browser would; the client's cookie is the visitor's.
    bool vote(const QString& pollId, int position)
    {
        return FormVoter::vote(*m_http, m_env.url, pollId, position, FormVoter::Sender::OlderBrowser);
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY2(openLiveSite(), qPrintable(m_env.error)); }

    void connectionTest()
    {
        QVERIFY(m_clients->status.TestConnection());
        // A copy of the working settings with one letter more, so the password is certain to
        // differ while the address stays right; the failure can then be blamed on the password
        // alone.
        TConnectionSettings wrong = m_settings;
        wrong.dbpassword += u"x"_s;
        TSiteClients other(*m_http, wrong);
        QVERIFY(!other.status.TestConnection());
        QVERIFY(other.status.lastError().contains(u"password"_s));
        // PostAction hands back the reply text itself, so this pins the words with which the
        // scripts answer an action number they do not know.
        QCOMPARE(m_clients->polls.PostAction(99, {}, false), u"INVALID action"_s);
    }

    // Replies are quoted fields with commas between them and ^OK at the end, as in
    // "1","Classic"^OK. The first rows therefore use commas, quotes, carets and even OK^ as text,
    // which must not be taken for that syntax.
    void pollRoundTrip_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QStringList>("answers");
        QTest::newRow("comma") << u"Yes, no or maybe?"_s << u"one, two"_s << QStringList{u"a,b"_s, u"c"_s};
        QTest::newRow("quotes") << u"Say \"cheese\""_s << u"\"quoted\""_s << QStringList{u"\"x\""_s};
        QTest::newRow("caret") << u"2^10 ^OK"_s << u"^"_s << QStringList{u"^"_s, u"OK^"_s};
        // Text that already looks like an entity must come back as typed: &#44; stays five
        // characters and does not turn into a comma.
        QTest::newRow("ampersand and entities")
            << u"Fish & chips &amp; &#44;"_s << u"&quot;"_s << QStringList{u"&#94;"_s};
        QTest::newRow("line breaks") << u"Line\r\nbreak"_s << u"first\r\n\r\nthird"_s << QStringList{u"x"_s};
        QTest::newRow("windows-1252") << u"Café € “quoted” — ok?"_s << u"naïve"_s << QStringList{u"Ja ñ"_s, u"Œuvre"_s};
        QTest::newRow("dollars") << u"$$ price $5"_s << u"a $ b"_s << QStringList{u"$$"_s};
        QTest::newRow("no answers") << u"Empty poll"_s << QString() << QStringList{};
        // Scripts beyond Windows-1252 travel in UTF-8, and come back as typed (in NFC).
        QTest::newRow("Polish") << u"Ankieta zażółć gęślą jaźń"_s << u"Wybór, ą ę"_s << QStringList{u"Łódź"_s};
        QTest::newRow("Cyrillic") << u"Опрос: что лучше?"_s << u"Ёлка"_s << QStringList{u"Да"_s, u"Нет"_s};
        QTest::newRow("Japanese") << u"好きな季節は？"_s << u"春夏秋冬"_s << QStringList{u"春"_s, u"夏"_s};
        QTest::newRow("Arabic") << u"ما رأيك؟"_s << u"استطلاع"_s << QStringList{u"نعم"_s, u"لا"_s};
        QTest::newRow("Hebrew and Greek") << u"סקר Ψηφοφορία"_s << u"שלום"_s << QStringList{u"Ναι"_s};
        QTest::newRow("Turkish") << u"Anket ğ ş ı İ"_s << u"Çok güzel"_s << QStringList{u"Evet"_s};
        QTest::newRow("Vietnamese decomposed") << u"Cà phê khí"_s << u"Tiếng Việt"_s << QStringList{u"Có"_s};
        QTest::newRow("emoji") << u"Pizza 🍕 or 🌮?"_s << u"😀😀"_s << QStringList{u"🍕"_s, u"🌮"_s};
    }

    void pollRoundTrip()
    {
        QFETCH(QString, title);
        QFETCH(QString, description);
        QFETCH(QStringList, answers);
        title = unique(title);
        // A letter and its accent may be sent as two code points, e and U+0301, but are expected
        // back as the single é. The expected values pass through this before they are compared.
        const auto nfc = [](const QString& text) { return text.normalized(QString::NormalizationForm_C); };

        TPollRecord sent = newPoll(title);
        sent.poll_desc = description;
        sent.pollanswers = answers;
        sent.poll_unit = 1;
        sent.poll_width = 90;
        sent.poll_type = 2;
        sent.poll_headerurl = u"https://example.org/?a=1&b=2"_s;
        sent.poll_footerimg = u"http://example.org/f.png"_s;
        QCOMPARE(m_clients->polls.AddPoll(sent), srOk);
        // The same record again: its title is taken by now, so the scripts must report a conflict
        // and not store a second poll.
        QCOMPARE(m_clients->polls.AddPoll(sent), srRecordConflict);

        QList<TPollRow> rows;
        QVERIFY(m_clients->polls.ListPolls(rows));
        const auto row =
            std::find_if(rows.cbegin(), rows.cend(), [&](const TPollRow& r) { return r.title == nfc(title); });
        QVERIFY(row != rows.cend());
        // The list shows a description on one line, with a space for each CR LF:
        // "first\r\n\r\nthird" is expected with two spaces in the middle. GetPoll below must still
        // return the line breaks.
        QCOMPARE(row->description, nfc(description).replace(u"\r\n"_s, u" "_s));
        QVERIFY(row->active);

        TPollRecord got;
        QVERIFY(m_clients->polls.GetPoll(row->pollId, got));
        QCOMPARE(got.poll_id, row->pollId);
        QCOMPARE(got.poll_title, nfc(title));
        QCOMPARE(got.poll_desc, nfc(description));
        // Joining lets one call normalise the whole list. Without SkipEmptyParts the "no answers"
        // row would expect one empty answer instead of an empty list.
        QCOMPARE(got.pollanswers, nfc(answers.join(u'\n')).split(u'\n', Qt::SkipEmptyParts));
        QCOMPARE(got.loadedAnswers, EncodeAnswers(got.pollanswers));
        QCOMPARE(got.poll_width, 90);
        QCOMPARE(got.poll_unit, 1);
        QCOMPARE(got.poll_type, 2);
        QCOMPARE(got.poll_headerurl, sent.poll_headerurl);
        QCOMPARE(got.poll_footerimg, sent.poll_footerimg);
        QCOMPARE(got.poll_question, sent.poll_question);
        QVERIFY(got.poll_status && got.poll_headervisible && !got.poll_footervisible);
        QCOMPARE(got.theme_id, u"1"_s);

        got.poll_status = false;
        got.poll_title += u" (edited)"_s;
        // The second argument says whether the answers changed. Here they did not;
        // answersChangedDropsVotes passes true and expects the counts to start again.
        QCOMPARE(m_clients->polls.EditPoll(got, false), srOk);
        TPollRecord edited;
        QVERIFY(m_clients->polls.GetPoll(row->pollId, edited));
        QCOMPARE(edited.poll_title, got.poll_title);
        QVERIFY(!edited.poll_status);
        QVERIFY(m_clients->polls.DeletePolls(row->pollId));
        QVERIFY(!m_clients->polls.GetPoll(row->pollId, edited));
    }

    void updateConflicts()
    {
        TPollRecord gone = newPoll(u"gone"_s);
        gone.poll_id = u"4000000000"_s;
        // A poll or theme that is not there gives srRecordConflict on editing, whereas a new poll
        // that names an unknown theme gives srFailed. Callers can so tell a vanished record from a
        // refused one.
        QCOMPARE(m_clients->polls.EditPoll(gone, true), srRecordConflict);
        TPollRecord bad = newPoll(u"bad theme"_s);
        bad.theme_id = u"999999"_s;
        QCOMPARE(m_clients->polls.AddPoll(bad), srFailed);
        TThemeRecord theme = newTheme(u"missing"_s);
        theme.at(TThemeRecord::Id) = u"999999"_s;
        QCOMPARE(m_clients->polls.EditTheme(theme), srRecordConflict);
    }

    void themes()
    {
        QStringList lines;
        QVERIFY(m_clients->polls.ListThemes(lines));
        QVERIFY(lines.size() >= 5);
        const QString first = ThemeTitleOfLine(lines.first());
        QCOMPARE(m_clients->polls.AddTheme(newTheme(first)), srRecordConflict);

        const QString title = unique(u"Bright, \"new\" ^ & more"_s);
        TThemeRecord theme = newTheme(title);
        // The record carries the id of a theme that exists, yet AddTheme must add a new one and
        // leave the first alone: the list has to grow by one.
        theme.at(TThemeRecord::Id) = ThemeIdOfLine(lines.first());
        QCOMPARE(m_clients->polls.AddTheme(theme), srOk);
        QStringList after;
        QVERIFY(m_clients->polls.ListThemes(after));
        QCOMPARE(after.size(), lines.size() + 1);
        // Theme ids are expected to run from 1 without gaps in list order. With five themes
        // before, the new one is the last line and has id 6, which is why after.last() is read
        // below.
        for (qsizetype i = 0; i < after.size(); ++i)
            QCOMPARE(ThemeIdOfLine(after.at(i)), QString::number(i + 1));
        TParsedThemeLine parsed = ParseThemeLine(after.last());
        QVERIFY(parsed.ok);
        QCOMPARE(parsed.record.at(TThemeRecord::Desc), title);
        // #FF8000 occurs once in newTheme, so finding it in this field shows that the comma and
        // quotes in the title did not shift the fields after it.
        QCOMPARE(parsed.record.at(TThemeRecord::ResultsColor), u"#FF8000"_s);

        parsed.record.at(TThemeRecord::AnswFontSize) = u"14"_s;
        parsed.record.at(TThemeRecord::BtnText) = u"Vote, now!"_s;
        QCOMPARE(m_clients->polls.EditTheme(parsed.record), srOk);
        QVERIFY(m_clients->polls.ListThemes(after));
        const TParsedThemeLine changed = ParseThemeLine(after.last());
        // The complete set of values is compared, so a change that spills into a neighbouring
        // field, for example through the comma in "Vote, now!", is noticed too.
        QCOMPARE(changed.record.values, parsed.record.values);

        // The theme's own texts in other scripts: title, button text and a font's local name.
        parsed.record.at(TThemeRecord::Desc) = unique(u"Тема 🗳"_s);
        parsed.record.at(TThemeRecord::BtnText) = u"Głosuj, صوّت"_s;
        parsed.record.at(TThemeRecord::QuestFont) = u"メイリオ"_s;
        QCOMPARE(m_clients->polls.EditTheme(parsed.record), srOk);
        QVERIFY(m_clients->polls.ListThemes(after));
        QCOMPARE(ParseThemeLine(after.last()).record.values, parsed.record.values);
    }

    void answersChangedDropsVotes()
    {
        const QString title = unique(u"votes"_s);
        QCOMPARE(m_clients->polls.AddPoll(newPoll(title)), srOk);
        const QString id = idOf(title);
        // Positions count from 0: this is a vote for "No", the second answer, and the counts
        // become {0, 1}.
        QVERIFY(vote(id, 1));
        QCOMPARE(votes(id), (QList<int>{0, 1}));

        TPollRecord record;
        QVERIFY(m_clients->polls.GetPoll(id, record));
        // A changed question with the same answers must keep the vote, so the counts are read
        // again after the edit.
        record.poll_question = u"Still which one?"_s;
        QCOMPARE(m_clients->polls.EditPoll(record, false), srOk);
        QCOMPARE(votes(id), (QList<int>{0, 1}));

        record.pollanswers = QStringList{u"Red"_s, u"Green"_s, u"Blue"_s};
        QCOMPARE(m_clients->polls.EditPoll(record, true), srOk);
        QCOMPARE(votes(id), (QList<int>{0, 0, 0}));
        QVERIFY(m_clients->polls.GetPoll(id, record));
        QCOMPARE(record.pollanswers, (QStringList{u"Red"_s, u"Green"_s, u"Blue"_s}));
        // The vote comes from the same m_http as the first one, so this visitor counted as having
        // voted until the answers were replaced.
        QVERIFY2(vote(id, 2), "the voters of the old answers may vote again");
        QCOMPARE(votes(id), (QList<int>{0, 0, 1}));
    }

    void deleteWithVotes()
    {
        const QString a = unique(u"delete a"_s);
        const QString b = unique(u"delete b"_s);
        QCOMPARE(m_clients->polls.AddPoll(newPoll(a)), srOk);
        QCOMPARE(m_clients->polls.AddPoll(newPoll(b)), srOk);
        const QString idA = idOf(a);
        const QString idB = idOf(b);
        QVERIFY(vote(idA, 0));
        QVERIFY(vote(idB, 1));
        // DeletePolls takes several ids in one text, separated by commas. Both polls have a vote,
        // so the votes must not stand in the way of deleting them.
        QVERIFY(m_clients->polls.DeletePolls(idA + u","_s + idB));
        QVERIFY(idOf(a).isEmpty() && idOf(b).isEmpty());
        QCOMPARE(m_http->get(m_env.url + u"/pollresults.php?poll_id="_s + idA).status, 404L);
        // The same titles start again with no votes.
        QCOMPARE(m_clients->polls.AddPoll(newPoll(a)), srOk);
        QCOMPARE(votes(idOf(a)), (QList<int>{0, 0}));
    }

    // Removes the polls of the whole test site, not just its own. Qt Test runs the functions in
    // the order they are declared, so from its place at the end it cannot take polls away from the
    // other tests here.
    void deleteAll()
    {
        QCOMPARE(m_clients->polls.AddPoll(newPoll(u"one of many"_s)), srOk);
        QVERIFY(m_clients->polls.DeletePolls(u"all"_s));
        // The list starts with one row in it, so the check below also proves that ListPolls clears
        // what was there.
        QList<TPollRow> rows{TPollRow{}};
        QVERIFY(m_clients->polls.ListPolls(rows));
        QVERIFY(rows.isEmpty());
        QCOMPARE(m_clients->polls.PostAction(5, {}, false), u"OK"_s);
    }
};

QTEST_GUILESS_MAIN(TestPollServiceLive)
#include "TestPollServiceLive.moc"
