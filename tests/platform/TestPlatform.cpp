// The browser look-up: the registry command's reduction to a program, and the desktop entry's
// command, with the address always one argument.
#include "util/Platform.h"

#include <QTest>

// Checks the two ways of finding a browser to start: reducing a registry value to a lower-case
// program path, and splitting a desktop entry's Exec line into a program and its arguments. Qt
// Test runs a slot once per row of the table filled by its _data partner, and QFETCH reads the
// cells by column name. The metatype declaration lets an optional launch command be such a cell;
// no value means that the line gives no command.
Q_DECLARE_METATYPE(std::optional<TLaunchCommand>)

class TestPlatform : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void registryCommand_data();
    void registryCommand();
    void desktopExec_data();
    void desktopExec();
    void desktopEntryExec();
};

void TestPlatform::registryCommand_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("program");
    QTest::newRow("quoted path with arguments")
        << QStringLiteral("\"C:\\Program Files\\Mozilla Firefox\\firefox.exe\" -osint -url \"%1\"")
        << QStringLiteral("c:\\program files\\mozilla firefox\\firefox.exe");
    QTest::newRow("bare path with arguments") << QStringLiteral("C:\\PROGRA~1\\Internet Explorer\\IEXPLORE.EXE -nohome")
                                              << QStringLiteral("c:\\progra~1\\internet explorer\\iexplore.exe");
    // The cut comes right after the first .exe in the text, even inside a folder name:
    // C:\tools.exe\browser.exe gives c:\tools.exe.
    QTest::newRow("first .exe wins") << QStringLiteral("\"C:\\tools.exe\\browser.exe\" %1")
                                     << QStringLiteral("c:\\tools.exe");
    // Without .exe in the value the result is the bare text .exe, not an empty string.
    QTest::newRow("no .exe leaves nothing to start")
        << QStringLiteral("\"C:\\bin\\browser\" %1") << QStringLiteral(".exe");
    QTest::newRow("empty value") << QString() << QString();
}

void TestPlatform::registryCommand()
{
    QFETCH(QString, value);
    QFETCH(QString, program);
    QCOMPARE(Platform::BrowserProgramFromRegistryValue(value), program);
}

void TestPlatform::desktopExec_data()
{
    QTest::addColumn<QString>("exec");
    QTest::addColumn<QString>("address");
    QTest::addColumn<std::optional<TLaunchCommand>>("command");
    const QString url = QStringLiteral("https://www.example.com/poll?id=7&x=1");
    // The wrapping into an optional is needed because a cell must have exactly the type its column
    // was declared with.
    const auto cmd = [](const char* program, QStringList arguments) {
        return std::optional<TLaunchCommand>(TLaunchCommand{QString::fromUtf8(program), std::move(arguments)});
    };
    QTest::newRow("address code") << QStringLiteral("firefox-esr %u") << url << cmd("firefox-esr", {url});
    QTest::newRow("no address: code vanishes")
        << QStringLiteral("/usr/bin/chromium %U") << QString() << cmd("/usr/bin/chromium", {});
    QTest::newRow("quoted program with a blank")
        << QStringLiteral("\"/opt/My Browser/browser\" --new-window %U") << url
        << cmd("/opt/My Browser/browser", {QStringLiteral("--new-window"), url});
    QTest::newRow("no code: address appended") << QStringLiteral("epiphany") << url << cmd("epiphany", {url});
    // A dropped code inside a word leaves the rest of it, so --class=%c becomes --class=, while %i
    // and %k, words of their own, leave no empty arguments.
    QTest::newRow("other codes dropped") << QStringLiteral("browser --class=%c %i %k %u") << url
                                         << cmd("browser", {QStringLiteral("--class="), url});
    // Holds quotes, blanks and semicolons, so it would fall apart if the address were put in
    // before the line is split.
    const QString hostile = QStringLiteral("http://x/\"; rm -rf ~ ; echo \"");
    QTest::newRow("shell characters stay in one argument")
        << QStringLiteral("browser %u") << hostile << cmd("browser", {hostile});
    QTest::newRow("escaped quote inside quotes")
        << QStringLiteral("\"br\\\"owser\" %u") << url << cmd("br\"owser", {url});
    QTest::newRow("unbalanced quote") << QStringLiteral("\"browser %u") << url << std::optional<TLaunchCommand>();
    QTest::newRow("empty") << QString() << url << std::optional<TLaunchCommand>();
}

void TestPlatform::desktopExec()
{
    QFETCH(QString, exec);
    QFETCH(QString, address);
    QFETCH(std::optional<TLaunchCommand>, command);
    const auto actual = Platform::DesktopExecCommand(exec, address);
    // A failed QCOMPARE returns from the function, so actual holds a value whenever it is
    // dereferenced below.
    QCOMPARE(actual.has_value(), command.has_value());
    if (command) {
        QCOMPARE(actual->program, command->program);
        QCOMPARE(actual->arguments, command->arguments);
    }
}

void TestPlatform::desktopEntryExec()
{
    // TryExec must not be taken for Exec, nor may the Exec of the later action group replace the
    // main one.
    const QString text = QStringLiteral("[Desktop Entry]\nName=Browser\nTryExec=browser\nExec=browser %u\n"
                                        "[Desktop Action new-window]\nExec=browser --new-window %u\n");
    QCOMPARE(Platform::DesktopEntryExec(text), QStringLiteral("browser %u"));
    // The group decides, not the position: the action's Exec comes first and is passed over.
    // Blanks around the equals sign do not count.
    const QString actionFirst = QStringLiteral("[Desktop Action private]\nExec=browser --private %u\n"
                                               "[Desktop Entry]\nExec = browser %U\n");
    QCOMPARE(Platform::DesktopEntryExec(actionFirst), QStringLiteral("browser %U"));
    QVERIFY(Platform::DesktopEntryExec(QStringLiteral("[Desktop Entry]\nName=x\n")).isEmpty());
}

QTEST_GUILESS_MAIN(TestPlatform)
#include "TestPlatform.moc"
