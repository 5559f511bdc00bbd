// The main window's Add Poll and Edit Poll commands with the real poll editor, on a fake server.
#include "EditorFixture.h"
#include "ui/dialogs/FLanguages.h"
#include "ui/dialogs/FPoll.h"
#include "ui/main/FMain.h"
#include "ui/widgets/MsgMain.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

using namespace Qt::Literals::StringLiterals;

namespace {

const QByteArray kList = "\"7\",\"First poll\",\"About things\",\"Y\"^\"9\",\"Second\",\"Two\",\"N\"^OK";
// The list as it stands after the create, with row 10 added: three rows in the window show that it
// read the list again.
const QByteArray kListAfter = "\"7\",\"First poll\",\"About things\",\"Y\"^\"9\",\"Second\",\"Two\",\"N\"^"
                              "\"10\",\"Third\",\"\",\"Y\"^OK";
// Poll 7 uses theme 7, the third theme of a list whose ids have a gap.
const QByteArray kPoll = "\"7\",\"First poll\",\"150\",\"0\",\"About\",\"Y\",\"\",\"N\",\"\",\"\",\"\",\"N\",\"\",\"\","
                         "\"0\",\"Which?\",\"7\",\"\xA5Yes\xA5No\xA5\"^OK";

// A POST gives its action number and another request its method, so the GET before a create keeps
// its place in the order.
QList<QByteArray> actions(const FakeHttpServer& server)
{
    QList<QByteArray> out;
    for (const auto& request : server.requests())
        out.append(request.method == "POST" ? fieldValue(FakeHttpServer::formFields(request), "action")
                                            : request.method);
    return out;
}

QByteArray themes()
{
    return themeListReply(
        {themeValues(u"1"_s, u"Classic"_s), themeValues(u"2"_s, u"Ocean"_s), themeValues(u"7"_s, u"Sunset"_s)});
}

} // namespace

class TestMainWindowEditors : public QObject
{
    Q_OBJECT

    std::unique_ptr<FakeHttpServer> m_server;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TfrmMain> m_window;

    QTreeWidget* list() const { return m_window->findChild<QTreeWidget*>(u"lvwItems"_s); }
    QPushButton* button(const char* name) const { return m_window->findChild<QPushButton*>(QLatin1String(name)); }

public:
    // QTEST_MAIN calls a public static initMain before it creates the application object, and Qt
    // wants this attribute set by then.
    static void initMain() { QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts); }

