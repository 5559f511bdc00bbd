// Every window in a language whose texts are about 40 % longer than English (a pseudo-translation
// with accents and right-to-left marks), in English and in each shipped language: no label, button, check box, tab or
// column header may be cut or overlap another, and no two controls that show together may share a keyboard mnemonic.
// The walk presses every button of the main window against the real poll scripts, chooses every entry of a button's
// menu and of the list's own menu, then does the same in each window that opens, and checks each window (each page of
// its tabs) as it appears; the test then names the windows it must have reached.
#include "GuiTestUtil.h"
#include "Mnemonics.h"
#include "PollServerEnv.h"
#include "TextFit.h"
#include "files/ProgramLanguage.h"
#include "files/SettingsFile.h"
#include "files/SiteStore.h"
#include "service/HttpClient.h"
#include "service/SiteClients.h"
#include "ui/main/FMain.h"
#include "ui/widgets/MsgMain.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QDialog>
#include <QFile>
#include <QMap>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <functional>
#include <memory>

namespace {

// Buttons that leave the program (the maker's sites, the browser) are not pressed; neither are
// those that close a window, which the walk does itself.
bool pressable(const QAbstractButton* button)
{
    static const QStringList outside{QStringLiteral("btnMakeMoney"), QStringLiteral("btnNews"),
                                     QStringLiteral("bsSkinSpeedButton1"), QStringLiteral("bsSkinSpeedButton2")};
    static const QStringList closers{QStringLiteral("btnOk"), QStringLiteral("btnCancel"), QStringLiteral("btnClose"),
                                     QStringLiteral("btnExit")};
    const QString name = button->objectName();
    return button->isVisible() && button->isEnabled() && !outside.contains(name) && !closers.contains(name) &&
           !qobject_cast<const QTabBar*>(button->parentWidget());
}

// Qt's own dialogs (file, colour, message boxes) lay out their own texts.
bool ownWindow(const QWidget* window)
{
    return !window->inherits("QFileDialog") && !window->inherits("QColorDialog") && !window->inherits("QFontDialog") &&
           !window->inherits("QMessageBox");
}

class Walker
{
public:
    QStringList problems;
    QStringList clashes;
    QStringList visited;
    // Window class -> the buttons, menu entries and menus that opened it.
    QMap<QString, QStringList> openedBy;
    // Run before each command of the first window (a command may change the selection).
    std::function<void()> beforeEachCommand;

    void explore(QWidget* window, int depth, const QString& opener = {})
    {
        if (!ownWindow(window))
            return;
        const QString name = QString::fromLatin1(window->metaObject()->className());
        if (!visited.contains(name))
            visited.append(name);
        if (!opener.isEmpty() && !openedBy[name].contains(opener))
            openedBy[name].append(opener);
        checkEveryPage(window);
        if (depth >= kMaxDepth)
            return;
        // Every page of every tab widget in turn, so that the buttons on each page are reached too.
        QList<QPointer<QAbstractButton>> pressed;
        pressVisible(window, depth, pressed);
        for (const QPointer<QTabWidget> tabs : window->findChildren<QTabWidget*>()) {
            for (int i = 0; tabs && i < tabs->count(); ++i) {
                tabs->setCurrentIndex(i);
                pressVisible(window, depth, pressed);
            }
        }
        openContextMenus(window, depth);
    }

private:
    static constexpr int kMaxDepth = 2;

    void pressVisible(QWidget* window, int depth, QList<QPointer<QAbstractButton>>& pressed)
    {
        QList<QPointer<QAbstractButton>> buttons;
        for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
            if (b->window() == window && !pressed.contains(b))
                buttons.append(b);
        }
        for (const QPointer<QAbstractButton>& b : buttons) {
            if (!b || !pressable(b))
                continue;
            pressed.append(b);
            command(depth, Mnemonics::nameOf(b), [b](QString&) {
                if (b)
                    b->click();
            });
            // The entries of a button's menu are commands of their own.
            if (QMenu* menu = b ? buttonMenu(b) : nullptr) {
                recordMenu(window, menu);
                for (const QPointer<QAction> a : menu->actions()) {
                    if (a->isSeparator() || a->menu() || !a->isEnabled() || !a->isVisible())
                        continue;
                    command(depth, Mnemonics::nameOf(a), [a](QString&) {
                        if (a)
                            a->trigger();
                    });
                }
            }
        }
    }

