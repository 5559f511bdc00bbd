/*
 * Builds a data folder with one or two sites on disk, each backed by its own fake server, and
 * opens a main window on it. Unlike a window that gets its address through a setter, this one must
 * find its connection in the folder, so startWindow saves the settings before it constructs the
 * window. Suites call setUpCase once, then setUp and tearDown around each test. Alpha is the
 * current site and answers the start-up requests; Beta's server always runs, but its site is
 * stored only on request.
 */
#pragma once

// Main windows whose data folder keeps one or two sites, each site a fake server, shared by the
// suites of several sites and of backups and the trash.
#include "FakeHttpServer.h"
#include "GuiTestUtil.h"
#include "service/PollService.h"
#include "files/SettingsFile.h"
#include "files/SiteStore.h"
#include "ui/main/FMain.h"
#include "ui/widgets/MsgMain.h"

#include <QApplication>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <functional>
#include <memory>

namespace SitesFixtureData {
using namespace Qt::Literals::StringLiterals;

// Poll 7 is also the one in kBackup, so a restore can replace a poll that is in the list.
const QByteArray kAlphaList = "\"7\",\"Lunch\",\"Where\",\"N\"^\"9\",\"Dinner\",\"When\",\"N\"^OK";
const QByteArray kBetaList = "\"3\",\"Beta only\",\"\",\"N\"^OK";
// One poll, one theme, with counts: what the scripts send for a backup of poll 7.
const QByteArray kBackup =
    R"({"format":"quorvex-backup","version":1,"created":"2026-12-15 01:20:00","time_zone":"Europe/Berlin",)"
    R"("site":"https://alpha.example/polls/","scripts":"3.0","counts":true,)"
    R"("themes":[{"id":"3","title":"Plain","border_width":1,"border_color":"#2B5797","bg_color":"#FFFFFF",)"
    R"("results_color":"#2B5797","button_text":"Vote","header_bg":"#2B5797","header_fore":"#FFFFFF",)"
    R"("header_font":"Arial","header_size":12,"footer_bg":"#FFFFFF","footer_fore":"#000000","footer_font":"Arial",)"
    R"("footer_size":9,"question_fore":"#000000","question_font":"Arial","question_size":12,)"
    R"("answer_fore":"#000000","answer_font":"Arial","answer_size":10}],)"
    R"("polls":[{"id":"7","title":"Lunch","question":"Where?","description":"Where","width":150,"unit":0,)"
    R"("status":"N","header":{"text":"","visible":"N","url":"","image":""},)"
    R"("footer":{"text":"","visible":"N","url":"","image":""},"type":0,"theme_id":"3",)"
    R"("schedule":{"opens":"","closes":"","results":"after"},"integrity":"adaptive",)"
    R"("answers":[{"position":0,"text":"Café","votes":2},{"position":1,"text":"Home","votes":1}],)"
    R"("voters":3,"days":[{"day":"2026-12-14","ballots":3}]}]})";
// The first record gives the days that deleted polls are kept, the server's time and its zone.
// Each poll record carries its deletion and removal times, 30 days apart: 2026-12-14 to
// 2027-01-13. The comma inside "Old, gone" must not split the quoted field.
const QByteArray kTrash = "\"trash\",\"30\",\"2026-12-15 02:00:00\",\"Europe/Berlin\"^"
                          "\"poll\",\"12\",\"Old, gone\",\"2026-12-14 10:00:00\",\"2027-01-13 10:00:00\",\"3\",\"5\"^"
                          "\"poll\",\"11\",\"Older\",\"2026-12-01 09:00:00\",\"2026-12-31 09:00:00\",\"2\",\"0\"^OK";
const QString kNewerScripts = u"Upload the newer scripts to back up and restore the site"_s;

// Runs action on the next modal window other than the one showing now.
inline void whenNextModal(std::function<void(QWidget*)> action)
{
    // Remembered only for comparison and never dereferenced, so it does no harm if that window
    // closes in the meantime.
    QWidget* showing = QApplication::activeModalWidget();
    auto* timer = new QTimer;
    auto tries = std::make_shared<int>(0);
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, tries, showing, action] {
        QWidget* modal = QApplication::activeModalWidget();
        // Counts only the ticks without a new window. The 250th gives up, after 250 times 20 ms,
        // or about five seconds.
        if ((!modal || modal == showing) && ++*tries < 250)
            return;
        // Stopped before the action runs, as the action may enter an event loop of its own in
        // which the timer would fire again.
        timer->stop();
        timer->deleteLater();
        if (modal && modal != showing)
            action(modal);
    });
    timer->start();
}

