// The program against the real scripts on the local MariaDB: start-up lists the site's polls,
// Refresh, Delete Selected, and the preview window showing the real poll page.
#include "GuiTestUtil.h"
#include "LiveSite.h"
#include "files/SettingsFile.h"
#include "service/HttpClient.h"
#include "service/SiteClients.h"
#include "ui/main/FMain.h"
#include "ui/widgets/MsgMain.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <memory>

namespace {

// Runs the real main window against a live poll server and checks its list against what the server
// reports. Two polls are added through the site clients, then the window starts from a settings
// file in a temporary folder, is refreshed, previews one poll and deletes the other. initTestCase
// must have opened the live site first, because m_clients and m_settings are used without a check.
// The steps share one window and the same two polls, so each builds on the state the last one
// left.
TPollRecord newPoll(const QString& title, const QString& question)
{
    TPollRecord r;
    r.poll_title = title;
    r.poll_width = 200;
    r.poll_question = question;
    r.poll_status = true;
    r.theme_id = QStringLiteral("1");
    r.pollanswers = {QStringLiteral("Yes"), QStringLiteral("No")};
    return r;
}

} // namespace

class TestEndToEnd : public QObject, private TLiveSite
{
    Q_OBJECT
public:
    // QTEST_MAIN calls this before it creates the application, the latest moment at which Qt
    // WebEngine's shared OpenGL contexts can be requested.
    static void initMain() { QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts); }

private Q_SLOTS:
    void initTestCase();
    void listRefreshPreviewDelete();

private:
    [[nodiscard]] QList<TPollRow> serverRows();
    // Gives -1 when no row has the title. The result also serves as a top-level index in lvwItems,
    // so pollRows() and the tree must keep the same order.
    [[nodiscard]] int rowOf(const QString& title) const;

    // Declared before m_window so that the folder is removed only after the window using it is
    // destroyed.
    QTemporaryDir m_dir;
    std::unique_ptr<TfrmMain> m_window;
};

void TestEndToEnd::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    MsgMain::setAutoAnswer(true);
    QVERIFY2(openLiveSite(), qPrintable(m_env.error));
}

QList<TPollRow> TestEndToEnd::serverRows()
{
    QList<TPollRow> rows;
    // A failure is only logged, and the caller compares against whatever rows then holds.
    if (!m_clients->polls.ListPolls(rows))
        qWarning("list failed: %s", qPrintable(m_clients->polls.lastError()));
    return rows;
}

int TestEndToEnd::rowOf(const QString& title) const
{
    const QList<TPollRow> rows = m_window->pollRows();
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (rows.at(i).title == title)
            return static_cast<int>(i);
    }
    return -1;
}

void TestEndToEnd::listRefreshPreviewDelete()
{
    // The random number sets this run's polls apart from others on the server, as rowOf stops at
    // the first equal title.
    const QString tag = QString::number(QRandomGenerator::global()->generate());
    const QString keep = QStringLiteral("End-to-end kept ") + tag;
    const QString doomed = QStringLiteral("End-to-end doomed ") + tag;
    const QString question = QStringLiteral("Is the preview showing poll ") + tag + u'?';
    QCOMPARE(m_clients->polls.AddPoll(newPoll(keep, question)), srOk);
    QCOMPARE(m_clients->polls.AddPoll(newPoll(doomed, QStringLiteral("Gone soon?"))), srOk);

    // The program finds the server through its own settings file.
    const QString folder = m_dir.path() + u'/';
    QString error;
    QVERIFY2(SaveConnectionSettings(folder, m_settings, &error), qPrintable(error));
    m_window = std::make_unique<TfrmMain>(folder);
    // wait() counts only a signal that arrives while it is waiting, so start-up has to finish from
    // the event loop and not inside show().
    QSignalSpy done(m_window.get(), &TfrmMain::startupTasksDone);
    m_window->show();
    QVERIFY(done.wait(20000));
    QCOMPARE(m_window->pollRows(), serverRows());
    QVERIFY(rowOf(keep) >= 0);
    QVERIFY(rowOf(doomed) >= 0);
    QVERIFY(m_window->pollRows().at(rowOf(keep)).active);

    auto* list = m_window->findChild<QTreeWidget*>(QStringLiteral("lvwItems"));
    QTest::mouseClick(m_window->findChild<QPushButton*>(QStringLiteral("btnRefresh")), Qt::LeftButton);
    QVERIFY(MsgMain::shown().isEmpty());
    QCOMPARE(m_window->pollRows(), serverRows());

    // The preview window loads the real poll page.
    list->setCurrentItem(list->topLevelItem(rowOf(keep)));
    // toHtml answers later, perhaps after the lambda has ended, so its callback shares ownership
    // of the string.
    auto html = std::make_shared<QString>();
    bool loaded = false;
    // Set up before the click on btnPreview, which does not return while the dialog is open.
    GuiTest::whenModal([&, html](QWidget* dialog) {
        auto* view = dialog->findChild<QWebEngineView*>(QStringLiteral("WebBrowser1"));
        // The dialog must close on every path, or the command under test never returns.
        QElapsedTimer clock;
        clock.start();
        // Each round requests the HTML again, and qWait runs the event loop so that the page can
        // load and the callback arrive.
        while (!html->contains(question) && clock.elapsed() < 30000) {
            view->page()->toHtml([html](const QString& text) { *html = text; });
            QTest::qWait(100);
        }
        loaded = html->contains(question);
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
    });
    QTest::mouseClick(m_window->findChild<QPushButton*>(QStringLiteral("btnPreview")), Qt::LeftButton);
    QVERIFY(loaded);
    QVERIFY(html->contains(tag));

    // Delete Selected removes exactly the ticked poll.
    list->topLevelItem(rowOf(doomed))->setCheckState(0, Qt::Checked);
    QTest::mouseClick(m_window->findChild<QPushButton*>(QStringLiteral("bsSkinButton3")), Qt::LeftButton);
    QCOMPARE(MsgMain::shown().size(), 1); // the confirmation only
    QCOMPARE(rowOf(doomed), -1);
    QVERIFY(rowOf(keep) >= 0);
    QCOMPARE(m_window->pollRows(), serverRows());
}

QTEST_MAIN(TestEndToEnd)
#include "TestEndToEnd.moc"
