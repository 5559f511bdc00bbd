/*
 * Seals short secrets into printable text with AES-256-GCM and opens them again. The key comes
 * from the desktop keyring or from a key file; each source is asked once per store, and its
 * outcome is cached in m_ring or m_file. protect chooses or creates a key and records its source
 * in the value, and unprotect tries the recorded source first, then the other. Keyring requests
 * run in a nested event loop, which ties the desktop keyring to the application's main thread.
 */
#include "files/SecretStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QThread>
#include <QTimer>
#include <qt6keychain/keychain.h>

#include <memory>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

class Text
{
    Q_DECLARE_TR_FUNCTIONS(SecretStore)
};

// 32 bytes are the 256-bit key that EVP_aes_256_gcm expects.
constexpr qsizetype kKeyLength = 32;
constexpr qsizetype kNonceLength = 12;
constexpr qsizetype kTagLength = 16;
// Long enough for the user to unlock a locked keyring when asked.
constexpr int kKeychainTimeoutMs = 20000;
// Authenticated with each value but not stored in it. Both directions pass sizeof minus 1, that is
// 6 bytes without the terminating NUL; other bytes here would make existing values fail to open.
const char kAssociated[] = "qvsec1";

QString keychainService()
{
    return QStringLiteral("Quorvex");
}

QString keychainKey()
{
    return QStringLiteral("secret-store-key");
}

bool setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

using KeychainResult = SecretKeyring::Result;

// Runs one keychain job to its end or the time-out; a late finish is ignored.
template <typename Job, typename Prepare>
KeychainResult runKeychainJob(Prepare prepare, QByteArray* data)
{
    // Shared with the lambda, so the result does not depend on the job, which deletes itself once
    // finished.
    struct Outcome
    {
        bool done = false;
        QKeychain::Error error = QKeychain::NoError;
        QByteArray data;
    };
    auto outcome = std::make_shared<Outcome>();
    auto* job = new Job(keychainService());
    job->setAutoDelete(true);
    job->setKey(keychainKey());
    prepare(*job);
    QEventLoop loop;
    // The loop is the connection's context object, so the connection ends when this function
    // returns and the lambda cannot touch a dead loop.
    QObject::connect(job, &QKeychain::Job::finished, &loop, [outcome, &loop](QKeychain::Job* finished) {
        outcome->done = true;
        outcome->error = finished->error();
        if (auto* reader = qobject_cast<QKeychain::ReadPasswordJob*>(finished))
            outcome->data = reader->binaryData();
        loop.quit();
    });
    QTimer::singleShot(kKeychainTimeoutMs, &loop, &QEventLoop::quit);
    job->start();
    // A job may finish inside start(), when quit() has no running loop to stop; entering the loop
    // then would wait for the whole time-out. User input is held back so that clicks cannot start
    // other work meanwhile.
    if (!outcome->done)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    // A job that finishes after the time-out finds the loop gone, and with it the connection.
    if (!outcome->done)
        return KeychainResult::Failed;
    // Kept apart from other errors because protect creates a new key only for an empty keyring,
    // not for one that failed.
    if (outcome->error == QKeychain::EntryNotFound)
        return KeychainResult::NotFound;
    if (outcome->error != QKeychain::NoError)
        return KeychainResult::Failed;
    if (data)
        *data = outcome->data;
    SecretStore::wipe(outcome->data);
    return KeychainResult::Found;
}

// The desktop's secret service through QtKeychain.
class DesktopKeyring : public SecretKeyring
{
public:
    Result read(QByteArray* key) override
    {
        return runKeychainJob<QKeychain::ReadPasswordJob>([](QKeychain::ReadPasswordJob&) {}, key);
    }
    // Found here means that the key was stored.
    Result write(const QByteArray& key) override
    {
        return runKeychainJob<QKeychain::WritePasswordJob>(
            [&key](QKeychain::WritePasswordJob& job) { job.setBinaryData(key); }, nullptr);
    }
};

// What follows the marker: the key a value was protected under. Values from before carry none.
constexpr char kKeyringTag[] = "k:";
// Both tags are two characters long, which unprotect relies on. ":" is not a Base64 character, so
// an untagged value cannot be mistaken for a tagged one.
constexpr char kFileTag[] = "f:";

} // namespace

SecretStore::SecretStore()
    : m_keyFile(defaultKeyFile())
{
}

// An explicit file without a keyring makes keyring() return null, so only the file is used.
SecretStore::SecretStore(QString keyFile)
    : m_keyFile(std::move(keyFile))
    , m_explicitFile(true)
{
}

