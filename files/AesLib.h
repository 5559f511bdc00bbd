#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <vector>

class QIODevice;

// The enciphered file layout: salt, 2-byte pass-phrase verifier, AES counter-mode ciphertext,
// and the first 10 bytes of an HMAC-SHA1 over the ciphertext. It is the data of one AES-encrypted
// zip member (AE-1/AE-2) without the zip headers, so 7-Zip and its peers read and write it.
// The key size follows from the pass phrase's length; nothing in the file records it.
class TCrypt
{
public:
    enum class Status {
        Ok,
        ReadFailed,
        WriteFailed,
        TooShort,        // fewer bytes than a salt, a verifier and a code
        WrongPassPhrase, // the verifier does not match
        Damaged,         // the authentication code does not match
        PassPhraseTooLong,
        CryptoFailed, // the crypto library refused; not expected
    };

    static constexpr qsizetype kMaxPassPhrase = 128;
    static constexpr qsizetype kVerifierLength = 2;
    static constexpr qsizetype kCodeLength = 10;
    static constexpr quint32 kDefaultBufferSize = 262144;

    // Mode 1 (AES-128), 2 (AES-192) or 3 (AES-256) for a pass phrase of this many bytes.
    [[nodiscard]] static int modeFor(qsizetype passPhraseLength);
    [[nodiscard]] static qsizetype keyLength(int mode) { return 8 + 8 * mode; }
    [[nodiscard]] static qsizetype saltLength(int mode) { return 4 + 4 * mode; }
    // Bytes an enciphered file adds to its plaintext.
    [[nodiscard]] static qsizetype overhead(int mode) { return saltLength(mode) + kVerifierLength + kCodeLength; }

    TCrypt(QByteArray passPhrase, quint32 bufferSize);
    virtual ~TCrypt();
    TCrypt(const TCrypt&) = delete;
    TCrypt& operator=(const TCrypt&) = delete;

    [[nodiscard]] int mode() const { return m_mode; }
    [[nodiscard]] Status status() const { return m_status; }
    [[nodiscard]] QString errorString() const;

    // Deciphers `size` enciphered bytes from the source's position. With a target the plaintext
    // is written there (in full even when the code then fails to match); without, it only checks.
    // Nothing is written when the source is too short or the verifier does not match.
    [[nodiscard]] bool DecryptStream(QIODevice& source, QIODevice* target, qint64 size);

protected:
    [[nodiscard]] bool keySetup(const unsigned char* salt);
    void applyKeyStream(unsigned char* data, qsizetype length);
    [[nodiscard]] bool macUpdate(const unsigned char* data, qsizetype length);
    [[nodiscard]] bool macFinal(unsigned char* code);
    [[nodiscard]] bool fail(Status status);
    [[nodiscard]] bool readFully(QIODevice& device, unsigned char* data, qsizetype length, qsizetype& got);
    [[nodiscard]] bool writeFully(QIODevice& device, const unsigned char* data, qsizetype length);

    struct Context;
    std::unique_ptr<Context> m_ctx;
    int m_mode;
    QByteArray m_passPhrase;
    quint32 m_bufferSize;
    std::vector<unsigned char> m_buffer;
    unsigned char m_verifier[kVerifierLength] = {};
    Status m_status = Status::Ok;
    QString m_ioError;
};

// Adds the salt source for enciphering; by default the crypto library's random generator.
class TEncryption : public TCrypt
{
public:
    using SaltSource = std::function<bool(unsigned char* salt, qsizetype length)>;

    TEncryption(QByteArray passPhrase, quint32 bufferSize, SaltSource saltSource = {});
    ~TEncryption() override;

    // Enciphers everything from the source's position to its end onto the target.
    [[nodiscard]] bool EncryptStream(QIODevice& source, QIODevice& target);

private:
    SaltSource m_saltSource;
};
