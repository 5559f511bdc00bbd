/*
 * Finds the user's browser and starts it detached, with the address as an argument of its own. On
 * Windows the program comes from the registry. Elsewhere xdg-settings names a desktop file,
 * DesktopEntryExec takes its Exec value, and DesktopExecCommand unescapes it, splits it into words
 * and puts the address in; if any of these steps yields nothing, xdg-open takes over for http and
 * https. A hook, when set, replaces all of this.
 */
#include "util/Platform.h"

#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

namespace {

// An empty function means no hook; OpenUrlInBrowser tests for that before anything else and
// otherwise returns the hook's own result.
std::function<bool(const QString&)>& openUrlHook()
{
    static std::function<bool(const QString&)> hook;
    return hook;
}

bool startDetached(const TLaunchCommand& command)
{
    return !command.program.isEmpty() && QProcess::startDetached(command.program, command.arguments);
}

// Undoes the escapes a desktop file's string values may carry.
QString unescapeKeyFileValue(const QString& value)
{
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        // A backslash at the very end has nothing to escape and is kept as it is.
        if (c != u'\\' || i + 1 == value.size()) {
            out.append(c);
            continue;
        }
        const QChar next = value.at(++i);
        switch (next.unicode()) {
        case 's':
            // Unescaping runs before the value is split, so outside quotes this space separates
            // words.
            out.append(u' ');
            break;
        case 'n':
            out.append(u'\n');
            break;
        case 't':
            out.append(u'\t');
            break;
        case 'r':
            out.append(u'\r');
            break;
        default:
            // "\\" and anything else keep their backslash for the Exec quoting rules below.
            out.append(u'\\');
            out.append(next);
        }
    }
    return out;
}

struct ExecToken
{
    QString text;
    // Set when any part of the word was in quotes: a"b c"d is one quoted word, ab cd.
    bool quoted = false;
};

std::optional<QList<ExecToken>> tokenizeExec(const QString& exec)
{
    QList<ExecToken> tokens;
    ExecToken current;
    bool inToken = false;
    bool inQuotes = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec.at(i);
        if (inQuotes) {
            if (c == u'"') {
                inQuotes = false;
            } else if (c == u'\\' && i + 1 < exec.size()) {
                // Inside quotes a backslash makes the next character literal, so an escaped quote
                // does not end the quoted part.
                current.text.append(exec.at(++i));
            } else {
                current.text.append(c);
            }
        } else if (c == u'"') {
            inQuotes = true;
            // Makes an empty pair of quotes count as a word, which becomes an empty argument.
            inToken = true;
            current.quoted = true;
        } else if (c == u' ' || c == u'\t' || c == u'\n') {
            // The exchange leaves a fresh token behind, so neither text nor the quoted flag
            // carries over to the next word.
            if (inToken)
                tokens.append(std::exchange(current, {}));
            inToken = false;
        } else {
            current.text.append(c);
            inToken = true;
        }
    }
    // A quote left open makes the whole value unusable rather than guessing where the word ends.
    if (inQuotes)
        return std::nullopt;
    if (inToken)
        tokens.append(current);
    return tokens;
}

// Field codes inside a longer argument: "%%" is a percent sign, the rest are dropped.
QString stripFieldCodes(const QString& text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // "--name=%c" becomes "--name=" and "100%%" becomes "100%"; a single "%" at the very end
        // has no code after it and is kept.
        if (text.at(i) == u'%' && i + 1 < text.size()) {
            if (text.at(++i) == u'%')
                out.append(u'%');
            continue;
        }
        out.append(text.at(i));
    }
    return out;
}

#ifndef Q_OS_WIN
std::optional<TLaunchCommand> desktopBrowserCommand(const QString& address)
{
    QProcess query;
    query.start(QStringLiteral("xdg-settings"), {QStringLiteral("get"), QStringLiteral("default-web-browser")});
    // Blocks the caller for up to three seconds; a query that cannot start, runs longer or fails
    // counts as no registered browser.
    if (!query.waitForFinished(3000) || query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0)
        return std::nullopt;
    const QString entry = QString::fromLocal8Bit(query.readAllStandardOutput()).trimmed();
    // Only a bare desktop file name is accepted, since a slash would make it a path for the lookup
    // below.
    if (!entry.endsWith(u".desktop") || entry.contains(u'/'))
        return std::nullopt;
    const QString path = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, entry);
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QString exec = Platform::DesktopEntryExec(QString::fromUtf8(file.readAll()));
    if (exec.isEmpty())
        return std::nullopt;
    return Platform::DesktopExecCommand(exec, address);
}
#endif

} // namespace

