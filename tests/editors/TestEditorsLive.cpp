// The poll and theme editors against the real scripts on the local MariaDB: a poll whose texts hold
// commas, quotes and ampersands is added, edited and given a theme saved as new, and the visitor's
// page shows all of it.
#include "EditorFixture.h"
#include "LiveSite.h"
#include "ui/dialogs/FAnswer.h"
#include "ui/dialogs/FPoll.h"
#include "ui/dialogs/FTheme.h"
#include "ui/widgets/ColorPicker.h"
#include "ui/widgets/MsgMain.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Titles must be new on a server that other suites also use.
QString unique(const QString& title)
{
    // The random 32-bit number also keeps titles apart between runs, which idOf relies on, as it
    // finds a poll by title alone.
    return title + u" #"_s + QString::number(QRandomGenerator::global()->generate());
}

// Ends the program with the control's name when it is missing, so that callers can use the result
// without a null check.
template <class T>
T* ui(QWidget* parent, const char* name)
{
    T* w = child<T>(parent, name);
    if (!w)
        qFatal("no control %s", name);
    return w;
}

} // namespace

class TestEditorsLive : public QObject, private TLiveSite
{
    Q_OBJECT

    QStringList m_themeLines;
    QStringList m_themeIds;

    // Returns the first poll with exactly this title, and an empty id both when the list cannot be
    // read and when no title matches.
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

private Q_SLOTS:
    void initTestCase()
    {
        // Message boxes are answered by the program, since nobody is there to close them and a
        // waiting box would stop the test. The test then checks that none was shown.
        MsgMain::setAutoAnswer(true);
        QVERIFY2(openLiveSite(), qPrintable(m_env.error));
        m_clients->polls.ListThemes(m_themeLines);
        QVERIFY(!m_themeLines.isEmpty());
    }

