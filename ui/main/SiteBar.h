#pragma once

#include "files/SiteSession.h"

#include <QCoreApplication>
#include <QString>

#include <functional>

class QComboBox;
class QWidget;

// The site bar above the poll list: which kept site the list shows, the choice of another by the
// selector or the keyboard (Ctrl+1 to Ctrl+9, Ctrl+PgDown, Ctrl+PgUp), and the switch itself, which
// waits without freezing the window while another copy changes the sites.
class TSiteBar
{
    // Its texts are the main window's, as the translations have them.
    Q_DECLARE_TR_FUNCTIONS(TfrmMain)

public:
    // keys is where the shortcuts work; shown runs once another site is current, to show it.
    TSiteBar(SiteSession& session, QComboBox& selector, QWidget& label, QWidget& window, QWidget& keys,
             std::function<void()> shown);

    // Reads the current site's settings; what to tell the user when they could not be read in full.
    [[nodiscard]] QString loadCurrent();
    // The selector as the kept sites are now; a copy that knows one site shows no choice.
    void fill();
    // The name by which the user knows the current site.
    [[nodiscard]] QString currentName() const;
    // Makes name the current site and shows it; false (after saying why) when it could not be switched to.
    bool switchTo(const QString& name);
    // The same without showing it: the list is left as it is.
    bool change(const QString& name);

private:
    void step(int delta);
    [[nodiscard]] QString readNotice(bool whole, const QString& error) const;
    SiteSession::Switch waitForSites(const QString& name);

    SiteSession& m_session;
    QComboBox& m_selector;
    QWidget& m_label;
    QWidget& m_window;
    std::function<void()> m_shown;
};
