// Signs a release folder into an update folder the updater accepts.
//   quorvex-sign-release genkey PRIVATE-KEY.pem
//   quorvex-sign-release pubkey PRIVATE-KEY.pem
//   quorvex-sign-release sign --key PRIVATE-KEY.pem --version 2.1 [--name NAME] [--issued YYYY-MM-DDThh:mm:ssZ]
//                             RELEASE-DIR UPDATE-DIR
//   quorvex-sign-release verify --public-key HEX UPDATE-DIR
#include "publisher/Ed25519.h"
#include "publisher/LiveUpdate.h"
#include "publisher/UpdateManifest.h"
#include "publisher/VersionNumber.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdio>

namespace {

// Returns the exit status itself, so that a command can report and leave in one step with "return
// fail(...)". The text goes to stderr in the local encoding, which leaves stdout to the results.
int fail(const QString& text)
{
    const QByteArray line = text.toLocal8Bit() + '\n';
    std::fputs(line.constData(), stderr);
    return 1;
}

void print(const QString& text)
{
    const QByteArray line = text.toLocal8Bit() + '\n';
    std::fputs(line.constData(), stdout);
}

// QSaveFile writes to a temporary file and puts it in place of the target only on commit. After a
// failed open or a short write the function returns without committing, and an existing file of
// that name keeps its content.
bool writeFile(const QString& path, const QByteArray& data)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
        return false;
    return file.commit();
}

// No value means that the file could not be opened. An empty file gives an empty array, so callers
// must test the optional and not the length.
std::optional<QByteArray> readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

// Feeds the open file through the hash piece by piece, so a large release file need not fit into
// memory. The result is the raw 32-byte digest, not hex text.
std::optional<QByteArray> sha256Of(const QString& path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        return std::nullopt;
    return hash.result();
}

int genkey(const QString& keyPath)
{
    // This check gives the clear message; the NewOnly open below enforces the same rule if a file
    // of that name appears in between.
    if (QFileInfo::exists(keyPath))
        return fail(QStringLiteral("%1 exists already; it is not overwritten.").arg(keyPath));
    QString error;
    auto pair = Ed25519::generate(&error);
    if (!pair)
        return fail(error);
    // Created new with the owner's rights only, before the first key byte goes in; never through
    // a temporary file or an existing file or link of that name.
    QFile file(keyPath);
    bool ok = file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Remembers whether this call made the file, as ok may turn false later. Only then may the
    // cleanup remove it; a file that made NewOnly fail belongs to someone else.
    const bool created = ok;
    // The flush is part of the test because a full disk may show only when the buffered bytes are
    // written out.
    ok = ok && file.write(pair->privatePem) == pair->privatePem.size() && file.flush();
    // Overwrites the key bytes in this array before the outcome is looked at, so the failure path
    // does it too.
    pair->privatePem.fill('\0');
    file.close();
    if (!ok) {
        if (created)
            file.remove();
        return fail(QStringLiteral("%1 cannot be written.").arg(keyPath));
    }
    // The public key goes to stdout as hex, the form that the --public-key option of verify takes.
    print(QString::fromLatin1(pair->publicKey.toHex()));
    return 0;
}

// Reports an unreadable key file itself. Callers therefore return 1 directly and must not call
// fail again, or the user would see two messages.
std::optional<QByteArray> readKey(const QString& keyPath)
{
    auto pem = readFile(keyPath);
    if (!pem)
        fail(QStringLiteral("%1 cannot be read.").arg(keyPath));
    return pem;
}

int pubkey(const QString& keyPath)
{
    auto pem = readKey(keyPath);
    if (!pem)
        return 1;
    QString error;
    const auto pub = Ed25519::publicKeyOf(*pem, &error);
    // Comes before the test of pub, so that the private key is overwritten whether or not the
    // public key could be derived.
    pem->fill('\0');
    if (!pub)
        return fail(error);
    print(QString::fromLatin1(pub->toHex()));
    return 0;
}

