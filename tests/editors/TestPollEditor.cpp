/*
 * Drives the poll editor dialog through its real widgets against a local fake HTTP server, then
 * checks what the dialog shows, what it posts and which messages it raises. Each test starts with
 * a fresh server and an open dialog in add mode; calling loadPoll with a record turns that dialog
 * into an editor for an existing poll. Tests fill in controls by object name, click a button and
 * read the recorded requests or messages straight afterwards. Three themes with ids 1, 2 and 7 are
 * shared by the tests, and the gap in the ids separates lookup by id from lookup by position.
 */
#include "EditorFixture.h"
#include "ui/dialogs/FAnswer.h"
#include "ui/dialogs/FPoll.h"
#include "ui/widgets/MsgMain.h"
#include "ui/widgets/Shape.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

// The program's own skin, as the main window loads it. Resources of a static library are
// registered by name, outside any namespace.
static void loadBuiltInSkin()
{
    Q_INIT_RESOURCE(FMain);
    QFile skin(u":/skin/default.qss"_s);
    // QVERIFY returns only from this helper. The failure is still recorded, but the caller goes on
    // without the skin.
    QVERIFY(skin.open(QIODevice::ReadOnly));
    // The sheet applies to the whole application, so a caller has to clear it again or later tests
    // would run with the skin on.
    qApp->setStyleSheet(QString::fromUtf8(skin.readAll()));
}

