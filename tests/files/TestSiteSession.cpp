// The site a copy works on: a switch keeps what was in effect for the site left and reads the new
// site's values in place, a switch while another copy holds the sites moves nothing, and a kept site
// is found by its name.
#include "files/FolderLock.h"
#include "files/SettingsFile.h"
#include "files/SiteSession.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;

class TestSiteSession : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    [[nodiscard]] QString data() const { return m_dir->path() + u'/'; }

private Q_SLOTS:
    // Two kept sites: Alpha, the current one, and Beta, each with an address of its own.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        TConnectionSettings alpha;
        alpha.webserver = u"https://alpha.example"_s;
        QString error;
        QVERIFY2(SaveConnectionSettings(data(), alpha, &error), qPrintable(error));
        SiteStore store(data());
        QVERIFY2(store.rename(store.current(), u"Alpha"_s, &error), qPrintable(error));
        QVERIFY2(store.add(u"Beta"_s, &error), qPrintable(error));
        TConnectionSettings beta;
        beta.webserver = u"https://beta.example"_s;
        QVERIFY2(SaveConnectionSettings(store.folderOf(u"Beta"_s), beta, &error), qPrintable(error));
    }

    void switchKeepsTheValuesLeft()
    {
        SiteSession session(data());
        const TConnectionSettings* held = &session.settings();
        QString error;
        QVERIFY(session.load(&error));
        QCOMPARE(session.settings().webserver, u"https://alpha.example"_s);
        QCOMPARE(session.settings().actionsScript, u"pollactions.php"_s);
        session.settings().dbdatabase = u"typed"_s; // in effect, not stored yet

        const SiteSession::Switch there = session.switchTo(u"Beta"_s);
        QCOMPARE(there.status, SiteSession::SwitchStatus::Switched);
        QVERIFY(there.whole);
        QCOMPARE(session.settings().webserver, u"https://beta.example"_s);
        QCOMPARE(session.settings().dbdatabase, QString());
        QCOMPARE(&session.settings(), held); // whoever holds the settings sees the new site

        QCOMPARE(session.switchTo(u"Alpha"_s).status, SiteSession::SwitchStatus::Switched);
        QCOMPARE(session.settings().dbdatabase, u"typed"_s);
        QCOMPARE(session.switchTo(u"Nobody"_s).status, SiteSession::SwitchStatus::Failed);
        QCOMPARE(session.sites().current(), u"Alpha"_s);
    }

    void busySwitchMovesNothing()
    {
        SiteSession session(data());
        QString error;
        QVERIFY(session.load(&error));
        {
            // A reader of the sites, as the command line is while it reads a site's files.
            const auto reading = FolderLock::take(data() + u"sites.readers"_s, FolderLock::Mode::Shared, 0);
            QVERIFY(reading);
            const SiteSession::Switch busy = session.switchTo(u"Beta"_s);
            QCOMPARE(busy.status, SiteSession::SwitchStatus::Busy);
            QCOMPARE(session.sites().current(), u"Alpha"_s);
            QCOMPARE(session.settings().webserver, u"https://alpha.example"_s);
        }
        QCOMPARE(session.retrySwitch(u"Beta"_s).status, SiteSession::SwitchStatus::Switched);
        QCOMPARE(session.settings().webserver, u"https://beta.example"_s);
    }

    void keptSite_data()
    {
        QTest::addColumn<QString>("asked");
        QTest::addColumn<bool>("othersWriting");
        QTest::addColumn<SiteStore::SettingsRead>("read");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("webserver");
        QTest::newRow("no name: the current site")
            << QString() << false << SiteStore::SettingsRead::Ok << u"Alpha"_s << u"https://alpha.example"_s;
        QTest::newRow("another site") << u"beta"_s << false << SiteStore::SettingsRead::Ok << u"beta"_s
                                      << u"https://beta.example"_s;
        QTest::newRow("not kept") << u"Gamma"_s << false << SiteStore::SettingsRead::NoSite << u"Gamma"_s << QString();
        QTest::newRow("sites being switched")
            << u"Beta"_s << true << SiteStore::SettingsRead::Busy << u"Beta"_s << QString();
    }

    void keptSite()
    {
        QFETCH(QString, asked);
        QFETCH(bool, othersWriting);
        QFETCH(SiteStore::SettingsRead, read);
        QFETCH(QString, name);
        QFETCH(QString, webserver);
        std::unique_ptr<FolderLock> writing;
        if (othersWriting)
            QVERIFY(writing = FolderLock::take(data() + u"sites.readers"_s, FolderLock::Mode::Exclusive, 0));
        const SiteSession session(data());
        const SiteSession::KeptSite site = session.keptSite(asked, 0);
        QCOMPARE(site.read, read);
        QCOMPARE(site.name, name);
        QCOMPARE(site.settings.webserver, webserver);
        QCOMPARE(site.error.isEmpty(), read == SiteStore::SettingsRead::Ok);
    }
};

QTEST_GUILESS_MAIN(TestSiteSession)
#include "TestSiteSession.moc"
