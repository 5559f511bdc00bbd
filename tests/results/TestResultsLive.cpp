// Results, schedules and exports on the real scripts and MariaDB: the client's new actions, the CSV of a
// poll whose texts hold commas, quotes, line breaks and accents, the Results window and the status column,
// and the fallback against a copy of the scripts from before these actions.
#include "FormVoter.h"
#include "LiveSite.h"
#include "PhpServer.h"
#include "service/HttpClient.h"
#include "service/ResultsCsv.h"
#include "service/SiteClients.h"
#include "ui/dialogs/FPoll.h"
#include "ui/dialogs/FResults.h"
#include "ui/dialogs/FSchedule.h"
#include "ui/main/FMain.h"
#include "ui/widgets/MsgMain.h"

#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <functional>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// A random number goes on the end of the title, because idOf() finds a poll by its exact title and
// takes the first match. A poll with the same title left in the database by another run would
// otherwise be picked up in place of the new one.
QString unique(const QString& title)
{
    return title + u" #"_s + QString::number(QRandomGenerator::global()->generate());
}

// A copy of the served scripts without the actions from 21 on: what a site with older scripts runs.
bool copyAsOlderScripts(const QString& from, const QString& to)
{
    // The target folder has to be empty: QFile::copy() does not overwrite, so a name that is
    // already there makes the whole copy fail.
    QDir source(from);
    // Hidden is needed for dot files, which entryList() leaves out by default. The listing does
    // not descend into folders, so pollinc is copied by a loop of its own below.
    for (const QString& name : source.entryList(QDir::Files | QDir::Hidden)) {
        if (!QFile::copy(source.filePath(name), to + u'/' + name))
            return false;
    }
    QDir(to).mkdir(u"pollinc"_s);
    QDir lib(source.filePath(u"pollinc"_s));
    for (const QString& name : lib.entryList(QDir::Files | QDir::Hidden)) {
        if (!QFile::copy(lib.filePath(name), to + u"/pollinc/"_s + name))
            return false;
    }
    QFile actions(to + u"/pollactions.php"_s);
    if (!actions.open(QIODevice::ReadOnly))
        return false;
    QString text = QString::fromUtf8(actions.readAll());
    actions.close();
    // The size before the removal is kept to tell whether the pattern matched at all. If the
    // action table were ever laid out differently, the copy would still be a current site, and the
    // fallback test would check nothing.
    const qsizetype before = text.size();
    // Takes out each line of the action table whose key is '21' to '29', together with the line
    // break before it and its indentation. The line break after it stays, so the neighbouring
    // entries keep their own lines.
    text.remove(QRegularExpression(u"\\n\\s*'2[1-9]' => [^\\n]*"_s));
    if (text.size() == before || !actions.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    actions.write(text.toUtf8());
    return true;
}

} // namespace

// The test functions share one poll and depend on their order, which Qt Test takes from the
// declarations. initTestCase() creates the poll and casts one ballot, resultsAndTheirCsv() expects
// it open, scheduleRoundTrip() leaves it scheduled with hidden results, and
// resultsWindowOnTheRealScripts() expects exactly that and then clears the schedule. The clients,
// the HTTP client and the site's settings come from the TLiveSite base.
class TestResultsLive : public QObject, private TLiveSite
{
    Q_OBJECT

    QString m_title;
    // Empty until initTestCase() has found the new poll. cleanupTestCase() takes an empty id to
    // mean that there is nothing to delete.
    QString m_pollId;

    // AddPoll() is checked for its status here and not for an id, so the tests look a new poll up
    // by title. The result is empty both when the listing fails and when no title matches; callers
    // check for that before they use the id.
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

    // The position counts from 0 in the order of the answers: 0 votes for the first one, and
    // resultsInOtherScripts() passes 1 to vote for the second.
    bool vote(const QString& pollId, int position)
    {
        return FormVoter::vote(*m_http, m_env.url, pollId, position, FormVoter::Sender::OlderBrowser);
    }

    // The main window on a site, after its start-up tasks.
    std::unique_ptr<TfrmMain> startWindow(const QString& url, const QString& folder)
    {
        auto window = std::make_unique<TfrmMain>(folder + u'/');
        // Address and password are set before show(), so that the start-up tasks already work
        // against the wanted site.
        window->connectionSettings().webserver = url;
        window->connectionSettings().dbpassword = m_env.dbPassword;
        QSignalSpy done(window.get(), &TfrmMain::startupTasksDone);
        window->show();
        // wait() runs the event loop for up to 20 seconds, until the start-up tasks report their
        // end. On a timeout the window is destroyed and the caller gets an empty pointer, which it
        // has to check.
        if (!done.wait(20000))
            return {};
        return window;
    }

