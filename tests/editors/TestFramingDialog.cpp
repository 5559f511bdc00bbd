// Sites That May Show the Polls, on a fake server: what the dialog shows for each kind of site (new, ran
// before, the owner's choice, older scripts), what Ok sends and when it sends nothing, and the refusals.
#include "EditorFixture.h"
#include "service/SiteFraming.h"
#include "ui/dialogs/FFraming.h"
#include "ui/widgets/MsgMain.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

Q_DECLARE_METATYPE(TFeatureStatus)

class TestFramingDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { MsgMain::setAutoAnswer(true); }
    void init() { MsgMain::clearShown(); }

    // The site as read, the user's choice, and what Ok sent (no 48: nothing).
    void okSends_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("anyShown");   // "Any site" chosen when the dialog opens
        QTest::addColumn<bool>("notice");     // the sentence on a site that ran before
        QTest::addColumn<bool>("chooseAny");  // the user's choice
        QTest::addColumn<QString>("typed");   // the list as typed; "-" leaves it
        QTest::addColumn<QByteArray>("sent"); // "framing|origins" of the 48, empty when none went
        QTest::newRow("ran before, kept as it is: the choice is recorded")
            << QByteArray("\"framing\",\"any\",\"kept\"^OK") << true << true << true << u"-"_s << QByteArray("any|");
        QTest::newRow("ran before, the site alone")
            << QByteArray("\"framing\",\"any\",\"kept\"^OK") << true << true << false << u"-"_s << QByteArray("self|");
        QTest::newRow("new site, sites listed")
            << QByteArray("\"framing\",\"self\",\"new\"^OK") << false << false << false
            << u" HTTPS://Blog.Example.com/\n\nhttps://*.example.org\nhttps://blog.example.com"_s
            << QByteArray("self|https://blog.example.com\nhttps://*.example.org");
        QTest::newRow("new site unchanged: nothing sent")
            << QByteArray("\"framing\",\"self\",\"new\"^OK") << false << false << false << u"-"_s << QByteArray();
        QTest::newRow("the owner's list unchanged, retyped: nothing sent")
            << QByteArray("\"framing\",\"self\",\"owner\"^\"origin\",\"https://a.example\"^OK") << false << false
            << false << u"https://A.example/"_s << QByteArray();
        QTest::newRow("the owner's list emptied")
            << QByteArray("\"framing\",\"self\",\"owner\"^\"origin\",\"https://a.example\"^OK") << false << false
            << false << QString() << QByteArray("self|");
    }

    void okSends()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, anyShown);
        QFETCH(bool, notice);
        QFETCH(bool, chooseAny);
        QFETCH(QString, typed);
        QFETCH(QByteArray, sent);
        EditorBackend backend;
        QVERIFY(backend.start());
        backend.server.enqueue(200, reply);
        TFramingClient& client = backend.clients->framing;
        TfrmFraming dialog(client);
        QCOMPARE(dialog.load(), TFeatureStatus::Ok);
        QCOMPARE(child<QRadioButton>(&dialog, "rdbAnySite")->isChecked(), anyShown);
        QCOMPARE(child<QLabel>(&dialog, "lblNotice")->isVisibleTo(&dialog), notice);
        QCOMPARE(child<QPlainTextEdit>(&dialog, "memOrigins")->isEnabled(), !anyShown);
        child<QRadioButton>(&dialog, chooseAny ? "rdbAnySite" : "rdbListed")->setChecked(true);
        if (typed != u"-")
            child<QPlainTextEdit>(&dialog, "memOrigins")->setPlainText(typed);
        child<QPushButton>(&dialog, "btnOk")->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY2(MsgMain::shown().isEmpty(), qPrintable(MsgMain::lastText()));
        const auto posts = backend.posts();
        QCOMPARE(posts.size(), sent.isEmpty() ? 1 : 2);
        if (!sent.isEmpty()) {
            QCOMPARE(fieldValue(posts[1], "action"), QByteArray("48"));
            QCOMPARE(fieldValue(posts[1], "framing") + '|' + fieldValue(posts[1], "origins"), sent);
        }
    }

    // A line that is no site address stops Ok before anything goes; a list the scripts refuse keeps the dialog
    // open with what was typed.
    void refusals()
    {
        EditorBackend backend;
        QVERIFY(backend.start());
        backend.server.enqueue(200, "\"framing\",\"self\",\"new\"^OK");
        TFramingClient& client = backend.clients->framing;
        TfrmFraming dialog(client);
        QCOMPARE(dialog.load(), TFeatureStatus::Ok);
        auto* list = child<QPlainTextEdit>(&dialog, "memOrigins");
        list->setPlainText(u"https://ok.example\nblog.example.com/polls"_s);
        child<QPushButton>(&dialog, "btnOk")->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(MsgMain::shown().size(), 1);
        QVERIFY2(MsgMain::lastText().startsWith(u"\"blog.example.com/polls\" is not a site address."_s),
                 qPrintable(MsgMain::lastText()));
        QCOMPARE(backend.posts().size(), 1);

        MsgMain::clearShown();
        list->setPlainText(u"https://ok.example"_s);
        backend.server.enqueue(200, "INVALID origins");
        child<QPushButton>(&dialog, "btnOk")->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY2(MsgMain::lastText().startsWith(u"The sites that may show the polls could not be saved: The scripts "
                                                u"refused the list"_s),
                 qPrintable(MsgMain::lastText()));
        QCOMPARE(list->toPlainText(), u"https://ok.example"_s);
        QCOMPARE(backend.posts().size(), 2);
    }

    // polloptions.php's origins show beside the list, for the owner to change there.
    void fileOrigins()
    {
        EditorBackend backend;
        QVERIFY(backend.start());
        backend.server.enqueue(
            200,
            "\"framing\",\"any\",\"owner\"^\"file\",\"https://www.example.org\"^\"file\",\"https://b.example\"^OK");
        TFramingClient& client = backend.clients->framing;
        TfrmFraming dialog(client);
        QCOMPARE(dialog.load(), TFeatureStatus::Ok);
        auto* file = child<QLabel>(&dialog, "lblFileOrigins");
        QVERIFY(file->isVisibleTo(&dialog));
        QVERIFY2(file->text().contains(u"https://www.example.org, https://b.example"_s), qPrintable(file->text()));
        QVERIFY(child<QPlainTextEdit>(&dialog, "memOrigins")->toPlainText().isEmpty());
    }

    // Older scripts: the dialog says what newer ones add and gives the polloptions.php line; nothing can be sent.
    void olderScripts()
    {
        EditorBackend backend;
        QVERIFY(backend.start());
        backend.server.enqueue(200, "INVALID action");
        TFramingClient& client = backend.clients->framing;
        TfrmFraming dialog(client);
        QCOMPARE(dialog.load(), TFeatureStatus::NotSupported);
        const QString notice = child<QLabel>(&dialog, "lblNotice")->text();
        QVERIFY2(notice.startsWith(u"Newer poll scripts keep the list of sites"_s), qPrintable(notice));
        QVERIFY2(notice.contains(u"$frame_ancestors = [\"https://www.example.com\"];"_s), qPrintable(notice));
        QVERIFY(child<QLabel>(&dialog, "lblNotice")->isVisibleTo(&dialog));
        for (const char* control : {"rdbListed", "rdbAnySite", "memOrigins", "btnOk"})
            QVERIFY2(!child<QWidget>(&dialog, control)->isEnabled(), control);
        QCOMPARE(backend.posts().size(), 1);
    }
};

QTEST_MAIN(TestFramingDialog)
#include "TestFramingDialog.moc"
