// The publisher's command-line tool, run as a publisher runs it.

#include "CipherTestUtil.h"
#include "TestConfig.h"
#include "files/EditionConfig.h"
#include "files/FileCipher.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace CipherTest;

namespace {

bool writeFile(const QString& path, const QByteArray& data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// An unreadable file looks like an empty one here, which is why sampleRoundTrip checks that the
// sample is not empty before using it.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Result of one run of the tool. The code stays -1 if the tool did not start, took too long or
// crashed; the tests expect 0 to 3, so such a run fails at its first comparison.
struct Run
{
    int code = -1;
    QString out;
    QString err;
};

} // namespace

// Starts the built tool as a separate process and judges it by exit code, output and files. Files
// it has to reject are made directly with encrypt(). All tests share m_dir, which is not emptied
// in between, so a new test needs file names that do not clash with those of the others.
class TestEditionTool : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString path(const QString& name) const { return m_dir.filePath(name); }

    // Runs the tool to its end and collects both streams. The working folder is the temporary one,
    // so a file written under a relative path would land there.
    Run tool(const QStringList& args) const
    {
        QProcess process;
        process.setWorkingDirectory(m_dir.path());
        process.start(QStringLiteral(QUORVEX_EDITION_TOOL), args);
        Run run;
        // waitForFinished() also returns false when the program could not be started. The exit
        // code of a crashed process has no meaning, so it is not taken over.
        if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
            return run;
        run.code = process.exitCode();
        run.out = QString::fromUtf8(process.readAllStandardOutput());
        run.err = QString::fromUtf8(process.readAllStandardError());
        return run;
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void helpAndUsage()
    {
        Run run = tool({u"--help"_s});
        QCOMPARE(run.code, 0);
        QVERIFY(run.out.startsWith(u"Usage: quorvex-edition"_s));
        QVERIFY(run.out.contains(u"Exit codes"_s));

        // In turn: no command, an unknown one, pack without a target, check without a file, and
        // unpack with one argument too many. Each must leave standard output empty and point to
        // the help on the error stream.
        for (const QStringList& args : {QStringList{}, QStringList{u"frobnicate"_s}, QStringList{u"pack"_s, u"a"_s},
                                        QStringList{u"check"_s}, QStringList{u"unpack"_s, u"a"_s, u"b"_s, u"c"_s}}) {
            run = tool(args);
            QCOMPARE(run.code, 2);
            QVERIFY(run.out.isEmpty());
            QVERIFY(run.err.contains(u"--help"_s));
        }
    }

    // The documented sample packs, reads back in the program, and checks clean.
    void sampleRoundTrip()
    {
        const QString sample = QStringLiteral(QUORVEX_SOURCE_DIR "/docs/edition-sample.txt");
        const QByteArray plain = readFile(sample);
        QVERIFY(!plain.isEmpty());
        // The steps below build on each other: pack makes the file that ReadEdition, unpack and
        // check then use. It has to be called dbsettings.dat, the name ReadEdition looks for in
        // the folder it is given.
        QDir().mkpath(path(u"program"_s));
        const QString dat = path(u"program/dbsettings.dat"_s);

        Run run = tool({u"pack"_s, sample, dat});
        QCOMPARE(run.code, 0);
        QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
        TEditionConfig config;
        QVERIFY(ReadEdition(path(u"program/"_s), config));
        QCOMPARE(config.ApplicationName, u"Poll Pro"_s);
        QCOMPARE(config.AffiliateURL, u"https://shop.example.com/buy?ref=r4711"_s);
        QCOMPARE(config.WelcomePages.size(), 2);
        QCOMPARE(config.LinkEntries.size(), 3);

        run = tool({u"unpack"_s, dat, path(u"back.txt"_s)});
        QCOMPARE(run.code, 0);
        // The comparison is byte for byte, so neither direction may touch line breaks or encoding.
        QCOMPARE(readFile(path(u"back.txt"_s)), plain);

        // Without the banner images the check warns; with them it is clean.
        run = tool({u"check"_s, dat});
        QCOMPARE(run.code, 1);
        QVERIFY2(run.out.contains(u"banner2.dat, is missing"_s), qPrintable(run.out));
        // The images are looked for beside the .dat file, and these few bytes are enough for the
        // check to accept them.
        QVERIFY(writeFile(path(u"program/banner1.dat"_s), "GIF89a"));
        QVERIFY(writeFile(path(u"program/banner2.dat"_s), "\xff\xd8\xff"));
        run = tool({u"check"_s, dat});
        QCOMPARE(run.code, 0);
        // The blanks between name and value are part of the match, so changing the column width of
        // the listing fails here.
        QVERIFY(run.out.contains(u"ApplicationName      \"Poll Pro\""_s));
        QVERIFY(run.out.contains(u"  Link3              \"Forum^https://forum.example.com/\""_s));
        QVERIFY(run.out.contains(u"LastNewsId           \"0\""_s));
        // The line break in front keeps a count such as "10 warnings" from matching.
        QVERIFY(run.out.contains(u"\n0 warnings\n"_s));
    }

    void checkWarnings_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("warning");
        QTest::newRow("tag out of order")
            << QByteArray("<%%BranderType%%>Gold<%%/BranderType%%>\r\n<%%ApplicationName%%>A<%%/ApplicationName%%>")
            << u":1: <%%BranderType%%> stands before a tag read earlier (<%%ApplicationName%%>)"_s;
        QTest::newRow("unclosed tag") << QByteArray("\r\n<%%AboutText%%>About")
                                      << u":2: <%%AboutText%%> has no closing <%%/AboutText%%>"_s;
        // Link2 in the message is the first number not found, not the last entry read.
        QTest::newRow("gap in numbered entries")
            << QByteArray("<%%Link1%%>a^b<%%/Link1%%>\r\n<%%Link3%%>c^d<%%/Link3%%>")
            << u":2: <%%Link3%%> is not read: the Link list ends at Link2"_s;
        QTest::newRow("banner without ^")
            << QByteArray("<%%Banner1%%>a.gif<%%/Banner1%%>") << u"Banner1 has no \"^\" followed by a click address"_s;
        QTest::newRow("link with empty address")
            << QByteArray("<%%Link1%%>Home^<%%/Link1%%>") << u"Link1 has no \"^\" followed by an address"_s;
        QTest::newRow("seventeenth banner") << [] {
            QByteArray t;
            for (int n = 1; n <= 17; ++n)
                t += "<%%Banner" + QByteArray::number(n) + "%%>b.gif^u<%%/Banner" + QByteArray::number(n) + "%%>\r\n";
            return t;
        }() << u":17: <%%Banner17%%> is not read: at most 16 Banner entries are"_s;
        QTest::newRow("misspelt tag") << QByteArray("<%%AplicationName%%>A<%%/AplicationName%%>")
                                      << u"Unknown tag <%%AplicationName%%> is ignored"_s;
        // Tag names match in any letter case, but this value does not: "gold" is rejected.
        QTest::newRow("brander type case")
            << QByteArray("<%%BranderType%%>gold<%%/BranderType%%>") << u"BranderType \"gold\" is none of"_s;
        // 0xC3 0xA9 is one accented letter in UTF-8 but two characters in Windows-1252, the
        // encoding in which editions are read.
        QTest::newRow("UTF-8 text") << QByteArray("<%%ApplicationName%%>Caf\xc3\xa9<%%/ApplicationName%%>")
                                    << u"looks like UTF-8"_s;
    }

