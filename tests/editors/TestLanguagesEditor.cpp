// Visitor languages in the program, on a fake server: the poll editor's language box (read when an
// existing poll opens, or when a new poll's box is first opened; sent after the poll's save only when
// changed) and the site's Visitor Languages dialog (site language, browser language, own texts per language).
#include "EditorFixture.h"
#include "ui/dialogs/FLanguages.h"
#include "ui/dialogs/FPoll.h"
#include "ui/widgets/MsgMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Each record holds tag, native name, English name and direction, with its closing ^ already on,
// so languagesReply can join them as they are. The order counts: behind "Site's language" at index
// 0, Deutsch comes to index 2 in the poll editor's box, as pollLanguage checks.
const QString kShipped = u"\"language\",\"en\",\"English\",\"English\",\"ltr\"^"
                         u"\"language\",\"de\",\"Deutsch\",\"German\",\"ltr\"^"
                         u"\"language\",\"ar\",\"العربية\",\"Arabic\",\"rtl\"^"_s;

// Puts a whole answer to action 36 together: the site record, the three languages, then poll or
// text records, closed by OK. Both arguments must bring their own closing ^; records may be empty.
QByteArray languagesReply(const QString& site, const QString& records)
{
    return (site + kShipped + records + u"OK"_s).toUtf8();
}

// A text record holds key, English text, the catalogue's translation and the site's own text. The
// vote button has no own text and thanks has "Merci!", so one can be filled in and the other
// cleared. kShipped has to stand above these constants, since languagesReply reads it while they
// are initialised.
const QByteArray kGermanTexts = languagesReply(
    u"\"site\",\"de\",\"Y\"^"_s, u"\"text\",\"vote_button\",\"Vote\",\"Abstimmen\",\"\"^"
                                 u"\"text\",\"thanks\",\"Thank you for voting.\",\"Danke.\",\"Merci!\"^"_s);
const QByteArray kArabicTexts =
    languagesReply(u"\"site\",\"de\",\"Y\"^"_s, u"\"text\",\"vote_button\",\"Vote\",\"صوّت\",\"\"^"
                                                u"\"text\",\"thanks\",\"Thank you for voting.\",\"شكرًا\",\"\"^"_s);

// Gives the action numbers of the POST requests in the order sent. The GET before a create does
// not appear, which is why newPollLanguageFollowsTheCreate queues five replies but expects four
// actions.
QList<QByteArray> actionsOf(const EditorBackend& backend)
{
    QList<QByteArray> out;
    for (const auto& fields : backend.posts())
        out.append(fieldValue(fields, "action"));
    return out;
}

// Id 42 is the one in the "poll" records of pollLanguage_data, and theme 7 is the one theme line
// the tests give the editor.
TPollRecord lunchPoll()
{
    TPollRecord record;
    record.poll_id = u"42"_s;
    record.poll_title = u"Lunch"_s;
    record.poll_width = 100;
    record.theme_id = u"7"_s;
    record.pollanswers = {u"Yes"_s};
    return record;
}

} // namespace