    // One poll goes through the whole path: added in the editor, found by its title, read back,
    // edited with a new theme, read back again and looked up on the visitor's page. Each step uses
    // the result of the one before, so their order is fixed.
    void addEditAndShowWithANewTheme()
    {
        const QString title = unique(u"Café, \"crème\" & co"_s);
        const QString question = u"Tea, \"coffee\" & cake?"_s;
        // The empty string makes a blank line in the middle, which has to survive saving and
        // loading.
        const QStringList description = {u"Pick one, \"any\" one & vote."_s, QString(), u"Last line"_s};
        const QStringList answers = {u"Yes, please"_s, u"\"No\""_s, u"Fish & chips"_s};

        // Add.
        {
            TfrmPoll editor(*m_clients, m_themeLines, m_themeIds);
            // Has to be set up before exec(), which does not return until the dialog closes. The
            // action runs from a timer inside the dialog's own loop, so the locals it captures by
            // reference are still alive.
            onNextModal<TfrmPoll>([&](TfrmPoll* dialog) {
                ui<QLineEdit>(dialog, "edtPollTitle")->setText(title);
                ui<QLineEdit>(dialog, "edtQuestion")->setText(question);
                ui<QPlainTextEdit>(dialog, "memDescription")->setPlainText(description.join(u'\n'));
                // Starts from an empty list, so that the saved answers can be compared with
                // answers exactly.
                ui<QListWidget>(dialog, "lbxAnswers")->clear();
                for (const QString& answer : answers) {
                    // Set up anew before each click, because btnAddAnswer opens the answer dialog
                    // and one action serves one dialog only.
                    onNextModal<TfrmAnswer>([answer](TfrmAnswer* a) {
                        ui<QLineEdit>(a, "edtAnswer")->setText(answer);
                        ui<QPushButton>(a, "btnOk")->click();
                    });
                    ui<QPushButton>(dialog, "btnAddAnswer")->click();
                }
                ui<QPushButton>(dialog, "btnOk")->click();
            });
            QCOMPARE(editor.exec(), int(QDialog::Accepted));
            QVERIFY2(MsgMain::shown().isEmpty(), qPrintable(MsgMain::lastText()));
        }
        const QString pollId = idOf(title);
        QVERIFY(!pollId.isEmpty());
        TPollRecord fetched;
        QVERIFY(m_clients->polls.GetPoll(pollId, fetched));
        QCOMPARE(fetched.poll_title, title);
        QCOMPARE(fetched.poll_question, question);
        QCOMPARE(fetched.pollanswers, answers);

        // Edit it, saving a theme as new on the way.
        const QString themeTitle = unique(u"Bold, \"new\" & bright"_s);
        {
            TfrmPoll editor(*m_clients, m_themeLines, m_themeIds);
            // Loads what the server returned, not the texts typed above, so the edit begins from
            // the stored poll.
            editor.loadPoll(fetched);
            onNextModal<TfrmPoll>([&](TfrmPoll* dialog) {
                QCOMPARE(ui<QLineEdit>(dialog, "edtPollTitle")->text(), title);
                QCOMPARE(ui<QPlainTextEdit>(dialog, "memDescription")->toPlainText(), description.join(u'\n'));
                ui<QLineEdit>(dialog, "edtQuestion")->setText(question + u" (edited)"_s);
                // The same nesting as for the answers: the theme dialog's action must be waiting
                // before bsSkinButton1 opens it.
                onNextModal<TfrmTheme>([&](TfrmTheme* theme) {
                    ui<QLineEdit>(theme, "edtThemeTitle")->setText(themeTitle);
                    ui<QLineEdit>(theme, "edtButtonText")->setText(u"Vote, \"now\" & win"_s);
                    // The lowest byte is red: 0x12 red, 0x34 green and 0x56 blue, which the page
                    // must show as #123456.
                    ui<TColorPicker>(theme, "cbxHBgColor")->setColorValue(0x563412); // #123456
                    ui<QSpinBox>(theme, "cbxHSize")->setValue(21);
                    ui<QPushButton>(theme, "bsSkinButton1")->click();
                });
                ui<QPushButton>(dialog, "bsSkinButton1")->click();
                // The theme dialog has closed by now, and the editor must have selected the new
                // theme by itself.
                QCOMPARE(ui<QComboBox>(dialog, "cbxTheme")->currentText(), themeTitle);
                ui<QPushButton>(dialog, "btnOk")->click();
            });
            QCOMPARE(editor.exec(), int(QDialog::Accepted));
            QVERIFY2(MsgMain::shown().isEmpty(), qPrintable(MsgMain::lastText()));
        }
        QString themeId;
        // The themes are not listed again, so the new one is found only if the editor added its
        // line to m_themeLines.
        for (const QString& line : std::as_const(m_themeLines)) {
            if (ThemeTitleOfLine(line) == themeTitle)
                themeId = ThemeIdOfLine(line);
        }
        QVERIFY(!themeId.isEmpty());
        TPollRecord edited;
        QVERIFY(m_clients->polls.GetPoll(pollId, edited));
        // The question must have changed while the answers, which the edit did not touch, stay the
        // same.
        QCOMPARE(edited.poll_question, question + u" (edited)"_s);
        QCOMPARE(edited.theme_id, themeId);
        QCOMPARE(edited.pollanswers, answers);

        // The visitor's page shows every text, escaped once, in the new theme.
        const HttpResult page = m_http->get(m_env.url + u"/pollshow.php?poll_id="_s + pollId);
        QVERIFY2(page.ok, qPrintable(page.error));
        const QString html = QString::fromUtf8(page.body);
        // Searches for the text escaped exactly once: "Fish & chips" must appear as "Fish &amp;
        // chips". Text escaped twice, or with wire entities such as "&#44;" left in it, does not
        // match.
        const auto shows = [&html](const QString& text) { return html.contains(text.toHtmlEscaped()); };
        QVERIFY2(shows(title), qPrintable(html));
        QVERIFY(shows(question + u" (edited)"_s));
        QVERIFY(shows(description[0]));
        QVERIFY(shows(description[2]));
        for (const QString& answer : answers)
            QVERIFY2(shows(answer), qPrintable(answer));
        QVERIFY(shows(u"Vote, \"now\" & win"_s));
        // The colour and, below, the size 21 set in the theme dialog must reach the page's style
        // sheet.
        QVERIFY2(html.contains(u".qv-header{background:#123456;"_s, Qt::CaseInsensitive), qPrintable(html));
        QVERIFY(html.contains(u"font-size:21pt"_s));

        QVERIFY(m_clients->polls.DeletePolls(pollId));
    }
};

// QTEST_MAIN supplies the application object the dialogs need. The moc file is included because
// the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(TestEditorsLive)
#include "TestEditorsLive.moc"
