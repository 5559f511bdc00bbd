/*
 * Tests the theme dialog against a fake HTTP server, both on its own and opened from the poll
 * editor. A theme travels as one text line of values: loadTheme puts a line into the controls,
 * collect reads them back as a record, and a successful save posts that record and then fetches
 * the theme list again. Each test starts with a new backend and poll editor over three themes, and
 * the lists of lines and ids are shared with that editor, so the tests can see what a save
 * changed.
 */
#include "EditorFixture.h"
#include "ui/dialogs/FPoll.h"
#include "ui/dialogs/FTheme.h"
#include "ui/widgets/ColorPicker.h"
#include "ui/widgets/FontPicker.h"
#include "ui/widgets/MsgMain.h"
#include "ui/widgets/Shape.h"
#include "util/Colors.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

using Fields = QList<std::pair<QByteArray, QByteArray>>;

// Values in TThemeRecord order, 0 to 20: id, title, border width, then colours, button text, fonts
// and sizes. The numbers, the colours and the fonts each differ from one another, so two swapped
// fields cannot compare equal.
QStringList oceanValues()
{
    return {u"2"_s,
            u"Ocean"_s,
            u"3"_s,
            u"#000000"_s,
            u"#C0FFEE"_s,
            u"#123456"_s,
            u"Go"_s,
            u"#ABCDEF"_s,
            u"#010203"_s,
            u"Liberation Mono"_s,
            u"20"_s,
            u"#FEDCBA"_s,
            u"#040506"_s,
            u"DejaVu Serif"_s,
            u"25"_s,
            u"#070809"_s,
            u"Liberation Serif"_s,
            u"11"_s,
            u"#0A0B0C"_s,
            u"DejaVu Sans Mono"_s,
            u"13"_s};
}

QStringList valuesOf(const TThemeRecord& theme)
{
    return QStringList(theme.values.begin(), theme.values.end());
}

} // namespace

class TestThemeEditor : public QObject
{
    Q_OBJECT

    std::unique_ptr<EditorBackend> m_backend;
    // Handed to the poll editor, which writes reloaded lines back into it. Tests also replace an
    // entry before loadTheme, which then reads the new text.
    QStringList m_themeLines;
    // Filled by the poll editor with the ids in the order of its theme box. It is not cleared
    // between tests, so the checks on exact ids rely on each new editor filling it afresh.
    QStringList m_themeIds;
    std::unique_ptr<TfrmPoll> m_poll;

    // Stops the whole run when a control is missing, so callers use the result without a null
    // check. It is static so that the captureless dialog handlers can call it.
    template <class T>
    static T* ui(QWidget* parent, const char* name)
    {
        T* w = child<T>(parent, name);
        if (!w)
            qFatal("no control %s", name);
        return w;
    }
    QComboBox* themeBox() { return ui<QComboBox>(m_poll.get(), "cbxTheme"); }

private Q_SLOTS:
    void initTestCase() { MsgMain::setAutoAnswer(true); }

    void init()
    {
        m_backend = std::make_unique<EditorBackend>();
        QVERIFY(m_backend->start());
        // Positions 0, 1 and 2 hold the ids 1, 2 and 7, so a mix-up of position and id shows.
        m_themeLines = {themeLine(themeValues(u"1"_s, u"Classic"_s)), themeLine(oceanValues()),
                        themeLine(themeValues(u"7"_s, u"Sunset"_s))};
        MsgMain::clearShown();
        m_poll = std::make_unique<TfrmPoll>(*m_backend->clients, m_themeLines, m_themeIds);
        m_poll->show();
    }

    // The editor goes before the backend because it was built on the backend's clients.
    void cleanup()
    {
        m_poll.reset();
        m_backend.reset();
    }