namespace {

using Fields = QList<std::pair<QByteArray, QByteArray>>;

// The order counts: both the add and the edit test compare the posted field names against this
// list, with "action" in front and "end" behind. The add test also matches its expected values to
// the fields by position.
const QList<QByteArray> kPollFieldNames = {
    "poll_id",        "poll_title",       "poll_width",         "poll_unit",          "poll_question",
    "poll_desc",      "poll_status",      "poll_headertitle",   "poll_headervisible", "poll_headerurl",
    "poll_headerimg", "poll_footertitle", "poll_footervisible", "poll_footerurl",     "poll_footerimg",
    "poll_type",      "theme_id",         "pollanswers"};

// The yen sign separates answers on the way to the server. The joined text begins and ends with
// it, so Yes and No become ¥Yes¥No¥, and in the posted bytes each sign is the single byte A5.
const QString kYen = QString(QChar(0x00A5));

// A theme that differs from themeValues() in every value the preview shows.
QStringList otherThemeValues()
{
    // The tests address these values by position, counted from 0: 4 is the poll background, 7 the
    // header background and 11 the footer background. Colour, font and size follow each other at 8
    // to 10 for the header, 12 to 14 for the footer, 15 to 17 for the question and 18 to 20 for
    // the answers. Inserting a value shifts the positions used in the test data.
    return {u"2"_s,
            u"Ocean"_s,
            u"3"_s,
            u"#000000"_s,
            u"#C0FFEE"_s,
            u"#000000"_s,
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

// A stored poll whose values differ from the defaults of a new one in most controls, so a control
// that loadPoll forgets to fill shows up. Tests change single members of the returned copy.
TPollRecord fetchedPoll()
{
    TPollRecord r;
    r.poll_id = u"42"_s;
    r.poll_title = u"Lunch"_s;
    r.poll_width = 77;
    r.poll_unit = 1;
    // The line break has three forms: CR LF in the record, a single newline in the edit control
    // and $$ in the posted field.
    r.poll_desc = u"line 1\r\nline 2"_s;
    r.poll_status = false;
    r.poll_headertitle = u"H"_s;
    r.poll_headervisible = false;
    r.poll_headerurl = u"http://h.example/"_s;
    r.poll_headerimg = u"http://h.example/h.png"_s;
    r.poll_footertitle = u"F"_s;
    r.poll_footervisible = true;
    r.poll_footerurl = u"http://f.example/"_s;
    r.poll_footerimg = u"http://f.example/f.png"_s;
    r.poll_type = 1;
    r.poll_question = u"Where?"_s;
    r.theme_id = u"7"_s;
    r.pollanswers = {u"Yes"_s, u"No"_s};
    // This must be the joined form of pollanswers above. The dialog reports changed answers when
    // the two disagree, so a mismatch here would make an untouched poll post changeanswer as Y.
    r.loadedAnswers = kYen + u"Yes"_s + kYen + u"No"_s + kYen;
    return r;
}

} // namespace

// Qt Test calls the private slots by name and runs a slot once for each row of its matching _data
// slot. The members are rebuilt around each run, so no test depends on what an earlier one left in
// the dialog or on the server.
class TestPollEditor : public QObject
{
    Q_OBJECT

    std::unique_ptr<EditorBackend> m_backend;
    // The dialog works on these two lists themselves: it rewrites the ids when it opens and reads
    // a theme line when that theme is picked. They are declared before m_dialog so that they are
    // destroyed after it.
    QStringList m_themeLines;
    QStringList m_themeIds;
    std::unique_ptr<TfrmPoll> m_dialog;

    // Looks the control up in the current dialog on each call and never returns null, so callers
    // use the result directly. Pointers obtained this way die with the dialog, which matters after
    // m_dialog is reset or openEditor runs again.
    template <class T>
    T* ui(const char* name)
    {
        T* w = child<T>(m_dialog.get(), name);
        // qFatal ends the whole test program. A renamed control therefore stops the run with its
        // name instead of leading to a null pointer in some later line.
        if (!w)
            qFatal("no control %s", name);
        return w;
    }
    // Needs a started backend, because the dialog takes its clients from there. A dialog that is
    // already open is replaced.
    void openEditor()
    {
        m_dialog = std::make_unique<TfrmPoll>(*m_backend->clients, m_themeLines, m_themeIds);
        m_dialog->show();
    }
    QStringList listedAnswers()
    {
        QStringList list;
        auto* lbx = ui<QListWidget>("lbxAnswers");
        for (int i = 0; i < lbx->count(); ++i)
            list.append(lbx->item(i)->text());
        return list;
    }

private Q_SLOTS:
    // Message boxes get answered without a user, so a click that raises a warning returns and the
    // test can read the text from MsgMain afterwards.
    void initTestCase() { MsgMain::setAutoAnswer(true); }

    // Runs before each test function and before each data row. The server must be up before the
    // dialog is built on its clients, and old messages are cleared so that a check for no messages
    // concerns this run alone.
    void init()
    {
        m_backend = std::make_unique<EditorBackend>();
        QVERIFY(m_backend->start());
        // Ids with a gap, as a site where a theme was removed has them.
        m_themeLines = {themeLine(themeValues(u"1"_s, u"Classic"_s)), themeLine(otherThemeValues()),
                        themeLine(themeValues(u"7"_s, u"Sunset"_s))};
        // A leftover id that must be gone once the dialog is open; newPollStartsAsDesigned expects
        // exactly 1, 2 and 7 here.
        m_themeIds = {u"stale"_s};
        MsgMain::clearShown();
        openEditor();
    }

    void cleanup()
    {
        // The dialog goes first because it was built on clients that belong to the backend.
        m_dialog.reset();
        m_backend.reset();
    }

    // Pins the state of an untouched dialog in add mode. The ranges and defaults matter beyond
    // looks: several later tests change only a few controls and expect these values for the rest.
    void newPollStartsAsDesigned()
    {
        QCOMPARE(m_dialog->windowTitle(), u"Add Poll"_s);
        QVERIFY(!m_dialog->isEditMode());
        QCOMPARE(ui<QTabWidget>("pgcMain")->currentIndex(), 0);
        QCOMPARE(ui<QTabWidget>("pgcMain")->count(), 5);
        QVERIFY(ui<QLineEdit>("edtPollTitle")->text().isEmpty());
        QVERIFY(ui<QLineEdit>("edtQuestion")->text().isEmpty());
        QVERIFY(ui<QPlainTextEdit>("memDescription")->toPlainText().isEmpty());
        QCOMPARE(ui<QSpinBox>("edtWidth")->value(), 150);
        QCOMPARE(ui<QSpinBox>("edtWidth")->minimum(), 1);
        QCOMPARE(ui<QSpinBox>("edtWidth")->maximum(), 1280);
        QCOMPARE(ui<QComboBox>("cbxUnits")->currentText(), u"px"_s);
        QVERIFY(ui<QCheckBox>("chkActive")->isChecked());
        for (const char* edit :
             {"edtHeaderTitle", "edtHeaderURL", "edtHeaderImage", "edtFooterTitle", "edtFooterURL", "edtFooterImage"})
            QVERIFY2(ui<QLineEdit>(edit)->text().isEmpty(), edit);
        QVERIFY(ui<QCheckBox>("chkHeaderVisible")->isChecked());
        QVERIFY(ui<QCheckBox>("chkFooterVisible")->isChecked());
        QCOMPARE(ui<QComboBox>("cbxType")->currentText(), u"One Answer (Radio Buttons)"_s);
        QCOMPARE(ui<QComboBox>("cbxType")->count(), 3);
        QCOMPARE(listedAnswers(), (QStringList{u"Answer1"_s, u"Answer2"_s, u"Answer3"_s}));
        QCOMPARE(ui<QListWidget>("lbxAnswers")->selectedItems().value(0)->text(), u"Answer1"_s);

        // The theme list is rebuilt from ThemeLines; the first theme is selected and previewed.
        auto* themes = ui<QComboBox>("cbxTheme");
        QCOMPARE(themes->count(), 3);
        QCOMPARE(themes->itemText(1), u"Ocean"_s);
        QCOMPARE(themes->currentIndex(), 0);
        QCOMPARE(m_themeIds, (QStringList{u"1"_s, u"2"_s, u"7"_s}));
        QCOMPARE(ui<TShape>("shpHeader")->fillColor(), QColor(u"#102030"_s));
        // The preview draws text three points smaller than the theme says, so the 15 seen here
        // stands for a theme size of 18.
        QCOMPARE(ui<QLabel>("lblHeader")->font().pointSize(), 15);
        // Opening the dialog does not contact the server; the first request comes with Ok.
        QCOMPARE(m_backend->server.requestCount(), 0);
    }

    void previewShowsTheSelectedTheme()
    {
        // Changing the index repaints the preview before the call returns, so the checks below
        // need no waiting.
        ui<QComboBox>("cbxTheme")->setCurrentIndex(1);
        QCOMPARE(ui<TShape>("shpHeader")->fillColor(), QColor(u"#ABCDEF"_s));
        QCOMPARE(ui<TShape>("shpMain")->fillColor(), QColor(u"#C0FFEE"_s));
        QCOMPARE(ui<TShape>("shpFooter")->fillColor(), QColor(u"#FEDCBA"_s));
        // Sizes are the values from otherThemeValues() less three: 20 becomes 17, 25 becomes 22,
        // 11 becomes 8 and 13 becomes 10. All three sample answers share one font, size and
        // colour.
        const struct
        {
            const char* name;
            QString font;
            int size;
            QString color;
        } texts[] = {
            {"lblHeader", u"Liberation Mono"_s, 17, u"#010203"_s},
            {"lblFooter", u"DejaVu Serif"_s, 22, u"#040506"_s},
            {"lblQuestion", u"Liberation Serif"_s, 8, u"#070809"_s},
            {"chkAnswer1", u"DejaVu Sans Mono"_s, 10, u"#0A0B0C"_s},
            {"chkAnswer2", u"DejaVu Sans Mono"_s, 10, u"#0A0B0C"_s},
            {"chkAnswer3", u"DejaVu Sans Mono"_s, 10, u"#0A0B0C"_s},
        };
        for (const auto& t : texts) {
            auto* w = ui<QWidget>(t.name);
            QCOMPARE(w->font().family(), t.font);
            QCOMPARE(w->font().pointSize(), t.size);
            QVERIFY(w->font().bold());
            QCOMPARE(w->palette().color(QPalette::WindowText), QColor(t.color));
        }
        // The sample answers take the poll background as their own background, otherwise they
        // would stand out as boxes on the main shape. The role is asked from the widget because
        // the palette entry it paints with depends on it.
        auto* answer2 = ui<QCheckBox>("chkAnswer2");
        QCOMPARE(answer2->palette().color(answer2->backgroundRole()), QColor(u"#C0FFEE"_s));

        // A theme size of 9 is drawn at 6 points.
        ui<QComboBox>("cbxTheme")->setCurrentIndex(2);
        QCOMPARE(ui<QCheckBox>("chkAnswer1")->font().pointSize(), 6);
    }

    // The built-in skin sets a font and colour on every widget; the preview must still paint the
    // theme from the first show, not only after the user picks another theme.
    void previewWinsOverTheSkin_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::newRow("new poll") << false;
        QTest::newRow("edited poll") << true;
    }

    // Checks the preview twice for each text: first the font the widget holds, then the pixels it
    // paints. A style sheet can override a palette when painting, so the palette alone would prove
    // nothing here.
    void previewWinsOverTheSkin()
    {
        QFETCH(bool, edit);
        // The dialog from init() was built without the skin. It is dropped so that the new one is
        // constructed while the style sheet is already in force, as in the running program.
        m_dialog.reset();
        loadBuiltInSkin();
        // Runs on every way out, including the early return of a failed check, so the skin does
        // not leak into the tests that follow.
        auto restore = qScopeGuard([] { qApp->setStyleSheet(QString()); });
        // Built by hand instead of through openEditor, which would show the dialog at once. Here
        // the poll has to be loaded before the first show.
        m_dialog = std::make_unique<TfrmPoll>(*m_backend->clients, m_themeLines, m_themeIds);
        if (edit)
            m_dialog->loadPoll(fetchedPoll()); // theme id 7: the third theme, same look as the first
        m_dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
        ui<QTabWidget>("pgcMain")->setCurrentIndex(1);

        // Serves both rows: the new poll previews this theme, and the edited poll previews theme
        // 7, which has the same fonts, sizes and colours.
        const QStringList theme = themeValues(u"1"_s, u"Classic"_s);
        const struct
        {
            const char* name;
            int font; // theme position of the font; size follows, colour precedes
        } texts[] = {{"lblHeader", 9},   {"lblFooter", 13},  {"lblQuestion", 16},
                     {"chkAnswer1", 19}, {"chkAnswer2", 19}, {"chkAnswer3", 19}};
        for (const auto& t : texts) {
            auto* w = ui<QWidget>(t.name);
            QCOMPARE(w->font().family(), theme.at(t.font));
            QCOMPARE(w->font().pointSize(), theme.at(t.font + 1).toInt() - 3);
            // What is painted, not only what the widget holds: the text in the theme's colour.
            const QColor expected(theme.at(t.font - 1));
            const QImage image = w->grab().toImage();
            bool found = false;
            for (int y = 0; y < image.height() && !found; ++y) {
                for (int x = 0; x < image.width() && !found; ++x) {
                    const QColor c = image.pixelColor(x, y);
                    // Adds up the differences of the three channels and accepts a total below 12,
                    // since smoothed glyph edges rarely carry the exact colour. For #A0B0C0, which
                    // is 160, 176, 192, a pixel of 163, 179, 195 differs by 9 and counts, while
                    // 164, 180, 196 differs by 12 and does not. One matching pixel is enough.
                    found = std::abs(c.red() - expected.red()) + std::abs(c.green() - expected.green()) +
                                std::abs(c.blue() - expected.blue()) <
                            12;
                }
            }
            QVERIFY2(found, t.name);
        }
    }

    // The number in the last column follows the order in which the preview applies values, which
    // is not their order in the theme line: first the backgrounds, then font, size and colour of
    // the header, footer, question and answers.
    void previewStopsAtTheFirstBadValue_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("applied"); // how many preview values took the new theme

        QTest::newRow("bad header background") << 7 << u"#XX0000"_s << 0;
        QTest::newRow("bad poll background") << 4 << u"blue"_s << 1;
        // Three values are in place by then, not two, because the poll background is applied both
        // to the main shape and to the sample answers.
        QTest::newRow("bad footer background") << 11 << u"#12345G"_s << 3;
        // The font at position 9 is already applied when the size at 10 fails: four background
        // probes plus the font make 5.
        QTest::newRow("header size not a number") << 10 << u"big"_s << 5;
        // The colour stands before font and size in the line but is applied after them, so a bad
        // value at 8 still lets 9 and 10 through, which gives 6.
        QTest::newRow("bad header colour") << 8 << u"#-10000"_s << 6;
        QTest::newRow("answers size not a number") << 20 << u"x"_s << 14;
        // A null value means cutting the line instead of replacing an entry. Keeping positions 0
        // to 12 leaves the footer's background and colour present, but its font at 13 is missing,
        // so the header's text is the last thing applied.
        QTest::newRow("line cut after the header") << 13 << QString() << 7;
        QTest::newRow("all good") << -1 << QString() << 17;
    }

