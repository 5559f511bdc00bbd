#pragma once

#include <QByteArray>
#include <QString>

// Protects short secrets (the stored database password) for the current user: AES-256-GCM under
// a random 256-bit key of the user's own. The key lives in the desktop's secret service when one
// answers, else in a file only the user can read. A protected value starts with marker().
class SecretStore
{
public:
    // The key in the secret service, or in defaultKeyFile() when there is none.
    SecretStore();
    // The key in this file only; the secret service is never asked.
    explicit SecretStore(QString keyFile);
    ~SecretStore();
    SecretStore(const SecretStore&) = delete;
    SecretStore& operator=(const SecretStore&) = delete;

    // The store the program uses. Under QStandardPaths' test mode it keeps its key in the test
    // configuration folder and never asks the secret service.
    [[nodiscard]] static SecretStore& instance();
    [[nodiscard]] static QString defaultKeyFile();
    [[nodiscard]] static QString marker();
    [[nodiscard]] static bool isProtected(const QString& value);

    // The protected form, or an empty text when the key cannot be had or made (see error).
    [[nodiscard]] QString protect(const QString& clear, QString* error = nullptr);
    // False when the value is not in protected form, the key is missing, or the value was
    // protected under another key or altered.
    [[nodiscard]] bool unprotect(const QString& value, QString* clear, QString* error = nullptr);

    // Overwrites a buffer that held a secret.
    static void wipe(QByteArray& bytes);
    static void wipe(QString& text);

private:
    [[nodiscard]] bool loadKey(bool create, QString* error);
    [[nodiscard]] bool readKeyFile(QString* error);
    [[nodiscard]] bool writeKeyFile(QString* error);
    [[nodiscard]] bool keychainUsable() const;

    QString m_keyFile;
    bool m_explicitFile = false;
    QByteArray m_key;
};
