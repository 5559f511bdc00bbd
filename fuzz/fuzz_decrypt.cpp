// The file cipher on random files and pass phrases: deciphering never fails badly, and a file
// just enciphered deciphers to its bytes.
#include "FuzzSupport.h"
#include "files/AesLib.h"

#include <QBuffer>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider in(data, size);
    // The pass phrase may run four bytes past the limit, so that both sides of kMaxPassPhrase are
    // tried, such as a phrase one byte too long.
    QByteArray passPhrase = Fuzz::bytes(in.ConsumeRandomLengthString(TCrypt::kMaxPassPhrase + 4));
    const quint32 bufferSize = in.ConsumeIntegralInRange<quint32>(1, 4096);
    const bool roundTrip = in.ConsumeBool();
    const QByteArray file = Fuzz::bytes(in.ConsumeRemainingBytesAsString());

    if (roundTrip) {
        // This is a view of the first 16 bytes of file at most, not a copy, so file must outlive
        // it. The lambda below fills the places a shorter file leaves open with zeros, which keeps
        // a run repeatable.
        QByteArray salt = QByteArray::fromRawData(file.constData(), std::min<qsizetype>(file.size(), 16));
        TEncryption encryption(passPhrase, bufferSize, [&salt](unsigned char* out, qsizetype length) {
            for (qsizetype i = 0; i < length; ++i)
                out[i] = static_cast<unsigned char>(i < salt.size() ? salt.at(i) : 0);
            return true;
        });
        QBuffer plain;
        plain.setData(file);
        QBuffer cipher;
        FUZZ_CHECK(plain.open(QIODevice::ReadOnly) && cipher.open(QIODevice::WriteOnly));
        const bool tooLong = passPhrase.size() > TCrypt::kMaxPassPhrase;
        // Enciphering must succeed exactly when the phrase is within the limit: both a refused
        // short phrase and an accepted long one stop the run.
        FUZZ_CHECK(encryption.EncryptStream(plain, cipher) != tooLong);
        if (tooLong)
            return 0;
        FUZZ_CHECK(cipher.data().size() == file.size() + TCrypt::overhead(encryption.mode()));
        QBuffer source;
        source.setData(cipher.data());
        QBuffer target;
        FUZZ_CHECK(source.open(QIODevice::ReadOnly) && target.open(QIODevice::WriteOnly));
        // A fresh object is used, so the stream alone has to carry what deciphering needs besides
        // the phrase.
        TCrypt decryption(passPhrase, bufferSize);
        FUZZ_CHECK(decryption.DecryptStream(source, &target, source.size()));
        FUZZ_CHECK(target.data() == file);
        return 0;
    }

    QBuffer source;
    source.setData(file);
    QBuffer target;
    FUZZ_CHECK(source.open(QIODevice::ReadOnly) && target.open(QIODevice::WriteOnly));
    TCrypt decryption(passPhrase, bufferSize);
    const bool ok = decryption.DecryptStream(source, &target, source.size());
    FUZZ_CHECK(ok == (decryption.status() == TCrypt::Status::Ok));
    // These two results must come before the first byte is written. Damaged is different: the
    // output then already has its full length, the file size less the overhead of the mode found.
    if (decryption.status() == TCrypt::Status::TooShort || decryption.status() == TCrypt::Status::WrongPassPhrase)
        FUZZ_CHECK(target.data().isEmpty());
    else if (decryption.status() == TCrypt::Status::Ok || decryption.status() == TCrypt::Status::Damaged)
        FUZZ_CHECK(target.data().size() == file.size() - TCrypt::overhead(decryption.mode()));
    return 0;
}