    static QMenu* buttonMenu(QAbstractButton* b)
    {
        if (auto* tool = qobject_cast<QToolButton*>(b))
            return tool->menu();
        if (auto* push = qobject_cast<QPushButton*>(b))
            return push->menu();
        return nullptr;
    }

    // A widget's own context menu: every entry, also those of its submenus, chosen as a user does.
    void openContextMenus(QWidget* window, int depth)
    {
        for (const QPointer<QWidget> w : window->findChildren<QWidget*>()) {
            if (!w || w->window() != window || !w->isVisible() || w->contextMenuPolicy() != Qt::CustomContextMenu)
                continue;
            if (depth == 0 && beforeEachCommand)
                beforeEachCommand();
            QList<QList<int>> entries;
            withContextMenu(w, [&](QMenu* menu) {
                listEntries(window, menu, {}, entries);
                menu->close();
            });
            for (const QList<int>& path : entries) {
                command(depth, QString(), [&](QString& opener) {
                    if (w)
                        withContextMenu(w, [&](QMenu* menu) { choose(menu, path, opener); });
                });
            }
        }
    }

    void listEntries(QWidget* window, QMenu* menu, const QList<int>& at, QList<QList<int>>& entries)
    {
        recordMenu(window, menu);
        const QList<QAction*> actions = menu->actions();
        for (int i = 0; i < actions.size(); ++i) {
            QAction* a = actions.at(i);
            if (a->isSeparator() || !a->isEnabled() || !a->isVisible())
                continue;
            if (a->menu())
                listEntries(window, a->menu(), at + QList<int>{i}, entries);
            else
                entries.append(at + QList<int>{i});
        }
    }

    // Opens the widget's context menu and runs use on it while it shows.
    static void withContextMenu(QWidget* w, const std::function<void(QMenu*)>& use)
    {
        QTimer wait;
        wait.setInterval(20);
        QObject::connect(&wait, &QTimer::timeout, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            wait.stop();
            use(menu);
        });
        wait.start();
        Q_EMIT w->customContextMenuRequested(QPoint(8, 8));
        wait.stop();
    }

    // Walks down the submenus with the keyboard and presses Enter on the entry, named as what opens
    // windows: the entry, or the menu it is in when it has no name of its own (a site's name).
    static void choose(QMenu* menu, const QList<int>& path, QString& opener)
    {
        for (qsizetype step = 0; menu && step < path.size(); ++step) {
            QAction* a = menu->actions().at(path.at(step));
            opener = a->objectName().isEmpty() ? Mnemonics::nameOf(menu) : a->objectName();
            menu->setActiveAction(a);
            QTest::keyClick(menu, Qt::Key_Return);
            menu = step + 1 < path.size() && a->menu() && a->menu()->isVisible() ? a->menu() : nullptr;
        }
    }

    void recordMenu(QWidget* window, const QMenu* menu)
    {
        const QString name = QString::fromLatin1(window->metaObject()->className());
        for (const QString& c : Mnemonics::clashes(Mnemonics::inMenu(menu))) {
            const QString line = name + QStringLiteral(" menu ") + Mnemonics::nameOf(menu) + QStringLiteral(": ") + c;
            if (!clashes.contains(line))
                clashes.append(line);
        }
    }

    // One command of a window: what it opens, modal or not, is explored and closed again.
    // act may name what it chose.
    void command(int depth, QString opener, const std::function<void(QString& opener)>& act)
    {
        if (depth == 0 && beforeEachCommand)
            beforeEachCommand();
        QWidget* modalBefore = QApplication::activeModalWidget();
        const QWidgetList before = QApplication::topLevelWidgets();
        QTimer watch;
        watch.setInterval(20);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || modal == modalBefore)
                return;
            watch.stop();
            explore(modal, depth + 1, opener);
            dismiss(modal);
        });
        watch.start();
        act(opener);
        // What a menu entry queues runs once the menu has closed.
        QCoreApplication::processEvents();
        watch.stop();
        // Windows that open without blocking.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && !before.contains(w) && !(w->windowType() & Qt::Popup) &&
                w->windowType() != Qt::ToolTip) {
                explore(w, depth + 1, opener);
                dismiss(w);
            }
        }
    }

    void record(QWidget* window, const QString& page)
    {
        QCoreApplication::processEvents();
        const QString name = QString::fromLatin1(window->metaObject()->className());
        for (const QString& p : TextFit::problems(window)) {
            const QString line = name + QStringLiteral(": ") + p;
            if (!problems.contains(line))
                problems.append(line);
        }
        // A clash outside the tab pages shows on every page: once is enough.
        for (const QString& c : Mnemonics::clashes(Mnemonics::shown(window))) {
            const QString key = name + QStringLiteral(": ") + c;
            if (!m_clashSeen.contains(key)) {
                m_clashSeen.append(key);
                clashes.append(name + page + QStringLiteral(": ") + c);
            }
        }
    }

    void checkEveryPage(QWidget* window)
    {
        record(window, {});
        for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
            if (!tabs->isVisible())
                continue;
            const int shown = tabs->currentIndex();
            for (int i = 0; i < tabs->count(); ++i) {
                tabs->setCurrentIndex(i);
                record(window, QStringLiteral(" page \"%1\"").arg(tabs->tabText(i)));
            }
            tabs->setCurrentIndex(shown);
        }
    }

    static void dismiss(QWidget* window)
    {
        if (auto* dialog = qobject_cast<QDialog*>(window))
            dialog->reject();
        else
            window->close();
    }

    QStringList m_clashSeen;
};

} // namespace