// The given keyring may be null, which means file only. The destructor does not delete it, so it
// must outlive its use here.
SecretStore::SecretStore(QString keyFile, SecretKeyring* keyring)
    : m_keyFile(std::move(keyFile))
    , m_explicitFile(true)
    , m_keyring(keyring)
    , m_keyringGiven(true)
{
}

SecretStore::~SecretStore()
{
    wipe(m_ring.bytes);
    wipe(m_file.bytes);
}

SecretStore& SecretStore::instance()
{
    static SecretStore store;
    return store;
}

QString SecretStore::defaultKeyFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/quorvex/secretstore.key");
}

QString SecretStore::marker()
{
    return QStringLiteral("qvsec1:");
}

bool SecretStore::isProtected(const QString& value)
{
    return value.startsWith(marker());
}

// Overwrites only a buffer that this object holds alone. On a shared one data() would detach and
// cleanse a fresh copy, so there only the reference is dropped and the other holder keeps its
// bytes.
void SecretStore::wipe(QByteArray& bytes)
{
    if (!bytes.isEmpty() && bytes.isDetached())
        OPENSSL_cleanse(bytes.data(), size_t(bytes.size()));
    bytes.clear();
}

void SecretStore::wipe(QString& text)
{
    if (!text.isEmpty() && text.isDetached())
        OPENSSL_cleanse(text.data(), size_t(text.size()) * sizeof(QChar));
    text.clear();
}

// Returns null when only the key file may be used. A keyring given to the constructor goes before
// all the other conditions, also in test mode.
SecretKeyring* SecretStore::keyring()
{
    if (m_keyringGiven)
        return m_keyring;
    if (m_explicitFile || QStandardPaths::isTestModeEnabled())
        return nullptr;
    // The keychain job needs a running application, and its nested loop belongs on the main
    // thread.
    const QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread())
        return nullptr;
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // Without a session bus the secret service cannot answer; don't wait for it to say so.
    if (!qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"))
        return nullptr;
#endif
    static DesktopKeyring desktop;
    return &desktop;
}

// Asks the keyring on the first call only; a failure is remembered as well, so a locked keyring
// does not cost the time-out again.
SecretStore::Key& SecretStore::keyringKey()
{
    if (m_ring.state != KeyState::NotAsked)
        return m_ring;
    // Set before asking, so each early way out counts as a failure, and a call that arrives during
    // the nested loop returns at once instead of starting a second job.
    m_ring.state = KeyState::Failed;
    SecretKeyring* ring = keyring();
    if (!ring)
        return m_ring;
    QByteArray key;
    const auto result = ring->read(&key);
    // A key of the wrong length stays Failed rather than Missing, so protect does not overwrite it
    // with a new one.
    if (result == SecretKeyring::Result::Found && key.size() == kKeyLength) {
        m_ring = {KeyState::Found, key};
    } else if (result == SecretKeyring::Result::NotFound) {
        m_ring.state = KeyState::Missing;
    }
    // After a successful read m_ring shares this buffer, so wipe only drops the local reference.
    wipe(key);
    return m_ring;
}

// Missing allows protect to create a file; Failed means that a file exists but gave no usable key.
// The message is kept in m_fileError because later calls return the cached state without reading
// again.
SecretStore::Key& SecretStore::fileKey()
{
    if (m_file.state != KeyState::NotAsked)
        return m_file;
    if (!QFileInfo::exists(m_keyFile)) {
        m_file.state = KeyState::Missing;
        return m_file;
    }
    m_file.state = readKeyFile(m_file.bytes, &m_fileError) ? KeyState::Found : KeyState::Failed;
    return m_file;
}

bool SecretStore::makeKey(QByteArray& key, QString* error) const
{
    key.resize(kKeyLength);
    if (RAND_bytes(reinterpret_cast<unsigned char*>(key.data()), int(kKeyLength)) == 1)
        return true;
    key.clear();
    return setError(error, Text::tr("No random bytes for a new key"));
}

bool SecretStore::readKeyFile(QByteArray& out, QString* error)
{
    QFile file(m_keyFile);
    if (!file.open(QIODevice::ReadOnly))
        return setError(error, Text::tr("Unable to read %1: %2").arg(m_keyFile, file.errorString()));
    // Asks for one byte more than a key has, so an overlong file shows up as 33 bytes and is
    // refused like a short one.
    QByteArray key = file.read(kKeyLength + 1);
    if (key.size() != kKeyLength) {
        wipe(key);
        return setError(error, Text::tr("The key file %1 is damaged").arg(m_keyFile));
    }
    // Put right a key file that others could read.
    if (file.permissions() &
        ~(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser))
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    out = key;
    wipe(key);
    return true;
}

