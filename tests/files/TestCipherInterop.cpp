// The file cipher against a second implementation: 7-Zip's AES zip members carry the same data.

#include "AesZip.h"
#include "CipherTestUtil.h"
#include "files/FileCipher.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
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

// A file that cannot be opened reads as empty, so a missing archive reaches firstMember as zero
// bytes and is reported there as having no local file header.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Runs the rows of addCases both ways: 7-Zip encrypts and the cipher deciphers, then the cipher
// encrypts and 7-Zip extracts. A mistake made alike in the cipher's two directions would cancel
// out in a plain round trip, but not here.
class TestCipherInterop : public QObject
{
    Q_OBJECT

    QString m_sevenZip;

    // Runs 7-Zip in the folder; the pass phrase goes as -p, as a publisher would type it.
    bool sevenZip(const QString& folder, const QStringList& args, QString* output)
    {
        QProcess process;
        process.setWorkingDirectory(folder);
        // Error messages join the normal output, so the one string handed back can explain a
        // failed run.
        process.setProcessChannelMode(QProcess::MergedChannels);
        // The command letter has to stay in front of the switches: x, -pKEY, ours.zip becomes x,
        // -bd, -y, -pKEY, ours.zip. With -y, 7-Zip answers its own prompts instead of waiting for
        // input that never comes.
        process.start(m_sevenZip, QStringList{args.first(), u"-bd"_s, u"-y"_s} + args.mid(1));
        // False after two minutes, and also when the program could not be started.
        const bool finished = process.waitForFinished(120000);
        *output = QString::fromLocal8Bit(process.readAll());
        return finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    }

    // The strength column must be the one the cipher picks by itself: encrypt() and EncryptFile()
    // are given no strength, yet the column goes into the zip header and is compared with what
    // 7-Zip wrote.
    static void addCases()
    {
        QTest::addColumn<QByteArray>("passPhrase");
        QTest::addColumn<QString>("method");
        QTest::addColumn<int>("strength");
        QTest::addColumn<qsizetype>("size");
        const QByteArray edition = EditionPassPhrase();
        QTest::newRow("AES-128, edition pass phrase, 1 byte") << edition << u"AES128"_s << 1 << qsizetype(1);
        // 524621 bytes: two full runs of 262144 and a tail of 333, which is 20 AES blocks and 13
        // bytes. The 4097 below likewise ends one byte into a block.
        QTest::newRow("AES-128, edition pass phrase, 2 chunks and more")
            << edition << u"AES128"_s << 1 << qsizetype(2 * 262144 + 333);
        QTest::newRow("AES-192, 40-byte pass phrase")
            << QByteArray("forty bytes of pass phrase for AES-192!!") << u"AES192"_s << 2 << qsizetype(4097);
        QTest::newRow("AES-256, 50-byte pass phrase")
            << QByteArray("fifty bytes of pass phrase, long enough for AES256") << u"AES256"_s << 3
            << qsizetype(100000);
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_sevenZip = QStandardPaths::findExecutable(u"7zz"_s);
        QVERIFY2(!m_sevenZip.isEmpty(), "7zz (Debian package 7zip) is needed; scripts/setup.sh installs it");
    }

    void sevenZipMemberDeciphers_data() { addCases(); }

