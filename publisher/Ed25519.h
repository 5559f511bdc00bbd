#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Ed25519 signatures for update manifests (OpenSSL stays inside the .cpp).
namespace Ed25519 {

inline constexpr int kPublicKeySize = 32;
inline constexpr int kSignatureSize = 64;

[[nodiscard]] bool verify(const QByteArray& publicKey, const QByteArray& message, const QByteArray& signature);

struct KeyPair
{
    QByteArray privatePem; // PKCS#8 PEM, as "openssl genpkey -algorithm ed25519" writes it
    QByteArray publicKey;  // 32 raw bytes
};
[[nodiscard]] std::optional<KeyPair> generate(QString* error);
[[nodiscard]] std::optional<QByteArray> publicKeyOf(const QByteArray& privatePem, QString* error);
[[nodiscard]] std::optional<QByteArray> sign(const QByteArray& privatePem, const QByteArray& message, QString* error);

} // namespace Ed25519
