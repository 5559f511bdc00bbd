/*
 * Turns the bytes of an update manifest into a checked TUpdateManifest and back, and keeps the
 * matching rules for paths, dates, signature files and download URLs. Parsing narrows step by
 * step: size and line ends, the four header lines in fixed order, each file line by itself, then
 * the paths against one another. The first fault ends it with a reason, so a caller gets a whole
 * manifest or none. The signature is not verified here; fetchManifest does that before it parses.
 */
#include "publisher/UpdateManifest.h"

#include "publisher/VersionNumber.h"

#include <QCoreApplication>
#include <QDate>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTime>
#include <QUrl>

#include <algorithm>

namespace {

const QByteArray kHeader = QByteArrayLiteral("quorvex-update-manifest 1");

class Text
{
    Q_DECLARE_TR_FUNCTIONS(UpdateManifest)
};

// The constant false lets a bool parser set its reason and leave in one statement; a null error
// just drops the text.
bool fail(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

bool isLowerHex(const QByteArray& text)
{
    for (char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    }
    return true;
}

bool parseFileLine(const QByteArray& line, TManifestFile& file, QString* error)
{
    // "file" FLAG SIZE SHA PATH, where PATH is the rest of the line and may hold blanks.
    const QList<QByteArray> parts = line.split(' ');
    // split keeps empty pieces, so a doubled blank between the first fields leaves an empty one
    // that the checks below refuse. Blanks in the path only add parts beyond the fifth.
    if (parts.size() < 5 || parts.at(0) != "file")
        return fail(error, Text::tr("A file line of the manifest is malformed."));
    if (parts.at(1) != "x" && parts.at(1) != "-")
        return fail(error, Text::tr("A file line of the manifest has an unknown flag."));
    file.executable = parts.at(1) == "x";
    bool ok = false;
    // toLongLong also takes "007" and "+7"; both give 7, which writes back as "7" and so fails the
    // comparison below.
    file.size = parts.at(2).toLongLong(&ok);
    // Plain digits in their one written form, so that a signed manifest has one meaning.
    if (!ok || file.size < 0 || QByteArray::number(file.size) != parts.at(2))
        return fail(error, Text::tr("A file line of the manifest has a bad size."));
    // Checked before decoding because fromHex skips characters that are not hex digits instead of
    // failing.
    if (parts.at(3).size() != 64 || !isLowerHex(parts.at(3)))
        return fail(error, Text::tr("A file line of the manifest has a bad SHA-256."));
    file.sha256 = QByteArray::fromHex(parts.at(3));
    // The 4 counts the blanks after the first four fields: "file x 81234 <64 digits> Updater"
    // gives 4 + 1 + 5 + 64 + 4 = 78, where "Updater" begins.
    const qsizetype pathStart = parts.at(0).size() + parts.at(1).size() + parts.at(2).size() + parts.at(3).size() + 4;
    const QByteArray rawPath = line.mid(pathStart);
    // fromUtf8 replaces broken bytes instead of failing, so only the way back to bytes shows them.
    file.path = QString::fromUtf8(rawPath);
    if (file.path.toUtf8() != rawPath)
        return fail(error, Text::tr("A path in the manifest is not valid UTF-8."));
    const QString pathError = ManifestPathError(file.path);
    if (!pathError.isEmpty())
        return fail(error, pathError);
    return true;
}

// Names that Windows takes for a device whatever the extension, or that its short-name
// scheme could make another file's alias.
bool isWindowsAlias(const QString& part)
{
    if (part.endsWith(u'.') || part.endsWith(u' '))
        return true;
    // The whole part must match: "nul", "COM1.txt" and "con .log" are refused, "console.txt" is
    // not.
    static const QRegularExpression device(
        QRegularExpression::anchoredPattern(
            QStringLiteral("(CON|PRN|AUX|NUL|CONIN\\$|CONOUT\\$|CLOCK\\$|(COM|LPT)[0-9\u00B9\u00B2\u00B3]) *(\\..*)?")),
        QRegularExpression::CaseInsensitiveOption);
    // Searched for anywhere in the part, so an ordinary name such as "notes~2.txt" is refused as
    // well.
    static const QRegularExpression shortName(QStringLiteral("~[0-9]"));
    return device.match(part).hasMatch() || shortName.match(part).hasMatch();
}

} // namespace

int UpdateFolder::ReleaseFileDeadlineMs(qint64 size)
{
    // Two minutes, and one more second for every 32 KiB: slow lines finish, a drip does not.
    const qint64 ms = 120000 + size / 32;
    // The limit of 86,400,000 ms fits an int, so it must come before the cast. A file of 81234
    // bytes gets 120000 + 2538 = 122538 ms; the limit takes over near 2.76 GB.
    return static_cast<int>(std::min<qint64>(ms, 24 * 3600 * 1000));
}

bool IsIssueDate(const QString& text)
{
    // The pattern fixes the width of every field, which lets issue dates be compared as text; the
    // two fromString calls then refuse values such as February 30.
    static const QRegularExpression form(
        QRegularExpression::anchoredPattern(QStringLiteral("\\d{4}-\\d{2}-\\d{2}T\\d{2}:\\d{2}:\\d{2}Z")));
    // Date and time apart: no time zone of this computer can shift or refuse them.
    return form.match(text).hasMatch() && QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd")).isValid() &&
           QTime::fromString(text.mid(11, 8), QStringLiteral("HH:mm:ss")).isValid();
}

QString ManifestPathError(const QString& path)
{
    if (path.isEmpty() || path.size() > 400)
        return Text::tr("The manifest names an empty or overlong path.");
    for (QChar c : path) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || QStringView(u"\\:<>\"|?*").contains(c))
            return Text::tr("The path \"%1\" holds a character that paths may not hold.").arg(path);
    }
    // An absolute path needs no test of its own: "/etc/x" splits into an empty first part, as
    // "a//b" and "a/" also yield an empty one.
    const QStringList parts = path.split(u'/');
    for (const QString& part : parts) {
        if (part.isEmpty() || part == u"." || part == u"..")
            return Text::tr("The path \"%1\" is not a plain relative path.").arg(path);
        if (isWindowsAlias(part))
            return Text::tr("The path \"%1\" holds a name that Windows reads as another file or a device.").arg(path);
    }
    // Only the first part counts, since the work folders lie directly in the installation folder.
    // Case is ignored because ".Update-Staging" is the same folder on a case-insensitive file
    // system.
    if (parts.first().startsWith(QStringLiteral(".update-"), Qt::CaseInsensitive))
        return Text::tr("The path \"%1\" is reserved for the updater's work.").arg(path);
    return {};
}