// The key is both input and output: it is wiped on failure, and replaced by the file's key when
// another process was first.
bool SecretStore::writeKeyFile(QByteArray& key, QString* error)
{
    const QString folder = QFileInfo(m_keyFile).absolutePath();
    if (!QFileInfo::exists(folder)) {
        if (!QDir().mkpath(folder)) {
            wipe(key);
            return setError(error, Text::tr("Unable to create the folder %1").arg(folder));
        }
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    // A temporary file is created readable by its owner only; renaming never replaces a key
    // that another process wrote meanwhile.
    QTemporaryFile file(m_keyFile + QStringLiteral(".XXXXXX"));
    // A short write counts as failure, since write() must report all 32 bytes.
    bool ok = file.open() && file.write(key) == kKeyLength && file.flush();
#ifdef Q_OS_UNIX
    // Brings the contents to disk before the final name appears, so that a crash is less likely to
    // leave an empty or partial key file.
    ok = ok && ::fsync(file.handle()) == 0;
#endif
    if (!ok) {
        wipe(key);
        return setError(error, Text::tr("Unable to write to %1: %2").arg(m_keyFile, file.errorString()));
    }
    if (file.rename(m_keyFile)) {
        // Otherwise the destructor would delete the key file just put in place.
        file.setAutoRemove(false);
        return true;
    }
    wipe(key);
    // Another process won the race. Its key is adopted, so that both seal under the one that is on
    // disk.
    if (QFileInfo::exists(m_keyFile))
        return readKeyFile(key, error);
    return setError(error, Text::tr("Unable to write to %1: %2").arg(m_keyFile, file.errorString()));
}

// The result is the marker, the source tag and the Base64 of nonce, ciphertext and authentication
// tag. "hello" gives 12 + 5 + 16 = 33 bytes, so 44 Base64 characters and 53 in all. Even an empty
// secret gives 28 bytes, so an empty result always means failure.
QString SecretStore::protect(const QString& clear, QString* error)
{
    // The keyring's key when it answers. An empty keyring takes a new key only when no key file
    // exists yet; a keyring that fails to answer may hold a key we cannot see now, so the file
    // key serves meanwhile (and the value says so).
    const char* tag = kKeyringTag;
    const QByteArray* key = nullptr;
    Key& ring = keyringKey();
    if (ring.state == KeyState::Found) {
        key = &ring.bytes;
    } else if (ring.state == KeyState::Missing && fileKey().state == KeyState::Missing) {
        QByteArray fresh;
        if (!makeKey(fresh, error))
            return {};
        // keyring() cannot be null here, because the Missing state is set only after a keyring has
        // answered. If the write fails, key stays null and the file key is used below.
        if (keyring()->write(fresh) == SecretKeyring::Result::Found) {
            m_ring = {KeyState::Found, fresh};
            // Points at the cached copy, because fresh is wiped below.
            key = &m_ring.bytes;
        }
        wipe(fresh);
    }
    if (!key) {
        tag = kFileTag;
        Key& file = fileKey();
        // An unreadable key file is not replaced, since values sealed under its key would be lost.
        if (file.state == KeyState::Failed)
            return setError(error, m_fileError), QString();
        if (file.state == KeyState::Missing) {
            // On failure the state stays Missing, so the next call tries again.
            if (!makeKey(file.bytes, error) || !writeKeyFile(file.bytes, error))
                return {};
            file.state = KeyState::Found;
        }
        key = &file.bytes;
    }

    QByteArray plain = clear.toUtf8();
    QByteArray sealed(kNonceLength + plain.size() + kTagLength, Qt::Uninitialized);
    auto* out = reinterpret_cast<unsigned char*>(sealed.data());
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    int length = 0;
    // The order matters: cipher, nonce length, key and nonce, associated data, plaintext, and the
    // tag only after the final step. Each value needs its own random nonce, because GCM loses its
    // protection when one repeats under the same key.
    bool ok =
        ctx && RAND_bytes(out, int(kNonceLength)) == 1 &&
        EVP_EncryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_IVLEN, int(kNonceLength), nullptr) == 1 &&
        EVP_EncryptInit_ex(ctx, nullptr, nullptr, reinterpret_cast<const unsigned char*>(key->constData()), out) == 1 &&
        EVP_EncryptUpdate(ctx, nullptr, &length, reinterpret_cast<const unsigned char*>(kAssociated),
                          int(sizeof kAssociated - 1)) == 1 &&
        EVP_EncryptUpdate(ctx, out + kNonceLength, &length, reinterpret_cast<const unsigned char*>(plain.constData()),
                          int(plain.size())) == 1 &&
        EVP_EncryptFinal_ex(ctx, out + kNonceLength + plain.size(), &length) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_GET_TAG, int(kTagLength), out + kNonceLength + plain.size()) == 1;
    EVP_CIPHER_CTX_free(ctx);
    wipe(plain);
    if (!ok) {
        setError(error, Text::tr("The cipher library failed"));
        return {};
    }
    return marker() + QLatin1String(tag) + QString::fromLatin1(sealed.toBase64());
}

