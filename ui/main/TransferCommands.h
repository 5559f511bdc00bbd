#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <functional>

class HttpClient;
class QMenu;
class QTreeWidget;
class QWidget;
class SiteSession;
class TBackupCommands;
struct TSiteClients;

// Copying or moving polls to another kept site from the poll list's context menu: a backup of them
// here, restored there.
class TTransferCommands
{
    // Its texts are the main window's, as the translations have them.
    Q_DECLARE_TR_FUNCTIONS(TfrmMain)

public:
    // siteName gives the name by which the user knows the current site; relist lists its polls anew.
    TTransferCommands(TSiteClients& clients, HttpClient& http, const SiteSession& session, QTreeWidget& list,
                      QWidget& window, TBackupCommands& backup, std::function<QString()> siteName,
                      std::function<void()> relist);

    // "Copy to Site" and "Move to Site", when there is another site to go to.
    void addMenus(QMenu& context);
    void transfer(const QString& site, bool move);

private:
    // The ticked rows' poll ids, else the highlighted row's; empty after telling the user.
    [[nodiscard]] QStringList pollsToTransfer();
    void addMenu(QMenu& context, const QString& title, const QString& objectName, bool move);

    TSiteClients& m_clients;
    HttpClient& m_http;
    const SiteSession& m_session;
    QTreeWidget& m_list;
    QWidget& m_window;
    TBackupCommands& m_backup;
    std::function<QString()> m_siteName;
    std::function<void()> m_relist;
};
