#pragma once

#include <QByteArray>
#include <QString>

// The desktop's secret service as SecretStore uses it: one entry that holds the key. Tests stand
// in their own to play a keyring that answers on one day and is locked on the next.
class SecretKeyring
{
public:
    enum class Result { Found, NotFound, Failed };
    virtual ~SecretKeyring() = default;
    [[nodiscard]] virtual Result read(QByteArray* key) = 0;
    [[nodiscard]] virtual Result write(const QByteArray& key) = 0;
};

// Protects short secrets (the stored database password) for the current user: AES-256-GCM under
// a random 256-bit key of the user's own. The key lives in the desktop's secret service when one
// answers, else in a file only the user can read. A protected value starts with marker(), then
// names the key it was protected under, so that it reads back on a day the keyring is locked or
// gone; values from before that name no key and are read under whichever key opens them.
class SecretStore
{
public:
    // The key in the secret service, or in defaultKeyFile() when there is none.
    SecretStore();
    // The key in this file only; the secret service is never asked.
    explicit SecretStore(QString keyFile);
    // The key in this keyring (not owned; null: none), or in this file when it does not answer.
    SecretStore(QString keyFile, SecretKeyring* keyring);
    ~SecretStore();
    SecretStore(const SecretStore&) = delete;
    SecretStore& operator=(const SecretStore&) = delete;

    // The store the program uses. Under QStandardPaths' test mode it keeps its key in the test
    // configuration folder and never asks the secret service.
    [[nodiscard]] static SecretStore& instance();
    [[nodiscard]] static QString defaultKeyFile();
    [[nodiscard]] static QString marker();
    [[nodiscard]] static bool isProtected(const QString& value);

    // The protected form, or an empty text when no key can be had or made (see error).
    [[nodiscard]] QString protect(const QString& clear, QString* error = nullptr);
    // False when the value is not in protected form, its key cannot be had now, or it was
    // protected under another key or altered. Reading never makes a key.
    [[nodiscard]] bool unprotect(const QString& value, QString* clear, QString* error = nullptr);

    // Overwrites a buffer that held a secret.
    static void wipe(QByteArray& bytes);
    static void wipe(QString& text);

private:
    enum class KeyState { NotAsked, Found, Missing, Failed };
    struct Key
    {
        KeyState state = KeyState::NotAsked;
        QByteArray bytes;
    };
    Key& keyringKey();
    Key& fileKey();
    [[nodiscard]] bool makeKey(QByteArray& key, QString* error) const;
    [[nodiscard]] bool readKeyFile(QByteArray& key, QString* error);
    [[nodiscard]] bool writeKeyFile(QByteArray& key, QString* error);
    [[nodiscard]] SecretKeyring* keyring();

    QString m_keyFile;
    bool m_explicitFile = false;
    SecretKeyring* m_keyring = nullptr;
    bool m_keyringGiven = false;
    Key m_ring;
    Key m_file;
    QString m_fileError;
};
