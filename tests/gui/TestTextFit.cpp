// Every window in a language whose texts are about 40 % longer than English (a pseudo-translation
// with accents and right-to-left marks), and in each shipped language: no label, button, check box, tab or column
// header may be cut or overlap another. The walk knows no window by name: it presses every button of the main window
// against the real poll scripts, then every button of each window that opens, and checks each window (each page of its
// tabs) as it appears.
#include "GuiTestUtil.h"
#include "PollServerEnv.h"
#include "TextFit.h"
#include "files/ProgramLanguage.h"
#include "files/SettingsFile.h"
#include "service/HttpClient.h"
#include "service/PollService.h"
#include "ui/main/FMain.h"
#include "ui/widgets/MsgMain.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QDialog>
#include <QPointer>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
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
    QStringList visited;
    // Run before each button of the first window is pressed (a command may change the selection).
    std::function<void()> beforeEachCommand;

    void explore(QWidget* window, int depth)
    {
        if (!ownWindow(window))
            return;
        const QString name = QString::fromLatin1(window->metaObject()->className());
        if (!visited.contains(name))
            visited.append(name);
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
            if (b && pressable(b)) {
                pressed.append(b);
                if (depth == 0 && beforeEachCommand)
                    beforeEachCommand();
                press(b, depth + 1);
            }
        }
    }

    void record(QWidget* window)
    {
        QCoreApplication::processEvents();
        const QString name = QString::fromLatin1(window->metaObject()->className());
        for (const QString& p : TextFit::problems(window)) {
            const QString line = name + QStringLiteral(": ") + p;
            if (!problems.contains(line))
                problems.append(line);
        }
    }

    void checkEveryPage(QWidget* window)
    {
        record(window);
        for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
            if (!tabs->isVisible())
                continue;
            const int shown = tabs->currentIndex();
            for (int i = 0; i < tabs->count(); ++i) {
                tabs->setCurrentIndex(i);
                record(window);
            }
            tabs->setCurrentIndex(shown);
        }
    }

    void press(QAbstractButton* button, int depth)
    {
        QWidget* modalBefore = QApplication::activeModalWidget();
        const QWidgetList before = QApplication::topLevelWidgets();
        QTimer watch;
        watch.setInterval(20);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || modal == modalBefore)
                return;
            watch.stop();
            explore(modal, depth);
            dismiss(modal);
        });
        watch.start();
        button->click();
        watch.stop();
        // Windows that open without blocking.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && !before.contains(w) && !(w->windowType() & Qt::Popup) &&
                w->windowType() != Qt::ToolTip) {
                explore(w, depth);
                dismiss(w);
            }
        }
    }

    static void dismiss(QWidget* window)
    {
        if (auto* dialog = qobject_cast<QDialog*>(window))
            dialog->reject();
        else
            window->close();
    }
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
    void longTextsFitEveryWindow_data();
    void longTextsFitEveryWindow();

private:
    PollServerEnv m_env;
    TConnectionSettings m_settings;
    QTemporaryDir m_dir;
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
    TPollService service(http, m_settings);
    TPollRecord poll;
    poll.poll_title = QStringLiteral("Text fit ") + QString::number(QDateTime::currentMSecsSinceEpoch());
    poll.poll_width = 200;
    poll.poll_question = QStringLiteral("Does every text fit?");
    poll.poll_status = true;
    poll.theme_id = QStringLiteral("1");
    poll.pollanswers = {QStringLiteral("Yes"), QStringLiteral("No")};
    QCOMPARE(service.AddPoll(poll), srOk);
}

void TestTextFit::cleanupTestCase()
{
    for (const char* scheme : {"http", "https", "mailto", "file"})
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    InstallProgramLanguage(QStringLiteral("en"));
}

void TestTextFit::longTextsFitEveryWindow_data()
{
    QTest::addColumn<QString>("language");
    // The pseudo-translation stands for any language; the shipped ones are checked as they are.
    QTest::newRow("pseudo (40 % longer)") << QStringLiteral("pseudo");
    for (const QString& tag : ShippedProgramLanguages())
        QTest::newRow(qPrintable(tag)) << tag;
}

void TestTextFit::longTextsFitEveryWindow()
{
    QFETCH(QString, language);
    if (language == u"pseudo") {
        QVERIFY2(InstallTranslationFile(QStringLiteral(QUORVEX_PSEUDO_QM)), QUORVEX_PSEUDO_QM);
        QVERIFY(QCoreApplication::translate("TfrmMain", "Polls") != QStringLiteral("Polls"));
    } else {
        QCOMPARE(InstallProgramLanguage(language), language);
    }
    const TConnectionSettings settings = m_settings;
    const QString folder = m_dir.path() + u'/';
    QString error;
    QVERIFY2(SaveConnectionSettings(folder, settings, &error), qPrintable(error));
    TfrmMain window(folder);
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
    QVERIFY2(walker.visited.size() >= 6, qPrintable(walker.visited.join(QStringLiteral(", "))));
    for (const QString& problem : walker.problems)
        qWarning("%s", qPrintable(problem));
    QVERIFY2(walker.problems.isEmpty(), "texts are cut or overlap (listed above)");
}

QTEST_MAIN(TestTextFit)
#include "TestTextFit.moc"