    void sevenZipMemberDeciphers()
    {
        QFETCH(QByteArray, passPhrase);
        QFETCH(QString, method);
        QFETCH(int, strength);
        QFETCH(qsizetype, size);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QByteArray plain = pattern(size, 7);
        QVERIFY(writeFile(dir.filePath(u"plain.bin"_s), plain));
        QString output;
        // -mx0 stores the file uncompressed; firstMember rejects a compressed member, and the size
        // check below counts on it.
        QVERIFY2(sevenZip(dir.path(),
                          {u"a"_s, u"-tzip"_s, u"-mem="_s + method, u"-mx0"_s,
                           u"-p"_s + QString::fromLatin1(passPhrase), u"out.zip"_s, u"plain.bin"_s},
                          &output),
                 qPrintable(output));

        const AesZip::Member member = AesZip::firstMember(readFile(dir.filePath(u"out.zip"_s)));
        QVERIFY2(member.error.isEmpty(), qPrintable(member.error));
        QCOMPARE(member.strength, strength);
        // Nothing is padded, so the member is longer by the overhead alone. One byte under AES-128
        // gives 21: 8 of salt, 2 of verifier, 1 of ciphertext and 10 of code.
        QCOMPARE(member.data.size(), size + TCrypt::overhead(strength));

        // DecryptFile takes no pass phrase, so only rows with the edition's own can go through it;
        // the others use the in-memory helper. The opposite test splits its rows the same way for
        // EncryptFile.
        if (passPhrase == EditionPassPhrase()) {
            // The program's own reader, on the member data as a file.
            QVERIFY(writeFile(dir.filePath(u"member.dat"_s), member.data));
            QString error;
            QVERIFY2(DecryptFile(dir.filePath(u"member.dat"_s), dir.filePath(u"back.bin"_s), &error),
                     qPrintable(error));
            QVERIFY(readFile(dir.filePath(u"back.bin"_s)) == plain);
        } else {
            const Deciphered back = decrypt(member.data, passPhrase);
            QVERIFY(back.ok);
            QVERIFY(back.plain == plain);
        }
    }

    void ourFileExtractsWithSevenZip_data()
    {
        addCases();
        QTest::newRow("AES-128, empty file") << EditionPassPhrase() << u"AES128"_s << 1 << qsizetype(0);
    }

    void ourFileExtractsWithSevenZip()
    {
        QFETCH(QByteArray, passPhrase);
        QFETCH(int, strength);
        QFETCH(qsizetype, size);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QByteArray plain = pattern(size, 11);
        QByteArray data;
        if (passPhrase == EditionPassPhrase()) {
            QVERIFY(writeFile(dir.filePath(u"plain.bin"_s), plain));
            QString error;
            QVERIFY2(EncryptFile(dir.filePath(u"plain.bin"_s), dir.filePath(u"plain.dat"_s), &error),
                     qPrintable(error));
            data = readFile(dir.filePath(u"plain.dat"_s));
        } else {
            data = encrypt(plain, passPhrase);
        }
        // 7-Zip learns the key strength and plaintext size from the headers built here, so both
        // must match what the cipher really used.
        QVERIFY(writeFile(dir.filePath(u"ours.zip"_s),
                          AesZip::singleMemberZip("member.bin", data, quint32(size), strength)));

        QString output;
        QVERIFY2(sevenZip(dir.path(), {u"x"_s, u"-p"_s + QString::fromLatin1(passPhrase), u"-oout"_s, u"ours.zip"_s},
                          &output),
                 qPrintable(output));
        QVERIFY(readFile(dir.filePath(u"out/member.bin"_s)) == plain);

        // 7-Zip must notice a damaged member, or the test above proves little.
        if (size > 0) {
            // Flips one bit in the ciphertext, leaving salt and verifier whole, so the pass phrase
            // is still accepted and the authentication code has to expose the change. With one
            // byte under AES-128, 21 / 2 is index 10, the only ciphertext byte. An empty file has
            // no ciphertext to damage.
            data[data.size() / 2] = char(data[data.size() / 2] ^ 0x04);
            QVERIFY(writeFile(dir.filePath(u"bad.zip"_s),
                              AesZip::singleMemberZip("member.bin", data, quint32(size), strength)));
            // Extracts to a folder of its own, so no file from the good run is in the way.
            QVERIFY(!sevenZip(dir.path(), {u"x"_s, u"-p"_s + QString::fromLatin1(passPhrase), u"-obad"_s, u"bad.zip"_s},
                              &output));
        }
    }
};

QTEST_GUILESS_MAIN(TestCipherInterop)
#include "TestCipherInterop.moc"