// Value of one field in the first request that carried this action. The fallback text tells a
// request that was never sent from a field sent empty or left out, both of which give an empty
// value.
inline QByteArray fieldOf(const FakeHttpServer& server, const QByteArray& action, const QByteArray& name)
{
    for (const auto& request : server.requests()) {
        if (GuiTest::field(request, "action") == action)
            return GuiTest::field(request, name);
    }
    return "(not sent)";
}

} // namespace SitesFixtureData

using namespace SitesFixtureData;

class SitesFixture : public QObject
{
protected:
    void setUpCase()
    {
        // Keeps standard paths in Qt's test locations, away from the user's own settings.
        QStandardPaths::setTestModeEnabled(true);
        MsgMain::setAutoAnswer(true, MsgMain::Answer::Ok);
        // The fake servers answer as scripts from before UTF-8 do.
        TActionTransport::setNewSiteTextEncoding(TTextEncoding::Windows1252);
    }
    void setUp();
    void tearDown();

    // Ends with a separator, since file names are appended to it directly.
    [[nodiscard]] QString folder() const { return m_dir->path() + u'/'; }
    // A second site, stored beside the current one, on server.
    void addSite(const QString& name, const FakeHttpServer& server);
    // A shown main window whose start-up listed Alpha's two polls; with twoSites, Beta is kept too.
    void startWindow(bool twoSites);
    [[nodiscard]] QStringList titles() const;
    [[nodiscard]] QTreeWidget* list() const { return child<QTreeWidget>("lvwItems"); }
    template <typename T>
    [[nodiscard]] T* child(const char* name) const
    {
        return m_window->findChild<T*>(QLatin1String(name));
    }

    // Declared before the window, so that even without tearDown the window is destroyed first and
    // the folder last.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<FakeHttpServer> m_alpha;
    std::unique_ptr<FakeHttpServer> m_beta;
    std::unique_ptr<TfrmMain> m_window;
};

inline void SitesFixture::setUp()
{
    MsgMain::clearShown();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Loops over the addresses of the two members, so the assignment fills the members themselves
    // and not copies.
    for (auto* server : {&m_alpha, &m_beta}) {
        *server = std::make_unique<FakeHttpServer>();
        QVERIFY((*server)->start());
        (*server)->setDefaultReply({200, "BAD", {}, 0, false});
    }
}

inline void SitesFixture::tearDown()
{
    m_window.reset();
    m_alpha.reset();
    m_beta.reset();
    m_dir.reset();
}

// A failed check returns from this helper alone; the calling test goes on with the failure
// recorded.
inline void SitesFixture::addSite(const QString& name, const FakeHttpServer& server)
{
    SiteStore store(folder());
    QString error;
    QVERIFY2(store.add(name, &error), qPrintable(error));
    TConnectionSettings settings;
    settings.webserver = server.url();
    settings.dbpassword = name + u"-secret"_s;
    // The site's folder is known to the store only after add, hence the order.
    QVERIFY2(SaveConnectionSettings(store.folderOf(name), settings, &error), qPrintable(error));
}

inline void SitesFixture::startWindow(bool twoSites)
{
    TConnectionSettings alpha;
    alpha.webserver = m_alpha->url();
    alpha.dbpassword = u"alpha-secret"_s;
    QString error;
    QVERIFY2(SaveConnectionSettings(folder(), alpha, &error), qPrintable(error));
    if (twoSites) {
        SiteStore store(folder());
        // The site already in the folder gets its name before Beta is added, so that both can be
        // told apart by name.
        QVERIFY2(store.rename(store.current(), u"Alpha"_s, &error), qPrintable(error));
        addSite(u"Beta"_s, *m_beta);
    }
    // Only Alpha gets replies queued. A start-up that also asked Beta would get "BAD" from it.
    m_alpha->enqueue(200, "OK");
    m_alpha->enqueue(200, kAlphaList);
    m_window = std::make_unique<TfrmMain>(folder());
    QSignalSpy done(m_window.get(), &TfrmMain::startupTasksDone);
    m_window->show();
    QVERIFY(done.wait(5000));
    QCOMPARE(titles(), (QStringList{u"Lunch"_s, u"Dinner"_s}));
    // Forgets the start-up traffic, so a test counts only the requests it causes itself.
    m_alpha->clearRequests();
    MsgMain::clearShown();
}

// Read from the window's rows and not from the tree widget, in the order the window keeps them.
inline QStringList SitesFixture::titles() const
{
    QStringList out;
    for (const TPollRow& row : m_window->pollRows())
        out.append(row.title);
    return out;
}