    void checkWarnings()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, warning);
        QVERIFY(writeFile(path(u"warn.dat"_s), encrypt(text, EditionPassPhrase())));
        // A text may raise further warnings, so the row's own is only searched for in the output.
        // Warnings alone give code 1, while unreadable files give 3.
        const Run run = tool({u"check"_s, path(u"warn.dat"_s)});
        QCOMPARE(run.code, 1);
        QVERIFY2(run.out.contains(warning), qPrintable(run.out));
    }

    void unreadableFiles()
    {
        const QString other = path(u"other.dat"_s);
        QVERIFY(writeFile(other, encrypt("<%%ApplicationName%%>A<%%/ApplicationName%%>", "some other phrase")));
        Run run = tool({u"check"_s, other});
        QCOMPARE(run.code, 3);
        QVERIFY2(run.err.contains(u"pass phrase"_s), qPrintable(run.err));
        run = tool({u"unpack"_s, other, path(u"other.txt"_s)});
        QCOMPARE(run.code, 3);
        QVERIFY(!QFileInfo::exists(path(u"other.txt"_s)));

        QByteArray damaged = encrypt("<%%ApplicationName%%>App<%%/ApplicationName%%>xxxxxxxx", EditionPassPhrase());
        // The last 10 bytes are the code, so this is the fifth byte from the end of the text, one
        // of the eight x's. The ApplicationName element stays whole and can still be listed.
        damaged[damaged.size() - 15] = char(damaged[damaged.size() - 15] ^ 0x01);
        QVERIFY(writeFile(path(u"damaged.dat"_s), damaged));
        run = tool({u"check"_s, path(u"damaged.dat"_s)});
        QCOMPARE(run.code, 3);
        QVERIFY(run.err.contains(u"damaged"_s));
        QVERIFY(run.out.contains(u"ApplicationName      \"App\""_s)); // what deciphered, as the program reads it
        // check lists what it could decipher from this same file, but unpack must not leave a
        // damaged text behind as a file.
        run = tool({u"unpack"_s, path(u"damaged.dat"_s), path(u"damaged.txt"_s)});
        QCOMPARE(run.code, 3);
        QVERIFY(!QFileInfo::exists(path(u"damaged.txt"_s)));

        run = tool({u"check"_s, path(u"missing.dat"_s)});
        QCOMPARE(run.code, 3);
        QVERIFY(run.err.contains(path(u"missing.dat"_s)));
        run = tool({u"pack"_s, path(u"missing.txt"_s), path(u"x.dat"_s)});
        QCOMPARE(run.code, 3);
        QVERIFY(!QFileInfo::exists(path(u"x.dat"_s)));
    }
};

QTEST_GUILESS_MAIN(TestEditionTool)
#include "TestEditionTool.moc"