class TestTextFit : public QObject
{
    Q_OBJECT
public:
    static void initMain() { QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts); }

public Q_SLOTS:
    static void swallowUrl(const QUrl&) {}

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void everyWindow_data();
    void everyWindow();

private:
    PollServerEnv m_env;
    TConnectionSettings m_settings;
    QTemporaryDir m_dir;
    QString m_backupFile;
};

void TestTextFit::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // Every question is answered Cancel: nothing on the server is deleted or overwritten.
    MsgMain::setAutoAnswer(true, MsgMain::Answer::Cancel);
    // Links go nowhere: no browser starts.
    for (const char* scheme : {"http", "https", "mailto", "file"})
        QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "swallowUrl");
    m_env = PollServerEnv::load();
    QVERIFY2(m_env.isValid(), qPrintable(m_env.error));

    m_settings.webserver = m_env.url;
    m_settings.dbpassword = m_env.dbPassword;
    HttpClient http;
    TSiteClients clients(http, m_settings);
    TPollService& service = clients.polls;
    TPollRecord poll;
    poll.poll_title = QStringLiteral("Text fit ") + QString::number(QDateTime::currentMSecsSinceEpoch());
    poll.poll_width = 200;
    poll.poll_question = QStringLiteral("Does every text fit?");
    poll.poll_status = true;
    poll.theme_id = QStringLiteral("1");
    poll.pollanswers = {QStringLiteral("Yes"), QStringLiteral("No")};
    QCOMPARE(service.AddPoll(poll), srOk);

    // A backup to restore ("Restore Backup..." asks what to do with it) and a second site to copy
    // and move polls to (the list's menu offers those only when there is one).
    m_backupFile = m_dir.filePath(QStringLiteral("site backup.json"));
    QFile backup(m_backupFile);
    QVERIFY(backup.open(QIODevice::WriteOnly));
    TBackupSummary summary;
    QCOMPARE(clients.backups.backup({}, true, backup, summary), TFeatureStatus::Ok);
    backup.close();
    QString error;
    const QString folder = m_dir.path() + u'/';
    QVERIFY2(SaveConnectionSettings(folder, m_settings, &error), qPrintable(error));
    SiteStore sites(folder);
    QVERIFY2(sites.add(QStringLiteral("Second site"), &error), qPrintable(error));
    QVERIFY2(SaveConnectionSettings(sites.folderOf(QStringLiteral("Second site")), m_settings, &error),
             qPrintable(error));
}

void TestTextFit::cleanupTestCase()
{
    for (const char* scheme : {"http", "https", "mailto", "file"})
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    InstallProgramLanguage(QStringLiteral("en"));
}

void TestTextFit::everyWindow_data()
{
    QTest::addColumn<QString>("language");
    // The pseudo-translation stands for any language; the shipped ones are checked as they are.
    QTest::newRow("pseudo (40 % longer)") << QStringLiteral("pseudo");
    QTest::newRow("en") << QStringLiteral("en");
    for (const QString& tag : ShippedProgramLanguages())
        QTest::newRow(qPrintable(tag)) << tag;
}

