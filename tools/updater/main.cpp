// The updater the program starts from its own folder with: UPDATE-FOLDER-URL VERSION A
// It installs a newer release only when the maker's key has signed its manifest.
#include "publisher/UpdaterRun.h"
#include "service/HttpClient.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTextStream>

#include <cstdio>

namespace {

class Text
{
    Q_DECLARE_TR_FUNCTIONS(Updater)
};

class Log
{
public:
    explicit Log(const QString& path)
        : m_file(path)
    {
        // A log that cannot be written must not stop the update; the console still shows it.
        (void)m_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text);
    }
    void line(const QString& text)
    {
        const QByteArray out = text.toLocal8Bit() + '\n';
        std::fputs(out.constData(), stderr);
        if (m_file.isOpen()) {
            m_file.write(QDateTime::currentDateTime().toString(Qt::ISODate).toUtf8() + ' ' + text.toUtf8() + '\n');
            m_file.flush();
        }
    }

private:
    QFile m_file;
};

#ifdef QUORVEX_UPDATER_TEST_BUILD
// Only the test build of the updater, which never ships, takes its key and limits from the environment.
void applyTestOverrides(TUpdaterOptions& options)
{
    const QByteArray key = qgetenv("QUORVEX_UPDATER_TEST_PUBLIC_KEY");
    if (!key.isEmpty())
        options.publicKey = QByteArray::fromHex(key);
    bool ok = false;
    const int wait = qEnvironmentVariableIntValue("QUORVEX_UPDATER_TEST_WAIT_MS", &ok);
    if (ok)
        options.waitForExitMs = wait;
    const int deadline = qEnvironmentVariableIntValue("QUORVEX_UPDATER_TEST_DEADLINE_MS", &ok);
    if (ok)
        options.manifestDeadlineMs = deadline;
    const int crash = qEnvironmentVariableIntValue("QUORVEX_UPDATER_TEST_CRASH_AFTER", &ok);
    if (ok)
        options.crashAfterMoves = crash;
}
#endif

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // Answered on the terminal, before the log in the program folder is touched.
    const QStringList asked = QCoreApplication::arguments().mid(1);
    if (asked == QStringList{QStringLiteral("--help")} || asked == QStringList{QStringLiteral("-h")}) {
        std::fputs("Usage: Updater UPDATE-FOLDER-URL VERSION A\n\n"
                   "Installs a newer Quorvex from the maker's live-update folder into its own folder, after\n"
                   "checking the update's signature. Quorvex starts it when the user accepts an update;\n"
                   "it reports to Updater.log beside itself.\n\n"
                   "Options:\n  -h, --help       show this help and exit\n"
                   "  -v, --version    show the version and exit\n",
                   stdout);
        return 0;
    }
    if (asked == QStringList{QStringLiteral("--version")} || asked == QStringList{QStringLiteral("-v")}) {
        std::printf("Updater (Quorvex) %s\n", QUORVEX_VERSION);
        return 0;
    }
    const QString folder = QCoreApplication::applicationDirPath();
    Log log(QDir(folder).filePath(QStringLiteral("Updater.log")));

    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.size() != 3 || args.at(2) != u"A" ||
        !(args.at(0).startsWith(u"http://") || args.at(0).startsWith(u"https://"))) {
        log.line(Text::tr("Usage: Updater UPDATE-FOLDER-URL VERSION A (the program starts the updater itself)."));
        return 1;
    }

    TUpdaterOptions options;
    options.installFolder = folder;
    options.updateFolderUrl = args.at(0);
    options.currentVersion = args.at(1);
    options.publicKey = QByteArray::fromHex(QByteArrayLiteral(QUORVEX_UPDATE_PUBLIC_KEY));
    options.programFile = QStringLiteral(QUORVEX_PROGRAM_FILE);
#ifdef QUORVEX_UPDATER_TEST_BUILD
    applyTestOverrides(options);
#endif

    HttpClient http;
    const TUpdaterOutcome outcome = RunUpdater(http, options, [&log](const QString& text) { log.line(text); });
    return UpdaterExitCode(outcome);
}
