// "Import from WP-Polls..." in the main window on a fake server: the preview and the import with the
// exact fields they send, what the list says of each poll, the wait, the offer of the frame line, the
// main list reloaded, and each refusal told where the owner can read (and copy) it.
#include "MainWindowFixture.h"
#include "ui/dialogs/FWpImport.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

// Lets a data column of previewThenImport hold an answer, since addColumn and QFETCH pass values
// through Qt's meta-type system. The macro has to stand at global scope, outside the unnamed
// namespace.
Q_DECLARE_METATYPE(MsgMain::Answer)

namespace {

// Rows are separated by "^" and the reply closes with OK. The first field is the WP-Polls id, the
// second what happens to the poll, the third the id of a poll already imported and the last the
// reason for a skip. The question arrives with HTML entities: "&amp;" has to be shown as "&".
const QByteArray kPreview = "\"3\",\"new\",\"\",\"Tea &amp; coffee?\",\"4\",\"120\",\"90\",\"12\",\"\"^"
                            "\"5\",\"kept\",\"17\",\"Lunch\",\"2\",\"7\",\"7\",\"1\",\"\"^"
                            "\"6\",\"skipped\",\"\",\"Empty\",\"0\",\"0\",\"0\",\"0\",\"no answers\"^OK";
// The same three rows after the real run. Only the first differs: its third field now carries 21,
// the id that the list then names in "Imported as poll 21".
const QByteArray kImported = "\"3\",\"new\",\"21\",\"Tea &amp; coffee?\",\"4\",\"120\",\"90\",\"12\",\"\"^"
                             "\"5\",\"kept\",\"17\",\"Lunch\",\"2\",\"7\",\"7\",\"1\",\"\"^"
                             "\"6\",\"skipped\",\"\",\"Empty\",\"0\",\"0\",\"0\",\"0\",\"no answers\"^OK";
// Four polls, while the window starts with three; a count of 4 therefore proves that the list was
// fetched again.
const QByteArray kListAfter = "\"7\",\"First poll\",\"About things\",\"N\"^\"9\",\"Second\",\"Two\",\"N\"^"
                              "\"12\",\"Third\",\"\",\"N\"^\"21\",\"Tea & coffee?\",\"\",\"N\"^OK";

// The lookup goes by object name and type together and gives null if either is off, so these names
// must be kept in step with the dialog's.
template <class T>
T* child(QWidget* parent, const char* name)
{
    return parent->findChild<T*>(QString::fromLatin1(name));
}

// Turns each row into one string with its cells joined by "|", so that a test can compare all
// columns at once, as in "5|Lunch|2|7|7|...".
QStringList rowTexts(QWidget* dialog)
{
    QStringList out;
    auto* list = child<QTreeWidget>(dialog, "lvwPolls");
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QStringList cells;
        for (int c = 0; c < list->columnCount(); ++c)
            cells.append(list->topLevelItem(i)->text(c));
        out.append(cells.join(u'|'));
    }
    return out;
}

} // namespace

// The tests share a pattern. Replies are queued in the order the window will ask for them, a
// handler for the modal dialog is set, and only then is the command triggered, because the trigger
// does not return until the handler has rejected the dialog. The handler copies what it sees into
// locals, and the checks follow afterwards.
class TestWpImportWindow : public MainWindowFixture
{
    Q_OBJECT

    QAction* command() const { return m_window->findChild<QAction*>(u"actImportWpPolls"_s); }

private Q_SLOTS:
    void initTestCase() { setUpCase(); }
    void init()
    {
        setUp();
        startWindow();
    }
    void cleanup()
    {
        // previewThenImport may have left the automatic answer at Cancel; set back here, it does
        // not reach the next test.
        MsgMain::setAutoAnswer(true, MsgMain::Answer::Ok);
        tearDown();
    }