namespace {

// Opens a sealed value (nonce, ciphertext, tag) under one key; false when the key is not the one
// it was sealed under or the value was altered.
bool openSealed(const QByteArray& sealed, const QByteArray& key, QByteArray& plain)
{
    const auto* in = reinterpret_cast<const unsigned char*>(sealed.constData());
    const qsizetype plainLength = sealed.size() - kNonceLength - kTagLength;
    plain = QByteArray(plainLength, Qt::Uninitialized);
    QByteArray tag = sealed.right(kTagLength);
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    int length = 0;
    const bool ok =
        ctx && EVP_DecryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_IVLEN, int(kNonceLength), nullptr) == 1 &&
        EVP_DecryptInit_ex(ctx, nullptr, nullptr, reinterpret_cast<const unsigned char*>(key.constData()), in) == 1 &&
        EVP_DecryptUpdate(ctx, nullptr, &length, reinterpret_cast<const unsigned char*>(kAssociated),
                          int(sizeof kAssociated - 1)) == 1 &&
        EVP_DecryptUpdate(ctx, reinterpret_cast<unsigned char*>(plain.data()), &length, in + kNonceLength,
                          int(plainLength)) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_TAG, int(kTagLength), tag.data()) == 1 &&
        EVP_DecryptFinal_ex(ctx, reinterpret_cast<unsigned char*>(plain.data()) + plainLength, &length) == 1;
    EVP_CIPHER_CTX_free(ctx);
    // The plaintext is written before the tag is verified in the final step, so on failure it must
    // not reach the caller.
    if (!ok)
        SecretStore::wipe(plain);
    return ok;
}

} // namespace

// Tries each available key until one authenticates the value; GCM's tag makes a wrong key fail
// instead of yielding garbage. clear is written only on success.
bool SecretStore::unprotect(const QString& value, QString* clear, QString* error)
{
    if (!isProtected(value))
        return setError(error, Text::tr("The value is not in protected form"));
    QStringView body = QStringView(value).mid(marker().size());
    const bool keyringTagged = body.startsWith(QLatin1String(kKeyringTag));
    const bool fileTagged = body.startsWith(QLatin1String(kFileTag));
    if (keyringTagged || fileTagged)
        body = body.mid(2);
    // Decoding stops at the first invalid character instead of skipping it, so a mangled value is
    // reported as damaged.
    const auto decoded = QByteArray::fromBase64Encoding(body.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() < kNonceLength + kTagLength)
        return setError(error, Text::tr("The protected value is damaged"));

    // The key the value names first; an older value is tried under both.
    const Key* named = nullptr;
    if (keyringTagged) {
        named = &keyringKey();
    } else if (fileTagged) {
        named = &fileKey();
    }
    QList<const Key*> keys;
    if (named)
        keys.append(named);
    // Building this list asks both sources, even for a tagged value, so both states are settled
    // when the messages below are chosen. The named key is not added twice.
    for (const Key* key : {&keyringKey(), &fileKey()}) {
        if (!keys.contains(key))
            keys.append(key);
    }
    QByteArray plain;
    for (const Key* key : std::as_const(keys)) {
        if (key->state == KeyState::Found && openSealed(decoded.decoded, key->bytes, plain)) {
            if (clear)
                *clear = QString::fromUtf8(plain);
            wipe(plain);
            return true;
        }
    }
    // The source named in the value had no key and the other one did not fit, so the message tells
    // which key is wanted.
    if (named && named->state != KeyState::Found) {
        if (keyringTagged)
            return setError(error, Text::tr("The key that protects the password is kept in the desktop's "
                                            "keyring, which does not answer now (it may be locked)"));
        return setError(error, m_file.state == KeyState::Failed
                                   ? m_fileError
                                   : Text::tr("The key that protects the password is missing"));
    }
    // An untagged value gives no hint of its source; this message applies only when neither source
    // has a key.
    if (!named && m_ring.state != KeyState::Found && m_file.state != KeyState::Found)
        return setError(error, m_file.state == KeyState::Failed
                                   ? m_fileError
                                   : Text::tr("The key that protects the password is missing"));
    return setError(error, Text::tr("The protected password cannot be read: it was protected under "
                                    "another key, or it was altered"));
}
