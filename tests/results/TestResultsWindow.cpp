// The Results window on canned results: counts in the user's digit grouping on every chart, the answers
// table and chart sized to what they hold, and vote integrity (the hour chart, the networks and wider networks,
// the votes per hour for each answer, discards previewed and confirmed through the message seam, undo offered
// only while the poll runs and its votes are kept, and older scripts).
#include "../gui/Mnemonics.h"
#include "FakeHttpServer.h"
#include "files/ProgramLanguage.h"
#include "service/HttpClient.h"
#include "service/SiteClients.h"
#include "ui/dialogs/FDiscardPreview.h"
#include "ui/dialogs/FResults.h"
#include "ui/widgets/MsgMain.h"

#include <QApplication>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <memory>
#include <sys/stat.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// The numbers agree with each other: the four answers and the two days both add up to the
// 1,000,000 voters. All are long enough to need digit grouping. The id "7" is the one used in
// canned() and in the server replies. The phase is a parameter for the tests of undo.
TPollResults bigPoll(const QString& phase = u"open"_s)
{
    TPollResults r;
    r.pollId = u"7"_s;
    r.title = u"Lunch"_s;
    r.question = u"Where?"_s;
    r.voters = 1000000;
    r.active = true;
    r.phase = phase;
    r.answers = {{u"North"_s, 400000}, {u"South"_s, 300000}, {u"East"_s, 200000}, {u"West"_s, 100000}};
    r.schedule.siteNow = u"2026-12-14 19:20:00"_s;
    r.days = {{QDate(2026, 12, 13), 400000}, {QDate(2026, 12, 14), 600000}};
    return r;
}

// The two hours add up to the 1,250 ballots (40 + 1,210), and all 212 suspicious and 3,400 refused
// votes fall into the second hour. The first network has 230 ballots, 212 of them suspicious. The
// one earlier discard, "4" with 57 votes, is still in force or already undone, depending on the
// parameter.
TPollIntegrity canned(bool activeDiscard = true)
{
    TPollIntegrity i;
    i.pollId = u"7"_s;
    i.ballots = 1250;
    i.suspicious = 212;
    i.refused = 3400;
    i.timeZone = u"Europe/Berlin"_s;
    i.hours = {{u"2026-12-14 18:00:00"_s, 40, 0, 0}, {u"2026-12-14 19:00:00"_s, 1210, 212, 3400}};
    i.networks = {{u"3f9a01c2"_s, 230, 212}, {u"0b77e410"_s, 3, 0}};
    i.discards = {{u"4"_s, u"2026-12-14 19:05:00"_s, 57, activeDiscard}};
    return i;
}

// The results as they stand after 212 votes were discarded from bigPoll(): 1,000,000 - 212 =
// 999,788 voters and 400,000 - 212 = 399,788 votes for North. A test can thus tell reloaded
// figures from the ones the window was opened with. Records are separated by ^ and the reply ends
// with OK.
const QByteArray kResultsReply = "\"poll\",\"7\",\"Lunch\",\"Where?\",\"0\",\"999788\",\"Y\",\"\",\"\",\"after\","
                                 "\"open\",\"2026-12-14 19:30:00\",\"UTC\"^\"answer\",\"0\",\"North\",\"399788\"^OK";

// Every text a chart draws: title, axis labels, bar labels, legend.
QStringList chartTexts(QChartView* view)
{
    QStringList texts;
    // Charts draw with two text item classes, neither derived from the other, so both are tried.
    // Hidden items are left out, since a chart may keep labels that it does not show.
    for (QGraphicsItem* item : view->scene()->items()) {
        if (auto* text = dynamic_cast<QGraphicsTextItem*>(item); text && text->isVisible())
            texts.append(text->toPlainText());
        else if (auto* simple = dynamic_cast<QGraphicsSimpleTextItem*>(item); simple && simple->isVisible())
            texts.append(simple->text());
    }
    return texts;
}

// The first form field of a request carries the action number. A request without form fields gives
// an empty result instead of failing on first().
QByteArray actionOf(const FakeHttpServer::Request& request)
{
    const auto fields = FakeHttpServer::formFields(request);
    return fields.isEmpty() ? QByteArray() : fields.first().second;
}

} // namespace

// The tests work against a fake server: replies are queued before the click that sends the
// requests, they are used up in that order, and the recorded requests are compared afterwards. A
// queue in the wrong order therefore gives a request the reply meant for another. Messages are
// answered through MsgMain. Windows are local to their test, and init() gives each test new
// clients and empty logs.
class TestResultsWindow : public QObject
{
    Q_OBJECT

    FakeHttpServer m_server;
    HttpClient m_http;
    TConnectionSettings m_settings;
    // Windows are built on *m_clients, so a window must not outlive it. They are local to the test
    // functions and gone before init() puts new clients here.
    std::unique_ptr<TSiteClients> m_clients;

    std::unique_ptr<TfrmResults> open(const TPollResults& results)
    {
        auto window = std::make_unique<TfrmResults>(*m_clients, m_http, results);
        // A fixed size, so that the checks of table and chart sizes do not depend on the
        // platform's default.
        window->resize(760, 560);
        window->show();
        // A warning and no QVERIFY, because that macro returns without a value and this function
        // has to return the window.
        if (!QTest::qWaitForWindowExposed(window.get()))
            qWarning("the Results window was not shown");
        // Lets pending layout and paint events run, so that sizes and chart texts are final when
        // the test reads them.
        QApplication::processEvents();
        return window;
    }

    // Scripts with vote integrity that predate the discard preview.
    void scriptsWithoutThePreview()
    {
        // One refused preview teaches the client that the scripts do not know this action. The
        // discard button then goes straight to the plain question, without a request.
        m_server.enqueue(200, "INVALID action");
        TDiscardPreview preview;
        QCOMPARE(m_clients->integrity.previewDiscard(u"7"_s, {}, preview), TFeatureStatus::NotSupported);
        // The request made here is not the test's own; without this, a check that nothing was sent
        // would count it.
        m_server.clearRequests();
    }