    // Switches from the first theme to a damaged second one and checks how far the new look got.
    // Values applied before the bad one stay, and values after it keep the look of the previous
    // theme.
    void previewStopsAtTheFirstBadValue()
    {
        QFETCH(int, position);
        QFETCH(QString, value);
        QFETCH(int, applied);

        QStringList broken = otherThemeValues();
        // isNull tells the cut-off row apart from rows with a replacement text. Position -1 passes
        // both branches and leaves the theme intact.
        if (position >= 0 && value.isNull())
            broken = broken.mid(0, position);
        else if (position >= 0)
            broken[position] = value;
        // The dialog is already open with the intact line. The change still takes effect because
        // the line is read when its theme is selected.
        m_themeLines[1] = themeLine(broken);

        // Probes in the order the preview applies them, each with the first theme's value and the new one.
        struct Probe
        {
            std::function<QVariant()> read;
            QVariant before;
            QVariant after;
        };
        // These helpers return a reader instead of a value, so one table row can be read before
        // and after the switch. QVariant lets colours, font names and sizes share that table.
        const auto fill = [this](const char* n) { return [this, n] { return QVariant(ui<TShape>(n)->fillColor()); }; };
        const auto family = [this](const char* n) {
            return [this, n] { return QVariant(ui<QWidget>(n)->font().family()); };
        };
        const auto size = [this](const char* n) {
            return [this, n] { return QVariant(ui<QWidget>(n)->font().pointSize()); };
        };
        const auto fore = [this](const char* n) {
            return [this, n] { return QVariant(ui<QWidget>(n)->palette().color(QPalette::WindowText)); };
        };
        const auto back = [this](const char* n) {
            return [this, n] {
                QWidget* w = ui<QWidget>(n);
                return QVariant(w->palette().color(w->backgroundRole()));
            };
        };
        QList<Probe> probes = {
            {fill("shpHeader"), QColor(u"#102030"_s), QColor(u"#ABCDEF"_s)},
            {fill("shpMain"), QColor(u"#FFFFD9"_s), QColor(u"#C0FFEE"_s)},
            {back("chkAnswer1"), QColor(u"#FFFFD9"_s), QColor(u"#C0FFEE"_s)},
            {fill("shpFooter"), QColor(u"#405060"_s), QColor(u"#FEDCBA"_s)},
            {family("lblHeader"), u"DejaVu Serif"_s, u"Liberation Mono"_s},
            {size("lblHeader"), 15, 17},
            {fore("lblHeader"), QColor(u"#A0B0C0"_s), QColor(u"#010203"_s)},
            {family("lblFooter"), u"Liberation Sans"_s, u"DejaVu Serif"_s},
            {size("lblFooter"), 9, 22},
            {fore("lblFooter"), QColor(u"#D0E0F0"_s), QColor(u"#040506"_s)},
            {family("lblQuestion"), u"DejaVu Sans Mono"_s, u"Liberation Serif"_s},
            {size("lblQuestion"), 12, 8},
            {fore("lblQuestion"), QColor(u"#0000FF"_s), QColor(u"#070809"_s)},
            {family("chkAnswer1"), u"Liberation Serif"_s, u"DejaVu Sans Mono"_s},
            {size("chkAnswer1"), 6, 10},
            {fore("chkAnswer1"), QColor(u"#00FF00"_s), QColor(u"#0A0B0C"_s)},
            {fore("chkAnswer3"), QColor(u"#00FF00"_s), QColor(u"#0A0B0C"_s)},
        };
        // Confirms the starting look first. Without this, a later "kept the old value" result
        // could pass on a value that was never the first theme's.
        for (qsizetype i = 0; i < probes.size(); ++i)
            QVERIFY2(probes[i].read() == probes[i].before, qPrintable(u"probe %1 before"_s.arg(i)));

        ui<QComboBox>("cbxTheme")->setCurrentIndex(1);
        for (qsizetype i = 0; i < probes.size(); ++i) {
            // With 3 applied, probes 0, 1 and 2 must show the new theme and probes 3 to 16 the old
            // one. With 17 all of them must show the new one.
            const QVariant expected = i < applied ? probes[i].after : probes[i].before;
            QVERIFY2(probes[i].read() == expected,
                     qPrintable(u"probe %1: %2"_s.arg(i).arg(probes[i].read().toString())));
        }
        // A damaged theme line stops the preview silently; the user gets no message.
        QVERIFY(MsgMain::shown().isEmpty());
    }

