// The general error handler: an exception that escapes a handler is shown, and the program
// goes on.
#include "app/QuorvexApplication.h"
#include "ui/widgets/MsgMain.h"

#include <QTest>

#include <stdexcept>

namespace {

// Checks that an exception escaping an event handler is shown as a warning and leaves the event
// loop running. Each data row picks what the helper object throws: a std::runtime_error, whose
// what() text must follow the heading, or a plain int, which gets the general text alone. Two
// events are posted, and the second one is only delivered if the loop survived the first.
class Thrower : public QObject
{
public:
    int handled = 0;
    bool throwStd = true;

protected:
    bool event(QEvent* event) override
    {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        // Counted before the throw, so the test sees the delivery although the handler never
        // returns normally.
        ++handled;
        if (throwStd)
            throw std::runtime_error("Unable to write to /nowhere/pollsettings.dat");
        throw 42;
    }
};

} // namespace

class TestApplication : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { MsgMain::clearShown(); }
    void uncaughtErrorIsShown_data();
    void uncaughtErrorIsShown();
};

void TestApplication::uncaughtErrorIsShown_data()
{
    QTest::addColumn<bool>("standard");
    QTest::addColumn<QString>("text");
    QTest::newRow("std::exception") << true
                                    << QStringLiteral("An unexpected error occurred:\nUnable to write to "
                                                      "/nowhere/pollsettings.dat");
    QTest::newRow("anything else") << false << QStringLiteral("An unexpected error occurred.");
}

void TestApplication::uncaughtErrorIsShown()
{
    QFETCH(bool, standard);
    QFETCH(QString, text);
    Thrower thrower;
    thrower.throwStd = standard;
    QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
    QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
    QTRY_COMPARE(thrower.handled, 2);
    QCOMPARE(MsgMain::shown().size(), 2);
    QCOMPARE(MsgMain::lastText(), text);
    QCOMPARE(MsgMain::shown().first().kind, MsgMain::Kind::Warning);
}

// QTEST_MAIN would build a stock application object; main is written out so that the test runs
// under QuorvexApplication.
int main(int argc, char* argv[])
{
    QuorvexApplication app(argc, argv);
    MsgMain::setAutoAnswer(true);
    TestApplication test;
    return QTest::qExec(&test, argc, argv);
}

#include "TestApplication.moc"
