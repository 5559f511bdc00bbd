// The Settings command: what the dialog shows and how it holds its rows, and which files Ok, Cancel and failures write.
#include "GuiTestUtil.h"
#include "files/SecretStore.h"
#include "files/SettingsFile.h"
#include "files/SiteStore.h"
#include "service/HttpClient.h"
#include "ui/dialogs/FSettings.h"
#include "ui/main/FMain.h"
#include "ui/widgets/MsgMain.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Opens the Settings dialog from the main window and checks what reaches the window's settings and
// the two files, pollsettings.php and pollsettings.dat. A test starts the window, gives
// GuiTest::whenModal a callback that works the dialog, and only then clicks the Settings button.
// Message boxes are answered automatically and recorded in MsgMain, whose list is cleared between
// steps so that a count belongs to one action. The layout test differs: it builds TfrmSettings
// directly and measures its controls.
TConnectionSettings stored()
{
    TConnectionSettings s;
    s.webserver = QStringLiteral("http://127.0.0.1:1/q");
    s.dbhostname = QStringLiteral("localhost");
    s.dbdatabase = QStringLiteral("polls");
    s.dbusername = QStringLiteral("owner");
    // Quote, dollar sign and backslash each have a meaning inside a double-quoted PHP string, so
    // this value shows whether the script escapes them: pa"ss$\word has to be written as
    // pa\"ss\$\\word.
    s.dbpassword = QStringLiteral("pa\"ss$\\word");
    return s;
}

// A file that cannot be opened reads as empty, just like an empty one; use QFile::exists() where
// the difference matters.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The name has to be the objectName of a line edit in the dialog, as callers use the result
// without testing for null.
QLineEdit* edit(QWidget* dialog, const char* name)
{
    return dialog->findChild<QLineEdit*>(QLatin1String(name));
}

// Controls that the dialog's fixed size squeezes or cuts off: each shown control needs the height its
// layout asks for (a wrapped text the height of its lines) and lies inside the dialog.
QStringList squeezed(QWidget* dialog)
{
    QStringList found;
    // Direct children only: the inner parts of a composite control are left out, and each
    // geometry() is in the dialog's own coordinates, so it can be held against dialog->rect()
    // below.
    for (QWidget* w : dialog->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!w->isVisible())
            continue;
        const auto* label = qobject_cast<QLabel*>(w);
        // A wrapped label's height depends on its width, so it is asked for at the width the label
        // really has. Other controls need the larger of hint and minimum: a hint of 22 with a
        // minimum of 26 asks for 26.
        const int need = label && label->wordWrap() ? label->heightForWidth(w->width())
                                                    : std::max(w->sizeHint().height(), w->minimumHeight());
        if (w->height() < need || !dialog->rect().contains(w->geometry()))
            found.append(QStringLiteral("%1 %2x%3 at %4,%5 (needs height %6)")
                             .arg(w->objectName())
                             .arg(w->width())
                             .arg(w->height())
                             .arg(w->x())
                             .arg(w->y())
                             .arg(need));
    }
    return found;
}

} // namespace

// init() makes only the folder. Building the window is left to each test, because the files that
// the window finds at its start are part of the case.
class TestSettingsDialog : public QObject
{
    Q_OBJECT
public:
    // QTEST_MAIN calls this before it constructs the application, which is when this attribute has
    // to be set.
    static void initMain() { QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts); }

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void okWritesScriptThenSettings();
    void cancelKeepsValuesButStoresThem_data();
    void cancelKeepsValuesButStoresThem();
    void failedScriptKeepsDialogOpen();
    void failedSettingsFileIsReported();
    void unreadablePasswordIsKeptAndToldOnce();
    void installedCopyKeepsItsFilesInTheConfigFolder();
    void dialogHoldsTheRowsItShows_data();
    void dialogHoldsTheRowsItShows();

private:
    // The closing slash belongs to the value: the paths below are made by appending a bare file
    // name.
    [[nodiscard]] QString folder() const { return m_dir->path() + u'/'; }
    [[nodiscard]] QString scriptPath() const { return folder() + QStringLiteral("pollsettings.php"); }
    [[nodiscard]] QString datPath() const { return folder() + QStringLiteral("pollsettings.dat"); }
    void startWindow(bool withSettingsFile);
    [[nodiscard]] TConnectionSettings readBack() const;
    // Register the whenModal callback before calling this. The checks that follow each call count
    // on the dialog being finished when it returns.
    void clickSettings()
    {
        QTest::mouseClick(m_window->findChild<QPushButton*>(QStringLiteral("bsSkinButton7")), Qt::LeftButton);
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TfrmMain> m_window;
};