    // Sets values that differ from the defaults and compares the whole form, byte for byte. The
    // footer's visible box is left alone, so its Y next to the header's N shows that the two are
    // not mixed up.
    void fullAddSendsExactFields()
    {
        ui<QLineEdit>("edtPollTitle")->setText(u"Café, \"tea\" & more?"_s);
        ui<QLineEdit>("edtQuestion")->setText(u"Which one?"_s);
        ui<QPlainTextEdit>("memDescription")->setPlainText(u"a\n\nb"_s);
        ui<QSpinBox>("edtWidth")->setValue(320);
        ui<QComboBox>("cbxUnits")->setCurrentIndex(1);
        ui<QCheckBox>("chkActive")->setChecked(false);
        ui<QLineEdit>("edtHeaderTitle")->setText(u"Head"_s);
        ui<QLineEdit>("edtHeaderURL")->setText(u"http://h.example/?a=1&b=2"_s);
        ui<QLineEdit>("edtHeaderImage")->setText(u"http://h.example/h.png"_s);
        ui<QCheckBox>("chkHeaderVisible")->setChecked(false);
        ui<QLineEdit>("edtFooterTitle")->setText(u"Foot"_s);
        ui<QLineEdit>("edtFooterURL")->setText(u"http://f.example/"_s);
        ui<QLineEdit>("edtFooterImage")->setText(u"http://f.example/f.png"_s);
        ui<QComboBox>("cbxType")->setCurrentIndex(2);
        ui<QComboBox>("cbxTheme")->setCurrentIndex(2);
        // Deletes the middle answer, so the posted list must close up to Answer1 and Answer3
        // without an empty element between them.
        ui<QListWidget>("lbxAnswers")->setCurrentRow(1);
        ui<QPushButton>("btnDelAnswer")->click();

        // The whole exchange with the server is over when click() returns, so the result and the
        // recorded requests can be checked at once.
        ui<QPushButton>("btnOk")->click();

        QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
        QVERIFY(!m_dialog->isVisible());
        QVERIFY(MsgMain::shown().isEmpty());
        const QList<FakeHttpServer::Request> requests = m_backend->server.requests();
        // Adding a poll takes two requests, a GET and then the POST with the form. An edit sends
        // the POST alone.
        QCOMPARE(requests.size(), 2);
        QCOMPARE(requests[0].method, QByteArray("GET"));
        const Fields f = FakeHttpServer::formFields(requests[1]);
        QCOMPARE(fieldNames(f), (QList<QByteArray>{"action"} + kPollFieldNames + QList<QByteArray>{"end"}));
        // The poll id is empty for a new poll, and each line break of the description becomes $$,
        // so the two in a row give $$$$. The literal is split after \xa5 because the A of Answer
        // is a hex digit and would be read as part of the escape.
        const QList<QByteArray> expected = {"2",
                                            "",
                                            "Caf\xe9, \"tea\" & more?",
                                            "320",
                                            "1",
                                            "Which one?",
                                            "a$$$$b",
                                            "N",
                                            "Head",
                                            "N",
                                            "http://h.example/?a=1&b=2",
                                            "http://h.example/h.png",
                                            "Foot",
                                            "Y",
                                            "http://f.example/",
                                            "http://f.example/f.png",
                                            "2",
                                            "7",
                                            "\xa5"
                                            "Answer1\xa5"
                                            "Answer3\xa5"};
        // The closing "end" part carries the framing's extra line break; the service tests pin it.
        for (qsizetype i = 0; i < expected.size(); ++i)
            QCOMPARE(f[i].second, expected[i]);
    }