void SetOpenUrlHookForTests(std::function<bool(const QString&)> hook)
{
    openUrlHook() = std::move(hook);
}

bool OpenUrlInBrowser(const QString& address)
{
    if (openUrlHook())
        return openUrlHook()(address);

    const QStringList arguments = address.isEmpty() ? QStringList() : QStringList{address};
#ifdef Q_OS_WIN
    // Reading never creates the key.
    const QSettings key(QStringLiteral("HKEY_CLASSES_ROOT\\http\\shell\\open\\command"), QSettings::NativeFormat);
    const QString program = Platform::BrowserProgramFromRegistryValue(key.value(QStringLiteral("Default")).toString());
    if (program.isEmpty())
        return false;
    // Qt quotes the address, so it reaches the browser as one argument whatever it holds.
    return startDetached({program, arguments});
#else
    if (const auto browser = desktopBrowserCommand(address))
        return startDetached(*browser);
    // Without a registered browser entry, only web addresses go to the desktop's opener: it
    // would hand anything else to whichever program claims it.
    const QString scheme = QUrl(address).scheme().toLower();
    if (scheme != u"http" && scheme != u"https")
        return false;
    return startDetached({QStringLiteral("xdg-open"), arguments});
#endif
}

namespace Platform {

QString BrowserProgramFromRegistryValue(const QString& commandValue)
{
    if (commandValue.isEmpty())
        return {};
    // For example, "C:\Apps\Web.EXE" -- "%1" gives c:\apps\web.exe: lower-casing lets the search
    // match any spelling of the extension, and the cut leaves only the opening quote to remove.
    const QString lower = commandValue.toLower();
    const qsizetype exe = lower.indexOf(QStringLiteral(".exe"));
    QString program = (exe < 0 ? QString() : lower.left(exe)) + QStringLiteral(".exe");
    program.remove(u'"');
    return program;
}

std::optional<TLaunchCommand> DesktopExecCommand(const QString& execValue, const QString& address)
{
    const auto tokens = tokenizeExec(unescapeKeyFileValue(execValue));
    if (!tokens)
        return std::nullopt;
    static const QStringList addressCodes = {QStringLiteral("%u"), QStringLiteral("%U"), QStringLiteral("%f"),
                                             QStringLiteral("%F")};
    QStringList words;
    bool addressPlaced = false;
    for (const ExecToken& token : *tokens) {
        if (token.quoted) {
            // Quoted words are taken literally, so a %u inside quotes is neither replaced nor
            // dropped.
            words.append(token.text);
            continue;
        }
        if (addressCodes.contains(token.text)) {
            // The address goes in at most once; a second address code just vanishes.
            if (!addressPlaced && !address.isEmpty())
                words.append(address);
            // Set even for an empty address. For "browser %u --new" the address lands between the
            // two words, and this flag stops it from being appended again at the end.
            addressPlaced = true;
            continue;
        }
        const QString word = stripFieldCodes(token.text);
        // A word made only of dropped codes, such as %i, disappears instead of leaving an empty
        // argument.
        if (!word.isEmpty() || token.text.isEmpty())
            words.append(word);
    }
    // The first word is the program, so without one there is nothing to start.
    if (words.isEmpty() || words.first().isEmpty())
        return std::nullopt;
    if (!addressPlaced && !address.isEmpty())
        words.append(address);
    TLaunchCommand command;
    command.program = words.takeFirst();
    command.arguments = words;
    return command;
}

QString DesktopEntryExec(const QString& desktopFileText)
{
    bool inEntry = false;
    const QStringList lines = desktopFileText.split(u'\n');
    for (QString line : lines) {
        line = line.trimmed();
        if (line.startsWith(u'[')) {
            // Other groups, such as those for extra actions, can have an Exec of their own, which
            // must not be picked up.
            inEntry = line == u"[Desktop Entry]";
            continue;
        }
        if (!inEntry || !line.startsWith(u"Exec"))
            continue;
        // The prefix test above also lets longer keys through, so the whole name before the first
        // "=" is compared; spaces around it are allowed, and later "=" signs stay in the value.
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0 || line.left(eq).trimmed() != u"Exec")
            continue;
        return line.mid(eq + 1).trimmed();
    }
    return {};
}

} // namespace Platform
