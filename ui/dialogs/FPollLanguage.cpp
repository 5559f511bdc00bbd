// The poll editor's language: which of the shipped languages the poll's visitor pages speak, or the
// site's. Read when the editor opens an existing poll (a new one reads the list when the box is first
// opened), and sent in its own action after the poll itself was saved.
#include "service/SiteClients.h"
#include "ui/dialogs/FPoll.h"
#include "ui/widgets/MsgMain.h"
#include "ui_FPoll.h"

#include <QComboBox>
#include <QLabel>

#include <functional>
#include <utility>

namespace {

// Fills itself when first opened, so that an editor the user never asks for languages sends nothing.
class TLazyComboBox : public QComboBox
{
public:
    using QComboBox::QComboBox;
    std::function<void()> beforePopup;

    void showPopup() override
    {
        if (beforePopup)
            std::exchange(beforePopup, {})();
        QComboBox::showPopup();
    }
};

} // namespace

void TfrmPoll::setupLanguage()
{
    auto* box = new TLazyComboBox(m_ui->stsGeneral);
    box->beforePopup = [this] { loadLanguages(); };
    m_cbxLanguage = box;
    m_cbxLanguage->setObjectName(QStringLiteral("cbxLanguage"));
    m_cbxLanguage->setAccessibleName(tr("Language of the poll's pages"));
    m_cbxLanguage->addItem(tr("Site's language"), QString());
    auto* label = new QLabel(tr("&Language:"), m_ui->stsGeneral);
    label->setObjectName(QStringLiteral("lblLanguage"));
    label->setBuddy(m_cbxLanguage);
    m_ui->layGeneral->addRow(label, m_cbxLanguage);
    // Known older scripts: disabled with the reason at once, without asking again.
    if (m_clients.languages.knownMissing())
        loadLanguages();
}

void TfrmPoll::loadLanguages()
{
    if (m_languagesRead)
        return;
    m_languagesRead = true;
    TSiteLanguages site;
    const QString pollId = isEditMode() ? m_pollId : QString();
    const TFeatureStatus status = m_clients.languages.get(QString(), pollId, site);
    if (status == TFeatureStatus::NotSupported) {
        m_cbxLanguage->setEnabled(false);
        m_cbxLanguage->setToolTip(tr("Newer poll scripts add visitor languages. Upload the scripts that came with "
                                     "this program to set a poll's language."));
        return;
    }
    if (status != TFeatureStatus::Ok) {
        // Without the poll's language, a save could change it unasked: the box stays out of use.
        m_cbxLanguage->setEnabled(false);
        m_cbxLanguage->setToolTip(tr("The poll's language could not be read: %1").arg(m_service.lastError()));
        return;
    }
    const QSignalBlocker block(m_cbxLanguage);
    m_cbxLanguage->clear();
    m_cbxLanguage->addItem(tr("Site's language"), QString());
    for (const TVisitorLanguage& language : std::as_const(site.languages))
        m_cbxLanguage->addItem(language.nativeName, language.tag);
    if (isEditMode()) {
        // A language the scripts no longer ship still shows, so that saving the poll keeps it.
        if (!site.pollLanguage.isEmpty() && m_cbxLanguage->findData(site.pollLanguage) < 0)
            m_cbxLanguage->addItem(site.pollLanguage, site.pollLanguage);
        m_savedLanguage = site.pollLanguage;
    }
    m_cbxLanguage->setCurrentIndex(std::max(0, m_cbxLanguage->findData(m_savedLanguage)));
    m_cbxLanguage->setToolTip(site.language(site.siteLanguage)
                                  ? tr("The site's language is %1.").arg(site.language(site.siteLanguage)->nativeName)
                                  : QString());
}

QString TfrmPoll::pollLanguage() const
{
    return m_cbxLanguage->currentData().toString();
}

bool TfrmPoll::languageChanged() const
{
    return m_languagesRead && m_cbxLanguage->isEnabled() && pollLanguage() != m_savedLanguage;
}

bool TfrmPoll::saveLanguage(const QString& pollId, const QString& notFound)
{
    const TFeatureStatus status =
        pollId.isEmpty() ? TFeatureStatus::Failed : m_clients.languages.setPollLanguage(pollId, pollLanguage());
    if (status != TFeatureStatus::Ok) {
        MsgMain::warning(
            this, tr("The poll was saved, but its language could not be saved: %1")
                      .arg(pollId.isEmpty() || m_service.lastError().isEmpty() ? notFound : m_service.lastError()));
        return false;
    }
    m_savedLanguage = pollLanguage();
    return true;
}