    // Loads a stored poll, changes just the question and expects the rest to go out as it was
    // loaded. The form has one field more than for an add: changeanswer, placed before "end".
    void fullEditSendsExactFields()
    {
        m_dialog->loadPoll(fetchedPoll());
        QCOMPARE(m_dialog->windowTitle(), u"Edit Poll"_s);
        QVERIFY(m_dialog->isEditMode());
        QCOMPARE(ui<QLineEdit>("edtPollTitle")->text(), u"Lunch"_s);
        QCOMPARE(ui<QPlainTextEdit>("memDescription")->toPlainText(), u"line 1\nline 2"_s);
        QCOMPARE(ui<QSpinBox>("edtWidth")->value(), 77);
        QCOMPARE(ui<QComboBox>("cbxUnits")->currentText(), u"%"_s);
        QVERIFY(!ui<QCheckBox>("chkActive")->isChecked());
        QVERIFY(!ui<QCheckBox>("chkHeaderVisible")->isChecked());
        QCOMPARE(ui<QComboBox>("cbxType")->currentIndex(), 1);
        // Theme id 7 is the third entry: position id - 1 would not exist.
        QCOMPARE(ui<QComboBox>("cbxTheme")->currentText(), u"Sunset"_s);
        QCOMPARE(ui<QCheckBox>("chkAnswer1")->font().pointSize(), 6);
        QCOMPARE(listedAnswers(), (QStringList{u"Yes"_s, u"No"_s}));

        ui<QLineEdit>("edtQuestion")->setText(u"Where to?"_s);
        ui<QPushButton>("btnOk")->click();

        QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
        const QList<FakeHttpServer::Request> requests = m_backend->server.requests();
        QCOMPARE(requests.size(), 1); // no preliminary GET for an update
        const Fields f = FakeHttpServer::formFields(requests[0]);
        QCOMPARE(fieldNames(f),
                 (QList<QByteArray>{"action"} + kPollFieldNames + QList<QByteArray>{"changeanswer", "end"}));
        // The action value separates the two operations: 3 for an edit, 2 for an add.
        QCOMPARE(fieldValue(f, "action"), QByteArray("3"));
        QCOMPARE(fieldValue(f, "poll_id"), QByteArray("42"));
        QCOMPARE(fieldValue(f, "poll_question"), QByteArray("Where to?"));
        QCOMPARE(fieldValue(f, "poll_desc"), QByteArray("line 1$$line 2"));
        QCOMPARE(fieldValue(f, "poll_width"), QByteArray("77"));
        QCOMPARE(fieldValue(f, "poll_unit"), QByteArray("1"));
        QCOMPARE(fieldValue(f, "poll_status"), QByteArray("N"));
        QCOMPARE(fieldValue(f, "poll_footervisible"), QByteArray("Y"));
        QCOMPARE(fieldValue(f, "poll_type"), QByteArray("1"));
        QCOMPARE(fieldValue(f, "theme_id"), QByteArray("7"));
        QCOMPARE(fieldValue(f, "pollanswers"), QByteArray("\xa5Yes\xa5No\xa5"));
        // The answers are posted even when they did not change; this flag is what tells the two
        // cases apart.
        QCOMPARE(fieldValue(f, "changeanswer"), QByteArray("N"));
    }

    void themeOfAPollIsSelectedById_data()
    {
        QTest::addColumn<QString>("themeId");
        QTest::addColumn<int>("index");
        QTest::newRow("id after a gap") << u"7"_s << 2;
        QTest::newRow("id at its position") << u"2"_s << 1;
        // With ids 1, 2 and 7 there is no theme 3, so position 3 - 1 = 2 is taken, which is theme
        // 7. For id 9 the position would be 8 and for id 0 it would be -1; neither exists, so
        // nothing is selected.
        QTest::newRow("unknown id falls back to position id - 1") << u"3"_s << 2;
        QTest::newRow("id beyond the list selects nothing") << u"9"_s << -1;
        QTest::newRow("id 0 selects nothing") << u"0"_s << -1;
        QTest::newRow("not a number selects the first") << u"abc"_s << 0;
    }

    void themeOfAPollIsSelectedById()
    {
        QFETCH(QString, themeId);
        QFETCH(int, index);
        TPollRecord record = fetchedPoll();
        record.theme_id = themeId;
        m_dialog->loadPoll(record);
        QCOMPARE(ui<QComboBox>("cbxTheme")->currentIndex(), index);
        // The id comes from the selected entry and not from the loaded record. A poll loaded with
        // theme 3 would thus be saved with theme 7, and without a selection the id is empty.
        QCOMPARE(m_dialog->recordFromControls().theme_id, index < 0 ? QString() : m_themeIds.at(index));
    }

    void answersChanged_data()
    {
        QTest::addColumn<QString>("loaded");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QByteArray>("changeanswer");
        const QString yesNo = kYen + u"Yes"_s + kYen + u"No"_s + kYen;
        QTest::newRow("untouched") << yesNo << u"none"_s << QByteArray("N");
        QTest::newRow("answer added") << yesNo << u"add"_s << QByteArray("Y");
        QTest::newRow("answer deleted") << yesNo << u"delete"_s << QByteArray("Y");
        QTest::newRow("answer edited to the same text") << yesNo << u"same"_s << QByteArray("N");
        QTest::newRow("answer edited") << yesNo << u"edit"_s << QByteArray("Y");
        // No button is pressed in this row and the next. The loaded text differs from the joined
        // form of the listed answers, ¥Yes¥No¥, and that alone counts as a change, so the answers
        // get rewritten in the usual form.
        QTest::newRow("fetched without the leading separator")
            << (u"Yes"_s + kYen + u"No"_s + kYen) << u"none"_s << QByteArray("Y");
        QTest::newRow("fetched with an empty answer")
            << (kYen + u"Yes"_s + kYen + kYen + u"No"_s + kYen) << u"none"_s << QByteArray("Y");
    }