// Works in two halves. The manifest is built, checked and signed first; only then is the update
// folder touched. A bad path, an unreadable file or a wrong key thus ends the command while an
// earlier update in that folder is still whole.
int sign(const QString& keyPath, const QString& version, const QString& name, const QString& issued,
         const QString& releaseDir, const QString& updateDir)
{
    if (!IsDecimalNumber(version))
        return fail(QStringLiteral("The version must be a decimal number with a point, such as 2.1."));
    if (!IsIssueDate(issued))
        return fail(QStringLiteral("The issue date must be UTC in the form 2026-12-14T09:30:00Z."));
    const QDir release(QFileInfo(releaseDir).absoluteFilePath());
    if (!release.exists())
        return fail(QStringLiteral("%1 is not a folder.").arg(releaseDir));

    TUpdateManifest manifest;
    manifest.app = QLatin1String(UpdateFolder::kAppName);
    manifest.version = version;
    manifest.issued = issued;
    // Hidden and System are named so that such files are listed too instead of being left out
    // silently. On Unix, System also brings in links whose target is missing, which the link test
    // below then refuses.
    QDirIterator it(release.absolutePath(), QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    QStringList paths;
    while (it.hasNext()) {
        const QString path = it.next();
        if (QFileInfo(path).isSymLink())
            return fail(QStringLiteral("%1 is a link; a release holds plain files only.").arg(path));
        paths.append(release.relativeFilePath(path));
    }
    // Folders are listed in an order that depends on the file system. Sorting makes the manifest
    // text, and with it the signature's input, the same for the same files, version and issue
    // date.
    paths.sort();
    if (paths.isEmpty())
        return fail(QStringLiteral("%1 holds no files.").arg(releaseDir));
    for (const QString& path : std::as_const(paths)) {
        // An empty text means that the path is acceptable; otherwise the text is the message to
        // show.
        const QString error = ManifestPathError(path);
        if (!error.isEmpty())
            return fail(error);
        const QFileInfo info(release.filePath(path));
        const auto hash = sha256Of(info.filePath());
        if (!hash)
            return fail(QStringLiteral("%1 cannot be read.").arg(info.filePath()));
        manifest.files.append({path, info.size(), *hash, info.isExecutable()});
    }
    const QByteArray text = SerializeUpdateManifest(manifest);
    QString parseError;
    // Reads the text back with the parser that verify uses, so a manifest that this parser refuses
    // is never signed.
    if (!ParseUpdateManifest(text, &parseError))
        return fail(parseError);

    auto pem = readKey(keyPath);
    if (!pem)
        return 1;
    QString error;
    // The signature covers exactly these bytes. The same array is written out below; serializing
    // again after signing would risk a text that no longer matches.
    const auto signature = Ed25519::sign(*pem, text, &error);
    pem->fill('\0');
    if (!signature)
        return fail(error);

    const QDir out(updateDir);
    const QString filesDir = out.filePath(QLatin1String(UpdateFolder::kFiles));
    // The old files folder goes first, for two reasons: QFile::copy does not overwrite an existing
    // target, and files of an earlier release would stay behind without being in the new manifest.
    if (!QDir().mkpath(updateDir) || (QFileInfo::exists(filesDir) && !QDir(filesDir).removeRecursively()))
        return fail(QStringLiteral("%1 cannot be prepared.").arg(updateDir));
    for (const TManifestFile& file : std::as_const(manifest.files)) {
        const QString target = QDir(filesDir).filePath(file.path);
        // The release must not change while the command runs. The hashes were taken above, so a
        // file altered since then would be copied with content that verify refuses.
        if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !QFile::copy(release.filePath(file.path), target))
            return fail(QStringLiteral("%1 cannot be copied.").arg(file.path));
    }
    const QByteArray info = "[APPLICATION]\r\nName=" + name.toUtf8() + "\r\nVersion=" + version.toUtf8() + "\r\n";
    // Written last, so a failed copy ends the command before a new manifest appears. The signature
    // is stored as hex with a line end, and verify reads it back through ParseSignatureFile.
    if (!writeFile(out.filePath(QLatin1String(UpdateFolder::kManifest)), text) ||
        !writeFile(out.filePath(QLatin1String(UpdateFolder::kSignature)), signature->toHex() + '\n') ||
        !writeFile(out.filePath(QLatin1String(LiveUpdateFiles::kUpdateInfo)), info))
        return fail(QStringLiteral("The update folder %1 cannot be written.").arg(updateDir));
    print(QStringLiteral("Signed %1 files of version %2 into %3.").arg(manifest.files.size()).arg(version, updateDir));
    return 0;
}

