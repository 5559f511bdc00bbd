// The publisher services on the real main window: the start-up message hint and silent update
// check, and the news, update and about buttons.
#include "../gui/GuiTestUtil.h"
#include "FakeHttpServer.h"
#include "files/DataFolder.h"
#include "files/EditionConfig.h"
#include "files/FileCipher.h"
#include "publisher/RunningCopies.h"
#include "service/HttpClient.h"
#include "ui/dialogs/FAbout.h"
#include "ui/dialogs/FNews.h"
#include "service/PollService.h"
#include "ui/main/FMain.h"
#include "ui/widgets/BusyGuard.h"
#include "ui/widgets/MessageHint.h"
#include "ui/widgets/MsgMain.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLockFile>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kNoNews = u"There's no news for this application!"_s;

// True only when all the bytes were accepted. WriteOnly replaces an older file, and the QFile
// closes on return, so a script written here is complete before it is made executable and started.
bool writeFile(const QString& path, const QByteArray& data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

} // namespace

// Each test gets two fake servers, one for news and one for updates, and a temporary folder that
// plays the program's own: the edition file, the Updater script and its lock all go there. A test
// writes the edition file and sets the replies before start() if the start-up steps are to see
// them, and after it if only a button's request should.
class TestMainPublisher : public QObject
{
    Q_OBJECT

public:
    // The web engine, loaded as a module after the application starts, needs shared contexts.
    static void initMain() { QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts); }

private:
    std::unique_ptr<FakeHttpServer> m_news;
    std::unique_ptr<FakeHttpServer> m_updates;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TfrmMain> m_window;

    // Ends in a slash so that a file name can be appended directly.
    QString folder() const { return m_dir->path() + u'/'; }

    // An edition file of the given brander type whose news service is the fake one.
    bool writeEdition(const QString& type, const QString& lastNewsId = {})
    {
        // The brander type decides whether there is a news service at all: with "Free" no news
        // request is sent, whatever address is given here.
        const QMap<QString, QString> values{
            {u"ApplicationName"_s, u"Poll Gold"_s},
            {u"BranderCode"_s, u"QV-G"_s},
            {u"BranderType"_s, type},
            {u"GoldNewsBaseURL"_s, m_news->url() + u"/news"_s},
            {u"GoldPublID"_s, u"gold1"_s},
            {u"CopyrightYears"_s, u"2003-2026"_s},
            {u"CopyrightCompany"_s, u"Maker Ltd."_s},
            {u"AboutText"_s, u"Line one\r\nLine two"_s},
        };
        QString text;
        // The fields are written in the order of EditionFieldTags(), not in the map's, and tags
        // without a value are left out. One line reads <%%BranderType%%>Gold<%%/BranderType%%>.
        for (const QString& tag : EditionFieldTags()) {
            if (values.contains(tag))
                text += u"<%%"_s + tag + u"%%>"_s + values.value(tag) + u"<%%/"_s + tag + u"%%>\r\n"_s;
        }
        // Written after the others and left out altogether when empty. It holds the id of the last
        // message read, which start-up compares with the newest one.
        if (!lastNewsId.isEmpty())
            text += u"<%%LastNewsId%%>"_s + lastNewsId + u"<%%/LastNewsId%%>\r\n"_s;
        // The text is first written in the clear and then encrypted into dbsettings.dat, the name
        // under which the window finds it. Both steps have to succeed, and both must be over
        // before the window is made.
        return writeFile(folder() + u"plain.txt"_s, text.toLatin1()) &&
               EncryptFile(folder() + u"plain.txt"_s, folder() + u"dbsettings.dat"_s);
    }

    // A shown main window whose start-up tasks have run.
    void start()
    {
        m_window = std::make_unique<TfrmMain>(m_dir->path());
        // Set before show(), because the silent update check is one of the start-up steps and
        // would otherwise go to another address than the fake server's.
        m_window->setUpdateFolderUrl(m_updates->url() + u"/liveupdate/quorvex/"_s);
        // The spy has to exist before show(), or a signal sent early would be missed and the wait
        // would run its full 10 seconds.
        QSignalSpy done(m_window.get(), &TfrmMain::startupTasksDone);
        m_window->show();
        QVERIFY(done.wait(10000));
    }

    // The object names are the form's own: btnNews opens the news, and bsSkinSpeedButton1 is the
    // button that checks for updates.
    QToolButton* toolButton(const char* name) const { return m_window->findChild<QToolButton*>(QLatin1String(name)); }