    // Only loadedAnswers varies between the rows; the listed answers always start as Yes and No.
    // The comparison is by content: confirming an edit with the same text leaves the flag at N.
    void answersChanged()
    {
        QFETCH(QString, loaded);
        QFETCH(QString, operation);
        QFETCH(QByteArray, changeanswer);
        TPollRecord record = fetchedPoll();
        record.loadedAnswers = loaded;
        m_dialog->loadPoll(record);
        ui<QListWidget>("lbxAnswers")->setCurrentRow(0);

        // Has to be called before the click, because the click opens a modal dialog and does not
        // return until that is closed. The text is captured by value since the handler runs after
        // this lambda has returned.
        const auto answerWith = [](const QString& text) {
            onNextModal<TfrmAnswer>([text](TfrmAnswer* dialog) {
                child<QLineEdit>(dialog, "edtAnswer")->setText(text);
                child<QPushButton>(dialog, "btnOk")->click();
            });
        };
        if (operation == u"add") {
            answerWith(u"Maybe"_s);
            ui<QPushButton>("btnAddAnswer")->click();
        } else if (operation == u"delete") {
            ui<QPushButton>("btnDelAnswer")->click();
        } else if (operation == u"same") {
            answerWith(u"Yes"_s);
            ui<QPushButton>("btnEditAnswer")->click();
        } else if (operation == u"edit") {
            answerWith(u"Ja"_s);
            ui<QPushButton>("btnEditAnswer")->click();
        }
        // Checked on the dialog first and in the posted field afterwards, so a failure shows
        // whether the comparison or the sending is at fault.
        QCOMPARE(m_dialog->answersChanged(), changeanswer == "Y");

        ui<QPushButton>("btnOk")->click();
        const auto posts = m_backend->posts();
        QCOMPARE(posts.size(), 1);
        QCOMPARE(fieldValue(posts[0], "changeanswer"), changeanswer);
    }

    // Walks one list through add, edit, delete and save. The steps build on each other: the empty
    // answer added first is still the last element when the poll is posted.
    void answerButtons()
    {
        auto* list = ui<QListWidget>("lbxAnswers");
        // "Add" appends the text, even an empty one.
        onNextModal<TfrmAnswer>([](TfrmAnswer* dialog) {
            QCOMPARE(dialog->windowTitle(), u"Add Answer"_s);
            QVERIFY(child<QLineEdit>(dialog, "edtAnswer")->text().isEmpty());
            child<QPushButton>(dialog, "btnOk")->click();
        });
        ui<QPushButton>("btnAddAnswer")->click();
        QCOMPARE(listedAnswers(), (QStringList{u"Answer1"_s, u"Answer2"_s, u"Answer3"_s, QString()}));

        // "Edit" shows the selected answer; Cancel keeps it.
        list->setCurrentRow(1);
        onNextModal<TfrmAnswer>([](TfrmAnswer* dialog) {
            QCOMPARE(dialog->windowTitle(), u"Edit Answer"_s);
            QCOMPARE(child<QLineEdit>(dialog, "edtAnswer")->text(), u"Answer2"_s);
            child<QLineEdit>(dialog, "edtAnswer")->setText(u"Never"_s);
            child<QPushButton>(dialog, "btnCancel")->click();
        });
        ui<QPushButton>("btnEditAnswer")->click();
        QCOMPARE(list->item(1)->text(), u"Answer2"_s);

        // With nothing selected "Edit" opens nothing and "Delete" removes nothing.
        list->clearSelection();
        bool opened = false;
        // The flag turns true only if a dialog appears in spite of the empty selection. Rejecting
        // that dialog lets the click return, so the test reports a failure instead of hanging.
        onNextModal<TfrmAnswer>([&opened](TfrmAnswer* dialog) {
            opened = true;
            dialog->reject();
        });
        ui<QPushButton>("btnEditAnswer")->click();
        ui<QPushButton>("btnDelAnswer")->click();
        QTest::qWait(30);
        QVERIFY(!opened);
        QCOMPARE(list->count(), 4);
        QApplication::processEvents();

        list->setCurrentRow(0);
        ui<QPushButton>("btnDelAnswer")->click();
        QCOMPARE(listedAnswers(), (QStringList{u"Answer2"_s, u"Answer3"_s, QString()}));

        // The empty answer goes out as an empty element; no answers at all as the separator alone.
        ui<QLineEdit>("edtPollTitle")->setText(u"T"_s);
        MsgMain::clearShown();
        ui<QPushButton>("btnOk")->click();
        // The two separators at the end enclose the empty answer. A server that splits at the sign
        // gets Answer2, Answer3 and an empty element.
        QCOMPARE(fieldValue(m_backend->posts().value(0), "pollanswers"), QByteArray("\xa5"
                                                                                    "Answer2\xa5"
                                                                                    "Answer3\xa5\xa5"));
        list->clear();
        QCOMPARE(EncodeAnswers(m_dialog->recordFromControls().pollanswers), kYen);
    }

