/*
 * Makes Ed25519 key pairs, signs messages and checks signatures through OpenSSL's EVP interface.
 * Private keys come and go as PEM text and are parsed anew on each call, while public keys and
 * signatures are raw bytes of fixed size. Each OpenSSL object sits in a unique_ptr, so early
 * returns free it. No state is kept between calls except OpenSSL's own error queue, which setError
 * and verify empty after a failure.
 */
#include "publisher/Ed25519.h"

#include <QCoreApplication>

#include <memory>
#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

namespace {

struct PkeyFree
{
    void operator()(EVP_PKEY* p) const { EVP_PKEY_free(p); }
};
struct CtxFree
{
    void operator()(EVP_MD_CTX* p) const { EVP_MD_CTX_free(p); }
};
struct PkeyCtxFree
{
    void operator()(EVP_PKEY_CTX* p) const { EVP_PKEY_CTX_free(p); }
};
struct BioFree
{
    void operator()(BIO* p) const { BIO_free(p); }
};
using Pkey = std::unique_ptr<EVP_PKEY, PkeyFree>;
using MdCtx = std::unique_ptr<EVP_MD_CTX, CtxFree>;
using PkeyCtx = std::unique_ptr<EVP_PKEY_CTX, PkeyCtxFree>;
using Bio = std::unique_ptr<BIO, BioFree>;

// Gives the free functions below a tr() with the context "Ed25519", under which their messages are
// looked up in translations.
class Text
{
    Q_DECLARE_TR_FUNCTIONS(Ed25519)
};

// Empties OpenSSL's error queue even when the caller wants no text; entries left there could be
// taken for the failure of a later OpenSSL call on this thread.
void setError(QString* error, const QString& text)
{
    ERR_clear_error();
    if (error)
        *error = text;
}

// The BIO reads straight from the memory of pem without copying it, so pem must stay unchanged
// until the key is read. PEM can hold other kinds of key, such as RSA, so the type is tested as
// well. Failure gives a null pointer.
Pkey readPrivateKey(const QByteArray& pem, QString* error)
{
    Bio bio(BIO_new_mem_buf(pem.constData(), static_cast<int>(pem.size())));
    Pkey key(bio ? PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr) : nullptr);
    if (!key || EVP_PKEY_get_id(key.get()) != EVP_PKEY_ED25519) {
        setError(error, Text::tr("The file does not hold an Ed25519 private key in PEM form."));
        return {};
    }
    return key;
}

std::optional<QByteArray> rawPublicKey(EVP_PKEY* key)
{
    QByteArray raw(Ed25519::kPublicKeySize, '\0');
    // Goes in as the room in the buffer and comes back as the bytes written, so it is compared
    // again after the call.
    size_t len = static_cast<size_t>(raw.size());
    if (EVP_PKEY_get_raw_public_key(key, reinterpret_cast<unsigned char*>(raw.data()), &len) != 1 ||
        len != static_cast<size_t>(Ed25519::kPublicKeySize))
        return std::nullopt;
    return raw;
}

} // namespace

namespace Ed25519 {

// Answers false alike for a wrong size, an unusable key, an OpenSSL failure and a signature that
// does not match; the caller cannot tell them apart.
bool verify(const QByteArray& publicKey, const QByteArray& message, const QByteArray& signature)
{
    if (publicKey.size() != kPublicKeySize || signature.size() != kSignatureSize)
        return false;
    Pkey key(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr,
                                         reinterpret_cast<const unsigned char*>(publicKey.constData()),
                                         static_cast<size_t>(publicKey.size())));
    MdCtx ctx(EVP_MD_CTX_new());
    // The chain stops at the first failure, so a null key or context never reaches OpenSSL. No
    // digest is named because Ed25519 does its own hashing, and the message therefore goes in as a
    // whole, in one call.
    const bool ok = key && ctx && EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
                    EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(signature.constData()),
                                     static_cast<size_t>(signature.size()),
                                     reinterpret_cast<const unsigned char*>(message.constData()),
                                     static_cast<size_t>(message.size())) == 1;
    ERR_clear_error();
    return ok;
}

std::optional<KeyPair> generate(QString* error)
{
    PkeyCtx ctx(EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr));
    EVP_PKEY* raw = nullptr;
    if (!ctx || EVP_PKEY_keygen_init(ctx.get()) != 1 || EVP_PKEY_keygen(ctx.get(), &raw) != 1) {
        setError(error, Text::tr("A key pair could not be generated."));
        return std::nullopt;
    }
    // Takes ownership as soon as key generation has succeeded, so that the returns below free the
    // key.
    Pkey key(raw);
    Bio bio(BIO_new(BIO_s_mem()));
    // No cipher and no pass phrase are given, so the PEM text holds the private key unencrypted.
    if (!bio || PEM_write_bio_PrivateKey(bio.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) != 1) {
        setError(error, Text::tr("The private key could not be written."));
        return std::nullopt;
    }
    char* data = nullptr;
    // data points into memory that the BIO owns. It has to be copied before the BIO goes, and
    // wiped only after the copy; the copy in privatePem is not wiped.
    const long len = BIO_get_mem_data(bio.get(), &data);
    KeyPair pair;
    pair.privatePem = QByteArray(data, static_cast<qsizetype>(len));
    OPENSSL_cleanse(data, static_cast<size_t>(len));
    const auto pub = rawPublicKey(key.get());
    if (!pub) {
        setError(error, Text::tr("The public key could not be read."));
        return std::nullopt;
    }
    pair.publicKey = *pub;
    return pair;
}

std::optional<QByteArray> publicKeyOf(const QByteArray& privatePem, QString* error)
{
    const Pkey key = readPrivateKey(privatePem, error);
    if (!key)
        return std::nullopt;
    return rawPublicKey(key.get());
}

// Returns the 64 raw bytes that verify takes, made with the key in the PEM text. A key that cannot
// be read ends the call with the message from readPrivateKey.
std::optional<QByteArray> sign(const QByteArray& privatePem, const QByteArray& message, QString* error)
{
    const Pkey key = readPrivateKey(privatePem, error);
    if (!key)
        return std::nullopt;
    MdCtx ctx(EVP_MD_CTX_new());
    QByteArray signature(kSignatureSize, '\0');
    size_t len = static_cast<size_t>(signature.size());
    if (!ctx || EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1 ||
        EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char*>(signature.data()), &len,
                       reinterpret_cast<const unsigned char*>(message.constData()),
                       static_cast<size_t>(message.size())) != 1 ||
        len != static_cast<size_t>(kSignatureSize)) {
        setError(error, Text::tr("The manifest could not be signed."));
        return std::nullopt;
    }
    return signature;
}

} // namespace Ed25519
