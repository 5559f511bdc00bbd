#pragma once

#include <QApplication>

// The application object. An exception that escapes an event handler ends that handler and is
// shown to the user instead of ending the program.
class QuorvexApplication : public QApplication
{
    Q_OBJECT
public:
    QuorvexApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // The text the general error handler shows for an uncaught error.
    [[nodiscard]] static QString ErrorText(const char* what);
};