    void failuresKeepTheDialogOpen_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("posts");
        QTest::addColumn<QString>("message");
        const QString addTrouble =
            u"There is a trouble adding this poll, please check your settings and your internet connection."_s;
        const QString editTrouble =
            u"There is a trouble editing this poll, please check your settings and your internet connection."_s;
        QTest::newRow("add: title exists") << false << 200 << QByteArray("EXIST RECORD") << 1
                                           << u"This poll title already exists. Please enter a new title."_s;
        QTest::newRow("add: BAD") << false << 200 << QByteArray("BAD") << 1 << addTrouble;
        // Each operation has its own conflict reply. The reply meant for the other one falls
        // through to the general trouble message.
        QTest::newRow("add: the update's conflict")
            << false << 200 << QByteArray("DON'T EXIST RECORD") << 1 << addTrouble;
        // The preliminary GET already fails with status 500, so the form is never posted. The
        // other add rows answer with status 200 and get as far as one POST.
        QTest::newRow("add: server error") << false << 500 << QByteArray("oops") << 0 << addTrouble;
        QTest::newRow("edit: poll gone")
            << true << 200 << QByteArray("DON'T EXIST RECORD") << 1
            << u"This poll title don't exists. Please close the edit windows and try again."_s;
        QTest::newRow("edit: BAD") << true << 200 << QByteArray("BAD") << 1 << editTrouble;
        QTest::newRow("edit: the create's conflict") << true << 200 << QByteArray("EXIST RECORD") << 1 << editTrouble;
        // The success reply must match exactly; OK followed by a line break counts as a failure.
        QTest::newRow("edit: OK and a line break") << true << 200 << QByteArray("OK\r\n") << 1 << editTrouble;
    }

    // The server's limits hold while typing; what typing cannot stop is named before sending.
    void serverLimitsHoldWhileTyping()
    {
        auto* title = ui<QLineEdit>("edtPollTitle");
        // Of 300 typed characters 255 stay. This title also satisfies the title check when Ok is
        // clicked further down.
        QTest::keyClicks(title, QString(300, u't'));
        QCOMPARE(title->text().size(), 255);
        auto* description = ui<QPlainTextEdit>("memDescription");
        description->setFocus();
        // Leaves room for ten characters, so of the sixteen typed next only a to j fit.
        description->insertPlainText(QString(3990, u'd'));
        QTest::keyClicks(description, u"abcdefghijklmnop"_s);
        QCOMPARE(description->toPlainText().size(), 4000);
        QTest::keyClick(description, Qt::Key_Return);
        // One break among 3999 characters makes 4000 on the way to the server, so a letter had to
        // give way for it.
        QCOMPARE(description->toPlainText().size(), 3999); // a line break is sent as two characters

        auto* answers = ui<QListWidget>("lbxAnswers");
        answers->clear();
        for (int i = 0; i < 100; ++i)
            answers->addItem(QString::number(i));
        ui<QPushButton>("btnAddAnswer")->click(); // the 101st: refused before any dialog opens
        QCOMPARE(answers->count(), 100);
        QVERIFY2(MsgMain::lastText().contains(u"at most 100 answers"_s), qPrintable(MsgMain::lastText()));

        MsgMain::clearShown();
        // The address is not checked while typing. Ok refuses it before the POST, and the dialog
        // stays open for the corrected image below.
        ui<QLineEdit>("edtHeaderImage")->setText(u"javascript:alert(1)"_s);
        ui<QPushButton>("btnOk")->click();
        QCOMPARE(m_backend->posts().size(), 0);
        QVERIFY2(MsgMain::lastText().contains(u"The header image is not an address the server accepts"_s),
                 qPrintable(MsgMain::lastText()));

        // A site-relative image is what owners type, and it goes.
        ui<QLineEdit>("edtHeaderImage")->setText(u"/images/logo.gif"_s);
        m_backend->server.setDefaultReply({200, "OK", {}, 0, false});
        ui<QPushButton>("btnOk")->click();
        QCOMPARE(m_backend->posts().size(), 1);
    }

    // A failed save must cost the user nothing: the dialog stays open in the same mode with the
    // typed text, shows exactly one warning and can be used to try again.
    void failuresKeepTheDialogOpen()
    {
        QFETCH(bool, edit);
        QFETCH(int, status);
        QFETCH(QByteArray, reply);
        QFETCH(int, posts);
        QFETCH(QString, message);
        m_backend->server.setDefaultReply({status, reply, {}, 0, false});
        if (edit)
            m_dialog->loadPoll(fetchedPoll());
        ui<QLineEdit>("edtPollTitle")->setText(u"Mine"_s);
        ui<QPlainTextEdit>("memDescription")->setPlainText(u"kept\ntext"_s);

        ui<QPushButton>("btnOk")->click();

        QCOMPARE(m_backend->posts().size(), posts);
        QCOMPARE(MsgMain::shown().size(), 1);
        QCOMPARE(MsgMain::shown()[0].kind, MsgMain::Kind::Warning);
        // A trouble message carries its reason below it.
        QCOMPARE(MsgMain::lastText().section(u"\n\n"_s, 0, 0), message);
        if (message.startsWith(u"There is a trouble"))
            QVERIFY2(MsgMain::lastText().size() > message.size() + 2, qPrintable(MsgMain::lastText()));
        QVERIFY(m_dialog->isVisible());
        QVERIFY(m_dialog->result() != QDialog::Accepted);
        QCOMPARE(ui<QLineEdit>("edtPollTitle")->text(), u"Mine"_s);
        QCOMPARE(ui<QPlainTextEdit>("memDescription")->toPlainText(), u"kept\ntext"_s);
        QCOMPARE(m_dialog->isEditMode(), edit);

        // The same dialog saves once the server agrees.
        m_backend->server.setDefaultReply({200, "OK", {}, 0, false});
        // Saves from the same dialog without setting anything again, which shows that the failed
        // attempt left no state behind that blocks the next one.
        ui<QPushButton>("btnOk")->click();
        QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
    }

    void refusedBeforeSending_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("themeId"); // empty: add mode
        QTest::addColumn<QString>("message"); // empty: sent
        QTest::newRow("empty title") << QString() << u"q"_s << u"a"_s << QString() << u"Please provide a Poll Title."_s;
        // Only a title without any characters is refused; blanks are neither trimmed nor rejected.
        QTest::newRow("title of blanks is sent") << u"   "_s << u"q"_s << u"a"_s << QString() << QString();
        // Theme id 9 has no match and lies beyond the list, so loading the poll leaves no theme
        // selected.
        QTest::newRow("no theme selected")
            << u"t"_s << u"q"_s << u"a"_s << u"9"_s << u"Please select a theme for this poll on the Theme page."_s;
        QTest::newRow("question outside the code page")
            << u"t"_s << u"Как дела?"_s << u"a"_s << QString()
            << u"The question contains the character \"К\", which cannot be sent to the server. Use Western "
               u"European characters only. The poll scripts on this site are older than this program: newer scripts "
               u"take every language."_s;
        QTest::newRow("answer holding the separator")
            << u"t"_s << u"q"_s << (u"5"_s + kYen) << QString()
            << u"The answer 1 contains the character \"¥\", which separates answers on the way to the server. "
               u"Remove it from the answer."_s;
        // The euro sign has no place in Latin-1, so this row pins that the code page used for
        // sending is wider than that.
        QTest::newRow("euro sign travels") << u"5 €"_s << u"q"_s << u"a"_s << QString() << QString();
    }

    // Each row sets title, question and one answer, then clicks Ok. An empty message column means
    // the poll has to go through; otherwise the exact message is expected.
    void refusedBeforeSending()
    {
        QFETCH(QString, title);
        QFETCH(QString, question);
        QFETCH(QString, answer);
        QFETCH(QString, themeId);
        QFETCH(QString, message);
        // A theme id can only come in through a loaded poll, so such rows run in edit mode and the
        // rest in add mode.
        if (!themeId.isEmpty()) {
            TPollRecord record = fetchedPoll();
            record.theme_id = themeId;
            m_dialog->loadPoll(record);
        }
        ui<QLineEdit>("edtPollTitle")->setText(title);
        ui<QLineEdit>("edtQuestion")->setText(question);
        // The default answers are replaced by a single one, which is why the message speaks of
        // answer 1; it counts from 1.
        ui<QListWidget>("lbxAnswers")->clear();
        ui<QListWidget>("lbxAnswers")->addItem(answer);

        ui<QPushButton>("btnOk")->click();

        if (message.isEmpty()) {
            QVERIFY(MsgMain::shown().isEmpty());
            QCOMPARE(m_backend->posts().size(), 1);
            QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
            return;
        }
        QCOMPARE(MsgMain::lastText(), message);
        // Counts all requests, not just posts: a refused poll must not even cause the GET that
        // comes before an add.
        QCOMPARE(m_backend->server.requestCount(), 0);
        QVERIFY(m_dialog->isVisible());
        QCOMPARE(ui<QLineEdit>("edtQuestion")->text(), question);
    }

    // Right-to-left text stands at the right edge of its field and runs leftwards; Latin text at the left.
    void textTakesItsOwnDirection_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("Arabic") << u"ما رأيك في الاستطلاع؟"_s << true;
        QTest::newRow("Hebrew") << u"מה דעתך?"_s << true;
        QTest::newRow("Polish") << u"Ankieta zażółć"_s << false;
    }
    void textTakesItsOwnDirection()
    {
        QFETCH(QString, text);
        QFETCH(bool, rightToLeft);
        m_dialog->show();
        for (const char* name : {"edtPollTitle", "edtQuestion", "edtHeaderTitle", "edtFooterTitle"}) {
            auto* edit = ui<QLineEdit>(name);
            edit->setText(text);
            // Position 0 is the start of the text in reading order, so the cursor stands at the
            // right edge for Arabic and Hebrew and at the left for Polish. Its place relative to
            // the middle of the field tells the direction.
            edit->setCursorPosition(0);
            (void)edit->grab(); // lays the text out as the window shows it
            const bool startsRight =
                edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x() > edit->width() / 2;
            QVERIFY2(startsRight == rightToLeft, name);
        }
        auto* description = ui<QPlainTextEdit>("memDescription");
        description->setPlainText(text);
        QTextCursor start(description->document());
        description->setTextCursor(start);
        (void)description->grab();
        // cursorRect is given in viewport coordinates, so the middle is taken from the viewport
        // and not from the whole widget.
        QCOMPARE(description->cursorRect().center().x() > description->viewport()->width() / 2, rightToLeft);
    }

    // The title holds 255 characters as the server counts them, four-byte ones too, and no more.
    void titleLimitCountsCharacters_data()
    {
        QTest::addColumn<QString>("character");
        QTest::newRow("Latin") << u"a"_s;
        // This emoji takes two QChar units. 255 of them make 510 units, so a plain maxLength of
        // 255 would cut the text after about half.
        QTest::newRow("emoji") << u"🍕"_s;
    }
    void titleLimitCountsCharacters()
    {
        QFETCH(QString, character);
        auto* title = ui<QLineEdit>("edtPollTitle");
        title->clear();
        title->insert(character.repeated(255));
        QCOMPARE(title->text(), character.repeated(255));
        // The 256th character must be dropped whole; half a surrogate pair left at the end would
        // fail the comparison.
        title->insert(character);
        QCOMPARE(title->text(), character.repeated(255));
    }

    void modalResults()
    {
        // Ok returns Accepted from the modal loop only after the server took the poll.
        onNextModal<TfrmPoll>([](TfrmPoll* dialog) {
            child<QLineEdit>(dialog, "edtPollTitle")->setText(u"Modal"_s);
            child<QPushButton>(dialog, "btnOk")->click();
        });
        // The dialog is already visible from init(). Qt applies a change of modality only when a
        // window is shown again, so it is hidden and exec() shows it modally.
        m_dialog->hide();
        QCOMPARE(m_dialog->exec(), int(QDialog::Accepted));
        QCOMPARE(m_backend->posts().size(), 1);

        // Cancel, or closing the window, sends nothing.
        m_backend->server.clearRequests();
        // The first dialog has saved its poll, so the cancel cases start with a new one. The
        // recorded requests were cleared before so that the final count covers these cases alone.
        openEditor();
        m_dialog->hide();
        onNextModal<TfrmPoll>([](TfrmPoll* dialog) { child<QPushButton>(dialog, "btnCancel")->click(); });
        QCOMPARE(m_dialog->exec(), int(QDialog::Rejected));
        // Closing the window takes the same way out as Cancel. The dialog is run a second time
        // here, so a rejected one must be reusable.
        onNextModal<TfrmPoll>([](TfrmPoll* dialog) { dialog->close(); });
        QCOMPARE(m_dialog->exec(), int(QDialog::Rejected));
        QCOMPARE(m_backend->server.requestCount(), 0);
    }
};

// Supplies main() with the application object that widgets need. The moc output is included after
// it because the class with Q_OBJECT is defined in a source file rather than a header.
QTEST_MAIN(TestPollEditor)
#include "TestPollEditor.moc"
