// quorvex-edition: makes, reads and checks the enciphered edition file of a Quorvex edition.

#include "EditionCheck.h"
#include "files/AesLib.h"
#include "files/FileCipher.h"
#include "util/AtomicWrite.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>
#include <QTextStream>

namespace {

// The help text below lists the same numbers for callers' scripts, so the two must change
// together.
enum ExitCode { kDone = 0, kWarnings = 1, kUsage = 2, kFailed = 3 };

const char kHelp[] = R"(Usage: quorvex-edition COMMAND ARGUMENTS

Makes, reads and checks "dbsettings.dat", the enciphered edition file that sits
beside the program and gives an edition its name, addresses, texts, welcome
pages, banners and links. The text is 8-bit Windows-1252 in tag markup; see
docs/edition.md.

Commands:
  pack PLAIN.txt dbsettings.dat    encipher an edition text into an edition file
                                   (prints the check's warnings, if any)
  unpack dbsettings.dat PLAIN.txt  decipher an edition file into its text
  check dbsettings.dat [FOLDER]    decipher, print every field as the program
                                   reads it and warn of what will not read as
                                   meant; banner images (banner1.dat ...) are
                                   looked for in FOLDER, by default the edition
                                   file's folder

Options:
  -h, --help                       show this help and exit
  -v, --version                    show the version and exit

Exit codes:
  0  done; for check, nothing to warn of
  1  check found something to warn of
  2  wrong usage
  3  a file could not be read or written, or the edition file does not
     decipher with this build's pass phrase (another pass phrase, damage)
)";

// Built at first use and shared by all callers, so their output stays in one buffer and in order.
// It is written out when the stream is flushed or destroyed at exit.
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

int usage(const QString& problem)
{
    err() << "quorvex-edition: " << problem << "\nTry 'quorvex-edition --help'.\n";
    return kUsage;
}

int failed(const QString& problem)
{
    err() << "quorvex-edition: error: " << problem << '\n';
    return kFailed;
}

void printFindings(const EditionReport& report, const QString& file, QTextStream& stream)
{
    for (const EditionFinding& f : report.findings) {
        stream << "warning: " << file;
        if (f.line > 0)
            stream << ':' << f.line;
        stream << ": " << f.message << '\n';
    }
}

// The plaintext of an edition file; false with an error when it does not decipher intact.
bool decipher(const QString& path, QByteArray& plain, QString& problem)
{
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly)) {
        problem = QStringLiteral("Unable to open %1: %2").arg(path, source.errorString());
        return false;
    }
    // The buffer writes straight into the caller's array, so what was deciphered before a failure
    // remains there. check() shows that part; unpack() drops it.
    QBuffer target(&plain);
    target.open(QIODevice::WriteOnly);
    TEncryption cipher(EditionPassPhrase(), TCrypt::kDefaultBufferSize);
    if (!cipher.DecryptStream(source, &target, source.size())) {
        problem = QStringLiteral("%1: %2").arg(path, cipher.errorString());
        return false;
    }
    return true;
}

int pack(const QString& plainPath, const QString& editionPath)
{
    QFile plain(plainPath);
    if (!plain.open(QIODevice::ReadOnly))
        return failed(QStringLiteral("Unable to open %1: %2").arg(plainPath, plain.errorString()));
    const QByteArray bytes = plain.readAll();
    // Warnings do not stop the packing or change its exit code. No folder is passed, so banner
    // images are not looked for.
    printFindings(CheckEdition(bytes), plainPath, err());
    QString problem;
    if (!EncryptFile(plainPath, editionPath, &problem))
        return failed(problem);
    return kDone;
}

int unpack(const QString& editionPath, const QString& plainPath)
{
    QByteArray plain;
    QString problem;
    // Deciphers fully in memory before the target is touched, so a damaged edition file never
    // leads to a partial text file.
    if (!decipher(editionPath, plain, problem))
        return failed(problem + QStringLiteral("; %1 was not written").arg(plainPath));
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves an existing file as it was.
    QSaveFile target(plainPath);
    QString why;
    const bool ok = target.open(QIODevice::WriteOnly) && target.write(plain) == plain.size();
    if (!ok)
        why = target.errorString();
    // After a failed write the commit is not tried, and `why` keeps the error of the write itself.
    if (!ok || !CommitWhole(target, &why))
        return failed(QStringLiteral("Unable to write to %1: %2").arg(plainPath, why));
    return kDone;
}

int check(const QString& editionPath, QString folder)
{
    if (folder.isEmpty())
        folder = QFileInfo(editionPath).absolutePath();
    else if (!QFileInfo(folder).isDir())
        return failed(QStringLiteral("%1 is not a folder").arg(folder));
    QByteArray plain;
    QString problem;
    const bool intact = decipher(editionPath, plain, problem);
    // Gives up only when nothing at all was deciphered. With partial text the report still
    // follows, marked as damaged.
    if (!intact && plain.isEmpty())
        return failed(problem);

    const EditionReport report = CheckEdition(plain, folder);
    out() << "Edition file " << editionPath << (intact ? QString() : QStringLiteral(" (DAMAGED)")) << '\n';
    PrintEdition(report, out());
    out() << '\n';
    printFindings(report, editionPath, out());
    out() << report.findings.size() << (report.findings.size() == 1 ? " warning" : " warnings") << '\n';
    // stdout and stderr have separate buffers; flushing here puts the report ahead of the error
    // message that may follow.
    out().flush();
    // Damage outranks warnings: the exit code is 3 even if the readable part also has findings.
    if (!intact)
        return failed(problem + QStringLiteral("; the fields above are what deciphered, as the program reads them"));
    return report.findings.isEmpty() ? kDone : kWarnings;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    if (args.isEmpty())
        return usage(QStringLiteral("no command given"));
    // Help is given wherever the option stands, even after a command. The version option below
    // counts only when it is the sole argument; otherwise it is taken for a command and refused as
    // unknown.
    if (args.contains(QStringLiteral("-h")) || args.contains(QStringLiteral("--help"))) {
        out() << kHelp;
        return kDone;
    }
    if (args == QStringList{QStringLiteral("--version")} || args == QStringList{QStringLiteral("-v")}) {
        out() << "quorvex-edition " << QUORVEX_VERSION << '\n';
        return kDone;
    }
    // Takes the command off the list, so the sizes checked below count only its operands.
    const QString command = args.takeFirst();
    if (command == u"pack" || command == u"unpack") {
        if (args.size() != 2)
            return usage(QStringLiteral("%1 takes two file names").arg(command));
        return command == u"pack" ? pack(args[0], args[1]) : unpack(args[0], args[1]);
    }
    if (command == u"check") {
        if (args.isEmpty() || args.size() > 2)
            return usage(QStringLiteral("check takes an edition file and, optionally, a folder"));
        // value(1) is empty when no folder was given, which check() replaces with the folder of
        // the edition file.
        return check(args[0], args.value(1));
    }
    return usage(QStringLiteral("unknown command '%1'").arg(command));
}
