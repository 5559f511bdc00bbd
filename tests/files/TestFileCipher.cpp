/*
 * Checks the file cipher on its streams and on its file functions. The helpers encrypt and decrypt
 * run TEncryption over byte arrays, and a fixed salt makes the enciphered bytes repeatable where a
 * test compares them. With the edition pass phrase a file is 8 bytes of salt, 2 of verifier, the
 * data at its own length, and a 10-byte code; the sizes and offsets in the tables follow from this
 * layout. A wrong pass phrase is noticed before any data is written, damage only after all of it,
 * so callers have to look at the result before they use the plaintext.
 */
#include "CipherTestUtil.h"
#include "TestConfig.h"
#include "files/AesLib.h"
#include "files/FileCipher.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace CipherTest;

// The status is a column type in oneChangedByte_data, and Qt's test tables store values through
// the meta-type system. The macro has to stand outside any namespace and before the first use.
Q_DECLARE_METATYPE(TCrypt::Status)

namespace {

const QByteArray kOtherPhrase = "another phrase";
// Eight bytes, the salt length that goes with the edition pass phrase.
const QByteArray kSalt = QByteArray::fromHex("5a17c3e0a9b24d81");

bool writeFile(const QString& path, const QByteArray& data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestFileCipher : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Empty files are salt, verifier and code only: PBKDF2 and HMAC fix them, and Python's
    // hashlib made the expected bytes (tests/data/cipher/make_vectors.py).
    void knownAnswers_data()
    {
        QTest::addColumn<QByteArray>("passPhrase");
        QTest::addColumn<QByteArray>("salt");
        QTest::addColumn<QByteArray>("expected");
        QFile file(QStringLiteral(QUORVEX_TEST_DATA_DIR "/cipher/vectors.txt"));
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        while (!file.atEnd()) {
            const QByteArray line = file.readLine().trimmed();
            if (line.isEmpty() || line.startsWith('#'))
                continue;
            // Each line holds pass phrase, salt and expected file in hex, separated by exactly one
            // blank; a double blank would give an extra empty part and fail the count.
            const QList<QByteArray> parts = line.split(' ');
            QCOMPARE(parts.size(), 3);
            // "-" stands for the empty pass phrase. An empty first field would vanish when the
            // line is trimmed, leaving two parts.
            const QByteArray phrase = parts[0] == "-" ? QByteArray() : QByteArray::fromHex(parts[0]);
            QTest::addRow("%d-byte pass phrase", int(phrase.size()))
                << phrase << QByteArray::fromHex(parts[1]) << QByteArray::fromHex(parts[2]);
        }
    }

    void knownAnswers()
    {
        QFETCH(QByteArray, passPhrase);
        QFETCH(QByteArray, salt);
        QFETCH(QByteArray, expected);
        // Hex on both sides makes a mismatch readable in the test log.
        QCOMPARE(encrypt({}, passPhrase, TCrypt::kDefaultBufferSize, fixedSalt(salt)).toHex(), expected.toHex());
        const Deciphered back = decrypt(expected, passPhrase);
        QVERIFY(back.ok);
        QVERIFY(back.plain.isEmpty());
    }

    // "overhead" is what the file adds to the plaintext, whatever its size. The sizes lie just
    // below, on and just above the 16-byte block and the 262144-byte chunk, where a padding or
    // carry error would show.
    void roundTrip_data()
    {
        QTest::addColumn<QByteArray>("passPhrase");
        QTest::addColumn<qsizetype>("size");
        QTest::addColumn<qsizetype>("overhead");
        const QByteArray edition = EditionPassPhrase();
        QTest::newRow("empty") << edition << qsizetype(0) << qsizetype(20);
        QTest::newRow("one byte") << edition << qsizetype(1) << qsizetype(20);
        QTest::newRow("one block less a byte") << edition << qsizetype(15) << qsizetype(20);
        QTest::newRow("one block") << edition << qsizetype(16) << qsizetype(20);
        QTest::newRow("one block and a byte") << edition << qsizetype(17) << qsizetype(20);
        QTest::newRow("chunk less a byte") << edition << qsizetype(262143) << qsizetype(20);
        QTest::newRow("exactly one chunk") << edition << qsizetype(262144) << qsizetype(20);
        QTest::newRow("chunk and a byte") << edition << qsizetype(262145) << qsizetype(20);
        QTest::newRow("several chunks") << edition << qsizetype(3 * 262144 + 100) << qsizetype(20);
        // The length of the pass phrase picks the key size: 32 bytes give AES-192 and 48 give
        // AES-256. The overhead grows with it, from 20 to 24 and 28 bytes.
        QTest::newRow("AES-192") << QByteArray(32, 'k') << qsizetype(1000) << qsizetype(24);
        QTest::newRow("AES-256") << QByteArray(48, 'k') << qsizetype(1000) << qsizetype(28);
        QTest::newRow("longest pass phrase") << QByteArray(128, 'k') << qsizetype(1000) << qsizetype(28);
    }

    void roundTrip()
    {
        QFETCH(QByteArray, passPhrase);
        QFETCH(qsizetype, size);
        QFETCH(qsizetype, overhead);
        const QByteArray plain = pattern(size);
        const QByteArray enciphered = encrypt(plain, passPhrase);
        // The data is not padded: 17 bytes become 37, not 52.
        QCOMPARE(enciphered.size(), size + overhead);
        const Deciphered back = decrypt(enciphered, passPhrase);
        QVERIFY(back.ok);
        QVERIFY(back.plain == plain);
    }

    // The key stream carries its position across chunks, so the chunk size never shows.
    void chunkSizeDoesNotShow()
    {
        // 70001 is 4375 blocks of 16 and one byte more, so the last block is a partial one.
        const QByteArray plain = pattern(70001); // crosses a batch of counter blocks
        const QByteArray reference = encrypt(plain, EditionPassPhrase(), 262144, fixedSalt(kSalt));
        // Sizes 1, 7 and 4099 end chunks in the middle of a block: with 7, the second chunk must
        // go on at byte 7 of the first key stream block. The fixed salt is needed, as otherwise no
        // two results could be compared.
        for (quint32 bufferSize : {1u, 7u, 16u, 4099u, 65536u}) {
            QCOMPARE(encrypt(plain, EditionPassPhrase(), bufferSize, fixedSalt(kSalt)), reference);
            const Deciphered back = decrypt(reference, EditionPassPhrase(), bufferSize);
            QVERIFY(back.ok);
            QVERIFY(back.plain == plain);
        }
    }

    void eachFileGetsANewSalt()
    {
        const QByteArray plain = "the same text";
        const QByteArray first = encrypt(plain, EditionPassPhrase());
        const QByteArray second = encrypt(plain, EditionPassPhrase());
        QVERIFY(first != second);
        QVERIFY(first.left(8) != second.left(8));
        QCOMPARE(decrypt(first, EditionPassPhrase()).plain, plain);
        QCOMPARE(decrypt(second, EditionPassPhrase()).plain, plain);
    }

    // One changed byte: in the header nothing is written; in the data the plaintext is written in
    // full (counter mode spoils only that byte) and the code does not match.
    void oneChangedByte_data()
    {
        // With 1000 bytes of data, 0 to 7 are salt, 8 and 9 verifier, 10 to 1009 data and 1010 to
        // 1019 code. "spoiled" is an index into the plaintext, so file offset 1009 gives 999; -1
        // means that no plaintext byte differs.
        QTest::addColumn<qsizetype>("offset");
        QTest::addColumn<TCrypt::Status>("status");
        QTest::addColumn<qsizetype>("written");
        QTest::addColumn<qsizetype>("spoiled");
        // A changed salt leads to other keys, so the stored verifier no longer fits. This looks
        // the same as a wrong pass phrase.
        QTest::newRow("salt") << qsizetype(0) << TCrypt::Status::WrongPassPhrase << qsizetype(0) << qsizetype(-1);
        QTest::newRow("verifier") << qsizetype(9) << TCrypt::Status::WrongPassPhrase << qsizetype(0) << qsizetype(-1);
        QTest::newRow("first data byte") << qsizetype(10) << TCrypt::Status::Damaged << qsizetype(1000) << qsizetype(0);
        QTest::newRow("last data byte") << qsizetype(1009) << TCrypt::Status::Damaged << qsizetype(1000)
                                        << qsizetype(999);
        // The plaintext is intact here, yet the result is still Damaged, because the code does not
        // match.
        QTest::newRow("code") << qsizetype(1019) << TCrypt::Status::Damaged << qsizetype(1000) << qsizetype(-1);
    }

    void oneChangedByte()
    {
        QFETCH(qsizetype, offset);
        QFETCH(TCrypt::Status, status);
        QFETCH(qsizetype, written);
        QFETCH(qsizetype, spoiled);
        const QByteArray plain = pattern(1000);
        // A verifier of 2 bytes matches by chance once in 65536 cases. The fixed salt makes the
        // outcome of the salt row the same in every run.
        QByteArray enciphered = encrypt(plain, EditionPassPhrase(), TCrypt::kDefaultBufferSize, fixedSalt(kSalt));
        enciphered[offset] = char(enciphered[offset] ^ 0x01);
        const Deciphered back = decrypt(enciphered, EditionPassPhrase());
        QVERIFY(!back.ok);
        QCOMPARE(back.status, status);
        QCOMPARE(back.plain.size(), written);
        // For the two header rows the plaintext is empty and the loop does nothing; the size check
        // above has already covered them.
        for (qsizetype i = 0; i < back.plain.size(); ++i) {
            if (i == spoiled)
                QCOMPARE(back.plain[i] ^ plain[i], 0x01);
            else
                QCOMPARE(back.plain[i], plain[i]);
        }
    }

    void wrongPassPhraseWritesNothing()
    {
        const QByteArray enciphered =
            encrypt(pattern(500), EditionPassPhrase(), TCrypt::kDefaultBufferSize, fixedSalt(kSalt));
        const Deciphered back = decrypt(enciphered, kOtherPhrase);
        QVERIFY(!back.ok);
        QCOMPARE(back.status, TCrypt::Status::WrongPassPhrase);
        QVERIFY(back.plain.isEmpty());
    }

    void shortSource_data()
    {
        QTest::addColumn<QByteArray>("source");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("15 bytes") << pattern(15);
        // One byte less than salt, verifier and code need. At 20 bytes a file can be valid and
        // hold empty data, as in roundTrip.
        QTest::newRow("19 bytes") << pattern(19);
    }

    void shortSource()
    {
        QFETCH(QByteArray, source);
        const Deciphered back = decrypt(source, EditionPassPhrase());
        QVERIFY(!back.ok);
        QCOMPARE(back.status, TCrypt::Status::TooShort);
        QVERIFY(back.plain.isEmpty());
    }

    void checkWithoutTarget()
    {
        QByteArray enciphered = encrypt(pattern(300), EditionPassPhrase());
        QBuffer source(&enciphered);
        source.open(QIODevice::ReadOnly);
        TEncryption cipher(EditionPassPhrase(), TCrypt::kDefaultBufferSize);
        // With no target the stream is only checked, and nothing is written. The size passed is
        // that of the whole file, with salt, verifier and code.
        QVERIFY(cipher.DecryptStream(source, nullptr, enciphered.size()));
        enciphered[100] = char(enciphered[100] ^ 0x80);
        // The first pass has read the buffer to its end. The buffer works on the array itself, so
        // the changed byte is seen without setting it up again, and the same cipher object must
        // give a fresh verdict.
        source.seek(0);
        QVERIFY(!cipher.DecryptStream(source, nullptr, enciphered.size()));
        QCOMPARE(cipher.status(), TCrypt::Status::Damaged);
    }

    void passPhraseOver128BytesIsRefused()
    {
        QBuffer source;
        source.open(QIODevice::ReadOnly);
        QBuffer target;
        target.open(QIODevice::WriteOnly);
        // One byte over the limit; roundTrip shows that 128 bytes still work. The refusal has to
        // come before the salt is written, since the target must stay empty.
        TEncryption cipher(QByteArray(129, 'k'), TCrypt::kDefaultBufferSize);
        QVERIFY(!cipher.EncryptStream(source, target));
        QCOMPARE(cipher.status(), TCrypt::Status::PassPhraseTooLong);
        QVERIFY(target.data().isEmpty());
    }

    void fileFunctions()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString plainPath = dir.filePath(u"plain.txt"_s);
        const QString dataPath = dir.filePath(u"data.dat"_s);
        const QString backPath = dir.filePath(u"back.txt"_s);
        // Exactly two chunks, so the data ends on a chunk boundary.
        const QByteArray plain = pattern(262144 * 2);
        QVERIFY(writeFile(plainPath, plain));

        QString error;
        QVERIFY2(EncryptFile(plainPath, dataPath, &error), qPrintable(error));
        QCOMPARE(QFileInfo(dataPath).size(), plain.size() + 20);
        QVERIFY2(DecryptFile(dataPath, backPath, &error), qPrintable(error));
        QVERIFY(readFile(backPath) == plain);

        // No source: an error naming it, and no target.
        const QString missing = dir.filePath(u"missing.dat"_s);
        const QString nowhere = dir.filePath(u"nowhere.txt"_s);
        QVERIFY(!DecryptFile(missing, nowhere, &error));
        QVERIFY(error.contains(missing));
        QVERIFY(!QFileInfo::exists(nowhere));
        // dataPath still holds the good file from above. The unchanged size shows that a missing
        // source does not empty an existing target.
        QVERIFY(!EncryptFile(missing, dataPath, &error));
        QCOMPARE(QFileInfo(dataPath).size(), plain.size() + 20);

        // Another pass phrase: an empty target and false.
        QVERIFY(writeFile(dataPath, encrypt("text", kOtherPhrase)));
        QVERIFY(!DecryptFile(dataPath, backPath, &error));
        QVERIFY(QFileInfo::exists(backPath));
        // backPath held the full plaintext from the first round trip, so size 0 means that the old
        // contents are gone as well.
        QCOMPARE(QFileInfo(backPath).size(), 0);

        // The source is fine here, so the error has to name the target that could not be created.
        QVERIFY(!EncryptFile(plainPath, dir.filePath(u"no/such/folder/x.dat"_s), &error));
        QVERIFY(error.contains(u"no/such/folder"_s));
    }
};

QTEST_GUILESS_MAIN(TestFileCipher)
#include "TestFileCipher.moc"
