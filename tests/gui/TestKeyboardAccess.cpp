// Every window used from the keyboard and by a screen reader: where the focus starts, which button
// Enter presses, Escape, unique mnemonics, and an accessible name on every control.
#include "FakeHttpServer.h"
#include "files/EditionConfig.h"
#include "files/SiteStore.h"
#include "publisher/NewsService.h"
#include "service/HttpClient.h"
#include "service/SiteClients.h"
#include "ui/dialogs/FAbout.h"
#include "ui/dialogs/FAnswer.h"
#include "ui/dialogs/FDiscardPreview.h"
#include "ui/dialogs/FFormCode.h"
#include "ui/dialogs/FFraming.h"
#include "ui/dialogs/FNews.h"
#include "ui/dialogs/FPoll.h"
#include "ui/dialogs/FPreview.h"
#include "ui/dialogs/FRestore.h"
#include "ui/dialogs/FResults.h"
#include "ui/dialogs/FSchedule.h"
#include "ui/dialogs/FSettings.h"
#include "ui/dialogs/FTheme.h"
#include "ui/dialogs/FTrash.h"
#include "ui/dialogs/FWpImport.h"
#include "ui/main/FMain.h"
#include "ui/widgets/MsgMain.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <map>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// Opens the program's windows one at a time, with a fake HTTP server behind them, and checks
// starting focus, default button, Escape, accessible names and mnemonics. initTestCase fills
// m_windows with a factory per window, the data functions supply the keys, and open() builds,
// shows and activates the window asked for. The test function owns that window, while the clients,
// settings and lists used to build it stay in the fixture. A new window therefore needs a factory
// and a row in the tables that should cover it.
const QString kTheme = u"\"1\",\"Classic\",\"2\",\"#112233\",\"#FFFFD9\",\"#800000\",\"Vote\",\"#102030\",\"#A0B0C0\","
                       "\"Arial\",\"18\",\"#405060\",\"#D0E0F0\",\"Arial\",\"12\",\"#0000FF\",\"Arial\",\"15\","
                       "\"#00FF00\",\"Arial\",\"9\""_s;

// Asks Qt's accessibility interface and not the widget's accessibleName property, so a name taken
// from a button's caption or a buddy label counts as well. A widget without an interface gives an
// empty string and is treated as unnamed.
QString accessibleName(QWidget* widget)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

// Widgets a user acts on or reads from; the inner parts of a control (a spin box's edit field, a
// list's header) are named through the control.
bool isControl(QWidget* w)
{
    // Has to come before the type checks: a spin box's inner field is a QLineEdit and a header is
    // a QAbstractItemView, so both would otherwise count as controls. Qt gives its internal child
    // widgets names that start with qt_.
    if (w->objectName().startsWith(u"qt_"_s) || qobject_cast<QHeaderView*>(w))
        return false;
    // The widget must have a parent, since parentWidget() is used unchecked for item views; the
    // caller passes only descendants of a window. The last two types are matched by class name,
    // which needs no header for them.
    return qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
           qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
           (qobject_cast<QAbstractItemView*>(w) && !w->parentWidget()->inherits("QComboBox")) ||
           w->inherits("QWebEngineView") || w->inherits("ClickLabel");
}

// Returns the letter after the first single ampersand in lower case, so "&Save" and "&send" both
// give s. "Q&&A &Save" also gives s, because the doubled ampersand is a literal one. Without a
// mnemonic, or with an ampersand only at the very end, the result is a null QChar.
QChar mnemonicOf(const QString& caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) == u'&') {
            if (caption.at(i + 1) != u'&')
                return caption.at(i + 1).toLower();
            // Steps over the second ampersand of a pair; otherwise "&&A" would be read as the
            // mnemonic a.
            ++i;
        }
    }
    return {};
}

} // namespace

class TestKeyboardAccess : public QObject
{
    Q_OBJECT

public:
    static void initMain() { QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts); }