    static bool selectPoll(TfrmMain& window, const QString& pollId)
    {
        // The list keeps the poll id in the user data of column 0, so a row is found by id
        // whatever its title or place. The row is made current as well as selected, as a click by
        // the user would do. False means that the poll is not listed.
        auto* list = window.findChild<QTreeWidget*>(u"lvwItems"_s);
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            if (list->topLevelItem(i)->data(0, Qt::UserRole).toString() == pollId) {
                list->setCurrentItem(list->topLevelItem(i));
                list->topLevelItem(i)->setSelected(true);
                return true;
            }
        }
        return false;
    }

    static QString statusOf(TfrmMain& window, const QString& pollId)
    {
        // Column 2 holds the status text. A poll that is not listed gives an empty string, which
        // fails the comparison in the calling test.
        auto* list = window.findChild<QTreeWidget*>(u"lvwItems"_s);
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            if (list->topLevelItem(i)->data(0, Qt::UserRole).toString() == pollId)
                return list->topLevelItem(i)->text(2);
        }
        return {};
    }

private Q_SLOTS:
    void initTestCase()
    {
        MsgMain::setAutoAnswer(true);
        QVERIFY2(openLiveSite(), qPrintable(m_env.error));

        // The comma and the quotes in the title both force quoting in the CSV, and the accent
        // shows whether the text survives the way through the scripts and the database.
        m_title = unique(u"Caf\u00e9, \"quoted\" poll"_s);
        TPollRecord r;
        r.poll_title = m_title;
        // The line break is part of the text and must stay inside one quoted CSV field instead of
        // starting a new row.
        r.poll_question = u"Where,\r\n\"when\"?"_s;
        r.poll_status = true;
        r.theme_id = u"1"_s;
        // One answer for each way a CSV field is written: quoted because of a comma, quoted with
        // its quotes doubled, and plain without quotes.
        r.pollanswers = {u"Cr\u00e8me, br\u00fbl\u00e9e"_s, u"Say \"cheese\""_s, u"Plain"_s};
        QCOMPARE(m_clients->polls.AddPoll(r), srOk);
        m_pollId = idOf(m_title);
        QVERIFY(!m_pollId.isEmpty());
        // This single ballot is what the later checks count on: 1 voter, 1 vote and 100.0 percent
        // for the first answer, 0 for the other two.
        QVERIFY(vote(m_pollId, 0));
    }

    void resultsAndTheirCsv()
    {
        TPollResults r;
        QCOMPARE(m_clients->insight.results(m_pollId, r), TFeatureStatus::Ok);
        QCOMPARE(r.title, m_title);
        QCOMPARE(r.voters, 1);
        QCOMPARE(r.answers.size(), 3);
        QCOMPARE(r.answers.at(1).text, u"Say \"cheese\""_s);
        QCOMPARE(r.days.size(), 1);
        QCOMPARE(r.days.first().ballots, 1);
        // The poll has no schedule yet. After scheduleRoundTrip() its phase would be "scheduled",
        // so this test has to come first.
        QCOMPARE(r.phase, u"open"_s);

        const QByteArray title = m_title.toUtf8().replace("\"", "\"\"");
        // Compared byte for byte: the UTF-8 byte order mark, the header, a row for each answer,
        // then the rows for total votes and voters, whose share stays empty. Poll and question are
        // repeated in each row. The last letter of the first answer is written as \x65, because a
        // hex escape takes all the hex digits that follow it and a plain e after \xA9 would be
        // read as part of the number.
        QCOMPARE(ResultsCsv::Results(r),
                 "\xEF\xBB\xBFPoll,Question,Answer,Votes,Share (%)\r\n\"" + title +
                     "\",\"Where,\r\n\"\"when\"\"?\",\"Cr\xC3\xA8me, br\xC3\xBBl\xC3\xA9\x65\",1,100.0\r\n\"" + title +
                     "\",\"Where,\r\n\"\"when\"\"?\",\"Say \"\"cheese\"\"\",0,0.0\r\n\"" + title +
                     "\",\"Where,\r\n\"\"when\"\"?\",Plain,0,0.0\r\n\"" + title +
                     "\",\"Where,\r\n\"\"when\"\"?\",Total votes,1,\r\n\"" + title +
                     "\",\"Where,\r\n\"\"when\"\"?\",Voters,1,\r\n");

        QList<TResultRow> all;
        QCOMPARE(m_clients->insight.allResults(all), TFeatureStatus::Ok);
        QStringList mine;
        // The list covers the whole site, which may hold other polls, so only the rows of the
        // test's own poll are compared. Their order must be the order in which the answers were
        // entered.
        for (const TResultRow& row : all) {
            if (row.pollId == m_pollId)
                mine.append(row.answer + u'=' + row.votes);
        }
        QCOMPARE(mine, (QStringList{u"Cr\u00e8me, br\u00fbl\u00e9e=1"_s, u"Say \"cheese\"=0"_s, u"Plain=0"_s}));
    }

    // Results of a poll written in other scripts: exact in the reply, the export and the overall list.
    void resultsInOtherScripts()
    {
        const QString title = unique(u"投票 ما رأيك 🍕"_s);
        TPollRecord r;
        r.poll_title = title;
        r.poll_question = u"Что лучше?"_s;
        r.poll_status = true;
        r.theme_id = u"1"_s;
        // The first answer has a comma and so needs quotes in the CSV. The last one lies outside
        // the 16-bit range: two UTF-16 units in a QString, four bytes in UTF-8, so a step that
        // handles units singly or stores at most three bytes would damage it.
        r.pollanswers = {u"春, 夏"_s, u"نعم"_s, u"🌮"_s};
        QCOMPARE(m_clients->polls.AddPoll(r), srOk);
        const QString pollId = idOf(title);
        QVERIFY(!pollId.isEmpty());
        QVERIFY(vote(pollId, 1));

        TPollResults results;
        QCOMPARE(m_clients->insight.results(pollId, results), TFeatureStatus::Ok);
        QCOMPARE(results.title, title);
        QCOMPARE(results.question, r.poll_question);
        QCOMPARE(results.answers.size(), 3);
        QCOMPARE(results.answers.at(1).text, u"نعم"_s);
        QCOMPARE(results.answers.at(1).votes, 1);
        const QByteArray csv = ResultsCsv::Results(results);
        QVERIFY(csv.startsWith("\xEF\xBB\xBF"));
        // The expected texts are spelled out as UTF-8 bytes. The first is quoted for its comma;
        // the other two stand without quotes although they are not ASCII. The one ballot gives the
        // second answer 1 vote and 100.0 percent.
        QVERIFY(csv.contains("\"\xE6\x98\xA5, \xE5\xA4\x8F\",0,0.0\r\n"));
        QVERIFY(csv.contains(",\xD9\x86\xD8\xB9\xD9\x85,1,100.0\r\n"));
        QVERIFY(csv.contains(",\xF0\x9F\x8C\xAE,0,0.0\r\n"));

        QList<TResultRow> all;
        QCOMPARE(m_clients->insight.allResults(all), TFeatureStatus::Ok);
        QStringList mine;
        for (const TResultRow& row : all) {
            if (row.pollId == pollId)
                mine.append(row.title + u'|' + row.answer);
        }
        QCOMPARE(mine, (QStringList{title + u"|春, 夏"_s, title + u"|نعم"_s, title + u"|🌮"_s}));
        QVERIFY(m_clients->polls.DeletePolls(pollId));
    }

    void scheduleRoundTrip()
    {
        TPollSchedule s;
        QCOMPARE(m_clients->insight.schedule(m_pollId, s), TFeatureStatus::Ok);
        // What a poll without a schedule reports: no opening time, and results shown after voting.
        QVERIFY(s.opens.isEmpty());
        QCOMPARE(s.results, u"after"_s);
        QVERIFY(!s.timeZone.isEmpty());
        // Times are worked out from the site's own clock, not from this computer's. With a
        // different time zone or clock here, a day from now could otherwise be another moment for
        // the site.
        const QDateTime now = QDateTime::fromString(s.siteNow, u"yyyy-MM-dd HH:mm:ss"_s);
        QVERIFY(now.isValid());

        TPollSchedule later = s;
        later.opens = now.addDays(1).toString(u"yyyy-MM-dd HH:mm:ss"_s);
        later.closes = now.addDays(2).toString(u"yyyy-MM-dd HH:mm:ss"_s);
        later.results = u"never"_s;
        QCOMPARE(m_clients->insight.setSchedule(m_pollId, later), TFeatureStatus::Ok);
        TPollSchedule back;
        QCOMPARE(m_clients->insight.schedule(m_pollId, back), TFeatureStatus::Ok);
        // Read back into a fresh object, so that the comparison is with what the server stored and
        // not with what was sent.
        QVERIFY(back.sameSettings(later));
        QList<QPair<QString, QString>> phases;
        QCOMPARE(m_clients->insight.phases(phases), TFeatureStatus::Ok);
        // The opening time is a day ahead, so the site must count the poll as scheduled although
        // its record is active.
        QVERIFY(phases.contains(qMakePair(m_pollId, u"scheduled"_s)));

        TPollSchedule reversed = later;
        // Now the poll would open in two days and close in one. The server has to refuse that and
        // name the field; the text is read from polls.lastError(), where errors of the insight
        // calls arrive too. The refused values must not replace the good schedule, which the next
        // test needs.
        std::swap(reversed.opens, reversed.closes);
        QCOMPARE(m_clients->insight.setSchedule(m_pollId, reversed), TFeatureStatus::Failed);
        QVERIFY2(m_clients->polls.lastError().contains(u"poll_closes"_s), qPrintable(m_clients->polls.lastError()));
        // An id that no poll has must give NotFound, distinct from the Failed of a refused value.
        QCOMPARE(m_clients->insight.setSchedule(u"4000000000"_s, later), TFeatureStatus::NotFound);
        TPollResults none;
        QCOMPARE(m_clients->insight.results(u"4000000000"_s, none), TFeatureStatus::NotFound);
    }

    // Scheduled in the status column; the window shows the counts, refreshes on F5, saves CSV and PNG.
    void resultsWindowOnTheRealScripts()
    {
        QTemporaryDir folder;
        std::unique_ptr<TfrmMain> window = startWindow(m_env.url, folder.path());
        QVERIFY(window);
        QCOMPARE(statusOf(*window, m_pollId), u"Scheduled"_s);
        QVERIFY(selectPoll(*window, m_pollId));
        QStringList saved;
        // Stands in for the file dialog: it puts the suggested name into the temporary folder and
        // records the path, so that the files can be opened afterwards.
        window->setFileChooser([&](QWidget*, const QString&, const QString& suggested, const QString&) {
            saved.append(folder.filePath(suggested));
            return saved.last();
        });

        TPollIntegrity probe;
        // Asks the site itself whether it knows vote integrity, so the check of the note below
        // holds for scripts with and without it.
        const bool integrityMissing = m_clients->integrity.get(m_pollId, probe) == TFeatureStatus::NotSupported;
        // A failed check inside the lambda leaves only the lambda. This flag stays false then, and
        // the check after the click fails the test function itself.
        bool checked = false;
        // Queued before the click, because the click opens a modal window and returns when that is
        // closed. The timer fires in the window's own event loop and does the user's part there.
        QTimer::singleShot(0, this, [&] {
            auto* results = qobject_cast<TfrmResults*>(QApplication::activeModalWidget());
            QVERIFY(results);
            // A failed check returns early: the window closes all the same.
            const std::unique_ptr<QObject, std::function<void(QObject*)>> closer(
                results, [results](QObject*) { results->reject(); });
            // Window shortcuts work only in the active window, and F5 is pressed further down.
            QApplication::setActiveWindow(results);
            auto* answers = results->findChild<QTreeWidget*>(u"lvwAnswers"_s);
            QCOMPARE(answers->topLevelItemCount(), 3);
            QCOMPARE(answers->topLevelItem(0)->text(1), u"1"_s);
            QVERIFY(!results->findChildren<QChartView*>().isEmpty());
            // scheduleRoundTrip() left the results on "never", and the summary has to say so.
            QVERIFY(results->findChild<QLabel*>(u"lblSummary"_s)->text().contains(u"never see"_s));
            // Scripts with results but without vote integrity: one sentence says what newer ones add.
            QCOMPARE(results->findChild<QLabel*>(u"lblIntegrityNote"_s)->isVisible(), integrityMissing);
            QVERIFY(!results->findChild<QLabel*>(u"lblStatus"_s)->isVisible());

            // Changed on the server meanwhile; F5 brings it in.
            TPollSchedule open;
            // A default schedule has no times and shows the results after voting, so this clears
            // what scheduleRoundTrip() had set. The window still shows the former state until it
            // is refreshed.
            QCOMPARE(m_clients->insight.setSchedule(m_pollId, open), TFeatureStatus::Ok);
            QSignalSpy refreshed(results, &TfrmResults::refreshed);
            QTest::keyClick(results, Qt::Key_F5);
            // The signal may come during the key press or later. wait() waits for a further
            // signal, so the count has to be looked at first, or a refresh that is already over
            // would end in a timeout.
            QVERIFY(refreshed.count() == 1 || refreshed.wait(10000));
            QCOMPARE(refreshed.first().first().toBool(), true);
            QVERIFY(results->findChild<QLabel*>(u"lblSummary"_s)->text().contains(u"after voting"_s));

            results->findChild<QPushButton*>(u"btnSaveCsv"_s)->click();
            results->findChild<QPushButton*>(u"btnSavePng"_s)->click();
            checked = true;
        });
        window->findChild<QToolButton*>(u"btnPollResults"_s)->click();
        QVERIFY(checked);
        QCOMPARE(saved.size(), 2);
        QFile csv(saved.at(0));
        QVERIFY(csv.open(QIODevice::ReadOnly));
        QVERIFY(csv.readAll().startsWith("\xEF\xBB\xBFPoll,Question,Answer,Votes,Share (%)\r\n"));
        // The format is given, so a file with other contents loads as a null image and fails the
        // check below.
        QImage png(saved.at(1), "PNG");
        QVERIFY(!png.isNull() && png.width() > 100);

        // Refresh of the list: no schedule now, so the status is the Part's again.
        QVERIFY(window->ListPolls());
        QCOMPARE(statusOf(*window, m_pollId), u"Active"_s);
    }

    // The poll editor's schedule: set while adding (sent after the create, the new poll found by its title),
    // then fetched only when asked for and changed while editing.
    void pollEditorSetsTheSchedule()
    {
        QStringList themeLines;
        QStringList themeIds;
        // The editor gets the theme list from its caller, so it is fetched here once for both
        // editors.
        m_clients->polls.ListThemes(themeLines);
        QVERIFY(!themeLines.isEmpty());
        const QString title = unique(u"Scheduled, in the editor"_s);
        // On this night, the last Sunday of March, clocks in Central Europe jump from 02:00 to
        // 03:00, so 02:30 does not exist there as local time. Held as UTC, the value keeps its
        // digits; as local time it could be shifted by an hour. The test wants the digits kept all
        // the way to the server and back.
        const QDateTime opens(QDate(2031, 3, 30), QTime(2, 30), Qt::UTC);

        // Prepares the answer to the schedule dialog that the next click opens. The change is
        // copied into the timer's lambda, since this function has returned by the time the timer
        // fires.
        const auto onSchedule = [this](std::function<void(QWidget*)> change) {
            QTimer::singleShot(0, this, [change] {
                auto* dialog = qobject_cast<TfrmSchedule*>(QApplication::activeModalWidget());
                QVERIFY(dialog);
                change(dialog);
                dialog->findChild<QPushButton*>(u"btnOk"_s)->click();
                // If OK did not close the dialog, it is closed here, or the click that opened it
                // would never return.
                if (dialog->isVisible())
                    dialog->reject();
            });
        };
        {
            TfrmPoll editor(*m_clients, themeLines, themeIds);
            editor.findChild<QLineEdit*>(u"edtPollTitle"_s)->setText(title);
            // Copied out of the dialog while it is open; the check comes after it has closed.
            QString zone;
            onSchedule([&](QWidget* d) {
                zone = d->findChild<QLabel*>(u"lblTimeZone"_s)->text();
                d->findChild<QCheckBox*>(u"chkOpens"_s)->setChecked(true);
                d->findChild<QDateTimeEdit*>(u"dtpOpens"_s)->setDateTime(opens);
                // Index 2 is "never", as the stored schedule shows below; index 1, used in the
                // second editor, is "always".
                d->findChild<QComboBox*>(u"cbxResults"_s)->setCurrentIndex(2);
            });
            editor.findChild<QPushButton*>(u"btnSchedule"_s)->click();
            // A new poll too is shown in the site's named time zone.
            QVERIFY2(QRegularExpression(u"^Times are in the site's time zone \\(\\S+\\)\\.$"_s).match(zone).hasMatch(),
                     qPrintable(zone));
            QCOMPARE(editor.findChild<QLabel*>(u"lblSchedule"_s)->text(),
                     u"Opens 2031-03-30 02:30; results never shown"_s);
            MsgMain::clearShown();
            editor.findChild<QPushButton*>(u"btnOk"_s)->click();
            QCOMPARE(editor.result(), int(QDialog::Accepted));
            // The poll and its schedule are saved by separate requests. No message means that
            // neither step had anything to report.
            QVERIFY(MsgMain::shown().isEmpty());
        }
        const QString id = idOf(title);
        QVERIFY(!id.isEmpty());
        TPollSchedule s;
        QCOMPARE(m_clients->insight.schedule(id, s), TFeatureStatus::Ok);
        QCOMPARE(s.opens, u"2031-03-30 02:30:00"_s);
        QVERIFY(s.closes.isEmpty());
        QCOMPARE(s.results, u"never"_s);

        TPollRecord record;
        QVERIFY(m_clients->polls.GetPoll(id, record));
        {
            TfrmPoll editor(*m_clients, themeLines, themeIds);
            editor.loadPoll(record);
            QString shownOpens;
            onSchedule([&](QWidget* d) {
                // Read before anything is changed, to see that the stored time reaches the dialog
                // without a shift.
                shownOpens = d->findChild<QDateTimeEdit*>(u"dtpOpens"_s)->dateTime().toString(u"yyyy-MM-dd HH:mm"_s);
                // Unticking the box has to erase the stored opening time, not just leave it out of
                // the request: the schedule read back below must have none.
                d->findChild<QCheckBox*>(u"chkOpens"_s)->setChecked(false);
                d->findChild<QComboBox*>(u"cbxResults"_s)->setCurrentIndex(1);
            });
            editor.findChild<QPushButton*>(u"btnSchedule"_s)->click();
            QCOMPARE(shownOpens, u"2031-03-30 02:30"_s);
            editor.findChild<QPushButton*>(u"btnOk"_s)->click();
            QCOMPARE(editor.result(), int(QDialog::Accepted));
        }
        QCOMPARE(m_clients->insight.schedule(id, s), TFeatureStatus::Ok);
        QVERIFY(s.opens.isEmpty());
        QCOMPARE(s.results, u"always"_s);
        QVERIFY(m_clients->polls.DeletePolls(id));
    }

    // Older scripts answer "INVALID action": the client says so, the program offers what it had.
    void olderScriptsFallBack()
    {
        QVERIFY(!m_env.webRoot.isEmpty());
        QTemporaryDir root;
        QVERIFY(copyAsOlderScripts(m_env.webRoot, root.path()));
        PhpServer older(root.path());
        QString error;
        QVERIFY2(older.start(&error), qPrintable(error));

        // Same settings with another address. The older scripts work on the same database, so the
        // shared poll and its id are valid there too.
        TConnectionSettings settings = m_settings;
        settings.webserver = older.url();
        TSiteClients clients(*m_http, settings);
        TPollService& service = clients.polls;
        // Shows that the older site works as such, so the NotSupported results below come from the
        // missing actions and not from a bad connection.
        QVERIFY(clients.status.TestConnection());
        TPollResults r;
        QCOMPARE(clients.insight.results(m_pollId, r), TFeatureStatus::NotSupported);
        QVERIFY(service.lastError().contains(u"older"_s));
        QList<QPair<QString, QString>> phases;
        QCOMPARE(clients.insight.phases(phases), TFeatureStatus::NotSupported);
        QList<TResultRow> rows;
        QCOMPARE(clients.insight.allResults(rows), TFeatureStatus::NotSupported);

        QTemporaryDir folder;
        std::unique_ptr<TfrmMain> window = startWindow(older.url(), folder.path());
        QVERIFY(window);
        // Without phases from the site, the status column falls back on the poll's own status.
        QCOMPARE(statusOf(*window, m_pollId), u"Active"_s);
        QVERIFY(selectPoll(*window, m_pollId));
        MsgMain::clearShown();
        window->findChild<QToolButton*>(u"btnPollResults"_s)->click();
        // Exactly one message and no Results window: the click returns at once here, so no timer
        // is needed to close anything.
        QCOMPARE(MsgMain::shown().size(), 1);
        QCOMPARE(MsgMain::shown().first().kind, MsgMain::Kind::Information);
        QVERIFY(MsgMain::lastText().contains(u"\"View Results\""_s));
        QVERIFY(!QApplication::activeModalWidget());
    }

    void cleanupTestCase()
    {
        // Qt Test calls this even when initTestCase() failed, so the clients may not exist and the
        // poll may not have been created.
        if (m_clients && !m_pollId.isEmpty())
            QVERIFY(m_clients->polls.DeletePolls(m_pollId));
    }
};

QTEST_MAIN(TestResultsLive)
#include "TestResultsLive.moc"
