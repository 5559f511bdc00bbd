/*
 * Gives cipher tests repeatable plaintext and in-memory encryption and decryption. Each run builds
 * a new TEncryption over its own QBuffers, so no cipher state passes from one call to the next,
 * and a round trip needs the same pass phrase on both sides.
 */
#pragma once

#include "files/AesLib.h"

#include <QBuffer>
#include <QByteArray>
#include <QRandomGenerator>

#include <cstring>

namespace CipherTest {

// Fixed plaintext of any length, the same on every run.
inline QByteArray pattern(qsizetype size, quint32 seed = 1)
{
    QByteArray data(size, Qt::Uninitialized);
    QRandomGenerator random(seed);
    for (char& c : data)
        c = char(random.bounded(256));
    return data;
}

// The lambda holds its own copy of the salt, so it may outlive the argument. Too short a salt
// returns false with nothing written; a longer one is cut to the first length bytes.
inline TEncryption::SaltSource fixedSalt(const QByteArray& salt)
{
    return [salt](unsigned char* out, qsizetype length) {
        if (salt.size() < length)
            return false;
        std::memcpy(out, salt.constData(), size_t(length));
        return true;
    };
}

inline QByteArray encrypt(const QByteArray& plain, const QByteArray& passPhrase,
                          quint32 bufferSize = TCrypt::kDefaultBufferSize, const TEncryption::SaltSource& salt = {})
{
    QBuffer source;
    source.setData(plain);
    source.open(QIODevice::ReadOnly);
    QBuffer target;
    target.open(QIODevice::WriteOnly);
    TEncryption cipher(passPhrase, bufferSize, salt);
    if (!cipher.EncryptStream(source, target))
        return {};
    return target.data();
}

struct Deciphered
{
    bool ok = false;
    TCrypt::Status status = TCrypt::Status::Ok;
    QByteArray plain;
};

inline Deciphered decrypt(const QByteArray& enciphered, const QByteArray& passPhrase,
                          quint32 bufferSize = TCrypt::kDefaultBufferSize)
{
    QBuffer source;
    source.setData(enciphered);
    source.open(QIODevice::ReadOnly);
    QBuffer target;
    target.open(QIODevice::WriteOnly);
    TEncryption cipher(passPhrase, bufferSize);
    Deciphered result;
    result.ok = cipher.DecryptStream(source, &target, enciphered.size());
    result.status = cipher.status();
    // Copied even when deciphering failed, so callers must check ok before relying on plain.
    result.plain = target.data();
    return result;
}

} // namespace CipherTest
