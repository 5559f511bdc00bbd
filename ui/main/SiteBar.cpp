/*
 * Keeps the site selector in step with the session and carries out switches between sites. The
 * selector and the shortcuts all lead to switchTo(), which leaves the work to change() and then
 * runs the m_shown callback to load the new list. change() asks the session, waits in a dialog if
 * the sites are busy, reports problems and refills the selector. The session holds the current
 * site, and the widgets only mirror it.
 */
#include "ui/main/SiteBar.h"

#include "ui/widgets/MsgMain.h"

#include <QComboBox>
#include <QProgressDialog>
#include <QShortcut>
#include <QTimer>

#include <algorithm>
#include <utility>

TSiteBar::TSiteBar(SiteSession& session, QComboBox& selector, QWidget& label, QWidget& window, QWidget& keys,
                   std::function<void()> shown)
    : m_session(session)
    , m_selector(selector)
    , m_label(label)
    , m_window(window)
    , m_shown(std::move(shown))
{
    // activated comes only from the user's choice, not from setCurrentIndex(), so fill() cannot
    // start a switch.
    QObject::connect(&selector, &QComboBox::activated, &window,
                     [this](int index) { switchTo(m_selector.itemText(index)); });
    for (int n = 1; n <= 9; ++n) {
        auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_0 + n)), &keys);
        QObject::connect(shortcut, &QShortcut::activated, &window, [this, n] {
            // The names are looked up at the key press, so the keys follow sites added or removed
            // later; Ctrl+3 does nothing with two sites.
            const QStringList names = m_session.sites().names();
            if (n <= names.size())
                switchTo(names.at(n - 1));
        });
    }
    auto* next = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageDown), &keys);
    QObject::connect(next, &QShortcut::activated, &window, [this] { step(1); });
    auto* previous = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageUp), &keys);
    QObject::connect(previous, &QShortcut::activated, &window, [this] { step(-1); });
    fill();
}

QString TSiteBar::loadCurrent()
{
    QString error;
    const bool whole = m_session.load(&error);
    return readNotice(whole, error);
}

void TSiteBar::fill()
{
    const QStringList names = m_session.sites().names();
    const QSignalBlocker block(m_selector);
    m_selector.clear();
    m_selector.addItems(names);
    // A current site that is not among the names gives -1, which leaves the selector without a
    // choice.
    m_selector.setCurrentIndex(names.indexOf(m_session.sites().current()));
    // A copy that knows one site shows no choice.
    m_selector.setVisible(names.size() > 1);
    m_label.setVisible(names.size() > 1);
}

// With a single site the selector is hidden and its name never seen there, so the address stands
// in for it.
QString TSiteBar::currentName() const
{
    if (m_session.sites().names().size() > 1)
        return m_session.sites().current();
    return m_session.settings().webserver.isEmpty() ? tr("this site") : m_session.settings().webserver;
}

void TSiteBar::step(int delta)
{
    const QStringList names = m_session.sites().names();
    if (names.size() < 2)
        return;
    const int at = std::max(0, int(names.indexOf(m_session.sites().current())));
    // Adding the size keeps the index from going negative: with three sites, a step back from 0
    // gives (0 - 1 + 3) % 3 = 2, and a step on from 2 gives 0.
    switchTo(names.at((at + delta + names.size()) % names.size()));
}

QString TSiteBar::readNotice(bool whole, const QString& error) const
{
    if (whole)
        return {};
    return m_session.settings().keptProtectedPassword.isEmpty()
               ? error
               : tr("%1\n\nThe stored password is kept unchanged. Type it again in Settings to use it on this "
                    "computer.")
                     .arg(error);
}

bool TSiteBar::switchTo(const QString& name)
{
    // Choosing the current site again succeeds without reloading the list.
    if (name == m_session.sites().current()) {
        fill();
        return true;
    }
    if (!change(name))
        return false;
    m_shown();
    return true;
}

bool TSiteBar::change(const QString& name)
{
    SiteSession::Switch result = m_session.switchTo(name);
    if (result.status == SiteSession::SwitchStatus::Busy)
        result = waitForSites(name);
    if (result.status != SiteSession::SwitchStatus::Switched) {
        if (!result.error.isEmpty())
            MsgMain::warning(&m_window, result.error);
        // The user's pick already shows in the selector, so a failed switch must set it back to
        // the site that is still current.
        fill();
        return false;
    }
    // The switch stands even when the settings were not read in full; the user is told and the
    // result is still true.
    if (const QString notice = readNotice(result.whole, result.readError); !notice.isEmpty())
        MsgMain::warning(&m_window, notice);
    fill();
    return true;
}

SiteSession::Switch TSiteBar::waitForSites(const QString& name)
{
    // Another copy holds the sites for a moment: try again now and then, the window painting and the user
    // free to give up, instead of freezing it while the lock is awaited.
    QProgressDialog waiting(tr("Another copy of the program is changing the list of sites. %1 is chosen as soon as it "
                               "has finished.")
                                .arg(name),
                            tr("Stop Waiting"), 0, 0, &m_window);
    waiting.setObjectName(QStringLiteral("prgSitesBusy"));
    waiting.setWindowTitle(tr("Waiting for the Sites"));
    waiting.setWindowModality(Qt::WindowModal);
    // Without this the dialog would wait some seconds before it appears. The range 0 to 0 above
    // makes it a busy indicator, as there is no progress to measure.
    waiting.setMinimumDuration(0);
    waiting.setAutoClose(false);
    waiting.setAutoReset(false);
    SiteSession::Switch result;
    // Stands if the user gives up before the first retry, which comes after 250 ms.
    result.status = SiteSession::SwitchStatus::Busy;
    QTimer retry;
    retry.setInterval(250);
    // Runs inside exec()'s event loop, so the captured locals are still alive. Any answer but
    // Busy, an error included, ends the wait.
    QObject::connect(&retry, &QTimer::timeout, &waiting, [&] {
        result = m_session.retrySwitch(name);
        if (result.status != SiteSession::SwitchStatus::Busy)
            waiting.accept();
    });
    QObject::connect(&waiting, &QProgressDialog::canceled, &waiting, &QDialog::reject);
    retry.start();
    waiting.exec();
    // A switch that went through counts even if the wait was cancelled too. The emptied error
    // makes change() skip its warning.
    if (result.status != SiteSession::SwitchStatus::Switched && waiting.wasCanceled())
        result.error.clear(); // the user chose to stay: nothing to tell
    return result;
}