void TestSettingsDialog::initTestCase()
{
    // Sends QStandardPaths to test locations, so the installed-copy test writes and deletes files
    // apart from the user's real configuration.
    QStandardPaths::setTestModeEnabled(true);
    // Nobody is there to press a button, so a message box that waited for one would hold up the
    // run.
    MsgMain::setAutoAnswer(true);
}

void TestSettingsDialog::init()
{
    MsgMain::clearShown();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestSettingsDialog::cleanup()
{
    // The window goes first, while the folder it works in still exists; resetting the
    // QTemporaryDir then deletes that folder with its files.
    m_window.reset();
    m_dir.reset();
}

void TestSettingsDialog::startWindow(bool withSettingsFile)
{
    // Saved before the window is built, so that the window finds the file at its start. With false
    // it starts in a folder without settings.
    if (withSettingsFile) {
        QString error;
        QVERIFY2(SaveConnectionSettings(folder(), stored(), &error), qPrintable(error));
    }
    m_window = std::make_unique<TfrmMain>(folder());
    // The spy has to be listening before show(), or a signal sent early could be missed.
    QSignalSpy done(m_window.get(), &TfrmMain::startupTasksDone);
    m_window->show();
    QVERIFY(done.wait(5000));
    // Drops whatever the start reported, so that a test counts only messages from its own action.
    MsgMain::clearShown();
}

TConnectionSettings TestSettingsDialog::readBack() const
{
    TConnectionSettings s;
    QString error;
    // A failed load is logged and s is returned as it stands; the warning then explains why the
    // caller's comparison went wrong.
    if (!LoadConnectionSettings(folder(), s, &error))
        qWarning("%s", qPrintable(error));
    return s;
}

void TestSettingsDialog::okWritesScriptThenSettings()
{
    startWindow(true);
    QCOMPARE(m_window->connectionSettings().dbpassword, stored().dbpassword);

    // Gathered in the callback and compared after it. A QCOMPARE that fails inside the lambda
    // leaves only the lambda, before the click on Ok has been made.
    QStringList shown;
    QLineEdit::EchoMode echo = QLineEdit::Normal;
    GuiTest::whenModal([&](QWidget* dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Settings"));
        for (const char* name : {"edtSite", "edtHostname", "edtDatabase", "edtUsername", "edtPassword"})
            shown.append(edit(dialog, name)->text());
        echo = edit(dialog, "edtPassword")->echoMode();
        edit(dialog, "edtSite")->setText(QStringLiteral("https://new.example.com/polls"));
        edit(dialog, "edtDatabase")->setText(QStringLiteral("newdb"));
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
    });
    clickSettings();

    const TConnectionSettings old = stored();
    QCOMPARE(shown, (QStringList{old.webserver, old.dbhostname, old.dbdatabase, old.dbusername, old.dbpassword}));
    QCOMPARE(echo, QLineEdit::Password);
    QVERIFY(MsgMain::shown().isEmpty());

    // Compared byte for byte: CRLF line ends, the newly typed database name, and the untouched
    // values around it. The web address is no part of the script.
    QCOMPARE(readAll(scriptPath()), QByteArray("<?php\r\n  $hostname=\"localhost\";\r\n  $database=\"newdb\";\r\n"
                                               "  $username=\"owner\";\r\n  $password=\"pa\\\"ss\\$\\\\word\";\r\n"
                                               "?>\r\n"));
    const TConnectionSettings now = m_window->connectionSettings();
    QCOMPARE(now.webserver, QStringLiteral("https://new.example.com/polls"));
    QCOMPARE(now.dbdatabase, QStringLiteral("newdb"));
    // Read from disk apart from the window's copy, so a value taken over in memory but not written
    // is noticed. The password was not edited and has to survive the trip through the field and
    // the file.
    const TConnectionSettings file = readBack();
    QCOMPARE(file.webserver, now.webserver);
    QCOMPARE(file.dbdatabase, now.dbdatabase);
    QCOMPARE(file.dbpassword, old.dbpassword);
    // The password is not kept in the clear.
    QVERIFY(!readAll(datPath()).contains("ss$\\word"));
}

void TestSettingsDialog::cancelKeepsValuesButStoresThem_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("fileBefore");
    QTest::newRow("Cancel") << QStringLiteral("cancel") << true;
    QTest::newRow("closed by its caption, no file before") << QStringLiteral("close") << false;
    QTest::newRow("Escape") << QStringLiteral("escape") << true;
}