// Each window the program has, reached as a user reaches it (buttons, the entries of a button's
// menu, the list's own menu): no text cut or overlapping, and no two controls that show together on
// one keyboard mnemonic.
void TestTextFit::everyWindow()
{
    QFETCH(QString, language);
    if (language == u"pseudo") {
        QVERIFY2(InstallTranslationFile(QStringLiteral(QUORVEX_PSEUDO_QM)), QUORVEX_PSEUDO_QM);
        QVERIFY(QCoreApplication::translate("TfrmMain", "Polls") != QStringLiteral("Polls"));
    } else if (language == u"en") {
        InstallProgramLanguage(language);
        QCOMPARE(QCoreApplication::translate("TfrmMain", "Polls"), QStringLiteral("Polls"));
    } else {
        QCOMPARE(InstallProgramLanguage(language), language);
    }
    const QString folder = m_dir.path() + u'/';
    TfrmMain window(folder);
    window.setOpenFileChooser(
        [this](QWidget*, const QString&, const QString&, const QString&) { return m_backupFile; });
    QSignalSpy done(&window, &TfrmMain::startupTasksDone);
    window.show();
    QVERIFY(done.wait(20000));
    // Past the welcome page, with a poll chosen, so that every command has something to open.
    if (auto* pages = window.findChild<QStackedWidget*>(QStringLiteral("pgcPrinc")))
        pages->setCurrentIndex(pages->count() - 1);
    auto* list = window.findChild<QTreeWidget*>(QStringLiteral("lvwItems"));
    QVERIFY(list && list->topLevelItemCount() > 0);
    Walker walker;
    walker.beforeEachCommand = [list] {
        list->setCurrentItem(list->topLevelItem(0));
        list->topLevelItem(0)->setSelected(true);
        list->topLevelItem(0)->setCheckState(0, Qt::Checked);
    };
    walker.explore(&window, 0);
    qInfo("windows checked: %s", qPrintable(walker.visited.join(QStringLiteral(", "))));

    QStringList visited = walker.visited;
    visited.sort();
    QStringList expected{QStringLiteral("TfrmMain"),     QStringLiteral("TfrmAbout"),     QStringLiteral("TfrmAnswer"),
                         QStringLiteral("TfrmFormCode"), QStringLiteral("TfrmLanguages"), QStringLiteral("TfrmPoll"),
                         QStringLiteral("TfrmPreview"),  QStringLiteral("TfrmRestore"),   QStringLiteral("TfrmResults"),
                         QStringLiteral("TfrmSchedule"), QStringLiteral("TfrmSettings"),  QStringLiteral("TfrmTheme"),
                         QStringLiteral("TfrmTrash"),    QStringLiteral("TfrmWpImport"),  QStringLiteral("QInputDialog"),
                         QStringLiteral("TfrmVotingCodes")};
    expected.append(QStringLiteral("TfrmFraming"));
    expected.sort();
    QCOMPARE(visited, expected);
    // The windows that only a menu opens, from each of their menus.
    QVERIFY2(walker.openedBy.value(QStringLiteral("TfrmLanguages")).contains(QStringLiteral("actVisitorLanguages")),
             qPrintable(walker.openedBy.value(QStringLiteral("TfrmLanguages")).join(u' ')));
    QVERIFY(walker.openedBy.value(QStringLiteral("TfrmWpImport")).contains(QStringLiteral("actImportWpPolls")));
    QVERIFY(walker.openedBy.value(QStringLiteral("TfrmFraming")).contains(QStringLiteral("actFraming")));
    QVERIFY(walker.openedBy.value(QStringLiteral("TfrmVotingCodes")).contains(QStringLiteral("actVotingCodes")));
    const QStringList restore = walker.openedBy.value(QStringLiteral("TfrmRestore"));
    for (const char* menu : {"actRestoreBackup", "mnuCopyToSite", "mnuMoveToSite"})
        QVERIFY2(restore.contains(QLatin1String(menu)), qPrintable(QLatin1String(menu) + QStringLiteral(": ") + restore.join(u' ')));

    for (const QString& problem : walker.problems)
        qWarning("%s", qPrintable(problem));
    for (const QString& clash : walker.clashes)
        qWarning("%s", qPrintable(clash));
    QVERIFY2(walker.problems.isEmpty(), "texts are cut or overlap (listed above)");
    QVERIFY2(walker.clashes.isEmpty(), "controls that show together share a keyboard mnemonic (listed above)");
}

QTEST_MAIN(TestTextFit)
#include "TestTextFit.moc"