std::optional<TUpdateManifest> ParseUpdateManifest(const QByteArray& text, QString* error)
{
    if (text.size() > UpdateFolder::kMaxManifestBytes || !text.endsWith('\n') || text.contains('\r') ||
        text.contains('\0')) {
        fail(error, Text::tr("The manifest is malformed."));
        return std::nullopt;
    }
    QList<QByteArray> lines = text.split('\n');
    lines.removeLast(); // the empty piece after the last LF
    // Five lines are the four header lines and at least one file, so a manifest without files is
    // refused. The size test must stay first, as it guards the at() calls.
    if (lines.size() < 5 || lines.at(0) != kHeader || !lines.at(1).startsWith("app ") ||
        !lines.at(2).startsWith("version ") || !lines.at(3).startsWith("issued ")) {
        fail(error, Text::tr("The manifest is malformed."));
        return std::nullopt;
    }
    TUpdateManifest manifest;
    manifest.app = QString::fromUtf8(lines.at(1).mid(4));
    if (manifest.app.toUtf8() != lines.at(1).mid(4)) {
        fail(error, Text::tr("The manifest's program name is not valid UTF-8."));
        return std::nullopt;
    }
    manifest.version = QString::fromUtf8(lines.at(2).mid(8));
    if (!IsDecimalNumber(manifest.version)) {
        fail(error, Text::tr("The manifest's version is not a number."));
        return std::nullopt;
    }
    manifest.issued = QString::fromUtf8(lines.at(3).mid(7));
    if (!IsIssueDate(manifest.issued)) {
        fail(error, Text::tr("The manifest's issue date is malformed."));
        return std::nullopt;
    }
    QSet<QString> seen;
    for (qsizetype i = 4; i < lines.size(); ++i) {
        TManifestFile file;
        if (!parseFileLine(lines.at(i), file, error))
            return std::nullopt;
        // Case-insensitive so the same release unpacks the same on every file system; a path may
        // also not be the folder of another.
        const QString key = file.path.toLower();
        if (seen.contains(key)) {
            fail(error, Text::tr("The manifest names \"%1\" twice.").arg(file.path));
            return std::nullopt;
        }
        seen.insert(key);
        manifest.files.append(file);
    }
    // A second pass, so that the order of the lines does not matter: "docs" may come after
    // "docs/readme.txt". For "a/b/c" it looks up "a/b", then "a".
    for (const TManifestFile& file : std::as_const(manifest.files)) {
        QString folder = file.path.toLower();
        while (folder.contains(u'/')) {
            folder.truncate(folder.lastIndexOf(u'/'));
            if (seen.contains(folder)) {
                fail(error, Text::tr("The manifest names \"%1\" both as a file and as a folder.").arg(folder));
                return std::nullopt;
            }
        }
    }
    return manifest;
}

// Checks nothing itself: a line break inside a field would come out as an extra line. Sizes and
// hashes are written in the one form parseFileLine accepts.
QByteArray SerializeUpdateManifest(const TUpdateManifest& manifest)
{
    QByteArray out = kHeader + '\n';
    out += "app " + manifest.app.toUtf8() + '\n';
    out += "version " + manifest.version.toUtf8() + '\n';
    out += "issued " + manifest.issued.toUtf8() + '\n';
    for (const TManifestFile& file : manifest.files) {
        out += "file " + QByteArray(file.executable ? "x" : "-") + ' ' + QByteArray::number(file.size) + ' ' +
               file.sha256.toHex() + ' ' + file.path.toUtf8() + '\n';
    }
    return out;
}

std::optional<QByteArray> ParseSignatureFile(const QByteArray& text)
{
    QByteArray hex = text;
    if (hex.endsWith('\n'))
        hex.chop(1);
    // Upper-case digits are accepted here, unlike in the manifest's hashes.
    if (hex.size() != 128 || !isLowerHex(hex.toLower()))
        return std::nullopt;
    return QByteArray::fromHex(hex);
}

QString ReleaseFileUrl(const QString& updateFolderUrl, const QString& path)
{
    // Split before encoding, or the slashes would become "%2F". "docs/read me.txt" ends up as
    // "files/docs/read%20me.txt".
    QStringList parts = path.split(u'/');
    for (QString& part : parts)
        part = QString::fromLatin1(QUrl::toPercentEncoding(part));
    QString base = updateFolderUrl;
    if (!base.endsWith(u'/'))
        base += u'/';
    return base + QLatin1String(UpdateFolder::kFiles) + parts.join(u'/');
}