// Checks the signature over the raw manifest bytes before parsing them, then the size and hash of
// each file the manifest lists. The order matters: the paths and hashes count only once the text
// is known to be signed.
int verify(const QString& publicHex, const QString& updateDir)
{
    const QByteArray key = QByteArray::fromHex(publicHex.toLatin1());
    const QDir dir(updateDir);
    const auto text = readFile(dir.filePath(QLatin1String(UpdateFolder::kManifest)));
    const auto sigText = readFile(dir.filePath(QLatin1String(UpdateFolder::kSignature)));
    // An unreadable file, a malformed signature and a wrong one all end in the same message below.
    const auto signature = sigText ? ParseSignatureFile(*sigText) : std::nullopt;
    if (!text || !signature || !Ed25519::verify(key, *text, *signature))
        return fail(QStringLiteral("The manifest's signature does not verify with this key."));
    QString error;
    const auto manifest = ParseUpdateManifest(*text, &error);
    if (!manifest)
        return fail(error);
    for (const TManifestFile& file : manifest->files) {
        // The two parts are joined without a separator, so kFiles has to end in a slash for this
        // to be the path that sign copied to.
        const QString path = dir.filePath(QLatin1String(UpdateFolder::kFiles) + file.path);
        // The size is compared first because it is cheap. A missing file has size 0, so one listed
        // with 0 bytes passes that test, but sha256Of then gives no value, which equals no digest.
        if (QFileInfo(path).size() != file.size || sha256Of(path) != file.sha256)
            return fail(QStringLiteral("%1 does not match the manifest.").arg(file.path));
    }
    print(QStringLiteral("Version %1: signature and %2 files verified.")
              .arg(manifest->version)
              .arg(manifest->files.size()));
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // "--version" takes the release's number; alone it asks for the tool's own.
    if (QCoreApplication::arguments().mid(1) == QStringList{QStringLiteral("--version")}) {
        std::printf("quorvex-sign-release %s\n", QUORVEX_VERSION);
        return 0;
    }
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Signs a release folder into a live-update folder."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("genkey, pubkey, sign or verify"));
    const QCommandLineOption keyOption(QStringLiteral("key"), QStringLiteral("Private key (PEM)."),
                                       QStringLiteral("file"));
    const QCommandLineOption versionOption(QStringLiteral("version"), QStringLiteral("Version of the release."),
                                           QStringLiteral("number"));
    const QCommandLineOption nameOption(QStringLiteral("name"),
                                        QStringLiteral("Application name for the "
                                                       "information file."),
                                        QStringLiteral("name"), QStringLiteral("Quorvex"));
    const QCommandLineOption publicOption(QStringLiteral("public-key"), QStringLiteral("Public key (hex)."),
                                          QStringLiteral("hex"));
    // Without this option sign gets the current UTC time, written like 2026-12-14T09:30:00Z; T and
    // Z are quoted in the format so that they stand as letters.
    const QCommandLineOption issuedOption(QStringLiteral("issued"),
                                          QStringLiteral("Issue date (UTC, YYYY-MM-DDThh:mm:ssZ); default now."),
                                          QStringLiteral("date"));
    parser.addOptions({keyOption, versionOption, nameOption, publicOption, issuedOption});
    // Ends the program by itself for --help, an unknown option or a missing value, so the code
    // below sees only options that parsed.
    parser.process(app);

    const QStringList args = parser.positionalArguments();
    // Gives an empty string when there are no arguments; it matches no command, and the help text
    // follows.
    const QString command = args.value(0);
    if (command == u"genkey" && args.size() == 2)
        return genkey(args.at(1));
    if (command == u"pubkey" && args.size() == 2)
        return pubkey(args.at(1));
    // The count includes the command word: "sign RELEASE UPDATE" makes 3. A missing --key or
    // --version leads to the help text as well.
    if (command == u"sign" && args.size() == 3 && parser.isSet(keyOption) && parser.isSet(versionOption))
        return sign(parser.value(keyOption), parser.value(versionOption), parser.value(nameOption),
                    parser.isSet(issuedOption)
                        ? parser.value(issuedOption)
                        : QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss'Z'")),
                    args.at(1), args.at(2));
    if (command == u"verify" && args.size() == 2 && parser.isSet(publicOption))
        return verify(parser.value(publicOption), args.at(1));
    // Status 2 marks wrong usage, apart from the 1 that a failed command returns.
    std::fputs(parser.helpText().toLocal8Bit().constData(), stderr);
    return 2;
}
