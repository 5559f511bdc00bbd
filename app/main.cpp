#include "app/QuorvexApplication.h"
#include "ui/main/FMain.h"

#include <QStyleFactory>

int main(int argc, char* argv[])
{
    // The embedded browser shares its GL contexts with the widgets; this must precede the
    // application object.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QuorvexApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    TfrmMain frmMain;
    frmMain.show();
    return QApplication::exec();
}
