// The news window: rows from the news list, reading an item, recording it, and the selection
// lock while an item is being fetched.
#include "FakeHttpServer.h"
#include "files/EditionConfig.h"
#include "files/FileCipher.h"
#include "publisher/NewsService.h"
#include "service/HttpClient.h"
#include "ui/dialogs/FNews.h"
#include "ui/widgets/MsgMain.h"
#include "ui/widgets/WebViews.h"

#include <QFile>
#include <QHeaderView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

using namespace Qt::Literals::StringLiterals;

// The server, client, service and folder are shared by all tests, while init() resets the recorded
// requests, the messages and the settings file, and each test opens a window of its own. A test
// queues a reply and then clicks a row.
class TestNewsWindow : public QObject
{
    Q_OBJECT

public:
    // The web engine, loaded as a module after the application starts, needs shared contexts.
    static void initMain() { QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts); }

private:
    FakeHttpServer m_server;
    HttpClient m_http;
    // Built from m_http, so m_http must stay declared above it.
    TNewsService m_news{m_http};
    TEditionConfig m_edition;
    QTemporaryDir m_folder;
    // The parts are id, title and date, separated by ^. The last item has no date, which gives an
    // empty second column. All ids begin with 77 and no title or date contains it, which the
    // search for ids in rowsShowTitlesButNeverIds() depends on.
    const QStringList m_items{u"777^Third news^Mar 3, 2026"_s, u"778^Second^Feb 2"_s, u"779^Only a title"_s};

    // Ends with a slash because file names are appended to it directly, as init() does with
    // dbsettings.dat.
    QString programFolder() const { return m_folder.path() + u'/'; }

    std::unique_ptr<TfrmNews> openWindow()
    {
        auto window = std::make_unique<TfrmNews>(m_items, m_news, m_edition, programFolder());
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            return {};
        return window;
    }

    // Finds the list by its object name, as shown() does with the editor, so renaming either
    // widget in the dialog breaks these tests.
    static QTreeWidget* list(TfrmNews& window) { return window.findChild<QTreeWidget*>(u"lvwItems"_s); }
    static QString shown(TfrmNews& window)
    {
        return WebViews::document(window.findChild<QWidget*>(u"prfEditorNews"_s));
    }

    static void clickRow(QTreeWidget* list, int row)
    {
        // visualItemRect() gives coordinates of the viewport, not of the tree widget with its
        // header, so the click has to be sent to the viewport.
        const QRect rect = list->visualItemRect(list->topLevelItem(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_server.start());
        QVERIFY(m_folder.isValid());
        // Routes the service's warnings to MsgMain, where failedFetchKeepsWhatWasShown() reads
        // them back.
        m_news.setWarningSink([](const QString& text) { MsgMain::warning(nullptr, text); });
        MsgMain::setAutoAnswer(true);
        m_edition.BranderType = u"Gold"_s;
        m_edition.BranderCode = u"QV"_s;
        m_edition.GoldPublID = u"gp"_s;
        // Sends the news requests to the fake server, which was started above so that its address
        // is known here.
        m_edition.GoldNewsBaseURL = m_server.url();
    }

    void init()
    {
        MsgMain::clearShown();
        m_server.clearRequests();
        QFile plain(m_folder.filePath(u"plain.txt"_s));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        // Every test starts with 5 as the last read id. No item has that id, so a 777, 778 or 779
        // read back later was recorded by the test itself.
        plain.write("<%%ApplicationName%%>Q<%%/ApplicationName%%>\r\n<%%LastNewsId%%>5<%%/LastNewsId%%>\r\n");
        // Closed before encryption so that the buffered text is on disk when EncryptFile() reads
        // it.
        plain.close();
        QVERIFY(EncryptFile(plain.fileName(), programFolder() + u"dbsettings.dat"_s));
    }

    void rowsShowTitlesButNeverIds()
    {
        auto window = openWindow();
        QTreeWidget* rows = list(*window);
        QCOMPARE(window->windowTitle(), u"News"_s);
        QCOMPARE(rows->columnCount(), 2);
        QCOMPARE(rows->headerItem()->text(0), u"News Title"_s);
        QCOMPARE(rows->headerItem()->text(1), u"Published"_s);
        QCOMPARE(rows->header()->sectionSize(1), 160);
        QCOMPARE(rows->topLevelItemCount(), 3);
        QCOMPARE(rows->topLevelItem(0)->text(0), u"Third news"_s);
        QCOMPARE(rows->topLevelItem(0)->text(1), u"Mar 3, 2026"_s);
        QCOMPARE(rows->topLevelItem(2)->text(0), u"Only a title"_s);
        QCOMPARE(rows->topLevelItem(2)->text(1), QString());
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < rows->columnCount(); ++c)
                QVERIFY(!rows->topLevelItem(r)->text(c).contains(u"77"_s));
        }
        QVERIFY(rows->selectedItems().isEmpty());
        QVERIFY(shown(*window).isEmpty());
        // Opening the window neither selects a row nor fetches an item; only a click does.
        QCOMPARE(m_server.requestCount(), 0);
    }

    void readingAnItemShowsAndRecordsIt()
    {
        auto window = openWindow();
        QTreeWidget* rows = list(*window);
        // A $ and two hex digits stand for one byte: $3C is <, $3E is >, $20 is a space, and $80
        // is the euro sign, U+20AC, as in Windows-1252. The body ends with the byte AF and OK,
        // which are not part of the shown text.
        m_server.enqueue(200, "$3Cb$3ENew$20$80$3C/b$3E\xAFOK");
        // The fetch runs inside the click, so the results can be compared directly afterwards
        // without polling.
        clickRow(rows, 1);
        QCOMPARE(shown(*window), u"<b>New \u20AC</b>"_s);
        QCOMPARE(ReadLastNewsId(programFolder()), u"778"_s);
        const auto fields = FakeHttpServer::formFields(m_server.requests().constLast());
        // The item's id travels as the fourth form field; row 1 is item 778.
        QCOMPARE(fields.at(3), std::pair(QByteArray("newsid"), QByteArray("778")));

        // An older item read after a newer one is what is recorded.
        m_server.enqueue(200, "old\xAFOK");
        clickRow(rows, 2);
        QCOMPARE(shown(*window), u"old"_s);
        QCOMPARE(ReadLastNewsId(programFolder()), u"779"_s);

        // Clicking the selected row again fetches nothing.
        clickRow(rows, 2);
        QCOMPARE(m_server.requestCount(), 2);
        QVERIFY(MsgMain::shown().isEmpty());
    }

    void failedFetchKeepsWhatWasShown()
    {
        auto window = openWindow();
        QTreeWidget* rows = list(*window);
        // A successful read comes first, so there is a document and a recorded id that the failure
        // could wrongly replace.
        m_server.enqueue(200, "<p>first</p>\xAFOK");
        clickRow(rows, 0);
        QCOMPARE(ReadLastNewsId(programFolder()), u"777"_s);
        m_server.enqueue(200, "\r\nINVALIDNEWS\r\n");
        clickRow(rows, 1);
        // Row 1 was clicked, yet the document and the id still belong to row 0, and the window is
        // free for another try.
        QCOMPARE(shown(*window), u"<p>first</p>"_s);
        QCOMPARE(ReadLastNewsId(programFolder()), u"777"_s);
        QCOMPARE(MsgMain::lastText(), u"There is a trouble with this news. Contact your provider."_s);
        QVERIFY(!window->isBusy());
        QVERIFY(window->isVisible());
    }

    void selectionIsLockedDuringAFetch()
    {
        auto window = openWindow();
        QTreeWidget* rows = list(*window);
        m_server.enqueue({200, "slow\xAFOK", {}, 1500, false});
        bool busyWhenClicked = false;
        // Delivered by the client's event pump while it waits for the slow reply.
        QTimer::singleShot(400, window.get(), [&] {
            busyWhenClicked = window->isBusy();
            clickRow(rows, 2);
            QTest::keyClick(rows, Qt::Key_Down);
        });
        clickRow(rows, 0);
        // Proves that the timer fired during the fetch; without this the checks below could pass
        // with no attempt made while the list was locked.
        QVERIFY(busyWhenClicked);
        QCOMPARE(rows->selectedItems().size(), 1);
        QCOMPARE(rows->selectedItems().first(), rows->topLevelItem(0));
        QCOMPARE(m_server.requestCount(), 1);
        QCOMPARE(shown(*window), u"slow"_s);
        QCOMPARE(ReadLastNewsId(programFolder()), u"777"_s);
        QVERIFY(window->cursor().shape() != Qt::WaitCursor);
    }

    void closeButtonCloses()
    {
        auto window = openWindow();
        auto* close = window->findChild<QPushButton*>(u"btnExit"_s);
        QCOMPARE(close->text(), u"Close"_s);
        QTest::mouseClick(close, Qt::LeftButton);
        QVERIFY(!window->isVisible());
    }
};

QTEST_MAIN(TestNewsWindow)
#include "TestNewsWindow.moc"
