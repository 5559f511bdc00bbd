// The Results button's menu, its shortcuts and the poll list's context menu; what they do is
// TResultsCommands' and the other commands' own.
#include "ui/main/BackupCommands.h"
#include "ui/main/FMain.h"
#include "ui/main/ResultsCommands.h"
#include "ui/main/TransferCommands.h"
#include "ui_FMain.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMenu>
#include <QShortcut>
#include <QToolButton>

// Must run before the first successful ListPolls, which calls m_results. m_transfer and m_backup
// may be created later, as they are used only when the context menu opens.
void TfrmMain::setupResultsCommands()
{
    // TResultsCommands keeps a reference to m_choose, not a copy, so a chooser put in its place
    // later is the one the next export uses.
    m_choose.save = [](QWidget* parent, const QString& caption, const QString& suggested, const QString& filter) {
        return QFileDialog::getSaveFileName(parent, caption, suggested, filter);
    };
    m_results =
        std::make_unique<TResultsCommands>(*m_clients, *m_http, *m_ui->lvwItems, *this, m_choose);
    // The arrow holds the export of every poll and the site's other views.
    QToolButton* results = m_ui->btnPollResults;
    auto* menu = new QMenu(results);
    QAction* exportAll = menu->addAction(tr("Export All Results..."));
    // Object names stay the same in every language, so an action can be found without its
    // translated text.
    exportAll->setObjectName(QStringLiteral("actExportAllResults"));
    QAction* languages = menu->addAction(tr("Visitor Languages..."));
    languages->setObjectName(QStringLiteral("actVisitorLanguages"));
    QAction* codes = menu->addAction(tr("Voting Codes..."));
    codes->setObjectName(QStringLiteral("actVotingCodes"));
    connect(codes, &QAction::triggered, this, &TfrmMain::votingCodesClick);
    QAction* wpImport = menu->addAction(tr("Import from WP-Polls..."));
    wpImport->setObjectName(QStringLiteral("actImportWpPolls"));
    QAction* framing = menu->addAction(tr("Sites That May Show the Polls..."));
    framing->setObjectName(QStringLiteral("actFraming"));
    connect(framing, &QAction::triggered, this, &TfrmMain::framingClick);
    // setMenu does not take ownership; the menu is freed because the button is its parent.
    results->setMenu(menu);
    connect(languages, &QAction::triggered, this, &TfrmMain::visitorLanguagesClick);
    connect(wpImport, &QAction::triggered, this, &TfrmMain::importWpPollsClick);
    connect(results, &QToolButton::clicked, this, [this] { m_results->showResults(); });
    connect(exportAll, &QAction::triggered, this, [this] { m_results->exportAll(); });

    // Shortcuts work in their parent's whole window by default, so the focus need not be in the
    // status bar.
    auto* showShortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_R), m_ui->stsMain);
    connect(showShortcut, &QShortcut::activated, this, [this] { m_results->showResults(); });
    auto* exportShortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E), m_ui->stsMain);
    connect(exportShortcut, &QShortcut::activated, this, [this] { m_results->exportAll(); });

    m_ui->lvwItems->setContextMenuPolicy(Qt::CustomContextMenu);
    // The menu is built anew at each request, so its entries follow the highlight of that moment.
    // It lives on the stack, and the actions go with it.
    connect(m_ui->lvwItems, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu context(this);
        // Text after a tab is shown in the shortcut column without registering a key. A real
        // shortcut here would compete with the QShortcut above for Ctrl+R.
        QAction* show = context.addAction(tr("Results") + QStringLiteral("\tCtrl+R"));
        show->setEnabled(!m_ui->lvwItems->selectedItems().isEmpty());
        QAction* codes = context.addAction(tr("Voting Codes..."));
        codes->setEnabled(show->isEnabled());
        QAction* all = context.addAction(tr("Export All Results...") + QStringLiteral("\tCtrl+Shift+E"));
        m_transfer->addMenus(context);
        context.addSeparator();
        connect(context.addAction(tr("Recently Deleted...")), &QAction::triggered, this,
                [this] { m_backup->recentlyDeleted(); });
        // The point arrives in viewport coordinates, as for every scroll area, so the viewport
        // maps it. exec() returns null when the menu is dismissed, which matches none of the
        // actions below; "Recently Deleted..." runs through its own connection instead.
        QAction* chosen = context.exec(m_ui->lvwItems->viewport()->mapToGlobal(at));
        if (chosen == show)
            m_results->showResults();
        else if (chosen == all)
            m_results->exportAll();
        else if (chosen == codes)
            votingCodesClick();
    });
}