    // Preview lists what would happen and writes nothing; Import says what became of each poll,
    // reloads the list, and offers the line that lets the WordPress site frame the polls.
    void previewThenImport_data()
    {
        QTest::addColumn<MsgMain::Answer>("frameAnswer");
        QTest::newRow("frame line wanted") << MsgMain::Answer::Ok;
        QTest::newRow("frame line declined") << MsgMain::Answer::Cancel;
    }
    void previewThenImport()
    {
        QFETCH(MsgMain::Answer, frameAnswer);
        QVERIFY(command());
        // The dry run takes a moment, so that the wait can be seen.
        m_server->enqueue({200, kPreview, {}, 700, false});
        // The order matters: the import takes this reply and the reload of the main list the next
        // one.
        m_server->enqueue(200, kImported);
        m_server->enqueue(200, kListAfter);
        MsgMain::setAutoAnswer(true, frameAnswer);

        QStringList previewRows;
        QStringList importRows;
        QString previewStatus;
        QString finalStatus;
        QString origin;
        bool waitShown = false;
        bool listReloadedWhileOpen = false;
        GuiTest::whenModal([&](QWidget* dialog) {
            origin = child<QLineEdit>(dialog, "edtWordPressSite")->text();
            child<QLineEdit>(dialog, "edtDatabase")->setText(u"blog"_s);
            child<QLineEdit>(dialog, "edtPrefix")->setText(u"wp2_"_s);
            // Started before the click because click() returns only when the reply is in. The
            // window goes on handling events while it waits, so this fires 200 ms into the 700 ms
            // delay and sees the dialog in the middle of its request.
            QTimer::singleShot(200, dialog, [&waitShown, dialog] {
                auto* bar = child<QProgressBar>(dialog, "prgImport");
                // A maximum of 0 makes a QProgressBar show a busy indicator with no percentage, as
                // nothing is known about how long the reading takes. Import must be disabled
                // meanwhile, so that no second request starts.
                waitShown = bar->isVisible() && bar->maximum() == 0 &&
                            !child<QPushButton>(dialog, "btnImport")->isEnabled() &&
                            child<QLabel>(dialog, "lblStatus")->text() == u"Reading WP-Polls' tables..."_s;
            });
            child<QPushButton>(dialog, "btnPreview")->click();
            previewRows = rowTexts(dialog);
            previewStatus = child<QLabel>(dialog, "lblStatus")->text();
            // The import, the reload of the main list and the question about the frame line are
            // all over when this returns; the question is answered by the automatic answer.
            child<QPushButton>(dialog, "btnImport")->click();
            importRows = rowTexts(dialog);
            finalStatus = child<QLabel>(dialog, "lblStatus")->text();
            // Read before reject(), so that a reload done only on closing the dialog would not
            // pass.
            listReloadedWhileOpen = list()->topLevelItemCount() == 4;
            static_cast<QDialog*>(dialog)->reject();
        });
        command()->trigger();

        // The checks stand out here because QVERIFY and QCOMPARE return from the function they are
        // in: inside the handler, a failure would skip reject() and leave the dialog open.
        QVERIFY(waitShown);
        // The WordPress site field was not touched, so its text is the dialog's own proposal: the
        // address of the server the polls are on.
        QCOMPARE(origin, m_server->url());
        const QList<FakeHttpServer::Request> sent = m_server->requests();
        QVERIFY(sent.size() >= 3);
        // Two calls of action 40, preview and import, then 5 for the list. More may follow, as the
        // 47 in frameSiteListed shows, so only the first three are compared.
        QCOMPARE(GuiTest::actions(*m_server).mid(0, 3), (QList<QByteArray>{"40", "40", "5"}));
        for (int i : {0, 1}) {
            QCOMPARE(GuiTest::field(sent.at(i), "wp_database"), QByteArray("blog"));
            QCOMPARE(GuiTest::field(sent.at(i), "wp_prefix"), QByteArray("wp2_"));
        }
        // This flag alone tells the preview from the import; the database and the prefix are the
        // same in both.
        QCOMPARE(GuiTest::field(sent.at(0), "dry_run"), QByteArray("Y"));
        QCOMPARE(GuiTest::field(sent.at(1), "dry_run"), QByteArray("N"));

        // The id, the question and three of the numbers are shown as they came, and the outcome
        // field becomes a sentence: "kept" with 17 reads "Imported before as poll 17".
        QCOMPARE(previewRows, (QStringList{u"3|Tea & coffee?|4|120|90|Will be imported"_s,
                                           u"5|Lunch|2|7|7|Imported before as poll 17: left as it is"_s,
                                           u"6|Empty|0|0|0|Will be skipped: no answers"_s}));
        QCOMPARE(previewStatus, u"To be imported: 1. Imported before, left as they are: 1. To be skipped: 1. "
                                u"Nothing was written."_s);
        QCOMPARE(importRows.value(0), u"3|Tea & coffee?|4|120|90|Imported as poll 21"_s);
        QCOMPARE(importRows.value(2), u"6|Empty|0|0|0|Skipped: no answers"_s);
        QVERIFY(listReloadedWhileOpen);
        QCOMPARE(list()->topLevelItemCount(), 4);

        const QList<MsgMain::Shown> shown = MsgMain::shown();
        QCOMPARE(shown.value(0).kind, MsgMain::Kind::Question);
        QVERIFY2(shown.value(0).text.contains(m_server->url()), qPrintable(shown.value(0).text));
        // The line as it is to stand in the PHP settings, with the site's address as the only
        // entry of the array.
        const QString line = u"$frame_ancestors = [\"%1\"];"_s.arg(m_server->url());
        // Accepted, the offer leads to a second box naming the file and the line, and the line
        // stays in the status too. Declined, the question remains the only box and the status
        // gives just the counts.
        if (frameAnswer == MsgMain::Answer::Ok) {
            QCOMPARE(shown.size(), 2);
            QCOMPARE(shown.at(1).kind, MsgMain::Kind::Information);
            QVERIFY2(shown.at(1).text.contains(u"polloptions.php"_s) && shown.at(1).text.contains(line),
                     qPrintable(shown.at(1).text));
            QVERIFY(finalStatus.contains(line));
        } else {
            QCOMPARE(shown.size(), 1);
            QCOMPARE(finalStatus, u"Imported: 1. Imported before, left as they are: 1. Skipped: 1."_s);
        }
    }

