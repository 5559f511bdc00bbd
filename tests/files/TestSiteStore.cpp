// Several sites in one data folder: a folder that knows one site stays exactly as it was, names are
// checked, and a switch cut short at any step is finished or undone by the next store.
#include "files/SiteStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Builds the smallest settings text the tests need. Only the address differs from site to site, so
// comparing a file byte for byte tells whose settings lie at a path.
QByteArray settingsFor(const QByteArray& url)
{
    return "[Settings]\r\nwebserver=" + url + "\r\ndbhostname=localhost\r\n";
}

// Replaces whatever the file held, but creates no folders: the parent must exist, which is why
// tests call mkpath first. The file closes when f goes out of scope, so a store made afterwards
// reads the full contents.
bool put(const QString& path, const QByteArray& data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

// An absent file comes back as "<missing>" rather than as empty bytes, so a comparison can tell a
// file that is gone from one that was emptied.
QByteArray read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Lists files and folders by relative path, each folder before its contents:
// sites/b/pollsettings.dat gives "sites", "sites/b" and "sites/b/pollsettings.dat". An empty
// folder is listed too, so a test notices even a bare folder that a store created.
QStringList filesUnder(const QString& folder)
{
    QStringList list;
    QDir dir(folder);
    for (const QFileInfo& info : dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        list.append(info.fileName());
        if (info.isDir()) {
            for (const QString& inner : filesUnder(info.filePath()))
                list.append(info.fileName() + u'/' + inner);
        }
    }
    return list;
}

} // namespace

