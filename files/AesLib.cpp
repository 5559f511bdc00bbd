/*
 * Enciphers and deciphers whole streams, chunk by chunk through m_buffer. Both directions begin
 * with keySetup, which turns the pass phrase and a salt into a cipher key, an HMAC key and a
 * verifier and rewinds the key stream, so it must come before applyKeyStream, macUpdate and
 * macFinal. The HMAC covers the ciphertext, so deciphering feeds it before applyKeyStream and
 * enciphering after. Counter and block position stay in Context between chunks, so one object
 * handles one stream at a time. Failures leave their reason in m_status, which errorString turns
 * into text.
 */
#include "files/AesLib.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/params.h>
#include <openssl/rand.h>

namespace {

class Text
{
    Q_DECLARE_TR_FUNCTIONS(AesLib)
};

// Part of the file format: another count derives other keys and another verifier, so existing
// files would no longer open.
constexpr int kIterations = 1000;
constexpr qsizetype kBlock = 16;
// Counter blocks enciphered per library call; AES pipelines well across many blocks.
constexpr qsizetype kBatchBlocks = 4096;
// Room for the largest mode: two 32-byte keys and the 2-byte verifier, 66 bytes.
constexpr qsizetype kMaxDerived = 2 * 32 + TCrypt::kVerifierLength;

// ECB, because applyKeyStream builds the counter blocks itself. Any mode but 1 and 2 gets AES-256.
const EVP_CIPHER* cipherFor(int mode)
{
    switch (mode) {
    case 1:
        return EVP_aes_128_ecb();
    case 2:
        return EVP_aes_192_ecb();
    default:
        return EVP_aes_256_ecb();
    }
}

// Works in 8-byte words through memcpy, which needs no alignment; 21 bytes take two words and then
// five single bytes.
void xorInto(unsigned char* data, const unsigned char* stream, qsizetype length)
{
    qsizetype i = 0;
    for (; i + 8 <= length; i += 8) {
        quint64 a;
        quint64 b;
        std::memcpy(&a, data + i, 8);
        std::memcpy(&b, stream + i, 8);
        a ^= b;
        std::memcpy(data + i, &a, 8);
    }
    for (; i < length; ++i)
        data[i] ^= stream[i];
}

} // namespace

// Library handles and key stream state. A position equal to kBlock means that no key stream is
// left over in block.
struct TCrypt::Context
{
    EVP_CIPHER_CTX* aes = EVP_CIPHER_CTX_new();
    EVP_MAC* mac = EVP_MAC_fetch(nullptr, "HMAC", nullptr);
    // Members are initialised in declaration order, so mac must stay declared before hmac.
    EVP_MAC_CTX* hmac = mac ? EVP_MAC_CTX_new(mac) : nullptr;
    quint64 counter = 0;
    unsigned char block[kBlock] = {};
    qsizetype position = kBlock;
    std::vector<unsigned char> batch = std::vector<unsigned char>(kBatchBlocks * kBlock);

    Context() = default;
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;
    ~Context()
    {
        OPENSSL_cleanse(block, sizeof block);
        OPENSSL_cleanse(batch.data(), batch.size());
        // The library's free functions accept null, so a context that was only partly allocated is
        // released here too.
        EVP_MAC_CTX_free(hmac);
        EVP_MAC_free(mac);
        EVP_CIPHER_CTX_free(aes);
    }

    [[nodiscard]] bool ok() const { return aes && mac && hmac; }
};

// The mode sets both key and salt length, so moving a limit makes existing files unreadable. 31
// bytes give mode 1, 32 to 47 give mode 2, 48 give mode 3.
int TCrypt::modeFor(qsizetype passPhraseLength)
{
    if (passPhraseLength < 32)
        return 1;
    if (passPhraseLength < 48)
        return 2;
    return 3;
}

// A buffer size of 0 is raised to 1, since the stream loops would never advance with empty chunks.
// m_bufferSize must stay declared before m_buffer, which takes its size from it.
TCrypt::TCrypt(QByteArray passPhrase, quint32 bufferSize)
    : m_ctx(std::make_unique<Context>())
    , m_mode(modeFor(passPhrase.size()))
    , m_bufferSize(std::max<quint32>(bufferSize, 1))
    , m_buffer(m_bufferSize)
{
    // A private copy, so wiping it cannot touch a buffer the caller shares.
    m_passPhrase = QByteArray(passPhrase.constData(), passPhrase.size());
}

TCrypt::~TCrypt()
{
    OPENSSL_cleanse(m_passPhrase.data(), size_t(m_passPhrase.size()));
    OPENSSL_cleanse(m_buffer.data(), m_buffer.size());
    OPENSSL_cleanse(m_verifier, sizeof m_verifier);
}

