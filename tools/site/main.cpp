// quorvex-site: the routine work on a poll site without the window: a check, backups, restores,
// results, the trash, voting codes and the import from WP-Polls, for scripts and timers.

#include "SiteCommands.h"
#include "files/DataFolder.h"
#include "files/FolderLock.h"
#include "files/SettingsFile.h"
#include "files/SiteSession.h"
#include "service/HttpClient.h"
#include "service/WpImport.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <optional>
#include <utility>

namespace {

// Printed as it stands by main; nothing is parsed or built from it. A command, option or exit
// status added elsewhere has to be added here by hand.
const char kHelp[] = R"(Usage: quorvex-site [OPTIONS] [NAME] COMMAND [ARGUMENTS]

Works on the polls of a site as the Quorvex program does, without its window:
for scripts, cron jobs and timers. The site is one the program keeps (by NAME,
or the program's current site), or one given with --site.

Commands:
  check                      test the connection step by step, as Settings does
  list                       the polls: id, state and title, one per line
  backup FILE                back the site up into FILE (written whole or not
                             at all; "-" writes to standard output)
  restore FILE               restore a backup alongside the site's polls
      --replace              in place of them (they go to the site's trash)
      --no-counts            with every count at zero
  results                    every poll's results as CSV on standard output
  trash list                 the deleted polls the site keeps: id, deleted,
                             purged on, answers, voters, title
  trash restore ID...        bring polls back from the trash
  trash purge ID...|--all|--expired
                             erase polls in the trash for good
  trash days [N]             how many days the trash keeps polls; N sets it
  codes POLL_ID new N        make N voting codes for a poll (1 to 10000) and
                             print them, one per line: from its first code on,
                             the poll takes votes only with a code, each once;
                             the site keeps only their hashes, so keep them
  codes POLL_ID list         how many codes were made, used and revoked
                             (never which code voted)
  codes POLL_ID revoke CODE  the code can no longer vote (a vote it cast stays)
  import wp-polls            bring WP-Polls' polls with their votes from the
                             WordPress database on the site's server; one line
                             per poll: WP-Polls id, new/kept/skipped, poll id,
                             title, votes, note
      --database NAME        the database that holds WordPress's tables
                             (default: the scripts' own)
      --prefix PREFIX        WordPress's table prefix (default: wp_)
      --dry-run              say what would be imported, import nothing
  sites                      the sites the program keeps; * marks the current

Site:
  NAME, --site-name NAME     a site the program keeps (see "sites")
  --site URL                 the address of the folder that holds the poll
                             scripts; the password comes from the variable
                             QUORVEX_PASSWORD or from --password-file, never
                             from the command line
  --password-file FILE       the database password: the file's first line
  --db-host HOST, --db-name NAME, --db-user USER
                             the database values of a --site, as in Settings
                             (the requests themselves need only the password)
  --data-folder DIR          where the program keeps its sites (default: the
                             program's own data folder)

Options:
  -h, --help                 show this help and exit
  -v, --version              show the version and exit

Exit status:
  0  done
  2  wrong usage
  3  no such site, or no address or password for it
  4  the site or its scripts cannot be reached
  5  the site refused the request: another password, or this computer's clock
  6  the site's scripts are too old for the command (newer scripts add it)
  7  a file could not be read or written, or is not a backup
  8  the scripts or their database failed, or their reply could not be read
  9  a poll named is not there; for import: WP-Polls' tables are not there

check exits with the status of the step that failed:
  3  Site URL             4  server reachable      5  database password
  10 secure connection    11 poll scripts found    12 pollsettings.php
  13 computer clock       14 database answers      15 poll tables ready
)";

// Tells a site name from a command in main, so a kept site that bears one of these words can be
// reached only through --site-name. run() compares the same words one by one and hands what is
// left to RunTrash: a word added here needs its own branch there, or it runs as trash.
const QStringList kCommands = {QStringLiteral("check"),   QStringLiteral("list"),    QStringLiteral("backup"),
                               QStringLiteral("restore"), QStringLiteral("results"), QStringLiteral("trash"),
                               QStringLiteral("import"),  QStringLiteral("sites"),   QStringLiteral("codes")};
// Options that take a value. parse() looks here before it tests for a password, which is why
// --password-file gets through although it starts with "--pass".
const QStringList kValueOptions = {
    QStringLiteral("--site-name"),   QStringLiteral("--site"),     QStringLiteral("--password-file"),
    QStringLiteral("--db-host"),     QStringLiteral("--db-name"),  QStringLiteral("--db-user"),
    QStringLiteral("--data-folder"), QStringLiteral("--database"), QStringLiteral("--prefix")};
// Options without a value: parse() refuses "--all=yes" as unknown. Which command may use which
// flag is settled later, in run().
const QStringList kFlags = {QStringLiteral("--replace"), QStringLiteral("--no-counts"), QStringLiteral("--all"),
                            QStringLiteral("--expired"), QStringLiteral("--dry-run")};

// One stream for every caller, built at first use. A second QTextStream on stdout would have a
// buffer of its own, and lines written through the two could come out in the wrong order.
QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

QTextStream& err()
{
    static QTextStream stream(stderr);
    return stream;
}

// Reports on standard error, so that a script that reads standard output never takes the message
// for data. It returns the exit status, so callers can end with "return usage(...)".
int usage(const QString& problem)
{
    err() << "quorvex-site: " << problem << "\nTry 'quorvex-site --help'.\n";
    return kExitUsage;
}

// The command line after parse(): options are sorted out by kind, and the words left over keep
// their order, since the first may be a site name and the next a command.
struct Arguments
{
    // Keyed by the full name with its dashes. An option given twice keeps the last value, because
    // insert() replaces.
    QHash<QString, QString> values;
    QSet<QString> flags;
    QStringList positional;
};

// "-pSECRET", "--password=SECRET", "--passwd ...": a password given where every user of the machine can read it.
bool looksLikePassword(const QString& arg)
{
    return (arg.startsWith(u"-p") && !arg.startsWith(u"--")) || arg.startsWith(u"--pass");
}

// Options anywhere, as "--name value" or "--name=value"; "--" ends them.
std::optional<Arguments> parse(const QStringList& args, QString& problem)
{
    Arguments a;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        // All that follows is positional even with a leading dash, so "backup -- -old" names the
        // file "-old".
        if (arg == u"--") {
            a.positional += args.mid(i + 1);
            break;
        }
        // A lone "-" is an argument, not an option: backup takes it as standard output.
        if (!arg.startsWith(u'-') || arg == u"-") {
            a.positional.append(arg);
            continue;
        }
        // Split at the first "=" only, so a value may hold more of them: "--site=host/?a=b" gives
        // "--site" and "host/?a=b".
        const qsizetype eq = arg.indexOf(u'=');
        const QString name = eq < 0 ? arg : arg.left(eq);
        // Tested before the unknown-option branch, whose message repeats the argument.
        // "--password=x" has the name "--password", which is no known option, and stops here;
        // "--password-file=x" is known and goes on.
        if (!kValueOptions.contains(name) && looksLikePassword(arg)) {
            // Never echoed: cron mails what the command prints, and the journal keeps it.
            problem = QStringLiteral("a password is never taken from the command line, where others can read it: "
                                     "set QUORVEX_PASSWORD or use --password-file FILE");
            return std::nullopt;
        }
        if (kValueOptions.contains(name)) {
            if (eq < 0 && i + 1 >= args.size()) {
                problem = QStringLiteral("%1 needs a value").arg(name);
                return std::nullopt;
            }
            // In the form with a space the next argument is taken whatever it looks like, a
            // leading dash included, and ++i keeps the loop from reading it again as an option.
            a.values.insert(name, eq < 0 ? args.at(++i) : arg.mid(eq + 1));
        } else if (kFlags.contains(name) && eq < 0) {
            a.flags.insert(name);
        } else {
            problem = QStringLiteral("unknown option '%1'").arg(arg);
            return std::nullopt;
        }
    }
    return a;
}

// The password of a --site, or one that replaces a stored site's: the file's first line, else the variable.
std::optional<QString> givenPassword(const Arguments& a, SiteConsole& console, int& status)
{
    // Three outcomes: no value means the file could not be opened, with the message already
    // printed and status set for the caller to return; an empty string means that no password was
    // given; anything else is the password. The file wins over the variable.
    if (a.values.contains(QStringLiteral("--password-file"))) {
        const QString path = a.values.value(QStringLiteral("--password-file"));
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            status = SiteFailure(console, QStringLiteral("%1 could not be read: %2").arg(path, file.errorString()),
                                 kExitFile);
            return std::nullopt;
        }
        // The limit keeps a wrong file without line breaks from being read whole into memory.
        QByteArray line = file.readLine(64 * 1024);
        // Line ends of either kind go, so "secret\r\n" gives "secret". Spaces stay, as they may
        // belong to the password.
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        return QString::fromUtf8(line);
    }
    if (qEnvironmentVariableIsSet("QUORVEX_PASSWORD"))
        return qEnvironmentVariable("QUORVEX_PASSWORD");
    return QString();
}

// The folder with a slash at its end, as the callers pass it on. An empty --data-folder counts as
// none and falls back to the program's own folder.
QString dataFolder(const Arguments& a)
{
    QString folder = a.values.value(QStringLiteral("--data-folder"));
    if (folder.isEmpty())
        return DataFolderFor(QCoreApplication::applicationDirPath() + u'/');
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

// Long enough for a switch in the program to end: it copies two small files.
constexpr int kSitesLockWaitMs = 5000;

int listSites(const Arguments& a, SiteConsole& console)
{
    const SiteStore store(dataFolder(a));
    QString error;
    // Holds the lock until the function returns, so the current name and the list of names are
    // read under one lock and the mark cannot come from before a switch and the list from after
    // it.
    std::unique_ptr<FolderLock> reading;
    if (!store.lockForReading(reading, kSitesLockWaitMs, &error))
        return SiteFailure(console, error, kExitFile);
    const QString current = store.current();
    for (const QString& name : store.names())
        console.out << (name == current ? "* " : "  ") << name << '\n';
    console.out.flush();
    return kExitOk;
}

// The settings of the site the command works on; a status other than ok when there is none.
int siteSettings(const Arguments& a, const QString& siteName, TConnectionSettings& settings, SiteConsole& console)
{
    // Fills settings from --site and its options or from a kept site, then puts both through the
    // same two tests at the end. A command therefore starts only with an address and a password
    // that are not empty.
    int status = kExitOk;
    const std::optional<QString> password = givenPassword(a, console, status);
    if (!password)
        return status;
    if (a.values.contains(QStringLiteral("--site"))) {
        settings.webserver = a.values.value(QStringLiteral("--site")).trimmed();
        // Slashes at the end are dropped after the blanks around the address, so " host/polls// "
        // becomes "host/polls".
        while (settings.webserver.endsWith(u'/'))
            settings.webserver.chop(1);
        settings.dbhostname = a.values.value(QStringLiteral("--db-host"));
        settings.dbdatabase = a.values.value(QStringLiteral("--db-name"));
        settings.dbusername = a.values.value(QStringLiteral("--db-user"));
        settings.dbpassword = *password;
    } else {
        const SiteSession session(dataFolder(a));
        SiteSession::KeptSite site = session.keptSite(siteName, kSitesLockWaitMs);
        // Told apart from a missing site because another try may succeed: a scripts' caller sees
        // the file status here and the no-site status below.
        if (site.read == SiteStore::SettingsRead::Busy)
            return SiteFailure(console, site.error, kExitFile);
        // The message uses site.name, not siteName, which is empty when the command line named no
        // site.
        if (site.read == SiteStore::SettingsRead::NoSite)
            return SiteFailure(console,
                               QStringLiteral("there is no site named \"%1\"; the program keeps: %2")
                                   .arg(site.name, session.sites().names().join(QStringLiteral(", "))),
                               kExitNoSite);
        settings = std::move(site.settings);
        // A password file replaces the stored password; the variable only fills in for an empty
        // one. With "a" stored, "b" in the variable and "c" in the file, the result is "c", and
        // without the file it is "a". So a variable set for one site does not override another
        // site's stored password.
        if (a.values.contains(QStringLiteral("--password-file")) ||
            (settings.dbpassword.isEmpty() && !password->isEmpty()))
            settings.dbpassword = *password;
        else if (site.read != SiteStore::SettingsRead::Ok)
            return SiteFailure(console, QStringLiteral("the settings of \"%1\": %2").arg(site.name, site.error),
                               kExitNoSite);
    }
    if (settings.webserver.isEmpty())
        return SiteFailure(console,
                           QStringLiteral("the site has no address: give --site URL, or set the Site URL "
                                          "in the program's Settings"),
                           kExitNoSite);
    if (settings.dbpassword.isEmpty())
        return SiteFailure(console,
                           QStringLiteral("no database password: set QUORVEX_PASSWORD or use "
                                          "--password-file FILE"),
                           kExitNoSite);
    return kExitOk;
}

// Runs one command in three stages: the options and arguments are checked against it, the site's
// settings are found, then the clients are built and the work is handed over. Wrong usage is thus
// reported before a settings file is read or a request is sent.
int run(const Arguments& a, QString siteName, const QString& command, const QStringList& rest)
{
    SiteConsole console{out(), err()};
    // Answered before the settings are looked up, so the list is there even when no site has a
    // password or an address.
    if (command == u"sites")
        return rest.isEmpty() ? listSites(a, console) : usage(QStringLiteral("sites takes no arguments"));
    const bool all = a.flags.contains(QStringLiteral("--all"));
    const bool expired = a.flags.contains(QStringLiteral("--expired"));
    const bool replace = a.flags.contains(QStringLiteral("--replace"));
    // Turned round from the flag: true, the usual case, keeps the counts.
    const bool counts = !a.flags.contains(QStringLiteral("--no-counts"));
    if ((all || expired) && command != u"trash")
        return usage(QStringLiteral("--all and --expired belong to trash purge"));
    if (replace && command != u"restore")
        return usage(QStringLiteral("--replace belongs to restore"));
    if (!counts && command != u"restore" && command != u"backup")
        return usage(QStringLiteral("--no-counts belongs to backup and restore"));
    const bool importing = command == u"import";
    if (!importing &&
        (a.flags.contains(QStringLiteral("--dry-run")) || a.values.contains(QStringLiteral("--database")) ||
         a.values.contains(QStringLiteral("--prefix"))))
        return usage(QStringLiteral("--database, --prefix and --dry-run belong to import wp-polls"));
    // Exactly one argument, this word; a missing, different or second one is refused.
    if (importing && rest != QStringList{QStringLiteral("wp-polls")})
        return usage(QStringLiteral("import takes wp-polls"));
    // The scripts refuse these too; a wrong name is the caller's mistake, not the site's.
    if (importing && !WpImport::IsPlainIdentifier(a.values.value(QStringLiteral("--prefix"), QStringLiteral("wp_"))))
        return usage(QStringLiteral("--prefix takes letters, digits and _ only (WordPress's is wp_)"));
    // Tested only when given. Without the option an empty name is passed on below, which stands
    // for the scripts' own database.
    if (importing && a.values.contains(QStringLiteral("--database")) &&
        !WpImport::IsPlainIdentifier(a.values.value(QStringLiteral("--database"))))
        return usage(QStringLiteral("--database takes letters, digits and _ only"));
    const bool takesFile = command == u"backup" || command == u"restore";
    const bool coding = command == u"codes";
    // One argument for backup and restore, none for check, list and results. The other three
    // commands take a varying number and have tests of their own.
    if (command != u"trash" && !importing && !coding && rest.size() != (takesFile ? 1 : 0))
        return usage(takesFile ? QStringLiteral("%1 takes one file name").arg(command)
                               : QStringLiteral("%1 takes no arguments").arg(command));
    if (command == u"trash" && rest.isEmpty())
        return usage(QStringLiteral("trash takes list, restore, purge or days"));
    // The poll's id and the action are the least that codes needs, as in "codes 12 list". That new
    // and revoke need a third argument is not tested here.
    if (coding && rest.size() < 2)
        return usage(QStringLiteral("codes takes POLL_ID new N, POLL_ID list or POLL_ID revoke CODE"));

    TConnectionSettings settings;
    if (const int status = siteSettings(a, siteName, settings, console); status != kExitOk)
        return status;
    // Declared before clients and so destroyed after it, as are the settings.
    HttpClient http;
    TSiteClients clients(http, settings);
    if (command == u"check")
        return RunCheck(clients, settings, console);
    if (command == u"list")
        return RunList(clients, console);
    if (command == u"results")
        return RunResults(clients, console);
    if (command == u"backup")
        return RunBackup(clients, rest.first(), counts, console);
    if (command == u"restore")
        return RunRestore(clients, rest.first(), replace, counts, console);
    if (coding)
        return RunCodes(clients, rest, console);
    if (importing)
        return RunImportWpPolls(clients, a.values.value(QStringLiteral("--database")),
                                a.values.value(QStringLiteral("--prefix"), QStringLiteral("wp_")),
                                a.flags.contains(QStringLiteral("--dry-run")), console);
    // Only trash is left: main lets no word through that is not in kCommands, and each of the
    // others has returned above.
    return RunTrash(clients, rest, all, expired, console);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // The program's own name, so that an installed copy finds the program's data folder.
    QCoreApplication::setApplicationName(QStringLiteral("quorvex"));
    const QStringList args = QCoreApplication::arguments().mid(1);
    // Asked for anywhere on the line, help wins over everything else, even over mistakes that
    // parse() would report.
    if (args.contains(QStringLiteral("-h")) || args.contains(QStringLiteral("--help"))) {
        out() << kHelp;
        return kExitOk;
    }
    // Only as the sole argument; next to others, parse() refuses it as an unknown option.
    if (args == QStringList{QStringLiteral("--version")} || args == QStringList{QStringLiteral("-v")}) {
        out() << "quorvex-site " << QUORVEX_VERSION << '\n';
        return kExitOk;
    }
    QString problem;
    const std::optional<Arguments> a = parse(args, problem);
    if (!a)
        return usage(problem);
    QStringList positional = a->positional;
    QString siteName = a->values.value(QStringLiteral("--site-name"));
    // A first word that is no command is taken as the site's name: "club backup out" works on the
    // site "club" with the command "backup". When an option has already named the site, the word
    // can only be a mistyped command.
    if (!positional.isEmpty() && !kCommands.contains(positional.first())) {
        if (!siteName.isEmpty() || a->values.contains(QStringLiteral("--site")))
            return usage(QStringLiteral("unknown command '%1'").arg(positional.first()));
        siteName = positional.takeFirst();
    }
    // Also reached when the only word was taken as a site name.
    if (positional.isEmpty())
        return usage(QStringLiteral("no command given"));
    // Only --site-name can clash here; a name given as the first word next to --site was turned
    // away above.
    if (!siteName.isEmpty() && a->values.contains(QStringLiteral("--site")))
        return usage(QStringLiteral("give either a stored site's name or --site, not both"));
    // A kept site brings its own database values, so these options would have no effect on it and
    // are refused rather than ignored.
    for (const char* option : {"--db-host", "--db-name", "--db-user"}) {
        if (a->values.contains(QLatin1String(option)) && !a->values.contains(QStringLiteral("--site")))
            return usage(QStringLiteral("%1 belongs to --site").arg(QLatin1String(option)));
    }
    const QString command = positional.takeFirst();
    // Needed a second time: when the first word was a site name, the word after it has not been
    // tested yet.
    if (!kCommands.contains(command))
        return usage(QStringLiteral("unknown command '%1'").arg(command));
    return run(*a, siteName, command, positional);
}