// All three ways out have to act alike: the typed input is dropped, no script appears, and the
// former values are stored, even in the row that had no settings file before.
void TestSettingsDialog::cancelKeepsValuesButStoresThem()
{
    QFETCH(QString, how);
    QFETCH(bool, fileBefore);
    startWindow(fileBefore);
    // Taken from the window and not from stored(), since the row without a file starts with values
    // other than those.
    const TConnectionSettings before = m_window->connectionSettings();

    GuiTest::whenModal([&](QWidget* dialog) {
        edit(dialog, "edtSite")->setText(QStringLiteral("http://abandoned.example.com"));
        edit(dialog, "edtPassword")->setText(QStringLiteral("abandoned"));
        if (how == u"cancel")
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("btnCancel")), Qt::LeftButton);
        else if (how == u"close")
            dialog->close();
        else
            QTest::keyClick(dialog, Qt::Key_Escape);
    });
    clickSettings();

    QVERIFY(!QFile::exists(scriptPath()));
    QCOMPARE(m_window->connectionSettings().webserver, before.webserver);
    QCOMPARE(m_window->connectionSettings().dbpassword, before.dbpassword);
    QVERIFY(QFile::exists(datPath()));
    QCOMPARE(readBack().webserver, before.webserver);
    QCOMPARE(readBack().dbpassword, before.dbpassword);

    // Reopened, the dialog shows the stored values, not the abandoned input.
    QString site;
    QString password;
    GuiTest::whenModal([&](QWidget* dialog) {
        site = edit(dialog, "edtSite")->text();
        password = edit(dialog, "edtPassword")->text();
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("btnCancel")), Qt::LeftButton);
    });
    clickSettings();
    QCOMPARE(site, before.webserver);
    QCOMPARE(password, before.dbpassword);
}

void TestSettingsDialog::failedScriptKeepsDialogOpen()
{
    startWindow(true);
    // A folder in the script's place: the script cannot be written.
    QVERIFY(QDir(folder()).mkdir(QStringLiteral("pollsettings.php")));

    // Read between Ok and Cancel, the one moment that tells a refused Ok from an accepted one.
    // Cancel is then needed to end the dialog, so that clickSettings() can return.
    bool stayedOpen = false;
    QString typed;
    GuiTest::whenModal([&](QWidget* dialog) {
        edit(dialog, "edtSite")->setText(QStringLiteral("http://typed.example.com"));
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
        stayedOpen = dialog->isVisible();
        typed = edit(dialog, "edtSite")->text();
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("btnCancel")), Qt::LeftButton);
    });
    clickSettings();

    QVERIFY(stayedOpen);
    QCOMPARE(typed, QStringLiteral("http://typed.example.com"));
    // The one message comes from the failed Ok; Cancel must not add another.
    QCOMPARE(MsgMain::shown().size(), 1);
    QVERIFY2(MsgMain::lastText().contains(QStringLiteral("pollsettings.php")), qPrintable(MsgMain::lastText()));
    // The typed site must reach neither the window nor the file, not even through Cancel, which
    // stores settings too.
    QCOMPARE(m_window->connectionSettings().webserver, stored().webserver);
    QCOMPARE(readBack().webserver, stored().webserver);
}

void TestSettingsDialog::failedSettingsFileIsReported()
{
    startWindow(false);
    // Made after the start, so the window begins with no settings file instead of a folder in its
    // place. The path of the script stays free.
    QVERIFY(QDir(folder()).mkdir(QStringLiteral("pollsettings.dat")));
    // Ok is the only click: unlike a failed script, a failed settings file does not keep the
    // dialog open.
    GuiTest::whenModal([&](QWidget* dialog) {
        edit(dialog, "edtSite")->setText(QStringLiteral("http://confirmed.example.com"));
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
    });
    clickSettings();
    QCOMPARE(MsgMain::shown().size(), 1);
    QVERIFY2(MsgMain::lastText().contains(QStringLiteral("pollsettings.dat")), qPrintable(MsgMain::lastText()));
    // The confirmed values stay in effect for the run.
    QCOMPARE(m_window->connectionSettings().webserver, QStringLiteral("http://confirmed.example.com"));
    // The script does not hang on the settings file and has to be written even when that one
    // fails.
    QVERIFY(QFile::exists(scriptPath()));
}

