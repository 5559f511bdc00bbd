/*
 * Puts a guard around Qt's event delivery: when a handler throws, notify passes the text from
 * ErrorText to MsgMain::warning and returns false, so the event loop carries on.
 */
#include "app/QuorvexApplication.h"

#include "ui/widgets/MsgMain.h"

#include <exception>

QuorvexApplication::QuorvexApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

QString QuorvexApplication::ErrorText(const char* what)
{
    // A null or empty text leads to the general sentence without details.
    const QString detail = what ? QString::fromLocal8Bit(what) : QString();
    return detail.isEmpty() ? tr("An unexpected error occurred.") : tr("An unexpected error occurred:\n%1").arg(detail);
}

bool QuorvexApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        MsgMain::warning(activeWindow(), ErrorText(e.what()));
    } catch (...) {
        MsgMain::warning(activeWindow(), ErrorText(nullptr));
    }
    return false;
}
