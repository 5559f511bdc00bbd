/*
 * Gives a suite a fresh fake server, a temporary data folder and a main window that has finished
 * its start-up. A derived suite calls setUpCase once, setUp before each test and tearDown after
 * it; startWindow is called by the tests that need the window. The window talks to m_server, which
 * hands out queued replies in order and answers "BAD" once the queue is empty.
 */
#pragma once

// A main window on a fake server whose start-up has loaded three polls, shared by the suites of
// the main window and its poll commands.
#include "FakeHttpServer.h"
#include "GuiTestUtil.h"
#include "service/PollService.h"
#include "ui/main/FMain.h"
#include "ui/widgets/MsgMain.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <memory>

namespace MainWindowFixtureData {

// Records end with "^" and the reply with OK. The third one has an empty description and a status
// padded with spaces.
const QByteArray kList = "\"7\",\"First poll\",\"About things\",\"Y\"^\"9\",\"Second\",\"Two\",\"N\"^"
                         "\"12\",\"Third\",\"\",\" Y \"^OK";
const QByteArray kListAfterDelete = "\"9\",\"Second\",\"Two\",\"N\"^OK";
// The byte A5 before and between the answers is not valid UTF-8 by itself, so this reply depends
// on the Windows-1252 setting of setUpCase.
const QByteArray kPoll = "\"7\",\"First poll\",\"150\",\"0\",\"About\",\"Y\",\"\",\"N\",\"\",\"\",\"\",\"N\",\"\",\"\","
                         "\"0\",\"Which?\",\"3\",\"\xA5Yes\xA5No\xA5\"^OK";
const QString kNoSelection = QStringLiteral("You need to select first a poll.");
const QString kDeleteTrouble =
    QStringLiteral("There is a trouble deleting polls, please check your settings and your internet connection.");

} // namespace MainWindowFixtureData

using namespace MainWindowFixtureData;

class MainWindowFixture : public QObject
{
protected:
    void setUpCase()
    {
        MsgMain::setAutoAnswer(true, MsgMain::Answer::Ok);
        // The fake servers answer as scripts from before UTF-8 do.
        TActionTransport::setNewSiteTextEncoding(TTextEncoding::Windows1252);
    }

    void setUp()
    {
        MsgMain::clearShown();
        m_server = std::make_unique<FakeHttpServer>();
        QVERIFY(m_server->start());
        m_server->setDefaultReply({200, "BAD", {}, 0, false});
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    void tearDown()
    {
        // The window goes first, while the server and the folder it was given still exist.
        m_window.reset();
        m_server.reset();
        m_dir.reset();
    }

    // A shown main window whose start-up has loaded kList from the fake server.
    void startWindow()
    {
        // Replies are queued in the order start-up asks for them, before the window is shown.
        m_server->enqueue(200, "OK");
        m_server->enqueue(200, kList);
        m_window = std::make_unique<TfrmMain>(m_dir->path());
        m_window->connectionSettings().webserver = m_server->url();
        m_window->connectionSettings().dbpassword = QStringLiteral("secret");
        // The spy exists before show, so the signal cannot be missed.
        QSignalSpy done(m_window.get(), &TfrmMain::startupTasksDone);
        m_window->show();
        QVERIFY(done.wait(5000));
        QCOMPARE(list()->topLevelItemCount(), 3);
        m_server->clearRequests();
        MsgMain::clearShown();
    }

    [[nodiscard]] QTreeWidget* list() const { return m_window->findChild<QTreeWidget*>(QStringLiteral("lvwItems")); }
    [[nodiscard]] QPushButton* button(const char* name) const
    {
        return m_window->findChild<QPushButton*>(QLatin1String(name));
    }
    void tick(const QList<int>& rows)
    {
        for (int row : rows)
            list()->topLevelItem(row)->setCheckState(0, Qt::Checked);
    }

    std::unique_ptr<FakeHttpServer> m_server;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TfrmMain> m_window;
};