void TestSettingsDialog::unreadablePasswordIsKeptAndToldOnce()
{
    // Protected under a key this run cannot have, as when the key store does not answer.
    SecretStore away(m_dir->filePath(QStringLiteral("key-elsewhere")));
    QString error;
    QVERIFY2(SaveConnectionSettings(folder(), stored(), away, &error), qPrintable(error));
    // startWindow() will not do here: it would save with the default key and clear the very
    // message this test looks for.
    m_window = std::make_unique<TfrmMain>(folder());
    QSignalSpy done(m_window.get(), &TfrmMain::startupTasksDone);
    m_window->show();
    QVERIFY(done.wait(5000));
    // Polled, because the message may come after the startup signal.
    QTRY_COMPARE(MsgMain::shown().size(), 1);
    QCOMPARE(MsgMain::shown().first().kind, MsgMain::Kind::Information);
    QVERIFY2(MsgMain::lastText().contains(QStringLiteral("Type it again in Settings")),
             qPrintable(MsgMain::lastText()));
    MsgMain::clearShown();

    // Cancel stores the settings; the protected password stays as it was.
    GuiTest::whenModal([](QWidget* dialog) {
        // The password cannot be read, so the box holds no text; the placeholder has to say
        // something in its place.
        QCOMPARE(edit(dialog, "edtPassword")->text(), QString());
        QVERIFY(!edit(dialog, "edtPassword")->placeholderText().isEmpty());
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("btnCancel")), Qt::LeftButton);
    });
    clickSettings();
    TConnectionSettings back;
    // Loaded with the store that protected it. Only that key can show that Cancel wrote the
    // protected password back whole and did not replace it with the empty box.
    QVERIFY(LoadConnectionSettings(folder(), back, away, &error));
    QCOMPARE(back.dbpassword, stored().dbpassword);

    // Ok with the box still empty is refused, naming the field; typed again, it is taken.
    bool stayedOpen = false;
    // Two Ok clicks in one dialog: the first meets the empty box and has to be refused, the second
    // comes after typing and closes the dialog.
    GuiTest::whenModal([&](QWidget* dialog) {
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
        stayedOpen = dialog->isVisible();
        edit(dialog, "edtPassword")->setText(QStringLiteral("typed again"));
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
    });
    clickSettings();
    QVERIFY(stayedOpen);
    // The list was last cleared before the Cancel above, so this single message is the refusal of
    // the first Ok; neither Cancel nor the second Ok may have spoken.
    QCOMPARE(MsgMain::shown().size(), 1);
    QVERIFY2(MsgMain::lastText().contains(QStringLiteral("User Password")), qPrintable(MsgMain::lastText()));
    QVERIFY(!QFile::exists(scriptPath()) || readAll(scriptPath()).contains("typed again"));
    QCOMPARE(readBack().dbpassword, QStringLiteral("typed again"));
    // Once a new password is taken, nothing of the old protected one may stay in the settings.
    QCOMPARE(m_window->connectionSettings().keptProtectedPassword, QString());
}