    // Refusals: older scripts leave the dialog saying what newer ones add (no box, not asked again this
    // run); the others are told in a box and stay readable in the dialog, nothing listed or reloaded.
    void refusals_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("requests");
        QTest::addColumn<bool>("box");
        QTest::addColumn<QString>("status");
        // The "requests" column counts what the first preview sends. This is the one row without a
        // box: the sentence in the dialog has to be enough.
        QTest::newRow("older scripts") << u"wp_"_s << QByteArray("INVALID action") << 1 << false
                                       << u"Newer poll scripts add the import from WP-Polls."_s;
        // The reply carries the needed statement in double quotes; the owner must see it whole and
        // without them, ready to be copied.
        QTest::newRow("no access") << u"wp_"_s
                                   << QByteArray("NO ACCESS \"GRANT SELECT ON `blog`.* TO 'polls'@'localhost';\"") << 1
                                   << true << u"GRANT SELECT ON `blog`.* TO 'polls'@'localhost';"_s;
        // The reply says only NOT FOUND. The three table names are put together from the prefix,
        // so "wp_" gives wp_pollsq, wp_pollsa and wp_pollsip.
        QTest::newRow("no tables") << u"wp_"_s << QByteArray("NOT FOUND") << 1 << true
                                   << u"has no tables wp_pollsq, wp_pollsa and wp_pollsip"_s;
        // The hyphen is refused before anything is sent, hence no reply and 0 requests.
        QTest::newRow("prefix not plain")
            << u"wp-"_s << QByteArray() << 0 << true << u"only letters, digits and \"_\""_s;
    }
    void refusals()
    {
        QFETCH(QString, prefix);
        QFETCH(QByteArray, reply);
        QFETCH(int, requests);
        QFETCH(bool, box);
        QFETCH(QString, status);
        if (!reply.isEmpty())
            m_server->enqueue(200, reply);
        QString statusText;
        // The starting value is one the check below does not accept, so a handler that did not run
        // cannot pass for an empty list.
        int rows = -1;
        bool previewEnabled = true;
        GuiTest::whenModal([&](QWidget* dialog) {
            child<QLineEdit>(dialog, "edtPrefix")->setText(prefix);
            child<QPushButton>(dialog, "btnPreview")->click();
            statusText = child<QLabel>(dialog, "lblStatus")->text();
            rows = child<QTreeWidget>(dialog, "lvwPolls")->topLevelItemCount();
            previewEnabled = child<QPushButton>(dialog, "btnPreview")->isEnabled();
            static_cast<QDialog*>(dialog)->reject();
        });
        command()->trigger();
        QCOMPARE(m_server->requestCount(), requests);
        QVERIFY2(statusText.contains(status), qPrintable(statusText));
        QCOMPARE(rows, 0);
        QCOMPARE(MsgMain::shown().size(), box ? 1 : 0);
        if (box)
            QVERIFY2(MsgMain::lastText().contains(status), qPrintable(MsgMain::lastText()));
        // Only the scripts' lack of the action disables the button; after the other refusals the
        // owner can correct the cause and try again.
        QCOMPARE(previewEnabled, reply != "INVALID action");
        QCOMPARE(list()->topLevelItemCount(), 3);

        // Opened again: older scripts are not asked again this run.
        GuiTest::whenModal([](QWidget* dialog) {
            child<QPushButton>(dialog, "btnPreview")->click();
            static_cast<QDialog*>(dialog)->reject();
        });
        m_server->enqueue(200, "OK");
        command()->trigger();
        // The prefix is not set this time, so even the row with the bad one sends a request: 0 + 1
        // = 1. For "no access" it is 1 + 1 = 2, and for older scripts it stays at 1, because their
        // refusal is remembered beyond the dialog.
        QCOMPARE(m_server->requestCount(), requests + (reply == "INVALID action" ? 0 : 1));
    }
    // Newer scripts keep the list: after the import the WordPress site is added to it when the owner wants,
    // or the status says why no question was needed.
    void frameSiteListed_data()
    {
        QTest::addColumn<QByteArray>("framing"); // the reply to 47; %1 stands for the WordPress site
        QTest::addColumn<QByteArray>("saved");   // the reply to 48; empty when none is sent
        QTest::addColumn<QByteArray>("sent");    // "framing|origins" of the 48
        QTest::addColumn<QString>("status");     // the end of the status line, or the warning's start
        // The write sends the whole list back, not just the addition: the site already there comes
        // first, then the new one after a newline. Leaving the old one out would drop it.
        QTest::newRow("added") << QByteArray("\"framing\",\"self\",\"owner\"^\"origin\",\"https://a.example\"^OK")
                               << QByteArray("OK") << QByteArray("self|https://a.example\n%1")
                               << u"%1 may now show the polls."_s;
        QTest::newRow("already listed") << QByteArray("\"framing\",\"self\",\"owner\"^\"origin\",\"%1\"^OK")
                                        << QByteArray() << QByteArray()
                                        << u"%1 is among the sites that may show the polls."_s;
        // With "any" there is nothing to add, so neither a question nor a write follows, and the
        // status only tells the owner what to list if that changes.
        QTest::newRow("any site may") << QByteArray("\"framing\",\"any\",\"kept\"^OK") << QByteArray() << QByteArray()
                                      << u"list %1 there."_s;
        QTest::newRow("refused")
            << QByteArray("\"framing\",\"self\",\"new\"^OK") << QByteArray("INVALID origins") << QByteArray("self|%1")
            << u"%1 could not be added to the sites that may show the polls: The scripts refused"_s;
    }
    void frameSiteListed()
    {
        QFETCH(QByteArray, framing);
        QFETCH(QByteArray, saved);
        QFETCH(QByteArray, sent);
        QFETCH(QString, status);
        // The fake server's address is known only at run time, so the rows carry %1 and it is
        // filled in here.
        const QByteArray site = m_server->url().toLatin1();
        status = status.arg(m_server->url());
        m_server->enqueue(200, kImported);
        m_server->enqueue(200, kListAfter);
        m_server->enqueue(200, QByteArray(framing).replace("%1", site));
        if (!saved.isEmpty())
            m_server->enqueue(200, saved);
        QString finalStatus;
        GuiTest::whenModal([&](QWidget* dialog) {
            child<QLineEdit>(dialog, "edtDatabase")->setText(u"blog"_s);
            // Import is pressed without a preview, so only one request of action 40 comes before
            // the list's 5 and the 47 that asks for the framing settings.
            child<QPushButton>(dialog, "btnImport")->click();
            finalStatus = child<QLabel>(dialog, "lblStatus")->text();
            static_cast<QDialog*>(dialog)->reject();
        });
        command()->trigger();

        const QList<QByteArray> actions = GuiTest::actions(*m_server);
        QCOMPARE(actions.mid(0, 3), (QList<QByteArray>{"40", "5", "47"}));
        // The 48 that writes the list is the fourth request and is sent only in the rows that have
        // a reply for it.
        QCOMPARE(actions.size(), saved.isEmpty() ? 3 : 4);
        if (!saved.isEmpty()) {
            const FakeHttpServer::Request& write = m_server->requests().at(3);
            QCOMPARE(GuiTest::field(write, "framing") + '|' + GuiTest::field(write, "origins"),
                     QByteArray(sent).replace("%1", site));
        }
        const QList<MsgMain::Shown> shown = MsgMain::shown();
        if (saved.isEmpty()) {
            QVERIFY2(shown.isEmpty(), qPrintable(MsgMain::lastText()));
        } else {
            QCOMPARE(shown.value(0).kind, MsgMain::Kind::Question);
            QVERIFY2(shown.value(0).text.contains(m_server->url()), qPrintable(shown.value(0).text));
        }
        // A refused write is told in a second box, whose text goes on with the reason, so its
        // start is compared. In the other rows the sentence closes the status line, after the
        // counts.
        if (saved == "INVALID origins") {
            QCOMPARE(shown.size(), 2);
            QVERIFY2(shown.at(1).text.startsWith(status), qPrintable(shown.at(1).text));
        } else {
            QVERIFY2(finalStatus.endsWith(status), qPrintable(finalStatus));
        }
    }
};

// The dialogs and the main window need the QApplication that this macro makes; the moc output is
// included because the Q_OBJECT class lives in a .cpp.
QTEST_MAIN(TestWpImportWindow)
#include "TestWpImportWindow.moc"