// Each test builds its own temporary folder and its own stores, so no state passes from one test
// to the next and they can run in any order.
class TestSiteStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Takes a listing before the store is opened and compares it after lookups, a switch to the
    // site already current and a refused removal. None of these may add a file or folder.
    void oneSiteFolderIsLeftAlone()
    {
        QTemporaryDir dir;
        const QString data = dir.path() + u'/';
        QVERIFY(put(data + u"pollsettings.dat"_s, settingsFor("https://polls.example.org/site")));
        QVERIFY(put(data + u"pollsettings.php"_s, "<?php\r\n"));
        const QStringList before = filesUnder(data);

        SiteStore store(data);
        QCOMPARE(store.names(), QStringList{u"polls.example.org"_s});
        QCOMPARE(store.current(), u"polls.example.org"_s);
        // Names are matched without regard to case, and the current site's folder is the data
        // folder itself, not one under sites/.
        QCOMPARE(store.folderOf(u"POLLS.example.org"_s), data);
        QCOMPARE(store.folderOf(u"other"_s), QString());
        QString error;
        // Switching to the site in use counts as success and has nothing to move, while removing
        // it is refused.
        QVERIFY(store.switchTo(u"polls.example.org"_s, &error));
        QVERIFY(!store.remove(u"polls.example.org"_s, &error));
        QCOMPARE(filesUnder(data), before);

        // No settings at all: still one site, with a name that can be kept.
        QTemporaryDir empty;
        // The path is given without its final slash here, yet folderOf returns it with one, so
        // callers can append a file name directly.
        SiteStore fresh(empty.path());
        QCOMPARE(fresh.names().size(), 1);
        QCOMPARE(fresh.folderOf(fresh.current()), empty.path() + u'/');
        QVERIFY(filesUnder(empty.path()).isEmpty());
    }

    void addRenameRemove()
    {
        QTemporaryDir dir;
        const QString data = dir.path() + u'/';
        QVERIFY(put(data + u"pollsettings.dat"_s, settingsFor("https://a.example")));
        SiteStore store(data);
        QString error;
        // The blank, the accented letter, the equals sign and the brackets all have to survive
        // sites.ini, where "=" and "[" also have a meaning of their own. The fresh store at the
        // end of this test reads the name back.
        QVERIFY2(store.add(u"Shop \u00e9 = [x]"_s, &error), qPrintable(error));
        QVERIFY2(store.add(u"blog"_s, &error), qPrintable(error));
        // Names are sorted without regard to case: by plain character codes "Shop" would come
        // before "a.example", and by order of adding it would come before "blog".
        QCOMPARE(store.names(), (QStringList{u"a.example"_s, u"blog"_s, u"Shop \u00e9 = [x]"_s}));
        QCOMPARE(store.current(), u"a.example"_s);
        const QString shop = store.folderOf(u"shop \u00e9 = [x]"_s);
        QVERIFY(shop.startsWith(data + u"sites/"_s));
        QVERIFY(QFileInfo(shop).isDir());
        // Masks out the two read bits for group and others and expects neither to be set on the
        // list of sites.
        QCOMPARE(QFile(data + u"sites.ini"_s).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
                 QFileDevice::Permissions());

        // A name that differs only in case is a duplicate, because lookups ignore case and could
        // not tell the two apart.
        QVERIFY(!store.add(u"BLOG"_s, &error));
        QVERIFY(error.contains(u"already"_s));
        QVERIFY(store.rename(u"blog"_s, u"Blog"_s, &error)); // its own name in other case
        QVERIFY(!store.rename(u"Blog"_s, u"a.example"_s, &error));
        QVERIFY(store.rename(u"a.example"_s, u"Main"_s, &error));
        // Renaming the current site carries the current mark along and moves no files: its folder
        // is still the data folder.
        QCOMPARE(store.current(), u"Main"_s);
        QCOMPARE(store.folderOf(u"Main"_s), data);
        QVERIFY(!store.rename(u"nobody"_s, u"x"_s, &error));

        QVERIFY(!store.remove(u"Main"_s, &error));
        QVERIFY(error.contains(u"in use"_s));
        // Removal has to take the site's folder away as well as its entry in the list.
        QVERIFY(store.remove(u"Blog"_s, &error));
        QVERIFY(!store.names().contains(u"Blog"_s));
        QVERIFY(!QFileInfo::exists(data + u"sites/blog"_s));
        // A second store knows only what is on disk, so this shows that the changes were written
        // and not just held in memory.
        QCOMPARE(SiteStore(data).names(), (QStringList{u"Main"_s, u"Shop \u00e9 = [x]"_s}));
    }

    void badNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << QString();
        QTest::newRow("too long") << QString(65, u'x');
        QTest::newRow("slash") << u"a/b"_s;
        QTest::newRow("backslash") << u"a\\b"_s;
        QTest::newRow("line break") << u"a\nb"_s;
        QTest::newRow("tab") << u"a\tb"_s;
        QTest::newRow("leading blank") << u" a"_s;
        // U+2028 ends a line in Unicode but is neither "\n" nor a control character in the ASCII
        // range, so a check for those alone would let it through.
        QTest::newRow("line separator") << u"a\u2028b"_s;
    }

    // The same names must be refused by add and by rename, and before anything is written: the
    // folder is still empty at the end, without even a sites.ini.
    void badNames()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        SiteStore store(dir.path());
        QString error;
        QVERIFY(!store.add(name, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!store.rename(store.current(), name, &error));
        QVERIFY(filesUnder(dir.path()).isEmpty());
    }

    // Folder names come from the site's name, never from its path characters, and never clash.
    void foldersAreSafe()
    {
        QTemporaryDir dir;
        SiteStore store(dir.path());
        QString error;
        // The names are picked to collide or to escape: ".." is a path step, "sites.ini" is the
        // name of the store's own file, and "A B" and "a-b" come out alike if letters are lowered
        // and a blank becomes a dash.
        for (const QString& name : {u".."_s, u"..."_s, u"Ünïcode"_s, u"sites.ini"_s, u"A B"_s, u"a-b"_s})
            QVERIFY2(store.add(name, &error), qPrintable(error));
        QStringList folders;
        for (const QString& name : store.names()) {
            // The current site lives in the data folder itself, so the checks on folders under
            // sites/ do not apply to it.
            if (name == store.current())
                continue;
            const QString folder = store.folderOf(name);
            QVERIFY(folder.startsWith(dir.path() + u"/sites/"_s));
            // Seven is the length of "/sites/", and chopped(1) drops the final slash: with the
            // path /tmp/x, "/tmp/x/sites/a-b/" leaves "a-b".
            const QString leaf = folder.mid(dir.path().size() + 7).chopped(1);
            QVERIFY(!leaf.startsWith(u'.'));
            QVERIFY(!leaf.contains(u'/'));
            folders.append(leaf);
        }
        // A set drops duplicates, so equal sizes mean that no two sites share a folder.
        QCOMPARE(QSet<QString>(folders.cbegin(), folders.cend()).size(), folders.size());
    }

    void switchMovesTheFiles()
    {
        QTemporaryDir dir;
        const QString data = dir.path() + u'/';
        QVERIFY(put(data + u"pollsettings.dat"_s, settingsFor("https://a.example")));
        QVERIFY(put(data + u"pollsettings.php"_s, "<?php // a\r\n"));
        SiteStore store(data);
        QString error;
        QVERIFY(store.add(u"b"_s, &error));
        // A new site has no files yet: switching to it leaves the data folder without them.
        QVERIFY2(store.switchTo(u"b"_s, &error), qPrintable(error));
        QCOMPARE(store.current(), u"b"_s);
        // Had the old files stayed, the new site would have gone on working with the address of
        // the site just left.
        QVERIFY(!QFile::exists(data + u"pollsettings.dat"_s));
        QVERIFY(!QFile::exists(data + u"pollsettings.php"_s));
        // Asked only after the switch: while a.example was current, folderOf gave the data folder.
        // The variable is needed again below, when the site is current once more and folderOf no
        // longer names this folder.
        const QString a = store.folderOf(u"a.example"_s);
        QCOMPARE(read(a + u"pollsettings.dat"_s), settingsFor("https://a.example"));
        QCOMPARE(QFile(a + u"pollsettings.php"_s).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
                 QFileDevice::Permissions());

        // Site b is current now, so its settings are written to the data folder. The switch back
        // has to carry them to b's own folder.
        QVERIFY(put(data + u"pollsettings.dat"_s, settingsFor("https://b.example")));
        QVERIFY(store.switchTo(u"A.EXAMPLE"_s, &error));
        QCOMPARE(store.current(), u"a.example"_s);
        QCOMPARE(read(data + u"pollsettings.dat"_s), settingsFor("https://a.example"));
        QCOMPARE(read(data + u"pollsettings.php"_s), QByteArray("<?php // a\r\n"));
        QCOMPARE(read(store.folderOf(u"b"_s) + u"pollsettings.dat"_s), settingsFor("https://b.example"));
        QVERIFY(!QFile::exists(a + u"pollsettings.dat"_s)); // no stale second copy
        QVERIFY(!store.switchTo(u"c"_s, &error));
    }

    // Any kept site's settings, by name, without switching to it; the current one by an empty name.
    void settingsOfASite_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("address");
        QTest::newRow("current") << QString() << int(SiteStore::SettingsRead::Ok) << u"https://a.example"_s;
        QTest::newRow("another") << u"B"_s << int(SiteStore::SettingsRead::Ok) << u"https://b.example"_s;
        // On failure the caller's settings must stay as they were, so this row expects the marker
        // the test put in beforehand.
        QTest::newRow("unknown") << u"c"_s << int(SiteStore::SettingsRead::NoSite) << u"untouched"_s;
    }

    void settingsOfASite()
    {
        QFETCH(QString, name);
        QFETCH(int, result);
        QFETCH(QString, address);
        QTemporaryDir dir;
        const QString data = dir.path() + u'/';
        QVERIFY(put(data + u"pollsettings.dat"_s, settingsFor("https://a.example")));
        SiteStore store(data);
        QString error;
        QVERIFY(store.add(u"b"_s, &error));
        // Site b is not current, so its file goes into its own folder, and the read must find it
        // there without a switch.
        QVERIFY(put(store.folderOf(u"b"_s) + u"pollsettings.dat"_s, settingsFor("https://b.example")));
        TConnectionSettings settings;
        settings.webserver = u"untouched"_s;
        QCOMPARE(int(store.readSettings(name, settings, 0, &error)), result);
        QCOMPARE(settings.webserver, address);
        // The error text is filled exactly when the result is not Ok.
        QCOMPARE(error.isEmpty(), result == int(SiteStore::SettingsRead::Ok));
        QCOMPARE(store.current(), u"a.example"_s);
    }

    // The journal a switch leaves when it is cut short, at each step.
    void interruptedSwitch_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<bool>("dataHalfLoaded");
        QTest::addColumn<QString>("current");
        // The step decides the direction. During saving the data folder still holds all of a, so
        // the switch is undone; during loading a's copy is complete, so the switch is finished and
        // b becomes current.
        QTest::newRow("while saving") << u"saving"_s << false << u"a"_s;
        QTest::newRow("while loading, nothing loaded") << u"loading"_s << false << u"b"_s;
        QTest::newRow("while loading, half loaded") << u"loading"_s << true << u"b"_s;
    }

    void interruptedSwitch()
    {
        QFETCH(QString, step);
        QFETCH(bool, dataHalfLoaded);
        QFETCH(QString, current);
        QTemporaryDir dir;
        const QString data = dir.path() + u'/';
        QVERIFY(QDir().mkpath(data + u"sites/a"_s));
        QVERIFY(QDir().mkpath(data + u"sites/b"_s));
        const QByteArray a = settingsFor("https://a.example");
        const QByteArray b = settingsFor("https://b.example");
        QVERIFY(put(data + u"sites/b/pollsettings.dat"_s, b));
        QVERIFY(put(data + u"sites/b/pollsettings.php"_s, "b"));
        // In the half loaded case the data folder is a mix, with pollsettings.dat from b and
        // pollsettings.php still from a.
        QVERIFY(put(data + u"pollsettings.dat"_s, dataHalfLoaded ? b : a));
        QVERIFY(put(data + u"pollsettings.php"_s, "a"));
        if (step == u"loading") { // the saved copy is complete once the journal says loading
            QVERIFY(put(data + u"sites/a/pollsettings.dat"_s, a));
            QVERIFY(put(data + u"sites/a/pollsettings.php"_s, "a"));
        } else { // half saved
            // An outdated settings file and no PHP file: going back to a must keep the data
            // folder's files and not restore from this copy.
            QVERIFY(put(data + u"sites/a/pollsettings.dat"_s, "old"));
        }
        QVERIFY(put(data + u"sites.ini"_s, "[sites]\ncurrent=a\n\n[site]\nname=a\nfolder=a\n\n[site]\nname=b\n"
                                           "folder=b\n\n[switch]\nfrom=a\nto=b\nstep=" +
                                               step.toUtf8() + "\n"));

        // Opening the store is what repairs the folder. No other call comes before the checks.
        SiteStore store(data);
        QCOMPARE(store.current(), current);
        QVERIFY(!read(data + u"sites.ini"_s).contains("[switch]"));
        QCOMPARE(read(data + u"pollsettings.dat"_s), current == u"a"_s ? a : b);
        QCOMPARE(read(data + u"pollsettings.php"_s), current == u"a"_s ? QByteArray("a") : QByteArray("b"));
        // Finishing must load b without saving the data folder again: in the half loaded case that
        // would overwrite a's good copy with b's settings.
        if (current == u"b"_s)
            QCOMPARE(read(store.folderOf(u"a"_s) + u"pollsettings.dat"_s), a);
        // And the store goes on working from there.
        QString error;
        QVERIFY2(store.switchTo(current == u"a"_s ? u"b"_s : u"a"_s, &error), qPrintable(error));
        QCOMPARE(read(data + u"pollsettings.dat"_s), current == u"a"_s ? b : a);
    }

    // A switch that another copy (the program, or the command line) is making is left to it.
    void switchUnderWayElsewhere()
    {
        QTemporaryDir dir;
        const QString data = dir.path() + u'/';
        QVERIFY(QDir().mkpath(data + u"sites/b"_s));
        QVERIFY(put(data + u"sites/b/pollsettings.dat"_s, settingsFor("https://b.example")));
        QVERIFY(put(data + u"pollsettings.dat"_s, settingsFor("https://a.example")));
        // The step is "loading", which a store that is free to act would finish by moving to b.
        // Staying on a therefore shows that it kept its hands off.
        const QByteArray journal = "[sites]\ncurrent=a\n\n[site]\nname=a\nfolder=a\n\n[site]\nname=b\nfolder=b\n\n"
                                   "[switch]\nfrom=a\nto=b\nstep=loading\n";
        QVERIFY(put(data + u"sites.ini"_s, journal));
        {
            QLockFile other(data + u"sites.lock"_s);
            // Holding sites.lock plays the other copy at work. The lock is released at the end of
            // this block, before the second store is opened.
            QVERIFY(other.tryLock(0));
            SiteStore store(data);
            QCOMPARE(store.current(), u"a"_s);
            QCOMPARE(read(data + u"sites.ini"_s), journal);
            QCOMPARE(read(data + u"pollsettings.dat"_s), settingsFor("https://a.example"));
        }
        SiteStore store(data); // the other copy died half-way: its switch is finished
        QCOMPARE(store.current(), u"b"_s);
        QCOMPARE(read(data + u"pollsettings.dat"_s), settingsFor("https://b.example"));
        // The store is still open here, so the lock is held only while it works on the files and
        // not for its whole life.
        QVERIFY(!QFile::exists(data + u"sites.lock"_s));
    }

    // A switch that cannot write leaves everything as it was (a folder where the saved copy goes
    // stops even root).
    void failedSwitchChangesNothing()
    {
        QTemporaryDir dir;
        const QString data = dir.path() + u'/';
        QVERIFY(put(data + u"pollsettings.dat"_s, settingsFor("https://a.example")));
        SiteStore store(data);
        QString error;
        QVERIFY(store.add(u"b"_s, &error));
        // a.example is kept under sites/a-example. The inner folder x keeps pollsettings.dat from
        // being an empty folder, which could simply be removed or replaced.
        QVERIFY(QDir().mkpath(data + u"sites/a-example/pollsettings.dat/x"_s));
        QVERIFY(!store.switchTo(u"b"_s, &error));
        QVERIFY(error.contains(u"pollsettings.dat"_s));
        QCOMPARE(store.current(), u"a.example"_s);
        QCOMPARE(read(data + u"pollsettings.dat"_s), settingsFor("https://a.example"));
        // A journal entry left behind would make the next store act on a switch that was already
        // reported as failed.
        QVERIFY(!read(data + u"sites.ini"_s).contains("[switch]"));
    }
};

QTEST_GUILESS_MAIN(TestSiteStore)
#include "TestSiteStore.moc"