    // Text that fails WCAG AA against its background is named with its ratio while it fails, live.
    void warnsOfLowContrast()
    {
        QStringList v = themeValues(u"2"_s, u"Contrast"_s);
        v[4] = u"#FFFFFF"_s;  // poll background
        v[7] = u"#E65100"_s;  // header background
        v[8] = u"#FFFFFF"_s;  // header text: 3.78:1
        v[11] = u"#F5F5F5"_s; // footer background
        v[12] = u"#616161"_s; // footer text: 5.68:1
        v[15] = u"#000000"_s;
        v[18] = u"#777777"_s; // answers: 4.48:1
        m_themeLines[1] = themeLine(v);
        TfrmTheme theme(m_backend->clients->polls, *m_poll, m_poll.get());
        QVERIFY(theme.loadTheme(1));
        auto* label = ui<QLabel>(&theme, "lblContrast");
        // Ratios are cut to two decimals, not rounded: #777777 on white is about 4.478:1 and reads
        // 4.47.
        QCOMPARE(theme.contrastWarning(),
                 u"Hard to read for some visitors: header text on the header (3.78:1), answers on the poll "
                 u"background (4.47:1). Text needs a contrast of at least 4.5:1 (WCAG AA)."_s);
        QCOMPARE(label->text(), theme.contrastWarning());
        // The dialog is never shown, so isVisible would be false either way; isVisibleTo tells
        // whether the label would appear with it.
        QVERIFY(label->isVisibleTo(&theme));
        // White on the new header colour gives about 5.6:1 and the new answer colour on white
        // about 12.6:1, so both complaints must go without a reload.
        ui<TColorPicker>(&theme, "cbxHBgColor")->setColorValue(*HtmlToColor(u"#BF360C"_s));
        ui<TColorPicker>(&theme, "cbxAColor")->setColorValue(*HtmlToColor(u"#333333"_s));
        QVERIFY(theme.contrastWarning().isEmpty());
        QVERIFY(!label->isVisibleTo(&theme));
    }

    void startsWithTheDesignedValues()
    {
        TfrmTheme theme(m_backend->clients->polls, *m_poll, m_poll.get());
        QCOMPARE(theme.windowTitle(), u"Edit Theme"_s);
        // Position -1 names no theme: the load fails, the id stays empty and the controls keep
        // their initial values, which collect still returns as a full record.
        QVERIFY(!theme.loadTheme(-1));
        QVERIFY(theme.editedThemeId().isEmpty());
        QCOMPARE(
            valuesOf(theme.collect()),
            (QStringList{QString(),    QString(),    u"1"_s,     u"#000000"_s, u"#FBE299"_s, u"#800000"_s, QString(),
                         u"#FBE299"_s, u"#000000"_s, u"Arial"_s, u"15"_s,      u"#FBE299"_s, u"#000000"_s, u"Arial"_s,
                         u"15"_s,      u"#000000"_s, u"Arial"_s, u"15"_s,      u"#000000"_s, u"Arial"_s,   u"14"_s}));
        QCOMPARE(ui<QComboBox>(&theme, "cbxResColor")->currentText(), u"Maroon"_s);
        QCOMPARE(ui<QSpinBox>(&theme, "edtBorder")->minimum(), 1);
        QCOMPARE(ui<QSpinBox>(&theme, "edtBorder")->maximum(), 10);
        for (const char* size : {"cbxHSize", "cbxBSize", "cbxQSize", "cbxASize"}) {
            QCOMPARE(ui<QSpinBox>(&theme, size)->minimum(), 9);
            QCOMPARE(ui<QSpinBox>(&theme, size)->maximum(), 30);
        }
        QCOMPARE(ui<QPushButton>(&theme, "btnOk")->text(), u"&Save Changes"_s);
        QCOMPARE(ui<QPushButton>(&theme, "bsSkinButton1")->text(), u"Save as &New"_s);
        QCOMPARE(ui<QPushButton>(&theme, "btnCancel")->text(), u"Cancel"_s);
    }