private:
    FakeHttpServer m_server;
    // Declared before m_clients and m_news, which are built on it, so it is destroyed after them.
    HttpClient m_http;
    TConnectionSettings m_settings;
    std::unique_ptr<TSiteClients> m_clients;
    std::unique_ptr<TNewsService> m_news;
    TEditionConfig m_edition;
    QStringList m_themeLines{kTheme};
    QStringList m_themeIds;
    QStringList m_newsItems;
    QTemporaryDir m_dir;
    std::unique_ptr<TfrmPoll> m_pollEditor; // the theme editor's owner
    // Kept in the fixture because the store must outlive the factory call that creates it.
    std::unique_ptr<SiteStore> m_sites;
    // Each call builds a new window, so no test row sees changes made by an earlier one.
    std::map<QString, std::function<std::unique_ptr<QWidget>()>> m_windows;

    std::unique_ptr<QWidget> open(const QString& name)
    {
        // at() throws for an unknown name, so a misspelt key in a table stops the test here and
        // does not add an empty factory.
        std::unique_ptr<QWidget> window = m_windows.at(name)();
        window->show();
        window->activateWindow();
        // Keyboard focus needs an active window. Failure only warns, because the check for names
        // can still run; keyboard() then fails on its own focus check.
        if (!QTest::qWaitForWindowActive(window.get()))
            qWarning("%s did not become active", qPrintable(name));
        return window;
    }

    // The columns hold the factory key, the object name of the widget focused at the start and
    // that of the default button. The row's label is only for the test report and may differ from
    // the key, as with "framing".
    static void addWindowRows()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("firstFocus");
        QTest::addColumn<QString>("defaultButton");
        QTest::newRow("add poll") << u"add poll"_s << u"edtPollTitle"_s << u"btnOk"_s;
        QTest::newRow("edit poll") << u"edit poll"_s << u"edtPollTitle"_s << u"btnOk"_s;
        QTest::newRow("answer") << u"answer"_s << u"edtAnswer"_s << u"btnOk"_s;
        QTest::newRow("theme") << u"theme"_s << u"edtThemeTitle"_s << u"btnOk"_s;
        QTest::newRow("settings") << u"settings"_s << u"edtSite"_s << u"btnOk"_s;
        QTest::newRow("poll output") << u"poll output"_s << u"btnOk"_s << u"btnOk"_s;
        QTest::newRow("preview") << u"preview"_s << u"btnOk"_s << u"btnOk"_s;
        QTest::newRow("news") << u"news"_s << u"lvwItems"_s << u"btnExit"_s;
        // Despite its name, editAbout has to be a QPushButton, as keyboard() looks up the default
        // button by that type.
        QTest::newRow("about") << u"about"_s << u"editAbout"_s << u"editAbout"_s;
        QTest::newRow("settings with sites") << u"settings with sites"_s << u"edtSite"_s << u"btnOk"_s;
        QTest::newRow("recently deleted") << u"recently deleted"_s << u"lvwTrash"_s << u"btnClose"_s;
        QTest::newRow("restore") << u"restore"_s << u"rbAdd"_s << u"btnOk"_s;
        QTest::newRow("import from WP-Polls") << u"import from WP-Polls"_s << u"edtDatabase"_s << u"btnPreview"_s;
        QTest::newRow("sites that may show the polls") << u"framing"_s << u"rdbListed"_s << u"btnOk"_s;
        QTest::newRow("discard votes") << u"discard votes"_s << u"chkNoform"_s << u"btnPreview"_s;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        MsgMain::setAutoAnswer(true);
        QVERIFY(m_server.start());
        m_server.setDefaultReply({200, "OK", {}, 0, false});
        // The server has to be running before its address is read, and the address has to be in
        // m_settings before the clients are built from it.
        m_settings.webserver = m_server.url();
        m_settings.dbpassword = u"secret"_s;
        m_clients = std::make_unique<TSiteClients>(m_http, m_settings);
        m_news = std::make_unique<TNewsService>(m_http);
        m_newsItems = {u"\"3\",\"Hello\",\"2026-01-01\""_s};
        const QString folder = m_dir.path() + u'/';

        // The two factories for the poll editor keep their own copies of this lambda, since they
        // are called long after initTestCase has returned.
        const auto poll = [this](bool edit) {
            auto editor = std::make_unique<TfrmPoll>(*m_clients, m_themeLines, m_themeIds);
            if (edit) {
                TPollRecord record;
                record.poll_id = u"4"_s;
                record.poll_title = u"Lunch"_s;
                record.poll_width = 100;
                record.theme_id = u"1"_s;
                record.pollanswers = {u"Yes"_s};
                editor->loadPoll(record);
            }
            return std::unique_ptr<QWidget>(std::move(editor));
        };
        m_windows[u"main"_s] = [folder] { return std::make_unique<TfrmMain>(folder); };
        m_windows[u"add poll"_s] = [poll] { return poll(false); };
        m_windows[u"edit poll"_s] = [poll] { return poll(true); };
        m_windows[u"answer"_s] = [] { return std::make_unique<TfrmAnswer>(); };
        m_windows[u"theme"_s] = [this] {
            // The theme window is built on a poll editor, which would be gone by the time the
            // window is shown if it were a local variable here.
            m_pollEditor = std::make_unique<TfrmPoll>(*m_clients, m_themeLines, m_themeIds);
            auto theme = std::make_unique<TfrmTheme>(m_clients->polls, *m_pollEditor);
            (void)theme->loadTheme(0);
            return theme;
        };
        m_windows[u"settings"_s] = [this, folder] { return std::make_unique<TfrmSettings>(m_settings, folder); };
        m_windows[u"poll output"_s] = [] {
            return std::make_unique<TfrmFormCode>(u"http://x.example"_s, u"pollshow.php"_s, u"7"_s);
        };
        m_windows[u"preview"_s] = [] {
            auto preview = std::make_unique<TfrmPreview>();
            // A blank page gives the web view something to show without any request to a server.
            preview->setAddress(u"about:blank"_s);
            return preview;
        };
        m_windows[u"news"_s] = [this, folder] {
            return std::make_unique<TfrmNews>(m_newsItems, *m_news, m_edition, folder);
        };
        m_windows[u"about"_s] = [this] { return std::make_unique<TfrmAbout>(m_edition, u"2.0"_s); };
        m_windows[u"results"_s] = [this] {
            TPollResults results;
            results.pollId = u"4"_s;
            results.title = u"Lunch"_s;
            results.question = u"Where?"_s;
            results.phase = u"open"_s;
            results.answers = {{u"Here"_s, 3}, {u"There"_s, 1}};
            return std::make_unique<TfrmResults>(*m_clients, m_http, results);
        };
        m_windows[u"schedule"_s] = [] { return std::make_unique<TfrmSchedule>(); };
        m_windows[u"settings with sites"_s] = [this, folder] {
            m_sites = std::make_unique<SiteStore>(folder);
            auto settings = std::make_unique<TfrmSettings>(m_settings, folder, &m_http);
            settings->setSites(*m_sites, [](const QString&) { return false; });
            return settings;
        };
        m_windows[u"recently deleted"_s] = [this] { return std::make_unique<TfrmTrash>(m_clients->trash); };
        m_windows[u"import from WP-Polls"_s] = [this] {
            return std::make_unique<TfrmWpImport>(*m_clients, u"https://www.example.com/polls"_s);
        };
        m_windows[u"framing"_s] = [this] {
            m_clients->polls.setTextEncoding(TTextEncoding::Windows1252); // no status request before the reply below
            // Queued before load(), which needs it as its answer. Records are separated by ^ and
            // the reply ends with OK. The focus on rdbListed expected in addWindowRows is checked
            // with this reply loaded.
            m_server.enqueue(200, "\"framing\",\"self\",\"owner\"^\"origin\",\"https://a.example\"^OK");
            auto dialog = std::make_unique<TfrmFraming>(m_clients->framing);
            (void)dialog->load();
            return dialog;
        };
        m_windows[u"discard votes"_s] = [this] {
            return std::make_unique<TfrmDiscardPreview>(
                m_clients->integrity, u"4"_s, QStringList{u"2026-12-14 18:00:00"_s, u"2026-12-14 19:00:00"_s});
        };
        m_windows[u"restore"_s] = [] {
            return std::make_unique<TfrmRestore>(TfrmRestore::Purpose::Restore, u"A backup"_s, true);
        };
    }

    // Runs after each test row, when the test's local window is already destroyed, so the poll
    // editor goes after the theme window that refers to it.
    void cleanup() { m_pollEditor.reset(); }

    void keyboard_data() { addWindowRows(); }

    // The focus starts in the first field, Enter is the default button and Escape cancels.
    void keyboard()
    {
        QFETCH(QString, window);
        QFETCH(QString, firstFocus);
        QFETCH(QString, defaultButton);
        std::unique_ptr<QWidget> w = open(window);
        // Rows in this table must open a QDialog, because result() and rejection by Escape belong
        // to that class. The main window is therefore checked for names only.
        auto* dialog = qobject_cast<QDialog*>(w.get());
        QVERIFY(dialog);
        // Focus arrives through the event loop, so this retries until some widget has it, and only
        // then is the name compared.
        QTRY_VERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->objectName(), firstFocus);
        auto* button = dialog->findChild<QPushButton*>(defaultButton);
        QVERIFY(button);
        QVERIFY(button->isDefault());
        // Enter presses the dialog's default button, so no other button may be marked as default
        // too.
        for (QPushButton* other : dialog->findChildren<QPushButton*>()) {
            if (other != button)
                QVERIFY2(!other->isDefault(), qPrintable(other->objectName()));
        }
        // Sent to the focused widget, as a real key press would be, so a field that swallows
        // Escape makes the test fail.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!dialog->isVisible());
        // Rejected is 0, which is also the result of a dialog that has not finished; it proves a
        // cancel only together with the check that the dialog was hidden.
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
    }

    void everyControlHasAName_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("main") << u"main"_s;
        // Each string is both the row's label and the key into m_windows, so it must match the
        // factory's name exactly.
        for (const char* name : {"add poll", "edit poll", "answer", "theme", "settings", "poll output", "preview",
                                 "news", "about", "results", "schedule", "settings with sites", "recently deleted",
                                 "restore", "import from WP-Polls", "discard votes"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    // Screen readers and the desktop test layer find controls by these names; a mnemonic letter is
    // used once per window.
    void everyControlHasAName()
    {
        QFETCH(QString, window);
        std::unique_ptr<QWidget> w = open(window);
        QStringList unnamed;
        QMap<QChar, QString> mnemonics;
        // Unnamed controls are collected and reported together at the end, while a mnemonic clash
        // stops at the first one. Comparing window() leaves out children that are top-level
        // windows themselves, such as popups.
        for (QWidget* child : w->findChildren<QWidget*>()) {
            // Controls on hidden pages count too; mnemonics only among what shows together.
            if (child->window() == w.get() && isControl(child) && accessibleName(child).trimmed().isEmpty())
                unnamed.append(child->objectName() + u'(' + QString::fromLatin1(child->metaObject()->className()) +
                               u')');
            // Stays empty for other widgets, which then have no key and are skipped. A label
            // counts only with a buddy, since without one its mnemonic has no widget to move the
            // focus to.
            QString caption;
            if (auto* button = qobject_cast<QAbstractButton*>(child))
                caption = button->text();
            else if (auto* label = qobject_cast<QLabel*>(child); label && label->buddy())
                caption = label->text();
            const QChar key = mnemonicOf(caption);
            // isVisibleTo is false for widgets on a tab page that is not current, so two pages may
            // use the same letter.
            if (key.isNull() || !child->isVisibleTo(w.get()))
                continue;
            // With &Save and &Site in one window, the second one found fails here, and the message
            // names both widgets.
            QVERIFY2(!mnemonics.contains(key),
                     qPrintable(u"&%1 in %2 and %3"_s.arg(key, mnemonics.value(key), child->objectName())));
            mnemonics.insert(key, child->objectName());
        }
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u", "_s)));
    }
};

QTEST_MAIN(TestKeyboardAccess)
#include "TestKeyboardAccess.moc"