// A copy under /usr is installed: its settings and the script to upload live in the user's configuration
// folder, and Ok says where the script went (Cancel says nothing).
void TestSettingsDialog::installedCopyKeepsItsFilesInTheConfigFolder()
{
    const QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + u'/';
    QVERIFY(QDir().mkpath(config));
    // This folder is not the temporary one that cleanup() deletes. The guard also removes the
    // files when a failing check returns early.
    const auto removeFiles = qScopeGuard([&] {
        QFile::remove(config + QStringLiteral("pollsettings.dat"));
        QFile::remove(config + QStringLiteral("pollsettings.php"));
    });
    QString error;
    QVERIFY2(SaveConnectionSettings(config, stored(), &error), qPrintable(error));
    // The folder need not exist: its place under /usr is what makes the copy count as installed,
    // and dataFolder() then has to name the configuration folder.
    m_window = std::make_unique<TfrmMain>(QStringLiteral("/usr/lib/quorvex-not-installed/"));
    QCOMPARE(m_window->dataFolder(), config);
    QSignalSpy done(m_window.get(), &TfrmMain::startupTasksDone);
    m_window->show();
    QVERIFY(done.wait(5000));
    QCOMPARE(m_window->connectionSettings().webserver, stored().webserver);
    MsgMain::clearShown();

    // Cancel is tried first, while no script exists, so that the missing file afterwards proves
    // that Cancel wrote none.
    GuiTest::whenModal([](QWidget* dialog) {
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("btnCancel")), Qt::LeftButton);
    });
    clickSettings();
    QVERIFY(MsgMain::shown().isEmpty());
    QVERIFY(!QFile::exists(config + QStringLiteral("pollsettings.php")));

    GuiTest::whenModal([](QWidget* dialog) {
        edit(dialog, "edtDatabase")->setText(QStringLiteral("moved"));
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
    });
    clickSettings();
    QVERIFY(readAll(config + QStringLiteral("pollsettings.php")).contains("$database=\"moved\""));
    TConnectionSettings saved;
    QVERIFY2(LoadConnectionSettings(config, saved, &error), qPrintable(error));
    QCOMPARE(saved.dbdatabase, QStringLiteral("moved"));
    QCOMPARE(MsgMain::shown().size(), 1);
    QCOMPARE(MsgMain::shown().first().kind, MsgMain::Kind::Information);
    // The message shows the path in the platform's own notation, so the expected text is converted
    // the same way.
    QVERIFY2(MsgMain::lastText().contains(QDir::toNativeSeparators(config + QStringLiteral("pollsettings.php"))),
             qPrintable(MsgMain::lastText()));
}

void TestSettingsDialog::dialogHoldsTheRowsItShows_data()
{
    QTest::addColumn<QString>("site");
    QTest::addColumn<bool>("withTest");
    QTest::addColumn<bool>("withSites");
    QTest::addColumn<bool>("note");
    QTest::newRow("fields only") << QStringLiteral("https://a.example") << false << false << false;
    QTest::newRow("Test Connection") << QStringLiteral("https://a.example") << true << false << false;
    QTest::newRow("http:// note") << QStringLiteral("http://a.example") << true << false << true;
    QTest::newRow("site row") << QStringLiteral("https://a.example") << true << true << false;
    QTest::newRow("site row and note") << QStringLiteral("http://a.example") << true << true << true;
}

// The dialog is fixed in size: whichever rows show, each control gets its whole height, and the
// http:// note, typed away and back, leaves the dialog as it found it.
void TestSettingsDialog::dialogHoldsTheRowsItShows()
{
    QFETCH(QString, site);
    QFETCH(bool, withTest);
    QFETCH(bool, withSites);
    QFETCH(bool, note);
    HttpClient http;
    SiteStore sites(folder());
    QString error;
    // The second site is stored for every row of data, also where no site row is expected, so its
    // display has to depend on setSites() and not on what the folder holds.
    QVERIFY2(sites.add(QStringLiteral("Second"), &error), qPrintable(error));
    TConnectionSettings settings;
    settings.webserver = site;
    TfrmSettings dialog(settings, folder(), withTest ? &http : nullptr);
    if (withSites)
        dialog.setSites(sites, [](const QString&) { return false; });
    dialog.show();
    // Visibility and geometry are worth measuring only once the window is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    auto* lblInsecure = dialog.findChild<QLabel*>(QStringLiteral("lblInsecure"));
    QCOMPARE(lblInsecure->isVisible(), note);
    QCOMPARE(dialog.findChild<QWidget*>(QStringLiteral("btnTestConnection"))->isVisible(), withTest);
    for (const char* name : {"lblSites", "cbxSites", "btnAddSite", "btnRenameSite", "btnRemoveSite"})
        QCOMPARE(dialog.findChild<QWidget*>(QLatin1String(name))->isVisible(), withSites);
    QStringList problems = squeezed(&dialog);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));

    const QSize before = dialog.size();
    edit(&dialog, "edtSite")->setText(note ? QStringLiteral("https://a.example") : QStringLiteral("http://a.example"));
    QCOMPARE(lblInsecure->isVisible(), !note);
    QVERIFY(dialog.height() != before.height());
    QCOMPARE(dialog.width(), before.width());
    // Polled, since the layout may settle only in a later pass of the event loop.
    QTRY_VERIFY2((problems = squeezed(&dialog)).isEmpty(), qPrintable(problems.join(u'\n')));
    edit(&dialog, "edtSite")->setText(site);
    // The exact size has to return; a few pixels left over would add up each time the address is
    // changed.
    QCOMPARE(dialog.size(), before);
}

QTEST_MAIN(TestSettingsDialog)
#include "TestSettingsDialog.moc"