// Each test starts its own EditorBackend, so queued replies and recorded requests stay within it.
// The list of shown messages in MsgMain is shared, and init clears it before each test.
class TestLanguagesEditor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { MsgMain::setAutoAnswer(true); }
    void init() { MsgMain::clearShown(); }

    void pollLanguage_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("choose"); // tag to pick; "-" to leave the box as it is
        QTest::addColumn<QString>("shown");  // the box's text before the choice
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QList<QByteArray>>("actions");
        // A null value means that no 39 is expected, an empty one that a 39 goes with an empty
        // poll_language. QByteArray() and QByteArray("") compare equal, so pollLanguage tells them
        // apart with isNull.
        QTest::addColumn<QByteArray>("sent"); // poll_language of the 39, if any

        const QByteArray arabic = languagesReply(u"\"site\",\"de\",\"Y\"^"_s, u"\"poll\",\"42\",\"ar\"^"_s);
        const QByteArray siteOnly = languagesReply(u"\"site\",\"de\",\"N\"^"_s, u"\"poll\",\"42\",\"\"^"_s);
        QTest::newRow("changed: sent after the save") << siteOnly << u"ar"_s << u"Site's language"_s << true
                                                      << QList<QByteArray>{"36", "3", "39"} << QByteArray("ar");
        QTest::newRow("unchanged: not sent")
            << arabic << u"-"_s << u"العربية"_s << true << QList<QByteArray>{"36", "3"} << QByteArray();
        // The empty tag is the data of the "Site's language" entry, so findData(choose) picks that
        // entry.
        QTest::newRow("back to the site's: sent empty")
            << arabic << QString() << u"العربية"_s << true << QList<QByteArray>{"36", "3", "39"} << QByteArray("");
        // kShipped has no tlh, so the box shows the bare tag. A 39 here would mean that merely
        // opening and saving a poll had changed its language.
        QTest::newRow("language no longer shipped: kept")
            << languagesReply(u"\"site\",\"de\",\"Y\"^"_s, u"\"poll\",\"42\",\"tlh\"^"_s) << u"-"_s << u"tlh"_s << true
            << QList<QByteArray>{"36", "3"} << QByteArray();
        QTest::newRow("older scripts: disabled") << QByteArray("INVALID action") << u"de"_s << u"Site's language"_s
                                                 << false << QList<QByteArray>{"36", "3"} << QByteArray();
        // The site record lacks its fields, so the reply is of no use although it ends in OK. The
        // poll must still be saved, with a 3 and no 39.
        QTest::newRow("unreadable reply: disabled, nothing changed unasked")
            << QByteArray("\"site\"^OK") << u"de"_s << u"Site's language"_s << false << QList<QByteArray>{"36", "3"}
            << QByteArray();
    }

    void pollLanguage()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, choose);
        QFETCH(QString, shown);
        QFETCH(bool, enabled);
        QFETCH(QList<QByteArray>, actions);
        QFETCH(QByteArray, sent);

        EditorBackend backend;
        QVERIFY(backend.start());
        QStringList themeLines{themeLine(themeValues(u"7"_s, u"Sunset"_s))};
        QStringList themeIds;
        TfrmPoll editor(*backend.clients, themeLines, themeIds);
        editor.loadPoll(lunchPoll());
        backend.server.enqueue(200, reply);
        editor.loadLanguages();
        // A second read would show up as another 36 in the list of actions compared below.
        editor.loadLanguages(); // once per dialog

        auto* box = child<QComboBox>(&editor, "cbxLanguage");
        QCOMPARE(box->currentText(), shown);
        QCOMPARE(box->isEnabled(), enabled);
        if (!enabled)
            QVERIFY2(!box->toolTip().isEmpty(), "a disabled box says why");
        if (reply == "INVALID action")
            QVERIFY2(box->toolTip().startsWith(u"Newer poll scripts add visitor languages"_s),
                     qPrintable(box->toolTip()));
        if (enabled) {
            QCOMPARE(box->itemText(0), u"Site's language"_s);
            QCOMPARE(box->findText(u"Deutsch"_s), 2); // by native name, in the scripts' order
            if (choose != u"-")
                box->setCurrentIndex(box->findData(choose));
        }

        editor.findChild<QPushButton*>(u"btnOk"_s)->click();
        QCOMPARE(editor.result(), int(QDialog::Accepted));
        QVERIFY2(MsgMain::shown().isEmpty(), qPrintable(MsgMain::lastText()));
        QCOMPARE(actionsOf(backend), actions);
        if (!sent.isNull()) {
            const auto last = backend.posts().last();
            QCOMPARE(fieldValue(last, "poll_id"), QByteArray("42"));
            QCOMPARE(fieldValue(last, "poll_language"), sent);
        }
    }

    // A new poll asks nothing until its box is opened; the choice follows the create, on the id the list gives.
    void newPollLanguageFollowsTheCreate()
    {
        EditorBackend backend;
        QVERIFY(backend.start());
        QStringList themeLines{themeLine(themeValues(u"7"_s, u"Sunset"_s))};
        QStringList themeIds;
        TfrmPoll editor(*backend.clients, themeLines, themeIds);
        editor.show();
        auto* box = child<QComboBox>(&editor, "cbxLanguage");
        QCOMPARE(box->count(), 1);
        QCOMPARE(backend.server.requestCount(), 0);

        // The reply must be queued before showPopup, which reads the languages at once: the count
        // checked right after is 4, the "Site's language" entry plus the three of kShipped.
        backend.server.enqueue(200, languagesReply(u"\"site\",\"en\",\"Y\"^"_s, QString()));
        box->showPopup();
        box->hidePopup();
        QCOMPARE(box->count(), 4);
        // "<absent>" is what fieldValue gives for a field that was not sent: a new poll has no id
        // to ask about.
        QCOMPARE(fieldValue(backend.posts().value(0), "poll_id"), QByteArray("<absent>"));
        box->setCurrentIndex(box->findData(u"ar"_s));

        child<QLineEdit>(&editor, "edtPollTitle")->setText(u"Fresh"_s);
        // Replies are used in the order queued: GET, create (2), list (5), language (39). The
        // create's answer holds no id, so the list has to supply it, and the 39 must carry 12,
        // from the row titled Fresh, not 5 from Old.
        backend.server.enqueue(200, "OK"); // the GET before a create
        backend.server.enqueue(200, "OK");
        backend.server.enqueue(200, "\"5\",\"Old\",\"\",\"Y\"^\"12\",\"Fresh\",\"\",\"Y\"^OK");
        backend.server.enqueue(200, "DON'T EXIST RECORD"); // deleted meanwhile
        editor.findChild<QPushButton*>(u"btnOk"_s)->click();
        QCOMPARE(actionsOf(backend), (QList<QByteArray>{"36", "2", "5", "39"}));
        QCOMPARE(fieldValue(backend.posts().last(), "poll_id"), QByteArray("12"));
        QCOMPARE(fieldValue(backend.posts().last(), "poll_language"), QByteArray("ar"));
        // The poll is saved: the editor closes, and the lost language is told, not passed over.
        QCOMPARE(editor.result(), int(QDialog::Accepted));
        QCOMPARE(MsgMain::shown().size(), 1);
        QVERIFY2(MsgMain::lastText().startsWith(u"The poll was saved, but its language could not be saved"_s),
                 qPrintable(MsgMain::lastText()));
    }

    // Once the site's scripts were found older, a new editor shows the box disabled from the start, unasked.
    void olderScriptsKnownBeforeTheEditorOpens()
    {
        EditorBackend backend;
        QVERIFY(backend.start());
        backend.server.setDefaultReply({200, "INVALID action", {}, 0, false});
        TSiteLanguages site;
        // From this answer the languages client learns that the scripts are older. The editor
        // below is built on the same clients and finds that out without asking, so the one request
        // counted at the end is this one.
        QCOMPARE(backend.clients->languages.get(QString(), QString(), site), TFeatureStatus::NotSupported);
        QStringList themeLines{themeLine(themeValues(u"7"_s, u"Sunset"_s))};
        QStringList themeIds;
        TfrmPoll editor(*backend.clients, themeLines, themeIds);
        auto* box = child<QComboBox>(&editor, "cbxLanguage");
        QVERIFY(!box->isEnabled());
        QVERIFY2(box->toolTip().startsWith(u"Newer poll scripts add visitor languages"_s), qPrintable(box->toolTip()));
        QCOMPARE(box->currentText(), u"Site's language"_s);
        QCOMPARE(backend.server.requestCount(), 1);
    }

    void dialogShowsTheSite()
    {
        EditorBackend backend;
        QVERIFY(backend.start());
        backend.server.enqueue(200, kGermanTexts);
        TfrmLanguages dialog(backend.clients->languages);
        QCOMPARE(dialog.load(), TFeatureStatus::Ok);
        QCOMPARE(fieldValue(backend.posts().value(0), "action"), QByteArray("36"));

        // The native name comes first, then the English one; where the two are the same, as for
        // English, the name stands once. This box has no "Site's language" entry, so its count is
        // 3.
        QCOMPARE(child<QComboBox>(&dialog, "cbxSiteLanguage")->currentText(), u"Deutsch (German)"_s);
        QCOMPARE(child<QComboBox>(&dialog, "cbxSiteLanguage")->count(), 3);
        QCOMPARE(child<QComboBox>(&dialog, "cbxSiteLanguage")->itemText(0), u"English"_s);
        QVERIFY(child<QCheckBox>(&dialog, "chkNegotiate")->isChecked());
        QCOMPARE(child<QComboBox>(&dialog, "cbxTextLanguage")->currentData().toString(), u"de"_s);
        // Column 0 is the English text, 1 the catalogue's translation and 2 the site's own text,
        // the one the user may edit.
        auto* table = child<QTableWidget>(&dialog, "tblTexts");
        QCOMPARE(table->rowCount(), 2);
        QCOMPARE(table->item(1, 0)->text(), u"Thank you for voting."_s);
        QCOMPARE(table->item(1, 1)->text(), u"Danke."_s);
        QCOMPARE(table->item(1, 2)->text(), u"Merci!"_s);
        QVERIFY(!(table->item(1, 1)->flags() & Qt::ItemIsEditable));
        QVERIFY(table->item(1, 2)->flags() & Qt::ItemIsEditable);
        // The dialog is not shown in this test, so isVisible would be false whatever the label's
        // state; isVisibleTo tells whether it would appear along with the dialog.
        QVERIFY(!child<QLabel>(&dialog, "lblNotice")->isVisibleTo(&dialog));

        // Cancel sends nothing, whatever was changed.
        child<QCheckBox>(&dialog, "chkNegotiate")->setChecked(false);
        table->item(0, 2)->setText(u"Los!"_s);
        child<QPushButton>(&dialog, "btnCancel")->click();
        QCOMPARE(backend.posts().size(), 1);
    }

    // Own texts in two languages and the site's settings travel on Ok, each only when it differs from the
    // server's; a failure keeps the dialog open, and what was saved is not sent again.
    void dialogSavesChanges()
    {
        EditorBackend backend;
        QVERIFY(backend.start());
        backend.server.enqueue(200, kGermanTexts);
        TfrmLanguages dialog(backend.clients->languages);
        QCOMPARE(dialog.load(), TFeatureStatus::Ok);
        auto* table = child<QTableWidget>(&dialog, "tblTexts");
        // Row 0 is vote_button, which gains an own text; row 1 is thanks, which loses "Merci!".
        // Both edits are German and must outlast the switch to Arabic below.
        table->item(0, 2)->setText(u"Los!"_s);
        table->item(1, 2)->setText(QString()); // back to the catalogue

        // Changing the language in the box sends a 36 at once, so its reply must be queued first.
        // The same table is then filled again with the Arabic texts.
        backend.server.enqueue(200, kArabicTexts);
        auto* texts = child<QComboBox>(&dialog, "cbxTextLanguage");
        texts->setCurrentIndex(texts->findData(u"ar"_s));
        QCOMPARE(table->item(0, 1)->text(), u"صوّت"_s);
        QVERIFY(table->item(0, 1)->textAlignment() & Qt::AlignRight);
        QCOMPARE(fieldValue(backend.posts().last(), "language"), QByteArray("ar"));
        table->item(1, 2)->setText(u"شكرًا لك"_s);
        table->item(0, 2)->setText(u"   "_s); // blanks only: nothing to show, nothing to send

        auto* site = child<QComboBox>(&dialog, "cbxSiteLanguage");
        site->setCurrentIndex(site->findData(u"ar"_s));
        // The settings go before the texts, so the first Ok saves the site language and then stops
        // at the first 38.
        backend.server.enqueue(200, "OK");                 // 37
        backend.server.enqueue(200, "INVALID text_value"); // the first 38 fails
        child<QPushButton>(&dialog, "btnOk")->click();
        QVERIFY(dialog.result() != QDialog::Accepted);
        QCOMPARE(MsgMain::shown().size(), 1);
        QVERIFY2(MsgMain::lastText().contains(u"at most 500 characters"_s), qPrintable(MsgMain::lastText()));

        backend.server.clearRequests();
        backend.server.setDefaultReply({200, "OK", {}, 0, false});
        child<QPushButton>(&dialog, "btnOk")->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QList<QByteArray> sent;
        for (const auto& fields : backend.posts())
            sent.append(fieldValue(fields, "action") + ' ' + fieldValue(fields, "language") + ' ' +
                        fieldValue(fields, "text_key") + '=' + fieldValue(fields, "text_value"));
        // No 37 appears, since the first Ok saved it, and nothing goes for the Arabic vote_button,
        // which held blanks. The texts go by language and then by key, ar before de and thanks
        // before vote_button; the empty value is what clears "Merci!".
        QCOMPARE(sent, (QList<QByteArray>{"38 ar thanks=" + u"شكرًا لك"_s.toUtf8(),
                                          "38 de thanks=", "38 de vote_button=Los!"}));
    }

    void dialogAgainstOlderScripts()
    {
        EditorBackend backend;
        QVERIFY(backend.start());
        backend.server.setDefaultReply({200, "INVALID action", {}, 0, false});
        TfrmLanguages dialog(backend.clients->languages);
        QCOMPARE(dialog.load(), TFeatureStatus::NotSupported);
        auto* notice = child<QLabel>(&dialog, "lblNotice");
        QVERIFY(notice->isVisibleTo(&dialog));
        QVERIFY2(notice->text().startsWith(u"Newer poll scripts add visitor languages"_s), qPrintable(notice->text()));
        for (const char* name : {"cbxSiteLanguage", "chkNegotiate", "cbxTextLanguage", "tblTexts", "btnOk"})
            QVERIFY2(!child<QWidget>(&dialog, name)->isEnabled(), name);
        // Cancel has to stay usable as the way out while the controls above are off.
        QVERIFY(child<QWidget>(&dialog, "btnCancel")->isEnabled());
    }
};

QTEST_MAIN(TestLanguagesEditor)
#include "TestLanguagesEditor.moc"
