// The real program's start-up, ended as soon as its list is filled and painted.
// Usage: quorvex_coldstart PROGRAM_FOLDER EXPECTED_ROWS [START_DELAY_MS]
// START_DELAY_MS replaces the start-up timer's delay, to see what the program costs besides it.
#include "app/QuorvexApplication.h"
#include "ui/main/FMain.h"

#include <QStyleFactory>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    if (argc != 3 && argc != 4)
        return 64;
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QuorvexApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const qsizetype expected = std::atoi(argv[2]);

    TfrmMain window(QString::fromLocal8Bit(argv[1]));
    QObject::connect(&window, &TfrmMain::pollListLoaded, [&window, expected](bool loaded) {
        QCoreApplication::processEvents();
        std::fflush(stdout);
        // Measured to the filled list, not through the teardown.
        std::_Exit(loaded && window.pollRows().size() == expected ? 0 : 3);
    });
    QObject::connect(&window, &TfrmMain::startupTasksDone, [] { std::_Exit(2); });
    if (argc == 4)
        window.findChild<QTimer*>(QStringLiteral("Timer1"))->setInterval(std::atoi(argv[3]));
    window.show();
    return QApplication::exec();
}
