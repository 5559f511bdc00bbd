/*
 * Checks which folder a copy of the program writes to. A table of invented paths, with writability
 * passed in as a flag, goes through ChooseDataFolder and ClassifyProgramFolder, so none of those
 * folders need exist; DataFolderFor is then tried on the real file system.
 */
#include "files/DataFolder.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

// Where a copy keeps what it writes: beside itself when it can (portable), else the user's config folder.
class TestDataFolder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Must come before any config path is asked for: test mode moves it away from the user's real
    // settings, and forThisUser expects a folder to be there afterwards.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void choose_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<bool>("writable");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<ProgramFolderKind>("kind");
        QTest::newRow("portable copy") << u"/home/ann/Quorvex/"_s << true << u"/home/ann/Quorvex/"_s
                                       << ProgramFolderKind::Portable;
        QTest::newRow("portable copy, no separator")
            << u"/opt/quorvex"_s << true << u"/opt/quorvex/"_s << ProgramFolderKind::Portable;
        QTest::newRow("read-only folder")
            << u"/media/cd/quorvex/"_s << false << u"/cfg/"_s << ProgramFolderKind::ReadOnly;
        QTest::newRow("installed, run by a user")
            << u"/usr/lib/quorvex/"_s << false << u"/cfg/"_s << ProgramFolderKind::Packaged;
        // Being writable does not make a folder under /usr/lib portable: root still gets the
        // config folder.
        QTest::newRow("installed, run by root")
            << u"/usr/lib/quorvex/"_s << true << u"/cfg/"_s << ProgramFolderKind::Packaged;
        QTest::newRow("installed under /usr/local")
            << u"/usr/local/lib/quorvex/"_s << true << u"/cfg/"_s << ProgramFolderKind::ReadOnly;
        // Only the start of the path counts, not a usr further along.
        QTest::newRow("a folder merely named usr")
            << u"/srv/usr/quorvex/"_s << true << u"/srv/usr/quorvex/"_s << ProgramFolderKind::Portable;
    }

    void choose()
    {
        QFETCH(QString, program);
        QFETCH(bool, writable);
        QFETCH(QString, expected);
        QFETCH(ProgramFolderKind, kind);
        // The config folder goes in without a trailing slash, while the rows expect /cfg/, so the
        // separator has to be added on this branch too.
        QCOMPARE(ChooseDataFolder(program, writable, u"/cfg"_s), expected);
        QCOMPARE(ClassifyProgramFolder(program, writable), kind);
    }

    void forThisUser()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString portable = dir.path() + u'/';
        QCOMPARE(DataFolderFor(portable), portable);

        const QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + u'/';
        QCOMPARE(DataFolderFor(u"/usr/lib/quorvex/"_s), config);
        // The test does not create this folder itself; the DataFolderFor call above has to leave
        // it in place.
        QVERIFY(QDir(config).exists());
    }
};

QTEST_GUILESS_MAIN(TestDataFolder)
#include "TestDataFolder.moc"
