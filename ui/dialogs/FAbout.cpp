/*
 * Fills a small fixed-size box with the edition's texts. The constructor prepares the widgets,
 * then hands over to FormCreate, which only sets texts; nothing is kept afterwards but the
 * widgets.
 */
#include "ui/dialogs/FAbout.h"

#include "ui_FAbout.h"
#include "util/TextFields.h"

#include <QGuiApplication>
#include <QScreen>

TfrmAbout::TfrmAbout(const TEditionConfig& edition, const QString& programVersion, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_ui(std::make_unique<Ui::TfrmAbout>())
{
    m_ui->setupUi(this);
    setFixedSize(368, 211);
    // Works on a copy of the box's own palette, so only the text colour changes and the other
    // roles stay.
    QPalette black = m_ui->memAbout->palette();
    black.setColor(QPalette::Text, Qt::black);
    m_ui->memAbout->setPalette(black);
    // Needs the fixed size set above: on a free area of 1920 by 1080 the centre 959,539 less the
    // box's 183,105 gives 776,434.
    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    for (QLabel* label : {m_ui->lblProductName, m_ui->lblProductVersion, m_ui->lblCopyright})
        label->setTextFormat(Qt::PlainText); // edition texts are shown, never interpreted
    connect(m_ui->editAbout, &QPushButton::clicked, this, &TfrmAbout::editAboutClick);
    FormCreate(edition, programVersion);
}

// Defined here because the header only declares Ui::TfrmAbout, and unique_ptr needs the full type
// to delete it.
TfrmAbout::~TfrmAbout() = default;

void TfrmAbout::FormCreate(const TEditionConfig& edition, const QString& programVersion)
{
    // Joined as they are: an edition without a value leaves its place empty.
    setWindowTitle(tr("About ") + edition.ApplicationName + QStringLiteral("..."));
    m_ui->lblProductName->setText(edition.ApplicationName);
    m_ui->lblProductVersion->setText(tr("Product Version: ") + programVersion);
    m_ui->lblCopyright->setText(tr("Copyright (c) ") + edition.CopyrightYears + u' ' + edition.CopyrightCompany);
    m_ui->memAbout->setPlainText(SplitLines(edition.AboutText).join(u'\n'));
}

void TfrmAbout::editAboutClick()
{
    accept();
}