QString TCrypt::errorString() const
{
    switch (m_status) {
    case Status::Ok:
        return {};
    case Status::ReadFailed:
        return Text::tr("Unable to read the enciphered data: %1").arg(m_ioError);
    case Status::WriteFailed:
        return Text::tr("Unable to write: %1").arg(m_ioError);
    case Status::TooShort:
        return Text::tr("The file is too short to be an enciphered file");
    case Status::WrongPassPhrase:
        return Text::tr("The pass phrase does not fit the file (another pass phrase, or not an enciphered file)");
    case Status::Damaged:
        return Text::tr("The file is damaged: its authentication code does not match");
    case Status::PassPhraseTooLong:
        return Text::tr("The pass phrase is longer than 128 bytes");
    case Status::CryptoFailed:
        return Text::tr("The cipher library failed");
    }
    return {};
}

bool TCrypt::fail(Status status)
{
    m_status = status;
    return false;
}

// The derived bytes are split in the order cipher key, HMAC key, verifier: for mode 3 these are
// bytes 0-31, 32-63 and 64-65.
bool TCrypt::keySetup(const unsigned char* salt)
{
    if (m_passPhrase.size() > kMaxPassPhrase)
        return fail(Status::PassPhraseTooLong);
    if (!m_ctx->ok())
        return fail(Status::CryptoFailed);

    const qsizetype keyLen = keyLength(m_mode);
    const qsizetype derivedLen = 2 * keyLen + kVerifierLength;
    unsigned char derived[kMaxDerived];
    bool ok = PKCS5_PBKDF2_HMAC(m_passPhrase.constData(), int(m_passPhrase.size()), salt, int(saltLength(m_mode)),
                                kIterations, EVP_sha1(), int(derivedLen), derived) == 1;
    ok = ok && EVP_EncryptInit_ex(m_ctx->aes, cipherFor(m_mode), nullptr, derived, nullptr) == 1;
    // The counter blocks are always whole, and padding would make the library hold back or add
    // output.
    ok = ok && EVP_CIPHER_CTX_set_padding(m_ctx->aes, 0) == 1;
    if (ok) {
        char digest[] = "SHA1";
        const OSSL_PARAM params[] = {OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_DIGEST, digest, 0),
                                     OSSL_PARAM_construct_end()};
        ok = EVP_MAC_init(m_ctx->hmac, derived + keyLen, size_t(keyLen), params) == 1;
    }
    std::memcpy(m_verifier, derived + 2 * keyLen, kVerifierLength);
    OPENSSL_cleanse(derived, sizeof derived);
    // Every stream starts afresh: the first block is enciphered from counter 1, because
    // applyKeyStream increments before use.
    m_ctx->counter = 0;
    m_ctx->position = kBlock;
    return ok || fail(Status::CryptoFailed);
}

// Counter mode with a 64-bit little-endian counter in bytes 0-7 (bytes 8-15 stay zero), which
// the library's own counter mode (big-endian, 128-bit) cannot do: encipher batches of counter
// blocks in ECB instead. The position in the last block carries over between calls.
void TCrypt::applyKeyStream(unsigned char* data, qsizetype length)
{
    Context& c = *m_ctx;
    // Key stream left from the previous call's last block comes first, so the result doesn't
    // depend on how the data is cut into chunks.
    while (length > 0 && c.position < kBlock) {
        *data++ ^= c.block[c.position++];
        --length;
    }
    int outLength = 0;
    while (length >= kBlock) {
        // At most 4096 blocks, or 65536 bytes, go into one library call, which keeps the length
        // within an int.
        const qsizetype blocks = std::min(length / kBlock, kBatchBlocks);
        unsigned char* stream = c.batch.data();
        for (qsizetype i = 0; i < blocks; ++i) {
            qToLittleEndian(++c.counter, stream + i * kBlock);
            std::memset(stream + i * kBlock + 8, 0, 8);
        }
        const qsizetype bytes = blocks * kBlock;
        // Enciphered in place. This method returns nothing, so callers must look at m_status
        // before using the data.
        if (EVP_EncryptUpdate(c.aes, stream, &outLength, stream, int(bytes)) != 1)
            m_status = Status::CryptoFailed;
        xorInto(data, stream, bytes);
        data += bytes;
        length -= bytes;
    }
    // A tail shorter than a block takes part of one more block. After a fresh setup, 37 bytes use
    // counters 1 and 2 whole and 5 bytes of counter 3; position becomes 5, and the next call
    // begins with the other 11.
    if (length > 0) {
        std::memset(c.block, 0, kBlock);
        qToLittleEndian(++c.counter, c.block);
        if (EVP_EncryptUpdate(c.aes, c.block, &outLength, c.block, int(kBlock)) != 1)
            m_status = Status::CryptoFailed;
        xorInto(data, c.block, length);
        c.position = length;
    }
}

bool TCrypt::macUpdate(const unsigned char* data, qsizetype length)
{
    // An empty chunk succeeds without a library call; EncryptStream produces one when the source
    // ends exactly on a chunk boundary.
    return length == 0 || EVP_MAC_update(m_ctx->hmac, data, size_t(length)) == 1 || fail(Status::CryptoFailed);
}