private Q_SLOTS:
    void initTestCase()
    {
        // A read-only copy keeps its files in the configuration folder: the test one.
        QStandardPaths::setTestModeEnabled(true);
        // Every question is answered with Ok unless a test says otherwise, so the offer of an
        // update counts as accepted in the tests below.
        MsgMain::setAutoAnswer(true, MsgMain::Answer::Ok);
        // The fake servers answer as scripts from before UTF-8 do.
        TActionTransport::setNewSiteTextEncoding(TTextEncoding::Windows1252);
    }

    void init()
    {
        MsgMain::clearShown();
        m_news = std::make_unique<FakeHttpServer>();
        m_updates = std::make_unique<FakeHttpServer>();
        QVERIFY(m_news->start() && m_updates->start());
        // Unless a test sets something else, the news service refuses the publisher and the update
        // file is missing, so start-up finds nothing to announce or offer.
        m_news->setDefaultReply({200, "INVALIDUSER", {}, 0, false});
        m_updates->setDefaultReply({404, "", {}, 0, false});
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    void cleanup()
    {
        // The current hint is reached through a static function, not through the window, so it is
        // closed here before the window goes and is not found by the next test.
        if (TMessageHint::current())
            TMessageHint::current()->close();
        // The window goes first, while the servers it may still be talking to and the folder it
        // works in exist.
        m_window.reset();
        m_news.reset();
        m_updates.reset();
        m_dir.reset();
    }

    void startupAnnouncesANewerMessage_data()
    {
        QTest::addColumn<QString>("lastRead");
        QTest::addColumn<bool>("hint");
        // The message on the server has id 12: after 5 it is new and gets a hint, after 12 it has
        // been read and gets none.
        QTest::newRow("newer than the last read") << u"5"_s << true;
        QTest::newRow("already read") << u"12"_s << false;
    }
    void startupAnnouncesANewerMessage()
    {
        QFETCH(QString, lastRead);
        QFETCH(bool, hint);
        QVERIFY(writeEdition(u"Gold"_s, lastRead));
        // "^" separates the fields of an entry and the byte 0xAF ends the entry; OK closes the
        // list.
        m_news->setDefaultReply({200, "12^Spring sale\xAFOK", {}, 0, false});
        start();
        QCOMPARE(TMessageHint::current() != nullptr, hint);
        if (hint) {
            QCOMPARE(TMessageHint::current()->text(), u"You've Got A Message!\r\nSpring sale"_s);
            QToolButton* news = toolButton("btnNews");
            // The hint has to point at the middle of the news button, taken in screen coordinates.
            QCOMPARE(TMessageHint::current()->tipPosition(),
                     news->mapToGlobal(QPoint(news->width() / 2, news->height() / 2)));
        }
        // The silent update check asked for the information file and said nothing.
        QCOMPARE(m_updates->requestCount(), 1);
        QCOMPARE(m_updates->requests().first().target, QByteArray("/liveupdate/quorvex/mainappupdate.inf"));
        // The update server answers 404 here. At start-up that stays silent, while the same answer
        // to the button brings a warning, as updateButtonWithoutUpdate shows.
        QVERIFY(MsgMain::shown().isEmpty());
    }

    void newsWindowOpensWithTheList()
    {
        QVERIFY(writeEdition(u"Gold"_s));
        start();
        m_news->clearRequests();
        // Queued only after start(), whose own news request would otherwise use it up. The literal
        // is broken after \xAF because the "1" that follows is a hex digit and would be drawn into
        // the escape.
        m_news->enqueue(200, "2^Second^Feb\xAF"
                             "1^First^Jan\xAFOK");
        int rows = -1;
        // The click does not return while the news window is open, so the handler counts the rows
        // and closes it from inside. Should another dialog come up instead, rows stays at -1 and
        // the comparison fails.
        GuiTest::whenModal([&rows](QWidget* modal) {
            if (auto* news = qobject_cast<TfrmNews*>(modal)) {
                rows = news->findChild<QTreeWidget*>(u"lvwItems"_s)->topLevelItemCount();
                news->close();
            }
        });
        QTest::mouseClick(toolButton("btnNews"), Qt::LeftButton);
        QCOMPARE(rows, 2);
        QCOMPARE(m_window->newsItems().size(), 2);
        QVERIFY(MsgMain::shown().isEmpty());
    }

    void noNews_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("requests");
        // A usable reply is waiting, so 0 requests shows that the type alone keeps the program
        // from asking.
        QTest::newRow("no channel") << u"Free"_s << QByteArray("1^x^y\xAFOK") << QStringList{kNoNews} << 0;
        QTest::newRow("empty list") << u"Gold"_s << QByteArray("OK") << QStringList{kNoNews} << 1;
        // A refusal is told first, and the sentence about no news still follows it.
        QTest::newRow("refused") << u"Gold"_s << QByteArray("INVALIDUSER")
                                 << QStringList{u"There is a trouble with the Publisher Id. Contact your provider."_s,
                                                kNoNews}
                                 << 1;
    }
    void noNews()
    {
        QFETCH(QString, type);
        QFETCH(QByteArray, reply);
        QFETCH(QStringList, messages);
        QFETCH(int, requests);
        QVERIFY(writeEdition(type));
        start();
        m_news->clearRequests();
        MsgMain::clearShown();
        m_news->setDefaultReply({200, reply, {}, 0, false});
        // Planted so that the last check means something: the click must empty the list even when
        // no request is sent or the request is refused.
        m_window->newsItems() = QStringList{u"stale"_s};
        QTest::mouseClick(toolButton("btnNews"), Qt::LeftButton);
        QStringList shown;
        for (const auto& s : MsgMain::shown())
            shown.append(s.text);
        QCOMPARE(shown, messages);
        QCOMPARE(m_news->requestCount(), requests);
        QVERIFY(m_window->newsItems().isEmpty());
    }

    void updateStartsTheUpdaterAndCloses()
    {
        QVERIFY(writeEdition(u"Gold"_s));
        start();
        // A stand-in updater that records how it was started.
        const QString updater = folder() + u"Updater"_s;
        // The script writes its arguments to a file beside itself, which it finds through $0, so
        // the current directory does not matter.
        QVERIFY(writeFile(updater, "#!/bin/sh\necho \"$@\" > \"$(dirname \"$0\")/updater-args.txt\"\n"));
        // A newly written file has no execute permission, and without it the script could not be
        // started.
        QVERIFY(QFile::setPermissions(updater, QFile::permissions(updater) | QFile::ExeOwner));
        // Set after start(), whose check got a 404; the offer therefore comes from the button
        // alone.
        m_updates->setDefaultReply({200, "[APPLICATION]\r\nName=Quorvex\r\nVersion=2.1\r\n", {}, 0, false});
        MsgMain::clearShown();
        QTest::mouseClick(toolButton("bsSkinSpeedButton1"), Qt::LeftButton);
        // The first box offers the update and a second follows once it is accepted; both are
        // answered with Ok.
        QCOMPARE(MsgMain::shown().size(), 2);
        QCOMPARE(MsgMain::shown().at(0).text, u"There is a new update: (version 2.1) available for your "
                                              "application!. Do you want download this update now?"_s);
        QTRY_VERIFY(!m_window->isVisible());
        QFile args(folder() + u"updater-args.txt"_s);
        // The shell creates the file before echo writes to it, so existence alone is not enough to
        // go on and read.
        QTRY_VERIFY(args.exists() && args.size() > 0);
        QVERIFY(args.open(QIODevice::ReadOnly));
        // The folder's address must arrive unchanged and with its closing slash, followed by the
        // version and the letter, each as an argument of its own.
        QCOMPARE(args.readAll(), m_updates->url().toLatin1() + "/liveupdate/quorvex/ 2.0 A\n");
    }

    // Accepted at start-up, the update closes the program once the later start-up steps are done,
    // even though the close was asked for while their requests waited on the network.
    void updateAcceptedAtStartupClosesAfterTheSteps()
    {
        QVERIFY(writeEdition(u"Gold"_s));
        const QString updater = folder() + u"Updater"_s;
        QVERIFY(writeFile(updater, "#!/bin/sh\necho \"$@\" > \"$(dirname \"$0\")/updater-args.txt\"\n"));
        QVERIFY(QFile::setPermissions(updater, QFile::permissions(updater) | QFile::ExeOwner));
        // Set before the window is shown, so that here the start-up check itself finds version 2.1
        // and makes the offer.
        m_updates->setDefaultReply({200, "[APPLICATION]\r\nName=Quorvex\r\nVersion=2.1\r\n", {}, 0, false});
        // The connection test waits long enough for the client to pump events a few times.
        FakeHttpServer site;
        QVERIFY(site.start());
        // Only the first request, the connection test, waits 800 ms; the list request after it
        // gets the default reply at once.
        site.enqueue({200, "OK", {}, 800, false});
        site.setDefaultReply({200, "OK", {}, 0, false});

        m_window = std::make_unique<TfrmMain>(m_dir->path());
        m_window->setUpdateFolderUrl(m_updates->url() + u"/liveupdate/quorvex/"_s);
        // start() is not used because the connection has to be filled in between making the window
        // and showing it; the start-up steps read it as soon as they run.
        m_window->connectionSettings().webserver = site.url();
        m_window->connectionSettings().dbpassword = u"secret"_s;
        QSignalSpy done(m_window.get(), &TfrmMain::startupTasksDone);
        m_window->show();
        QVERIFY(done.wait(10000));
        QCOMPARE(MsgMain::shown().size(), 2);
        // The connection test and the list request still ran, then the window closed.
        QCOMPARE(GuiTest::actions(site), (QList<QByteArray>{"1", "5"}));
        QTRY_VERIFY(!m_window->isVisible());
        QTRY_VERIFY(QFile::exists(folder() + u"updater-args.txt"_s));
    }

    // A dripping update folder at start-up: the user can still close the window, which ends the
    // check at once and the start-up sequence with it.
    void closingEndsTheSilentUpdateCheck()
    {
        // "Free" has no news channel, so the update check is the request that the close has to
        // end.
        QVERIFY(writeEdition(u"Free"_s));
        FakeHttpServer::Reply drip{200, "[APPLICATION]\r\nName=Quorvex\r\nVersion=2.1\r\n", {}, 0, false};
        // The body trickles out with 500 ms pauses, so that without the close the check would
        // outlast the 4 seconds allowed below.
        drip.dripMs = 500;
        m_updates->setDefaultReply(drip);
        m_window = std::make_unique<TfrmMain>(m_dir->path());
        m_window->setUpdateFolderUrl(m_updates->url() + u"/liveupdate/quorvex/"_s);
        QSignalSpy done(m_window.get(), &TfrmMain::startupTasksDone);
        QTimer closer;
        closer.setInterval(50);
        connect(&closer, &QTimer::timeout, this, [&] {
            // Both conditions are needed: the request has reached the server and the client is
            // still waiting for the rest. A close before that would test an ordinary close, not
            // one during the check.
            if (m_updates->requestCount() > 0 && m_window->httpClient().isBusy()) {
                closer.stop();
                m_window->close();
            }
        });
        closer.start();
        QElapsedTimer clock;
        clock.start();
        m_window->show();
        // The signal must come even though the sequence was cut short, since the steps are over
        // either way.
        QVERIFY(done.wait(20000));
        QVERIFY2(clock.elapsed() < 4000, "the close did not end the update check");
        QVERIFY(!m_window->isVisible());
        // The part already received must not stay behind as if it were a complete information
        // file.
        QVERIFY(!QFile::exists(folder() + u"mainappupdate.inf"_s));
        QVERIFY(MsgMain::shown().isEmpty());
    }

    // Only the main window's close ends the check; another window closing meanwhile (a message
    // hint's own timer, say) is held off as during any request.
    void onlyTheAbortingWindowEndsAnAbortableRequest()
    {
        FakeHttpServer::Reply drip{200, QByteArray(8, 'd'), {}, 0, false};
        // The pauses keep the request open long enough for the event pump below to run while it is
        // under way.
        drip.dripMs = 100;
        m_updates->setDefaultReply(drip);
        HttpClient http;
        BusyGuard guard(http);
        QWidget main;
        QWidget other;
        // From here on a close of main ends an abortable request, while the guard refuses the
        // close of any other window until the request is over.
        guard.setAbortingWindow(&main);
        main.show();
        other.show();
        HttpLimits limits;
        // The request has to allow it as well: naming the window in the guard settles who may
        // abort, this flag whether the request can be.
        limits.abortable = true;
        http.setEventPump([&] { other.close(); });
        // The pump tries to close other while the request runs; the reply must still arrive whole
        // and the window stay open.
        QVERIFY(http.get(m_updates->url(), limits).ok);
        QVERIFY(other.isVisible());
        http.setEventPump([&] { main.close(); });
        // The same request with main closing instead: it fails, and the window really is gone, not
        // merely held off.
        QVERIFY(!http.get(m_updates->url(), limits).ok);
        QVERIFY(!main.isVisible());
    }

    // Only a check that got its answer says "no new updates"; one that failed says so and why.
    void updateButtonWithoutUpdate_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::addColumn<MsgMain::Kind>("kind");
        QTest::newRow("published 2.0") << 200 << u"There's no new updates for this application!"_s
                                       << MsgMain::Kind::Information;
        // The text ends in a colon because the reason follows it, which is why the test compares
        // only the start.
        QTest::newRow("404") << 404 << u"The check for updates failed: "_s << MsgMain::Kind::Warning;
    }
    void updateButtonWithoutUpdate()
    {
        QFETCH(int, status);
        QFETCH(QString, message);
        QFETCH(MsgMain::Kind, kind);
        QVERIFY(writeEdition(u"Gold"_s));
        m_updates->setDefaultReply({status, "[APPLICATION]\r\nVersion=2.0\r\n", {}, 0, false});
        start();
        // The start-up check has already had the same answer; the messages are cleared so that the
        // count below covers the button alone.
        MsgMain::clearShown();
        QTest::mouseClick(toolButton("bsSkinSpeedButton1"), Qt::LeftButton);
        QCOMPARE(MsgMain::shown().size(), 1);
        QVERIFY2(MsgMain::lastText().startsWith(message), qPrintable(MsgMain::lastText()));
        QCOMPARE(MsgMain::shown().first().kind, kind);
        QVERIFY(m_window->isVisible());
    }

    // A copy whose folder its user cannot write (root writes anyway, so the seam plays it): no
    // check at start-up, and the button's check goes to the data folder and says why this copy
    // cannot update itself, or why the check failed; never "no new updates".
    void readOnlyProgramFolder_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("newer version") << 200 << u"Version 2.1 of this application has been published, but"_s;
        QTest::newRow("404") << 404 << u"The check for updates failed: "_s;
    }
    void readOnlyProgramFolder()
    {
        QFETCH(int, status);
        QFETCH(QString, message);
        const QString program = QDir::cleanPath(m_dir->path());
        // Both paths are cleaned because the folder may be passed with a closing slash, and the
        // plain strings would then differ. Only the program's folder is reported as not writable;
        // the data folder stays usable.
        SetFolderWritableCheck([program](const QString& folder) { return QDir::cleanPath(folder) != program; });
        // The check is a global setting, so it is put back when the test ends, also when a QVERIFY
        // returns early; the following tests need a writable folder.
        const auto restore = qScopeGuard([] { SetFolderWritableCheck({}); });
        QVERIFY(writeFile(folder() + u"Updater"_s, "#!/bin/sh\ntouch \"$(dirname \"$0\")/started\"\n"));
        QVERIFY(QFile::setPermissions(folder() + u"Updater"_s,
                                      QFile::permissions(folder() + u"Updater"_s) | QFile::ExeOwner));
        // Set before start(), so that the 0 requests below mean that no check was made although an
        // update was there to be found.
        m_updates->setDefaultReply({status, "[APPLICATION]\r\nName=Quorvex\r\nVersion=2.1\r\n", {}, 0, false});
        start();
        QCOMPARE(m_updates->requestCount(), 0);
        QVERIFY(m_window->dataFolder() != folder());

        QTest::mouseClick(toolButton("bsSkinSpeedButton1"), Qt::LeftButton);
        QCOMPARE(MsgMain::shown().size(), 1);
        QVERIFY2(MsgMain::lastText().startsWith(message), qPrintable(MsgMain::lastText()));
        QCOMPARE(m_updates->requestCount(), 1);
        // The downloaded information file must land in the data folder, and only when the server
        // had one to give.
        QCOMPARE(QFileInfo::exists(m_window->dataFolder() + u"mainappupdate.inf"_s), status == 200);
        QVERIFY(!QFileInfo::exists(folder() + u"mainappupdate.inf"_s));
        QVERIFY(!QFileInfo::exists(folder() + u"Updater.lock"_s));
        QVERIFY(m_window->isVisible());
        // There is no event to wait for when nothing should happen, so a script started by mistake
        // gets 100 ms to leave its mark.
        QTest::qWait(100);
        QVERIFY(!QFileInfo::exists(folder() + u"started"_s));
        // The data folder lies outside the temporary one and outlives it. Left there by the first
        // row, the file would make the 404 row find one it did not fetch.
        QFile::remove(m_window->dataFolder() + u"mainappupdate.inf"_s);
    }

    // The updater never starts without its lock, nor while another copy runs from the folder:
    // the user is told why and the program keeps running.
    void updateRefused_data()
    {
        QTest::addColumn<bool>("otherCopy");
        QTest::addColumn<QString>("message");
        QTest::newRow("another copy runs") << true << u"Another copy of this application is running from "_s;
        QTest::newRow("update lock held") << false << u"An update of this application is already under way from "_s;
    }
    void updateRefused()
    {
        QFETCH(bool, otherCopy);
        QFETCH(QString, message);
        QVERIFY(writeEdition(u"Gold"_s));
        const QString updater = folder() + u"Updater"_s;
        QVERIFY(writeFile(updater, "#!/bin/sh\necho \"$@\" > \"$(dirname \"$0\")/updater-args.txt\"\n"));
        QVERIFY(QFile::setPermissions(updater, QFile::permissions(updater) | QFile::ExeOwner));
        // Both holders live in this process; the newer copy is the program's own.
        std::unique_ptr<TRunningCopy> other;
        if (otherCopy)
            other = std::make_unique<TRunningCopy>(folder());
        // Made after the other copy, so that this one is the newer of the two. In the row with the
        // lock it is the only one and must not count as "another copy".
        const TRunningCopy own(folder());
        QLockFile updateLock(folder() + u"Updater.lock"_s);
        // A wait of 0 means one attempt: the lock is either free at once or the test fails here.
        if (!otherCopy)
            QVERIFY(updateLock.tryLock(0));
        start();
        m_updates->setDefaultReply({200, "[APPLICATION]\r\nName=Quorvex\r\nVersion=2.1\r\n", {}, 0, false});
        MsgMain::clearShown();
        QTest::mouseClick(toolButton("bsSkinSpeedButton1"), Qt::LeftButton);
        // The two boxes of an accepted update, and then the warning that it cannot start.
        QCOMPARE(MsgMain::shown().size(), 3);
        QCOMPARE(MsgMain::shown().last().kind, MsgMain::Kind::Warning);
        QVERIFY2(MsgMain::lastText().startsWith(message), qPrintable(MsgMain::lastText()));
        // Time for a wrongly started script to write its file or for the window to close; neither
        // may happen.
        QTest::qWait(200);
        QVERIFY(m_window->isVisible());
        QVERIFY(!QFile::exists(folder() + u"updater-args.txt"_s));

        // Once the other holder is gone, the same button starts the update.
        other.reset();
        // In the other row this lock was not taken, and unlock() then does nothing, just as the
        // reset() above does on an empty pointer. One path thus serves both rows.
        updateLock.unlock();
        MsgMain::clearShown();
        QTest::mouseClick(toolButton("bsSkinSpeedButton1"), Qt::LeftButton);
        QCOMPARE(MsgMain::shown().size(), 2);
        QTRY_VERIFY(!m_window->isVisible());
        QTRY_VERIFY(QFile::exists(folder() + u"updater-args.txt"_s));
    }

    void aboutShowsTheEdition()
    {
        QVERIFY(writeEdition(u"Gold"_s));
        start();
        QString caption;
        QString copyright;
        // The texts are copied out while the dialog exists. The click on editAbout closes it, and
        // without that the click on btnAbout below would not return.
        GuiTest::whenModal([&](QWidget* modal) {
            if (auto* about = qobject_cast<TfrmAbout*>(modal)) {
                caption = about->windowTitle();
                copyright = about->findChild<QLabel*>(u"lblCopyright"_s)->text();
                QTest::mouseClick(about->findChild<QPushButton*>(u"editAbout"_s), Qt::LeftButton);
            }
        });
        QTest::mouseClick(m_window->findChild<QPushButton*>(u"btnAbout"_s), Qt::LeftButton);
        // The name in the caption and the years and company below come from the edition file, so
        // this also shows that the encrypted file was read back.
        QCOMPARE(caption, u"About Poll Gold..."_s);
        QCOMPARE(copyright, u"Copyright (c) 2003-2026 Maker Ltd."_s);
    }
};

// QTEST_MAIN calls the class's static initMain() before it constructs the application, and shared
// OpenGL contexts can only be requested that early; set in initTestCase, the attribute would come
// too late.
QTEST_MAIN(TestMainPublisher)
#include "TestMainPublisher.moc"