    void loadsEveryValueOfALine_data()
    {
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QStringList>("expected");
        // Entities are decoded on load: code 44 gives a comma and code 94 a caret, and collect
        // returns the plain text.
        QStringList escaped = oceanValues();
        escaped[1] = u"Sea&#44; sky &amp; &quot;sun&quot;"_s;
        escaped[6] = u"Vote&#94;now"_s;
        QStringList decoded = oceanValues();
        decoded[1] = u"Sea, sky & \"sun\""_s;
        decoded[6] = u"Vote^now"_s;
        // Font names match without regard to case and come back in their proper spelling,
        // Liberation Mono; colours come back in capitals.
        QStringList cased = oceanValues();
        cased[9] = u"liberation MONO"_s;
        cased[3] = u"#abcdef"_s;
        QStringList cleaned = oceanValues();
        cleaned[3] = u"#ABCDEF"_s;
        // Covers an absent font only on a machine without Verdana; the name must come back
        // unchanged rather than be replaced by a substitute.
        QStringList missingFont = oceanValues();
        missingFont[13] = u"Verdana"_s;

        QTest::newRow("plain") << oceanValues() << oceanValues();
        QTest::newRow("escaped title and button text") << escaped << decoded;
        QTest::newRow("font and colour case") << cased << cleaned;
        QTest::newRow("font this computer lacks is kept") << missingFont << missingFont;
    }

    void loadsEveryValueOfALine()
    {
        QFETCH(QStringList, values);
        QFETCH(QStringList, expected);
        m_themeLines[1] = themeLine(values);
        TfrmTheme theme(m_backend->clients->polls, *m_poll, m_poll.get());
        QVERIFY(theme.loadTheme(1));
        QCOMPARE(theme.editedThemeId(), u"2"_s);
        QCOMPARE(ui<QLineEdit>(&theme, "edtThemeTitle")->text(), expected[1]);
        QCOMPARE(valuesOf(theme.collect()), expected);
    }