// The buffer must hold EVP_MAX_MD_SIZE bytes: SHA-1 gives 20, of which callers use the first
// kCodeLength.
bool TCrypt::macFinal(unsigned char* code)
{
    size_t outLength = 0;
    return EVP_MAC_final(m_ctx->hmac, code, &outLength, EVP_MAX_MD_SIZE) == 1 || fail(Status::CryptoFailed);
}

// Loops because a device may return less than asked. End of data is not a failure here: the result
// is true with got below length, and the caller decides what that means.
bool TCrypt::readFully(QIODevice& device, unsigned char* data, qsizetype length, qsizetype& got)
{
    got = 0;
    while (got < length) {
        const qint64 n = device.read(reinterpret_cast<char*>(data + got), length - got);
        if (n < 0) {
            m_ioError = device.errorString();
            return fail(Status::ReadFailed);
        }
        if (n == 0)
            break;
        got += n;
    }
    return true;
}

bool TCrypt::writeFully(QIODevice& device, const unsigned char* data, qsizetype length)
{
    // A short write counts as a failure, like an error.
    if (length == 0 || device.write(reinterpret_cast<const char*>(data), length) == length)
        return true;
    m_ioError = device.errorString();
    return fail(Status::WriteFailed);
}

bool TCrypt::DecryptStream(QIODevice& source, QIODevice* target, qint64 size)
{
    m_status = Status::Ok;
    const qsizetype saltLen = saltLength(m_mode);
    if (size < overhead(m_mode))
        return fail(Status::TooShort);

    unsigned char salt[16];
    unsigned char stored[kVerifierLength];
    qsizetype got = 0;
    if (!readFully(source, salt, saltLen, got))
        return false;
    if (got < saltLen)
        return fail(Status::TooShort);
    if (!keySetup(salt))
        return false;
    if (!readFully(source, stored, kVerifierLength, got))
        return false;
    if (got < kVerifierLength)
        return fail(Status::TooShort);
    // The verifier has only 16 bits, so about one wrong pass phrase in 65536 gets past this and
    // ends as Damaged instead.
    if (CRYPTO_memcmp(stored, m_verifier, kVerifierLength) != 0)
        return fail(Status::WrongPassPhrase);

    // What is left between verifier and code is ciphertext. In mode 3 the overhead is 16 + 2 + 10
    // = 28, so a size of 100 leaves 72.
    qint64 remaining = size - overhead(m_mode);
    while (remaining > 0) {
        const qsizetype want = qsizetype(std::min<qint64>(m_bufferSize, remaining));
        if (!readFully(source, m_buffer.data(), want, got))
            return false;
        if (got < want) {
            m_ioError = QStringLiteral("unexpected end of data");
            return fail(Status::ReadFailed);
        }
        // Must come before applyKeyStream, which overwrites the ciphertext in the buffer.
        if (!macUpdate(m_buffer.data(), got))
            return false;
        applyKeyStream(m_buffer.data(), got);
        if (m_status != Status::Ok)
            return false;
        if (target && !writeFully(*target, m_buffer.data(), got))
            return false;
        remaining -= got;
    }

    unsigned char computed[EVP_MAX_MD_SIZE];
    unsigned char code[kCodeLength];
    if (!macFinal(computed) || !readFully(source, code, kCodeLength, got))
        return false;
    // A code cut short is reported as Damaged too, since by now the plaintext has already been
    // handed out.
    if (got < kCodeLength || CRYPTO_memcmp(code, computed, kCodeLength) != 0)
        return fail(Status::Damaged);
    return true;
}

TEncryption::TEncryption(QByteArray passPhrase, quint32 bufferSize, SaltSource saltSource)
    : TCrypt(std::move(passPhrase), bufferSize)
    , m_saltSource(std::move(saltSource))
{
    if (!m_saltSource) {
        m_saltSource = [](unsigned char* salt, qsizetype length) { return RAND_bytes(salt, int(length)) == 1; };
    }
}

TEncryption::~TEncryption() = default;

bool TEncryption::EncryptStream(QIODevice& source, QIODevice& target)
{
    m_status = Status::Ok;
    const qsizetype saltLen = saltLength(m_mode);
    unsigned char salt[16];
    if (!m_saltSource(salt, saltLen))
        return fail(Status::CryptoFailed);
    if (!keySetup(salt) || !writeFully(target, salt, saltLen) || !writeFully(target, m_verifier, kVerifierLength))
        return false;

    qsizetype got = 0;
    // A chunk that isn't full marks the end. A source of exactly one buffer takes a second, empty
    // pass, and an empty source still yields salt, verifier and code.
    do {
        if (!readFully(source, m_buffer.data(), qsizetype(m_bufferSize), got))
            return false;
        applyKeyStream(m_buffer.data(), got);
        if (m_status != Status::Ok || !macUpdate(m_buffer.data(), got) || !writeFully(target, m_buffer.data(), got))
            return false;
    } while (got == qsizetype(m_bufferSize));

    unsigned char computed[EVP_MAX_MD_SIZE];
    return macFinal(computed) && writeFully(target, computed, kCodeLength);
}