private Q_SLOTS:
    void initTestCase()
    {
        MsgMain::setAutoAnswer(true);
        // The fake servers answer as scripts from before UTF-8 do.
        TActionTransport::setNewSiteTextEncoding(TTextEncoding::Windows1252);
    }

    void init()
    {
        MsgMain::clearShown();
        m_server = std::make_unique<FakeHttpServer>();
        QVERIFY(m_server->start());
        // A request without a queued reply gets BAD. The 24 that follows a reload is one of these,
        // and the tests expect no message for it.
        m_server->setDefaultReply({200, "BAD", {}, 0, false});
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        // Startup uses up two replies, the second being the list. They and the connection settings
        // must be in place before show().
        m_server->enqueue(200, "OK");
        m_server->enqueue(200, kList);
        m_window = std::make_unique<TfrmMain>(m_dir->path());
        m_window->connectionSettings().webserver = m_server->url();
        m_window->connectionSettings().dbpassword = u"secret"_s;
        QSignalSpy done(m_window.get(), &TfrmMain::startupTasksDone);
        m_window->show();
        // wait() counts a signal emitted while it runs, so startup has to end from the event loop,
        // within 5000 ms.
        QVERIFY(done.wait(5000));
        QCOMPARE(list()->topLevelItemCount(), 2);
        // Drops the requests of startup, so that a test can count its own from index 0.
        m_server->clearRequests();
    }

    void cleanup()
    {
        // The window goes first, while the server and the directory it was given still exist.
        m_window.reset();
        m_server.reset();
        m_dir.reset();
    }

    void addPollSavesAndReloads()
    {
        m_server->enqueue(200, themes());
        m_server->enqueue(200, "OK"); // the GET before a create
        m_server->enqueue(200, "OK");
        m_server->enqueue(200, kListAfter);
        // The handler must be set before the click, because the editor is modal and mouseClick
        // returns after it has closed.
        onNextModal<TfrmPoll>([](TfrmPoll* editor) {
            QCOMPARE(editor->windowTitle(), u"Add Poll"_s);
            QCOMPARE(child<QComboBox>(editor, "cbxTheme")->count(), 3);
            QCOMPARE(child<QComboBox>(editor, "cbxTheme")->currentText(), u"Classic"_s);
            child<QLineEdit>(editor, "edtPollTitle")->setText(u"Third"_s);
            child<QPushButton>(editor, "btnOk")->click();
        });
        QTest::mouseClick(button("bsSkinButton5"), Qt::LeftButton);

        QCOMPARE(actions(*m_server), (QList<QByteArray>{"11", "GET", "2", "5", "24"}));
        // Index 2 is the create, after the 11 and the GET.
        QCOMPARE(fieldValue(FakeHttpServer::formFields(m_server->requests()[2]), "poll_title"), QByteArray("Third"));
        QCOMPARE(list()->topLevelItemCount(), 3);
        QVERIFY(MsgMain::shown().isEmpty());
    }

    void cancelledEditorSendsNothingMore()
    {
        m_server->enqueue(200, themes());
        onNextModal<TfrmPoll>([](TfrmPoll* editor) {
            child<QLineEdit>(editor, "edtPollTitle")->setText(u"Never"_s);
            child<QPushButton>(editor, "btnCancel")->click();
        });
        QTest::mouseClick(button("bsSkinButton5"), Qt::LeftButton);
        // The themes are read before the editor opens, so the 11 goes out even when the user
        // cancels.
        QCOMPARE(actions(*m_server), QList<QByteArray>{"11"});
        QCOMPARE(list()->topLevelItemCount(), 2);
    }

    void editPollFillsTheEditorAndReloads()
    {
        list()->setCurrentItem(list()->topLevelItem(0));
        // Five replies in the order of use: poll (9), themes (11), languages (36), save (3) and
        // list (5). The first three are used up before the handler's checks run.
        m_server->enqueue(200, kPoll);
        m_server->enqueue(200, themes());
        m_server->enqueue(200,
                          u"\"site\",\"en\",\"Y\"^\"language\",\"en\",\"English\",\"English\",\"ltr\"^"
                          u"\"language\",\"pl\",\"polski\",\"Polish\",\"ltr\"^\"poll\",\"7\",\"pl\"^OK"_s.toUtf8());
        m_server->enqueue(200, "OK");
        m_server->enqueue(200, kList);
        onNextModal<TfrmPoll>([](TfrmPoll* editor) {
            QCOMPARE(editor->windowTitle(), u"Edit Poll"_s);
            QCOMPARE(child<QComboBox>(editor, "cbxLanguage")->currentText(), u"polski"_s);
            QCOMPARE(child<QLineEdit>(editor, "edtPollTitle")->text(), u"First poll"_s);
            QCOMPARE(child<QLineEdit>(editor, "edtQuestion")->text(), u"Which?"_s);
            // Id 7 has to lead to the third entry; taken as a position it would point past the end
            // of three themes.
            QCOMPARE(child<QComboBox>(editor, "cbxTheme")->currentText(), u"Sunset"_s);
            // The byte A5 stands before, between and after the two answers in kPoll, and must give
            // two items with no empty ones.
            QCOMPARE(child<QListWidget>(editor, "lbxAnswers")->count(), 2);
            child<QLineEdit>(editor, "edtPollTitle")->setText(u"First poll, renamed"_s);
            child<QPushButton>(editor, "btnOk")->click();
        });
        QTest::mouseClick(button("bsSkinButton6"), Qt::LeftButton);

        // Unlike a create, an update has no GET before it, and no 39 follows, as the language
        // stayed at pl.
        QCOMPARE(actions(*m_server), (QList<QByteArray>{"9", "11", "36", "3", "5", "24"}));
        const auto f = FakeHttpServer::formFields(m_server->requests()[3]);
        QCOMPARE(fieldValue(f, "poll_id"), QByteArray("7"));
        QCOMPARE(fieldValue(f, "poll_title"), QByteArray("First poll, renamed"));
        QCOMPARE(fieldValue(f, "theme_id"), QByteArray("7"));
        // The answers were not touched, so the save has to say N.
        QCOMPARE(fieldValue(f, "changeanswer"), QByteArray("N"));
        QCOMPARE(m_window->themeIds(), (QStringList{u"1"_s, u"2"_s, u"7"_s}));
        QVERIFY(MsgMain::shown().isEmpty());
    }

    // The site's visitor languages open from the Results button's menu; older scripts get the dialog with
    // its sentence, a failed read a message instead of an empty dialog.
    void visitorLanguagesFromTheResultsMenu()
    {
        auto* command = m_window->findChild<QAction*>(u"actVisitorLanguages"_s);
        QVERIFY(command);
        QString notice;
        m_server->enqueue(200, "INVALID action");
        // trigger() returns after the dialog has closed, so the handler can hold notice by
        // reference; the text is copied out while the dialog is open.
        onNextModal<TfrmLanguages>([&notice](TfrmLanguages* dialog) {
            notice = child<QLabel>(dialog, "lblNotice")->text();
            dialog->reject();
        });
        command->trigger();
        QVERIFY2(notice.startsWith(u"Newer poll scripts add visitor languages"_s), qPrintable(notice));
        QVERIFY(MsgMain::shown().isEmpty());

        // Another site: asked afresh, and its failure is told.
        m_window->connectionSettings().webserver = m_server->url() + u"/other"_s;
        m_server->enqueue(200, "ERROR DATABASE UNREACHABLE");
        // No handler is set this time, as a failed read must not open the dialog; one left open
        // would keep trigger() from returning.
        command->trigger();
        QCOMPARE(MsgMain::shown().size(), 1);
        QVERIFY2(MsgMain::lastText().startsWith(u"The site's visitor languages could not be read."_s),
                 qPrintable(MsgMain::lastText()));
        QVERIFY(!QApplication::activeModalWidget());
    }
};

// The test class sits in a .cpp file, so the moc output has to be included after it, or the
// meta-object through which Qt Test finds the slots is missing.
QTEST_MAIN(TestMainWindowEditors)
#include "TestMainWindowEditors.moc"