    // Position is the index of the first value that cannot be used; the values before it are
    // valid.
    void loadingStopsAtTheFirstFailure_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("value"); // null: the line ends before this position
        QTest::newRow("border width not a number") << 2 << u"thin"_s;
        QTest::newRow("border colour not hex") << 3 << u"#GG0000"_s;
        QTest::newRow("result bars colour not hex") << 5 << u"maroon"_s;
        QTest::newRow("header size not a number") << 10 << u"1 5"_s;
        QTest::newRow("footer background not hex") << 11 << u"#12 456"_s;
        QTest::newRow("answers size not a number") << 20 << u"14px"_s;
        // Keeps positions 0 to 11, so the footer background is the last value loaded and the
        // footer text is the first one missing.
        QTest::newRow("line of twelve values") << 12 << QString();
    }

    void loadingStopsAtTheFirstFailure()
    {
        QFETCH(int, position);
        QFETCH(QString, value);
        QStringList values = oceanValues();
        if (value.isNull())
            values = values.mid(0, position);
        else
            values[position] = value;
        m_themeLines[1] = themeLine(values);

        TfrmTheme fresh(m_backend->clients->polls, *m_poll, m_poll.get());
        const QStringList initial = valuesOf(fresh.collect());
        TfrmTheme theme(m_backend->clients->polls, *m_poll, m_poll.get());
        QVERIFY(!theme.loadTheme(1));
        QVERIFY(theme.editedThemeId().isEmpty());
        const QStringList loaded = valuesOf(theme.collect());
        // Loading goes in order and does not roll back: with a failure at 10, values 1 to 9 are
        // Ocean's and 10 to 20 are still the initial ones. Index 0 is left out because the id
        // stays empty after a failure.
        for (int i = 1; i < TThemeRecord::kFieldCount; ++i)
            QCOMPARE(loaded[i], i < position ? oceanValues()[i] : initial[i]);
        QVERIFY(MsgMain::shown().isEmpty());
    }

    void saveChangesUpdatesThePollEditor()
    {
        QStringList saved = themeValues(u"1"_s, u"Classic 2"_s);
        saved[10] = u"15"_s;
        // Replies are used in order: the first answers the update, the second the reload of the
        // list.
        m_backend->server.enqueue(200, "OK");
        m_backend->server.enqueue(200, themeListReply({saved, oceanValues(), themeValues(u"7"_s, u"Sunset"_s)}));
        // The handler must be in place before the click below, since click returns only after the
        // dialog closes. The dialog opens on the theme selected in the poll editor, here id 1.
        onNextModal<TfrmTheme>([](TfrmTheme* theme) {
            QCOMPARE(theme->editedThemeId(), u"1"_s);
            ui<QLineEdit>(theme, "edtThemeTitle")->setText(u"Classic 2"_s);
            ui<QSpinBox>(theme, "cbxHSize")->setValue(15);
            ui<QPushButton>(theme, "btnOk")->click();
        });
        ui<QPushButton>(m_poll.get(), "bsSkinButton1")->click();

        QVERIFY(MsgMain::shown().isEmpty());
        const auto requests = m_backend->server.requests();
        QCOMPARE(requests.size(), 2); // the update, then the theme list; no preliminary GET
        const Fields f = FakeHttpServer::formFields(requests[0]);
        // The form is expected in fixed order: the action, the record's fields in their own order,
        // then a closing end.
        QList<QByteArray> names{"action"};
        for (const char* n : TThemeRecord::kFieldNames)
            names.append(n);
        names.append("end");
        QCOMPARE(fieldNames(f), names);
        QCOMPARE(f[0].second, QByteArray("12"));
        for (int i = 0; i < TThemeRecord::kFieldCount; ++i)
            QCOMPARE(QString::fromLatin1(f[i + 1].second), saved[i]);
        QCOMPARE(fieldValue(FakeHttpServer::formFields(requests[1]), "action"), QByteArray("11"));

        QCOMPARE(themeBox()->currentIndex(), 0);
        QCOMPARE(themeBox()->currentText(), u"Classic 2"_s);
        // The theme's header size of 15 becomes 12 points in the preview, so the number is
        // converted, not copied.
        QCOMPARE(ui<QLabel>(m_poll.get(), "lblHeader")->font().pointSize(), 12);
        QCOMPARE(m_themeLines[0], themeLine(saved));
        QCOMPARE(m_themeIds, (QStringList{u"1"_s, u"2"_s, u"7"_s}));
        QCOMPARE(m_poll->recordFromControls().theme_id, u"1"_s);
        QVERIFY(m_poll->isVisible());
    }

    void saveAsNewAddsAndSelectsTheTheme()
    {
        themeBox()->setCurrentIndex(1);
        QStringList added = oceanValues();
        // The server gives the new theme its id, so 8 can be known only from the reloaded list.
        added[0] = u"8"_s;
        added[1] = u"Ocean Copy"_s;
        added[7] = u"#FF0000"_s;
        const QByteArray list =
            themeListReply({themeValues(u"1"_s, u"Classic"_s), oceanValues(), themeValues(u"7"_s, u"Sunset"_s), added});
        m_backend->server.enqueue(200, "OK"); // the GET before a create
        m_backend->server.enqueue(200, "OK");
        m_backend->server.enqueue(200, list);
        m_backend->server.enqueue(200, list);
        onNextModal<TfrmTheme>([](TfrmTheme* theme) {
            ui<QLineEdit>(theme, "edtThemeTitle")->setText(u"Ocean Copy"_s);
            // Colour numbers hold red in the lowest byte, so 0x0000FF is sent as #FF0000.
            ui<TColorPicker>(theme, "cbxHBgColor")->setColorValue(0x0000FF);
            ui<QPushButton>(theme, "bsSkinButton1")->click();
        });
        ui<QPushButton>(m_poll.get(), "bsSkinButton1")->click();

        QVERIFY2(MsgMain::shown().isEmpty(), qPrintable(MsgMain::lastText()));
        const auto requests = m_backend->server.requests();
        QCOMPARE(requests.size(), 4);
        QCOMPARE(requests[0].method, QByteArray("GET"));
        const Fields f = FakeHttpServer::formFields(requests[1]);
        QCOMPARE(fieldValue(f, "action"), QByteArray("13"));
        QCOMPARE(fieldValue(f, "theme_id"), QByteArray("2")); // the theme it was opened on
        QCOMPARE(fieldValue(f, "theme_desc"), QByteArray("Ocean Copy"));
        QCOMPARE(fieldValue(f, "theme_headerbgcolor"), QByteArray("#FF0000"));

        QCOMPARE(themeBox()->count(), 4);
        QCOMPARE(themeBox()->currentIndex(), 3);
        QCOMPARE(themeBox()->currentText(), u"Ocean Copy"_s);
        QCOMPARE(m_themeIds, (QStringList{u"1"_s, u"2"_s, u"7"_s, u"8"_s}));
        QCOMPARE(ui<TShape>(m_poll.get(), "shpHeader")->fillColor(), QColor(u"#FF0000"_s));
        QCOMPARE(m_poll->recordFromControls().theme_id, u"8"_s);
    }

    void saveAsNewWithoutAReloadKeepsTheListAligned()
    {
        themeBox()->setCurrentIndex(2);
        m_backend->server.enqueue(200, "OK");
        m_backend->server.enqueue(200, "OK");
        // Once the two queued replies are used up, requests get this 500: the GET and the create
        // succeed and the reload fails.
        m_backend->server.setDefaultReply({500, "down", {}, 0, false});
        onNextModal<TfrmTheme>([](TfrmTheme* theme) {
            ui<QLineEdit>(theme, "edtThemeTitle")->setText(u"Brand new"_s);
            ui<QPushButton>(theme, "bsSkinButton1")->click();
        });
        ui<QPushButton>(m_poll.get(), "bsSkinButton1")->click();

        QVERIFY2(MsgMain::lastText().startsWith(u"The theme was saved, but the list of themes could not be reloaded. "
                                                u"Close the poll editor and open it again to use the new theme.\n\n"
                                                u"The server answered with HTTP status 500."_s),
                 qPrintable(MsgMain::lastText()));
        // The new theme must not enter the box or the ids without the other: position 2 still has
        // to mean id 7 when the record is read from the controls.
        QCOMPARE(themeBox()->count(), 3);
        QCOMPARE(themeBox()->currentIndex(), 2);
        QCOMPARE(m_themeIds.size(), 3);
        QCOMPARE(m_poll->recordFromControls().theme_id, u"7"_s);
    }

    void failedSavesKeepTheDialogOpen_data()
    {
        QTest::addColumn<bool>("asNew");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reply");
        // Counts POSTs alone, so the GET before a create is left out. That GET is judged by its
        // status: a 200 with BAD lets the create go on, a 500 stops it at 0.
        QTest::addColumn<int>("posts");
        QTest::addColumn<QString>("message");
        const QString trouble =
            u"There is a trouble editing this theme, please check your settings and your internet connection."_s;
        QTest::newRow("changes: BAD") << false << 200 << QByteArray("BAD") << 1 << trouble;
        QTest::newRow("changes: theme gone")
            << false << 200 << QByteArray("DON'T EXIST RECORD") << 1
            << u"This theme don't exists. Please close the edit windows and try again."_s;
        // EXIST RECORD has its own message only for a create; for an update it is an unexpected
        // answer and gets the general one.
        QTest::newRow("changes: the create's conflict") << false << 200 << QByteArray("EXIST RECORD") << 1 << trouble;
        QTest::newRow("new: title exists") << true << 200 << QByteArray("EXIST RECORD") << 1
                                           << u"This theme already exists. Please enter other theme title."_s;
        QTest::newRow("new: BAD") << true << 200 << QByteArray("BAD") << 1 << trouble;
        QTest::newRow("new: server error") << true << 500 << QByteArray("oops") << 0 << trouble;
    }

    void failedSavesKeepTheDialogOpen()
    {
        QFETCH(bool, asNew);
        QFETCH(int, status);
        QFETCH(QByteArray, reply);
        QFETCH(int, posts);
        QFETCH(QString, message);
        m_backend->server.setDefaultReply({status, reply, {}, 0, false});
        const QStringList idsBefore = m_themeIds;
        TfrmTheme theme(m_backend->clients->polls, *m_poll, m_poll.get());
        QVERIFY(theme.loadTheme(0));
        // Shown without exec, so the click below returns here and the still open dialog can be
        // examined.
        theme.show();
        ui<QLineEdit>(&theme, "edtThemeTitle")->setText(u"Mine"_s);

        ui<QPushButton>(&theme, asNew ? "bsSkinButton1" : "btnOk")->click();

        QCOMPARE(m_backend->posts().size(), posts);
        QCOMPARE(MsgMain::shown().size(), 1);
        QCOMPARE(MsgMain::shown()[0].kind, MsgMain::Kind::Warning);
        // A trouble message carries its reason below it.
        QCOMPARE(MsgMain::lastText().section(u"\n\n"_s, 0, 0), message);
        // The 2 stands for the blank line between message and reason, so a longer text proves the
        // reason is not empty.
        if (message.startsWith(u"There is a trouble"))
            QVERIFY2(MsgMain::lastText().size() > message.size() + 2, qPrintable(MsgMain::lastText()));
        QVERIFY(theme.isVisible());
        QVERIFY(theme.result() != QDialog::Accepted);
        QCOMPARE(ui<QLineEdit>(&theme, "edtThemeTitle")->text(), u"Mine"_s);
        QCOMPARE(themeBox()->itemText(0), u"Classic"_s);
        QCOMPARE(m_themeIds, idsBefore);
    }

    void cancelChangesNothing()
    {
        const QColor header = ui<TShape>(m_poll.get(), "shpHeader")->fillColor();
        onNextModal<TfrmTheme>([](TfrmTheme* theme) {
            ui<QLineEdit>(theme, "edtThemeTitle")->setText(u"Other"_s);
            ui<TColorPicker>(theme, "cbxHBgColor")->setColorValue(0x00FF00);
            ui<QPushButton>(theme, "btnCancel")->click();
        });
        ui<QPushButton>(m_poll.get(), "bsSkinButton1")->click();
        // Neither opening nor cancelling may contact the server; the dialog works from the lines
        // already held.
        QCOMPARE(m_backend->server.requestCount(), 0);
        QCOMPARE(themeBox()->itemText(0), u"Classic"_s);
        QCOMPARE(ui<TShape>(m_poll.get(), "shpHeader")->fillColor(), header);
        QCOMPARE(m_themeIds, (QStringList{u"1"_s, u"2"_s, u"7"_s}));
    }

    void textThatCannotTravelIsRefused()
    {
        TfrmTheme theme(m_backend->clients->polls, *m_poll, m_poll.get());
        QVERIFY(theme.loadTheme(0));
        theme.show();
        // The first letter cannot be sent, so the message names it and the save stops before a
        // request is made.
        ui<QLineEdit>(&theme, "edtButtonText")->setText(u"Голосовать"_s);
        ui<QPushButton>(&theme, "btnOk")->click();
        QCOMPARE(MsgMain::lastText(), u"The button text contains the character \"Г\", which cannot be sent to the "
                                      u"server. Use Western European characters only. The poll scripts on this site "
                                      u"are older than this program: newer scripts take every language."_s);
        QCOMPARE(m_backend->server.requestCount(), 0);
        QVERIFY(theme.isVisible());
    }
};

QTEST_MAIN(TestThemeEditor)
#include "TestThemeEditor.moc"