    // The action numbers in the order they were sent, since the last clearRequests().
    QList<QByteArray> actions() const
    {
        QList<QByteArray> list;
        for (const FakeHttpServer::Request& r : m_server.requests())
            list.append(actionOf(r));
        return list;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Fixes the comma as the group separator and "Dec" as the month name, both of which the
        // checks rely on, whatever the computer's own settings are.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // The fake servers answer as scripts from before UTF-8 do.
        TActionTransport::setNewSiteTextEncoding(TTextEncoding::Windows1252);
        // Questions are answered with Cancel unless a test says otherwise, so an unexpected
        // confirmation cannot start a discard. A test that wants a yes sets Ok right before the
        // click.
        MsgMain::setAutoAnswer(true, MsgMain::Answer::Cancel);
        // The server has to run before its address is read for the settings, and the clients are
        // made from these settings.
        QVERIFY(m_server.start());
        m_settings.webserver = m_server.url();
        m_settings.dbpassword = u"secret"_s;
        m_clients = std::make_unique<TSiteClients>(m_http, m_settings);
    }

    void init()
    {
        // Qt Test calls this before each test function and each data row. With both logs empty,
        // positions such as requests().first() and shown().at(1) count from the start of that
        // test.
        m_server.clearRequests();
        MsgMain::clearShown();
        // What the service learned of the scripts stays with the test that taught it.
        m_clients = std::make_unique<TSiteClients>(m_http, m_settings);
    }

