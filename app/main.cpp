#include "app/QuorvexApplication.h"
#include "files/DataFolder.h"
#include "files/ProgramLanguage.h"
#include "publisher/RunningCopies.h"
#include "ui/main/FMain.h"

#include <QStyleFactory>

#include <cstdio>
#include <cstring>
#include <optional>

namespace {

constexpr char kHelp[] = R"(Usage: quorvex [--help | --version]

Opens Quorvex, with which you create and manage the web polls of your own site.
Everything else is done in its windows; see the quorvex(1) manual page.

Options:
  -h, --help       show this help and exit
  -v, --version    show the version and exit
)";

// The two options every installed program answers on a terminal, before any window system is touched.
// Anything else on the command line is left alone: the program reads no arguments of its own.
int terminalOption(int argc, char* argv[])
{
    if (argc != 2)
        return -1;
    if (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)
        return std::fputs(kHelp, stdout) >= 0 ? 0 : 1;
    if (std::strcmp(argv[1], "--version") == 0 || std::strcmp(argv[1], "-v") == 0)
        return std::printf("quorvex %s\n", QUORVEX_VERSION) >= 0 ? 0 : 1;
    return -1;
}

} // namespace

int main(int argc, char* argv[])
{
    if (const int done = terminalOption(argc, argv); done >= 0)
        return done;
    // The embedded browser shares its GL contexts with the widgets; this must precede the
    // application object.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QuorvexApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    // Tells an update that this copy runs from its folder. It outlives the window, which holds the
    // updater's lock: the updater waits for both.
    const QString programFolder = QCoreApplication::applicationDirPath() + u'/';
    std::optional<TRunningCopy> running;
    if (ProgramFolderKindFor(programFolder) == ProgramFolderKind::Portable)
        running.emplace(programFolder);

    // Before the first window: its texts are translated as it is built.
    InstallProgramLanguage(ReadLanguageSetting(DataFolderFor(programFolder)));

    TfrmMain frmMain;
    frmMain.show();
    return QApplication::exec();
}