    void cleanup()
    {
        // Runs after a failed test too. The tests that install another language would otherwise
        // leave it to the next ones, which expect English texts and US number formats.
        InstallProgramLanguage(u"en"_s);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    // 400000 reads as 400,000 on the bars and the axes of every chart, as it does in the table.
    void countsInTheLocalesGrouping()
    {
        std::unique_ptr<TfrmResults> window = open(bigPoll());
        // The hour chart needs integrity data; without it its page is hidden.
        window->showIntegrity(TFeatureStatus::Ok, canned());
        auto views = window->findChildren<QChartView*>();
        QCOMPARE(views.size(), 3);
        auto* tabs = window->findChild<QTabWidget*>(u"pgcResults"_s);
        // Four digits in a row mean a count without grouping: "400000" matches, "400,000" does
        // not.
        const QRegularExpression ungrouped(u"\\d{4,}"_s);
        // Each page is shown once, because a chart on a page that was never visible may not have
        // been laid out and could lack its final labels.
        for (int page = 0; page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            QApplication::processEvents();
        }
        QStringList all;
        for (QChartView* view : views) {
            const QStringList texts = chartTexts(view);
            // A year such as 2026 would match the pattern, so texts that hold a time or the
            // December dates of the test data are skipped.
            for (const QString& text : texts) {
                // Dates and times are not counts.
                if (!text.contains(u':') && !text.contains(u"Dec"_s))
                    QVERIFY2(!ungrouped.match(text).hasMatch(), qPrintable(text));
            }
            all += texts;
        }
        QVERIFY2(all.contains(u"400,000"_s), qPrintable(all.join(u" | "_s)));
        // Which ticks the axis gets is up to the chart, so any of three likely values will do. One
        // of them has to be there, or the search for ungrouped numbers might have passed simply
        // because no axis label was found.
        QVERIFY2(all.contains(u"1,000"_s) || all.contains(u"1,500"_s) || all.contains(u"2,000"_s),
                 qPrintable(all.join(u" | "_s))); // an axis of the hour chart
        QCOMPARE(window->findChild<QTreeWidget*>(u"lvwAnswers"_s)->topLevelItem(0)->text(1), u"400,000"_s);
        QVERIFY(window->findChild<QLabel*>(u"lblIntegrity"_s)->text().contains(u"Refused votes: 3,400"_s));
    }

    // A front end that lacked the site's voter key is named, with what to do; without one, no such line.
    void keylessFrontEndsAreNamed()
    {
        // First without such a front end: the key file must not be mentioned at all, or the hint
        // would appear on sites that have no problem.
        TPollIntegrity integrity = canned();
        QVERIFY(!TfrmResults::IntegritySummary(integrity).contains(u"pollkey.php"_s));
        integrity.keyless = {{u"web2:/var/www/polls"_s, u"2026-12-14 19:12:00"_s}};
        const QString summary = TfrmResults::IntegritySummary(integrity);
        QVERIFY2(summary.contains(u"web2:/var/www/polls. Copy pollkey.php there"_s), qPrintable(summary));
    }

    // A few answers: the table ends below its last row, the chart is not stretched over the whole page.
    void answersSizedToTheirContents()
    {
        std::unique_ptr<TfrmResults> window = open(bigPoll());
        auto* tabs = window->findChild<QTabWidget*>(u"pgcResults"_s);
        auto* list = window->findChild<QTreeWidget*>(u"lvwAnswers"_s);
        // The fourth of four answers, so its lower edge is where the table's contents end.
        const QRect last = list->visualItemRect(list->topLevelItem(3));
        QVERIFY(last.isValid());
        // The item's rectangle is relative to the viewport, which starts below the header. It is
        // mapped to the whole widget and the lower frame is added, to get the height that the
        // table really needs.
        const int used = list->viewport()->mapTo(list, last.bottomLeft()).y() + list->frameWidth();
        // At most one row's height may stay empty below the last row. If 130 pixels are used and a
        // row is 20 high, the table may be 150 high but not 151.
        QVERIFY2(list->height() - used <= last.height(), qPrintable(u"%1 of %2"_s.arg(used).arg(list->height())));
        QVERIFY(list->height() < tabs->currentWidget()->height() / 2);
        // Every column readable, no horizontal scrolling.
        QVERIFY(!list->horizontalScrollBar()->isVisible());
        auto* chart = window->findChild<QWidget*>(u"panAnswersChart"_s);
        // The limit grows with the number of answers: 120 + 44 * 4 = 296 pixels for the four here.
        QVERIFY2(chart->height() <= 120 + 44 * 4, qPrintable(QString::number(chart->height())));
        QVERIFY(chart->width() > list->width());
    }

    void integrityShown()
    {
        std::unique_ptr<TfrmResults> window = open(bigPoll());
        auto* tabs = window->findChild<QTabWidget*>(u"pgcResults"_s);
        auto* hours = window->findChild<QWidget*>(u"stsHours"_s);
        // The page is looked up by its widget and not by a fixed number, so the check holds if
        // pages are moved.
        QVERIFY(!tabs->isTabVisible(tabs->indexOf(hours))); // nothing known yet
        window->showIntegrity(TFeatureStatus::Ok, canned());
        QVERIFY(tabs->isTabVisible(tabs->indexOf(hours)));
        QVERIFY(!window->findChild<QLabel*>(u"lblIntegrityNote"_s)->isVisible());
        auto* networks = window->findChild<QTreeWidget*>(u"lvwNetworks"_s);
        QCOMPARE(networks->topLevelItemCount(), 2);
        QCOMPARE(networks->topLevelItem(0)->text(0), u"3f9a01c2"_s);
        // 230 of 1,250 ballots are 18.4 percent.
        QCOMPARE(networks->topLevelItem(0)->text(2), u"18.4%"_s);
        auto* discards = window->findChild<QTreeWidget*>(u"lvwDiscards"_s);
        QCOMPARE(discards->topLevelItemCount(), 1);
        QCOMPARE(discards->topLevelItem(0)->text(2), u"Active"_s);
        // The hour chart saves as a picture; the integrity page has none to save.
        auto* savePng = window->findChild<QPushButton*>(u"btnSavePng"_s);
        // The button follows the current page, so it is checked in both directions: off on a page
        // without a chart, on again after the change to the hour chart.
        tabs->setCurrentWidget(window->findChild<QWidget*>(u"stsIntegrity"_s));
        QVERIFY(!savePng->isEnabled());
        tabs->setCurrentWidget(hours);
        QVERIFY(savePng->isEnabled());
        QString suggested;
        // Notes the suggested name and returns an empty path, which stands for a cancelled dialog,
        // so no file is written.
        window->setFileChooser([&](QWidget*, const QString&, const QString& name, const QString&) {
            suggested = name;
            return QString();
        });
        savePng->click();
        QCOMPARE(suggested, u"Lunch per hour.png"_s);
    }

    // The CSV files hold the site's counts: the owner's alone, whatever the umask.
    void csvFilesAreTheOwnersAlone_data()
    {
        // The two buttons save different files, and both must keep others out.
        QTest::addColumn<QString>("button");
        QTest::newRow("results") << u"btnSaveCsv"_s;
        QTest::newRow("votes per day") << u"btnSaveDaily"_s;
    }
    void csvFilesAreTheOwnersAlone()
    {
        QFETCH(QString, button);
        std::unique_ptr<TfrmResults> window = open(bigPoll());
        QTemporaryDir dir;
        const QString file = dir.filePath(u"saved.csv"_s);
        window->setFileChooser([&](QWidget*, const QString&, const QString&, const QString&) { return file; });
        // With this umask a file made in the usual way can be read by everyone, so the check fails
        // unless the program restricts the file itself. The umask belongs to the whole process, so
        // the former value is put back right after the click.
        const mode_t usual = ::umask(022);
        window->findChild<QPushButton*>(button)->click();
        ::umask(usual);
        QFile saved(file);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QVERIFY(saved.readAll().startsWith("\xEF\xBB\xBF"));
        // Qt reports the rights of the current user next to those of the owner, so these two flags
        // are masked out. What remains must be exactly read and write for the owner; one flag for
        // group, others or execution fails the test.
        QCOMPARE(saved.permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    // Older scripts: the window keeps what it shows and says in one sentence what newer scripts add.
    void olderScripts()
    {
        std::unique_ptr<TfrmResults> window = open(bigPoll());
        // The empty integrity object goes with NotSupported: the status alone decides what the
        // window shows.
        window->showIntegrity(TFeatureStatus::NotSupported, {});
        auto* note = window->findChild<QLabel*>(u"lblIntegrityNote"_s);
        QVERIFY(note->isVisible());
        QVERIFY(note->text().startsWith(u"Newer poll scripts add vote integrity"_s));
        auto* tabs = window->findChild<QTabWidget*>(u"pgcResults"_s);
        QVERIFY(!tabs->isTabVisible(tabs->indexOf(window->findChild<QWidget*>(u"stsIntegrity"_s))));
        // The page of votes per day needs results only, so it stays when the integrity page is
        // hidden.
        QVERIFY(tabs->isTabVisible(tabs->indexOf(window->findChild<QWidget*>(u"stsDays"_s))));
        QCOMPARE(window->findChild<QTreeWidget*>(u"lvwAnswers"_s)->topLevelItemCount(), 4);
        QVERIFY(!window->findChild<QLabel*>(u"lblStatus"_s)->isVisible());
        // Refreshes do not ask the site again.
        m_server.enqueue(200, kResultsReply);
        window->findChild<QPushButton*>(u"btnRefresh"_s)->click();
        // One request, action 21, and none for integrity: the window remembers that this site does
        // not support it.
        QCOMPARE(m_server.requestCount(), 1);
        QCOMPARE(actionOf(m_server.requests().first()), QByteArray("21"));
        QVERIFY(note->isVisible());
    }

    // Cancelled: nothing is sent. Confirmed: the discard goes out, naming how many votes it takes, then the
    // window reloads results and integrity. Scripts without the preview get today's plain discard, and the
    // question says that newer scripts show a preview.
    void discardIsConfirmed()
    {
        std::unique_ptr<TfrmResults> window = open(bigPoll());
        // The earlier discard is already undone here. The button depends on the 212 suspicious
        // votes and not on earlier discards, so it is enabled.
        window->showIntegrity(TFeatureStatus::Ok, canned(false));
        auto* discard = window->findChild<QPushButton*>(u"btnDiscard"_s);
        QVERIFY(discard->isEnabled());

        // The first click tries the preview, and the site does not know the action. The window
        // then falls back on a plain question within the same click.
        m_server.enqueue(200, "INVALID action");
        MsgMain::setNextAnswer(MsgMain::Answer::Cancel);
        discard->click();
        QCOMPARE(MsgMain::shown().size(), 1);
        QCOMPARE(MsgMain::shown().first().kind, MsgMain::Kind::Confirmation);
        QVERIFY2(MsgMain::lastText().contains(u"212 suspicious votes"_s), qPrintable(MsgMain::lastText()));
        QVERIFY2(MsgMain::lastText().contains(u"Newer poll scripts show what a discard takes"_s),
                 qPrintable(MsgMain::lastText()));
        // The refused preview is the sole request. After Cancel nothing may follow it.
        QCOMPARE(actions(), (QList<QByteArray>{"41"}));
        m_server.clearRequests();

        // Three replies for one click, in the order in which the window asks: the new discard "9"
        // with its 212 votes, the results, then the integrity figures.
        m_server.enqueue(200, "\"9\",\"212\"^OK");
        m_server.enqueue(200, kResultsReply);
        // The state after the discard: 0 suspicious and 212 discarded votes, with the new discard
        // in the list. The button is disabled because of this 0.
        m_server.enqueue(200, "\"integrity\",\"7\",\"adaptive\",\"1250\",\"0\",\"212\",\"3400\",\"file\",\"90\","
                              "\"2026-12-14 19:30:00\",\"UTC\"^\"discard\",\"9\",\"2026-12-14 19:30:00\",\"212\","
                              "\"active\"^OK");
        MsgMain::setNextAnswer(MsgMain::Answer::Ok);
        discard->click();
        // The discard goes out as 28, then 21 reloads the results and 26 the integrity data.
        QCOMPARE(actions(), (QList<QByteArray>{"28", "21", "26"})); // nor 41 or 43 again
        QCOMPARE(window->integrity().discarded, 212);
        QVERIFY(!discard->isEnabled()); // nothing suspicious left
        auto* discards = window->findChild<QTreeWidget*>(u"lvwDiscards"_s);
        QCOMPARE(discards->topLevelItemCount(), 1);
        QCOMPARE(discards->topLevelItem(0)->text(1), u"212"_s);
        // The figure from the reloaded reply, 400,000 less the 212 discarded votes. The old
        // 400,000 here would mean that the window kept its former results.
        QCOMPARE(window->results().answers.first().votes, 399788);
    }

    // The questions take the plural form that their count needs in each language (Polish has three).
    void questionsTakeTheCountsPluralForm_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("votes");
        // The texts of this column and the next are only beginnings; the test compares with
        // startsWith(), so the rest of a question can change freely.
        QTest::addColumn<QString>("discard");
        QTest::addColumn<QString>("undo");
        QTest::newRow("en 1") << u"en"_s << 1 << u"Discard the 1 suspicious vote of this poll? It is"_s
                              << u"Put the 1 vote of the discard made 2026-12-14 19:05 back"_s;
        QTest::newRow("en 2") << u"en"_s << 2 << u"Discard the 2 suspicious votes of this poll? They are"_s
                              << u"Put the 2 votes of the discard made 2026-12-14 19:05 back"_s;
        // The Polish rows cover all three forms: 1 takes the first, 3 and 22 the second, 5 and 12
        // the third. 12 and 22 are there because the last digit alone does not decide: both end in
        // 2 and still differ.
        QTest::newRow("pl 1") << u"pl"_s << 1 << u"Odrzucić 1 podejrzany głos tej ankiety?"_s
                              << u"Przywrócić do liczenia głos z odrzucenia"_s;
        QTest::newRow("pl 3") << u"pl"_s << 3 << u"Odrzucić 3 podejrzane głosy tej ankiety?"_s
                              << u"Przywrócić do liczenia 3 głosy z odrzucenia"_s;
        QTest::newRow("pl 5") << u"pl"_s << 5 << u"Odrzucić 5 podejrzanych głosów tej ankiety?"_s
                              << u"Przywrócić do liczenia 5 głosów z odrzucenia"_s;
        QTest::newRow("pl 12") << u"pl"_s << 12 << u"Odrzucić 12 podejrzanych głosów"_s
                               << u"Przywrócić do liczenia 12 głosów"_s;
        QTest::newRow("pl 22") << u"pl"_s << 22 << u"Odrzucić 22 podejrzane głosy"_s
                               << u"Przywrócić do liczenia 22 głosy"_s;
        // The German singular, like the French one below, leaves the number out, so it needs a
        // sentence of its own and not just another ending.
        QTest::newRow("de 1") << u"de"_s << 1 << u"Die verdächtige Stimme dieser Umfrage verwerfen?"_s
                              << u"Die Stimme des Verwerfens vom"_s;
        QTest::newRow("de 2") << u"de"_s << 2 << u"Die 2 verdächtigen Stimmen dieser Umfrage verwerfen?"_s
                              << u"Die 2 Stimmen des Verwerfens vom"_s;
        QTest::newRow("fr 1") << u"fr"_s << 1 << u"Écarter le vote suspect de ce sondage"_s
                              << u"Remettre dans les comptes le vote de la mise"_s;
        QTest::newRow("fr 2") << u"fr"_s << 2 << u"Écarter les 2 votes suspects de ce sondage"_s
                              << u"Remettre dans les comptes les 2 votes de la mise"_s;
    }

    void questionsTakeTheCountsPluralForm()
    {
        QFETCH(QString, language);
        QFETCH(int, votes);
        QFETCH(QString, discard);
        QFETCH(QString, undo);
        // Has to come before the window is made, so that the window is built with this language's
        // texts.
        InstallProgramLanguage(language);
        // Lets the discard button ask its plain question at once. Otherwise the click would first
        // send a preview request, for which no reply is queued.
        scriptsWithoutThePreview();
        std::unique_ptr<TfrmResults> window = open(bigPoll());
        TPollIntegrity integrity = canned();
        // The count goes to both places: the question about discarding takes the suspicious votes,
        // the one about undoing takes the votes of the discard.
        integrity.suspicious = votes;
        integrity.discards.first().votes = votes;
        window->showIntegrity(TFeatureStatus::Ok, integrity);
        // Holds for one question, so it is set again before the second click. Cancel keeps both
        // questions from sending anything.
        MsgMain::setNextAnswer(MsgMain::Answer::Cancel);
        window->findChild<QPushButton*>(u"btnDiscard"_s)->click();
        QVERIFY2(MsgMain::lastText().startsWith(discard), qPrintable(MsgMain::lastText()));
        auto* discards = window->findChild<QTreeWidget*>(u"lvwDiscards"_s);
        // Undo applies to the row chosen in the list, so the discard is selected first.
        discards->setCurrentItem(discards->topLevelItem(0));
        MsgMain::setNextAnswer(MsgMain::Answer::Cancel);
        window->findChild<QPushButton*>(u"btnUndoDiscard"_s)->click();
        QVERIFY2(MsgMain::lastText().startsWith(undo), qPrintable(MsgMain::lastText()));
        // Both questions were cancelled and the client had already learned that there is no
        // preview, so not one request may have gone out.
        QCOMPARE(m_server.requestCount(), 0);
    }

    // The names offered for saving are in the program's language.
    void fileNamesInTheProgramsLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("en") << u"en"_s
                            << QStringList{u"Lunch results.csv"_s, u"Lunch per day.csv"_s, u"Lunch results.png"_s};
        QTest::newRow("de") << u"de"_s
                            << QStringList{u"Lunch Ergebnisse.csv"_s, u"Lunch pro Tag.csv"_s, u"Lunch Ergebnisse.png"_s};
        QTest::newRow("pl") << u"pl"_s
                            << QStringList{u"Lunch wyniki.csv"_s, u"Lunch dziennie.csv"_s, u"Lunch wyniki.png"_s};
    }

    void fileNamesInTheProgramsLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, names);
        InstallProgramLanguage(language);
        std::unique_ptr<TfrmResults> window = open(bigPoll());
        QStringList suggested;
        // The empty path cancels each save after its name was recorded.
        window->setFileChooser([&](QWidget*, const QString&, const QString& name, const QString&) {
            suggested.append(name);
            return QString();
        });
        // The buttons are clicked in the order of the expected names. The window opens on the page
        // of answers, so the picture gets the name for the results and not the one for the hour
        // chart.
        for (const char* button : {"btnSaveCsv", "btnSaveDaily", "btnSavePng"})
            window->findChild<QPushButton*>(QLatin1String(button))->click();
        QCOMPARE(suggested, names);
    }

    void undoOnlyWhileThePollRuns_data()
    {
        QTest::addColumn<QString>("phase");
        QTest::addColumn<bool>("active");
        QTest::addColumn<bool>("activeDiscard");
        QTest::addColumn<bool>("offered");
        // Undo is offered when the phase is open, the poll is active and the discard is still in
        // force. Each row after this one breaks exactly one of these conditions.
        QTest::newRow("open, active discard") << u"open"_s << true << true << true;
        QTest::newRow("open, undone discard") << u"open"_s << true << false << false;
        QTest::newRow("closed") << u"closed"_s << true << true << false;
        // The phase still says open here, so a window that looked at the phase alone would wrongly
        // offer the undo.
        QTest::newRow("poll not active") << u"open"_s << false << true << false;
    }

    void undoOnlyWhileThePollRuns()
    {
        QFETCH(QString, phase);
        QFETCH(bool, active);
        QFETCH(bool, activeDiscard);
        QFETCH(bool, offered);
        TPollResults results = bigPoll(phase);
        results.active = active;
        std::unique_ptr<TfrmResults> window = open(results);
        window->showIntegrity(TFeatureStatus::Ok, canned(activeDiscard));
        auto* undo = window->findChild<QPushButton*>(u"btnUndoDiscard"_s);
        QCOMPARE(undo->isEnabled(), offered);
        // The rows without an offer end here; the rest needs a button that can be clicked.
        if (!offered)
            return;
        // Confirmed, then the undo names the discard; the poll closed meanwhile: said so, and reloaded.
        MsgMain::setNextAnswer(MsgMain::Answer::Ok);
        m_server.enqueue(200, "POLL CLOSED");
        undo->click();
        QCOMPARE(MsgMain::shown().first().kind, MsgMain::Kind::Confirmation);
        QVERIFY(MsgMain::shown().first().text.contains(u"57 votes"_s));
        // The confirmation is message 0, the warning about the closed poll message 1. The refusal
        // must reach the user instead of looking like a finished undo.
        QCOMPARE(MsgMain::shown().at(1).kind, MsgMain::Kind::Warning);
        QVERIFY2(MsgMain::shown().at(1).text.contains(u"no longer takes votes"_s), qPrintable(MsgMain::lastText()));
        const auto fields = FakeHttpServer::formFields(m_server.requests().first());
        QCOMPARE(fields.at(0).second, QByteArray("29"));
        // The id of the discard in canned(). The undo has to name it, since a poll can have
        // several discards.
        QCOMPARE(fields.at(2), (std::pair<QByteArray, QByteArray>("discard_id", "4")));
    }

    // The spread: wider networks busiest first with their share, votes per hour for each answer newest first
    // with a surge's votes beside them; older scripts: one sentence and no lists.
    void spreadShown()
    {
        std::unique_ptr<TfrmResults> window = open(bigPoll());
        TPollIntegrity integrity = canned();
        // The discard stays active, but its votes are gone. Being in force is thus not enough for
        // undo; the votes must still exist.
        integrity.discards.first().undoable = false;
        // Limited by reason, network, answer and first hour, with the last hour left open. The
        // list must turn answer id 31 into "North", and the open end into "to last".
        integrity.discards.first().filters = {{u"surge"_s}, {u"w000bb02"_s}, {u"31"_s}, u"2026-12-14 18:00:00"_s, {}};
        window->showIntegrity(TFeatureStatus::Ok, integrity);
        TPollSpread spread;
        spread.blockCount = 1000;
        spread.wideCount = 3;
        spread.surge = 12;
        // The share is taken from the ballots in the integrity data: 1,000 of 1,250 are 80.0
        // percent. That is why showIntegrity() is called before showSpread().
        spread.wide = {{u"w000cc01"_s, 1000, 200, 5}, {u"w000bb02"_s, 250, 12, 0}};
        spread.answers = {{u"31"_s, u"North"_s}, {u"32"_s, u"South"_s}};
        // Given oldest first, while the table shows the newest first. Each entry names one answer
        // in one hour, with its votes and the surge votes among them, and an answer without votes
        // in an hour has no entry.
        spread.hours = {{u"2026-12-14 18:00:00"_s, u"32"_s, 40, 0}, {u"2026-12-14 19:00:00"_s, u"31"_s, 800, 12}};
        window->showSpread(TFeatureStatus::Ok, spread);
        auto* label = window->findChild<QLabel*>(u"lblSpread"_s);
        QCOMPARE(label->text(),
                 u"Networks with votes: 1,000  \u00b7  Wider networks: 3  \u00b7  Votes of a poll-wide surge "
                 u"still counted: 12"_s);
        auto* wide = window->findChild<QTreeWidget*>(u"lvwWide"_s);
        QCOMPARE(wide->topLevelItemCount(), 2);
        QCOMPARE(wide->topLevelItem(0)->text(0), u"w000cc01"_s);
        QCOMPARE(wide->topLevelItem(0)->text(2), u"80.0%"_s); // of the 1,250 ballots
        auto* hours = window->findChild<QTreeWidget*>(u"lvwAnswerHours"_s);
        // Columns follow the list of answers: column 1 is North, column 2 South. Column 0 is left
        // for the hour.
        QCOMPARE(hours->headerItem()->text(1), u"North"_s);
        QCOMPARE(hours->topLevelItemCount(), 2);
        QCOMPARE(hours->topLevelItem(0)->text(1), u"800 (12)"_s); // newest first, the surge beside it
        // South has no entry for 19:00, so the table has to fill in a 0.
        QCOMPARE(hours->topLevelItem(0)->text(2), u"0"_s);
        QCOMPARE(hours->topLevelItem(1)->text(2), u"40"_s);
        // The discard made of that surge: what it was limited to, and no undo once its votes are erased.
        auto* discards = window->findChild<QTreeWidget*>(u"lvwDiscards"_s);
        QCOMPARE(discards->topLevelItem(0)->text(2), u"Active, its votes erased"_s);
        QCOMPARE(discards->topLevelItem(0)->text(3),
                 u"Ballots of a poll-wide surge; networks w000bb02; answers North; hours 2026-12-14 18:00 to last"_s);
        QVERIFY(!window->findChild<QPushButton*>(u"btnUndoDiscard"_s)->isEnabled());
        QVERIFY(window->findChild<QPushButton*>(u"btnUndoDiscard"_s)->toolTip().contains(u"erased"_s));
        // No two visible controls may share an Alt key. This is checked here because all the lists
        // and their buttons are on show at this point.
        QVERIFY(Mnemonics::clashes(Mnemonics::shown(window.get())).isEmpty());

        // The same window is told afterwards that the site lacks the spread. It has to hide the
        // lists it had already filled, not just leave them out when it starts.
        window->showSpread(TFeatureStatus::NotSupported, {});
        QVERIFY(label->text().startsWith(u"Newer poll scripts add the votes per wider network"_s));
        QVERIFY(!wide->isVisible());
        QVERIFY(!hours->isVisible());
    }

    // "Discard Suspicious Votes..." opens the preview: the choices come from every kept vote, the first preview
    // takes the four suspicious reasons; a changed choice needs a new preview before the discard; the discard is
    // sent only after the confirmation and with the votes the preview showed, shown again when they changed.
    void discardIsPreviewed()
    {
        std::unique_ptr<TfrmResults> window = open(bigPoll());
        window->showIntegrity(TFeatureStatus::Ok, canned(false));
        // The first reply covers every kept vote, 224 in all, and fills the choices. Two networks
        // and one wider network make the three entries that the list of networks must have.
        m_server.enqueue(200, "\"preview\",\"7\",\"224\",\"2026-12-14 18:00:00\",\"2026-12-14 19:00:00\",\"2\",\"1\"^"
                              "\"block\",\"3f9a01c2\",\"w000cc01\",\"220\"^\"block\",\"0b77e410\",\"\",\"4\"^"
                              "\"wide\",\"w000cc01\",\"220\"^\"answer\",\"31\",\"North\",\"200\"^"
                              "\"answer\",\"32\",\"South\",\"24\"^OK");
        // The first real preview, with the suspicious reasons only: 200 sent without the form and
        // 12 too fast make 212 votes, and the answers add up to the same number (200 + 12).
        m_server.enqueue(200, "\"preview\",\"7\",\"212\",\"2026-12-14 19:00:00\",\"2026-12-14 19:00:00\",\"1\",\"1\"^"
                              "\"reason\",\"noform\",\"200\"^\"reason\",\"forged\",\"0\"^\"reason\",\"fast\",\"12\"^"
                              "\"reason\",\"burst\",\"0\"^\"block\",\"3f9a01c2\",\"w000cc01\",\"212\"^"
                              "\"wide\",\"w000cc01\",\"212\"^\"answer\",\"31\",\"North\",\"200\"^"
                              "\"answer\",\"32\",\"South\",\"12\"^OK");
        // A surge of 12 votes, all for North. The last field of its first record, 880, has to come
        // back with the discard as "upto".
        const QByteArray surgeNorth = "\"preview\",\"7\",\"12\",\"2026-12-14 19:00:00\",\"2026-12-14 19:00:00\",\"1\","
                                      "\"1\",\"880\"^\"reason\",\"surge\",\"12\"^\"answer\",\"31\",\"North\",\"12\"^"
                                      "\"answer\",\"32\",\"South\",\"0\"^OK";
        QStringList seen;
        // Stays false if the preview dialog never opened, which the check after the click then
        // reports.
        bool acted = false;
        // The click below does not return while the modal dialog is open, so the user's steps are
        // queued first. Findings go into a list and are compared at the end; a failed check in
        // here would leave the dialog open and the test hanging.
        QTimer::singleShot(0, this, [&] {
            auto* dialog = qobject_cast<TfrmDiscardPreview*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            acted = true;
            auto* tree = dialog->findChild<QTreeWidget*>(u"lvwPreview"_s);
            auto* discard = dialog->findChild<QPushButton*>(u"btnDiscard"_s);
            auto* label = dialog->findChild<QLabel*>(u"lblPreview"_s);
            // The groups of the tree stand in a fixed order: group 0 holds the reasons and group 3
            // the answers. The first child of the one must be the form reason with 200 votes, the
            // second child of the other South with 12.
            seen << label->text()
                 << tree->topLevelItem(0)->child(0)->text(0) + u'=' + tree->topLevelItem(0)->child(0)->text(1)
                 << tree->topLevelItem(3)->child(1)->text(0) + u'=' + tree->topLevelItem(3)->child(1)->text(1)
                 << QString::number(dialog->findChild<QListWidget*>(u"lstNetworks"_s)->count())
                 << (discard->isEnabled() ? u"enabled"_s : u"disabled"_s);
            // Adds nothing when no Alt key is used twice; a clash would make the list longer than
            // expected.
            seen << Mnemonics::clashes(Mnemonics::shown(dialog));
            // Surge only, for North, in the last hour: stale until previewed again.
            dialog->findChild<QCheckBox*>(u"chkNoform"_s)->setChecked(false);
            dialog->findChild<QCheckBox*>(u"chkFast"_s)->setChecked(false);
            dialog->findChild<QCheckBox*>(u"chkSurge"_s)->setChecked(true);
            dialog->findChild<QListWidget*>(u"lstAnswers"_s)->item(0)->setCheckState(Qt::Checked);
            // Entry 0 leaves the start open, then come the hours 18:00 and 19:00 from the first
            // reply, so index 2 is 19:00. It is sent as "from" below.
            dialog->findChild<QComboBox*>(u"cbxFrom"_s)->setCurrentIndex(2);
            // The old preview no longer fits the choices, so the button must be off: the votes the
            // user saw would not be the ones discarded.
            seen << (discard->isEnabled() ? u"enabled"_s : u"disabled"_s) << label->text();
            m_server.enqueue(200, surgeNorth);
            dialog->findChild<QPushButton*>(u"btnPreview"_s)->click();
            // The surge grew meanwhile: told so, previewed again, nothing taken.
            m_server.enqueue(200, "CHANGED");
            // After the refusal the dialog fetches a new preview by itself, so this reply has to
            // be queued before the click on discard.
            m_server.enqueue(200, surgeNorth);
            MsgMain::setNextAnswer(MsgMain::Answer::Ok);
            discard->click();
            // A refused discard must leave the dialog open, so that the user can look at the new
            // figures and decide again.
            seen << (dialog->isVisible() ? u"still open"_s : u"closed"_s);
            // Now the discard succeeds. The three further replies are for the reload by the
            // Results window once the dialog has closed: results, integrity and spread.
            m_server.enqueue(200, "\"9\",\"12\"^OK");
            m_server.enqueue(200, kResultsReply);
            m_server.enqueue(200, "\"integrity\",\"7\",\"adaptive\",\"1250\",\"212\",\"12\",\"3400\",\"file\","
                                  "\"90\",\"2026-12-14 19:30:00\",\"UTC\"^OK");
            m_server.enqueue(200, "\"spread\",\"7\",\"2\",\"1\",\"0\"^OK");
            MsgMain::setNextAnswer(MsgMain::Answer::Ok);
            discard->click();
        });
        window->findChild<QPushButton*>(u"btnDiscard"_s)->click();
        QVERIFY(acted);
        QCOMPARE(seen,
                 (QStringList{u"The discard takes out 212 votes.\nNetworks: 1  \u00b7  Wider networks: 1  \u00b7  "
                              u"Hours: 2026-12-14 19:00 to 2026-12-14 19:00"_s,
                              u"Sent without the poll's form=200"_s, u"South=12"_s, u"3"_s, u"enabled"_s, u"disabled"_s,
                              u"The choices changed: press Preview to see what they take out."_s, u"still open"_s}));
        // In order: 41 for the choices, 41 for the first preview, 41 for the changed choices, 42
        // refused as changed, 41 for the new preview, 42 accepted, then 21, 26 and 43 for the
        // reload.
        QCOMPARE(actions(), (QList<QByteArray>{"41", "41", "41", "42", "41", "42", "21", "26", "43"}));
        const auto fields = FakeHttpServer::formFields(m_server.requests().at(5));
        // Request 5 is the accepted discard. Its first field, the action, was checked above, and
        // its last field is left out of the comparison.
        const QList<std::pair<QByteArray, QByteArray>> sent(fields.begin() + 1, fields.end() - 1);
        // "forged" and "burst" are still in the list because only the other two suspicious boxes
        // were unticked. The votes and "upto" are copied from the preview reply (12 and 880),
        // which lets the server notice that the votes have changed since. Empty values stand for
        // no limit.
        QCOMPARE(sent, (QList<std::pair<QByteArray, QByteArray>>{{"poll_id", "7"},
                                                                 {"reasons", "forged,burst,surge"},
                                                                 {"networks", ""},
                                                                 {"answers", "31"},
                                                                 {"from", "2026-12-14 19:00:00"},
                                                                 {"to", ""},
                                                                 {"votes", "12"}, {"upto", "880"}}));
        // The request for the choices names all five reasons, the surge included, which the first
        // preview leaves out.
        QCOMPARE(FakeHttpServer::formFields(m_server.requests().first()).at(2).second,
                 QByteArray("noform,forged,fast,burst,surge"));
        // Message 0 is the first confirmation, message 1 the news that the votes have changed. The
        // second confirmation comes after it.
        QCOMPARE(MsgMain::shown().at(1).kind, MsgMain::Kind::Information);
        QVERIFY2(MsgMain::shown().at(1).text.contains(u"since the preview"_s), qPrintable(MsgMain::shown().at(1).text));
        QCOMPARE(window->integrity().discarded, 12);
    }

    // A surge in the table of hours is reviewed from its cell (a double click): the preview opens on that hour's
    // surge for that answer, nothing else ticked.
    void surgeReviewedFromItsHour()
    {
        std::unique_ptr<TfrmResults> window = open(bigPoll());
        window->showIntegrity(TFeatureStatus::Ok, canned());
        TPollSpread spread;
        spread.answers = {{u"31"_s, u"North"_s}, {u"32"_s, u"South"_s}};
        spread.hours = {{u"2026-12-14 19:00:00"_s, u"31"_s, 800, 12}};
        window->showSpread(TFeatureStatus::Ok, spread);
        // Opens the page that holds the table. The table may need a moment to be laid out, which
        // is why the line below waits for it.
        window->findChild<QTabWidget*>(u"pgcResults"_s)->setCurrentWidget(window->findChild<QWidget*>(u"stsIntegrity"_s));
        auto* hours = window->findChild<QTreeWidget*>(u"lvwAnswerHours"_s);
        QTRY_VERIFY(hours->isVisible());
        // The reply for the choices has no votes and no hours. The dialog must still open with the
        // hour of the cell, so it cannot depend on finding that hour among the choices.
        const QByteArray none = "\"preview\",\"7\",\"0\",\"\",\"\",\"0\",\"0\",\"\"^\"answer\",\"31\",\"North\",\"0\"^"
                                "\"answer\",\"32\",\"South\",\"0\"^OK";
        m_server.enqueue(200, none);
        m_server.enqueue(200, "\"preview\",\"7\",\"12\",\"2026-12-14 19:00:00\",\"2026-12-14 19:00:00\",\"3\",\"1\",\"77\"^"
                              "\"reason\",\"surge\",\"12\"^\"answer\",\"31\",\"North\",\"12\"^\"answer\",\"32\",\"South\","
                              "\"0\"^OK");
        QStringList seen;
        // Wait for the dialog, whatever runs before it.
        QTimer poll;
        // A repeating timer, because a single shot could fire before the dialog is there and the
        // test would then hang in its event loop.
        poll.setInterval(10);
        connect(&poll, &QTimer::timeout, this, [&seen, &poll] {
            auto* dialog = qobject_cast<TfrmDiscardPreview*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            // Stopped before anything else, so that it cannot fire again while the dialog is being
            // read and closed.
            poll.stop();
            const TDiscardFilters f = dialog->filters();
            seen << f.reasons.join(u',') << f.answers.join(u',') << f.from << f.to
                 << QString::number(dialog->preview().votes);
            // Ends the dialog's event loop without a discard, so that the signal sent below can
            // return.
            dialog->reject();
        });
        poll.start();
        // Sends the signal directly instead of two mouse clicks, so the test does not depend on
        // pixel positions or the double-click time. Column 1 is North, answer 31.
        Q_EMIT hours->itemDoubleClicked(hours->topLevelItem(0), 1);
        // First and last hour are the same: the range includes both ends, so this covers the one
        // hour of the cell. The 12 votes show that the preview had already been fetched.
        QCOMPARE(seen, (QStringList{u"surge"_s, u"31"_s, u"2026-12-14 19:00:00"_s, u"2026-12-14 19:00:00"_s, u"12"_s}));
        // One request for the choices and one preview. It must open on the surge directly and not
        // first fetch the usual suspicious reasons.
        QCOMPARE(actions(), (QList<QByteArray>{"41", "41"}));
        const auto fields = FakeHttpServer::formFields(m_server.requests().at(1));
        QCOMPARE(fields.at(2).second, QByteArray("surge"));
        QCOMPARE(fields.at(4).second, QByteArray("31"));
    }
};

// Supplies main() with the QApplication that the windows and charts need.
QTEST_MAIN(TestResultsWindow)
#include "TestResultsWindow.moc"
