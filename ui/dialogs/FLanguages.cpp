/*
 * Edits the site's language settings and the owner's own wording of visitor texts, one language at
 * a time. load() reads the settings and a first set of texts, and choosing another text language
 * fetches only that language's texts. Typed texts gather in m_editedTexts by language and key, so
 * they outlast a switch, while m_savedTexts holds what the server is known to have. Ok sends the
 * differences between the two, and m_filling keeps the code's own changes to the widgets from
 * being taken for the user's.
 */
#include "ui/dialogs/FLanguages.h"

#include "service/LanguagesClient.h"
#include "ui/widgets/MsgMain.h"
#include "ui_FLanguages.h"

#include <QCoreApplication>
#include <QHeaderView>

namespace {

enum TextColumn : int { kEnglish = 0, kTranslation = 1, kOwnText = 2 };
// The text's key travels on the English cell under this role, so an edited row is traced to its
// key without relying on the words shown.
constexpr int kKeyRole = Qt::UserRole;

} // namespace

TfrmLanguages::TfrmLanguages(TLanguagesClient& client, QWidget* parent)
    : QDialog(parent)
    , m_client(client)
    , m_ui(std::make_unique<Ui::TfrmLanguages>())
{
    m_ui->setupUi(this);
    m_ui->tblTexts->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_ui->tblTexts->setColumnWidth(kEnglish, 220);
    m_ui->tblTexts->setColumnWidth(kTranslation, 220);
    connect(m_ui->btnOk, &QPushButton::clicked, this, &TfrmLanguages::btnOkClick);
    connect(m_ui->btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->cbxTextLanguage, &QComboBox::currentIndexChanged, this, &TfrmLanguages::cbxTextLanguageChange);
    connect(m_ui->tblTexts, &QTableWidget::cellChanged, this, &TfrmLanguages::textEdited);
    setControlsEnabled(false);
}

TfrmLanguages::~TfrmLanguages() = default;

QString TfrmLanguages::LanguageLabel(const TVisitorLanguage& language)
{
    // A language whose two names are equal shows once, as "English"; otherwise both show, as in
    // "Deutsch (German)".
    if (language.nativeName == language.englishName)
        return language.nativeName;
    return QCoreApplication::translate("TfrmLanguages", "%1 (%2)").arg(language.nativeName, language.englishName);
}

TFeatureStatus TfrmLanguages::load()
{
    TSiteLanguages site;
    // No language is asked for here; textsLanguage in the reply tells which one the texts belong
    // to.
    const TFeatureStatus status = m_client.get(QString(), QString(), site);
    if (status == TFeatureStatus::NotSupported) {
        m_ui->lblNotice->setText(m_client.lastError());
        m_ui->lblNotice->setVisible(true);
        setControlsEnabled(false);
        return status;
    }
    if (status != TFeatureStatus::Ok)
        return status;
    m_site = site;
    m_savedSiteLanguage = site.siteLanguage;
    m_savedNegotiate = site.negotiate;
    // Both maps start afresh with each successful load, so edits made against an earlier state are
    // not sent later.
    m_savedTexts.clear();
    m_editedTexts.clear();
    fillLanguages();
    setControlsEnabled(true);
    return status;
}

void TfrmLanguages::setControlsEnabled(bool enabled)
{
    for (QWidget* control : std::initializer_list<QWidget*>{m_ui->cbxSiteLanguage, m_ui->chkNegotiate,
                                                            m_ui->cbxTextLanguage, m_ui->tblTexts, m_ui->btnOk})
        control->setEnabled(enabled);
}

void TfrmLanguages::fillLanguages()
{
    // Adding the first item to an empty combo box selects it and emits currentIndexChanged.
    // Without the flag, filling the list would already run cbxTextLanguageChange.
    m_filling = true;
    m_ui->cbxSiteLanguage->clear();
    m_ui->cbxTextLanguage->clear();
    for (const TVisitorLanguage& language : std::as_const(m_site.languages)) {
        m_ui->cbxSiteLanguage->addItem(LanguageLabel(language), language.tag);
        m_ui->cbxTextLanguage->addItem(LanguageLabel(language), language.tag);
    }
    // A site language the scripts no longer ship still shows as it is, so that Ok does not change it.
    if (m_ui->cbxSiteLanguage->findData(m_site.siteLanguage) < 0) {
        m_ui->cbxSiteLanguage->addItem(m_site.siteLanguage, m_site.siteLanguage);
        m_ui->cbxTextLanguage->addItem(m_site.siteLanguage, m_site.siteLanguage);
    }
    m_ui->cbxSiteLanguage->setCurrentIndex(m_ui->cbxSiteLanguage->findData(m_site.siteLanguage));
    m_ui->cbxTextLanguage->setCurrentIndex(m_ui->cbxTextLanguage->findData(m_site.textsLanguage));
    m_ui->chkNegotiate->setChecked(m_site.negotiate);
    m_filling = false;
    fillTexts();
}

void TfrmLanguages::fillTexts()
{
    m_filling = true;
    const QString language = m_site.textsLanguage;
    // A reference, so the inserts below renew the saved values of this language each time its
    // texts are read. The edits are kept apart: with "Vote" saved and "Poll" typed, coming back to
    // the language shows "Poll" while "Vote" stays the value to compare with.
    QMap<QString, QString>& saved = m_savedTexts[language];
    const QMap<QString, QString> edited = m_editedTexts.value(language);
    const TVisitorLanguage* shipped = m_site.language(language);
    // A language missing from the list gives a null pointer here and is laid out left to right.
    const Qt::LayoutDirection direction = shipped && shipped->rightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
    m_ui->tblTexts->setRowCount(0);
    m_ui->tblTexts->setRowCount(int(m_site.texts.size()));
    for (int row = 0; row < m_site.texts.size(); ++row) {
        const TVisitorText& text = m_site.texts.at(row);
        saved.insert(text.key, text.override);
        auto* english = new QTableWidgetItem(text.source);
        english->setFlags(english->flags() & ~Qt::ItemIsEditable);
        english->setData(kKeyRole, text.key);
        english->setToolTip(text.key);
        auto* translation = new QTableWidgetItem(text.translation);
        translation->setFlags(translation->flags() & ~Qt::ItemIsEditable);
        translation->setToolTip(text.translation);
        // What the user typed earlier wins over the server's text. An edit that cleared the text
        // wins too, since the key is then present with an empty value.
        auto* own = new QTableWidgetItem(edited.value(text.key, text.override));
        // Texts of a right-to-left language start at the right, as visitors read them.
        const Qt::Alignment align = Qt::AlignVCenter | (direction == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft);
        translation->setTextAlignment(align);
        own->setTextAlignment(align);
        m_ui->tblTexts->setItem(row, kEnglish, english);
        m_ui->tblTexts->setItem(row, kTranslation, translation);
        m_ui->tblTexts->setItem(row, kOwnText, own);
    }
    m_filling = false;
}

void TfrmLanguages::textEdited(int row, int column)
{
    // setItem reports a cell change as well, so without m_filling every loaded text would be
    // recorded as an edit.
    if (m_filling || column != kOwnText)
        return;
    const QString key = m_ui->tblTexts->item(row, kEnglish)->data(kKeyRole).toString();
    // Filed under the language whose texts the table holds. The combo box may already name another
    // one while its texts are being fetched.
    m_editedTexts[m_site.textsLanguage].insert(key, m_ui->tblTexts->item(row, kOwnText)->text());
}

void TfrmLanguages::cbxTextLanguageChange()
{
    if (m_filling)
        return;
    const QString language = m_ui->cbxTextLanguage->currentData().toString();
    if (language.isEmpty() || language == m_site.textsLanguage)
        return;
    TSiteLanguages site;
    const TFeatureStatus status = m_client.get(language, QString(), site);
    if (status != TFeatureStatus::Ok) {
        MsgMain::warning(this,
                         tr("The visitor texts in this language could not be read: %1").arg(m_client.lastError()));
        m_filling = true;
        // The table still holds the old language's texts, so the combo box returns to it and the
        // two agree again.
        m_ui->cbxTextLanguage->setCurrentIndex(m_ui->cbxTextLanguage->findData(m_site.textsLanguage));
        m_filling = false;
        return;
    }
    // Only the texts change: the site's settings stay as the user has them in the dialog.
    m_site.languages = site.languages;
    m_site.textsLanguage = site.textsLanguage;
    m_site.texts = site.texts;
    // Runs after m_site has the new language and texts, as it reads both to fill the table and to
    // look up earlier edits.
    fillTexts();
}

bool TfrmLanguages::saveChanges()
{
    const QString siteLanguage = m_ui->cbxSiteLanguage->currentData().toString();
    const bool negotiate = m_ui->chkNegotiate->isChecked();
    // One request carries both settings, so a change of either sends the two. With no language
    // selected the step is skipped, and the texts are still saved.
    if (!siteLanguage.isEmpty() && (siteLanguage != m_savedSiteLanguage || negotiate != m_savedNegotiate)) {
        if (m_client.setSiteLanguage(siteLanguage, negotiate) != TFeatureStatus::Ok) {
            MsgMain::warning(this, tr("The site's language could not be saved: %1").arg(m_client.lastError()));
            return false;
        }
        m_savedSiteLanguage = siteLanguage;
        m_savedNegotiate = negotiate;
    }
    // Goes through the edits of every language visited, not only the one on show. The first
    // failure stops the loop and leaves the dialog open.
    for (auto language = m_editedTexts.cbegin(); language != m_editedTexts.cend(); ++language) {
        for (auto text = language->cbegin(); text != language->cend(); ++text) {
            QString& saved = m_savedTexts[language.key()][text.key()];
            // A text of blanks only would show nothing to visitors: it counts as cleared.
            const QString value = text.value().trimmed().isEmpty() ? QString() : text.value();
            // A text changed and then changed back costs no request, and neither does a blank
            // typed where no own text was saved.
            if (value == saved)
                continue;
            if (m_client.setVisitorText(language.key(), text.key(), value) != TFeatureStatus::Ok) {
                MsgMain::warning(
                    this, tr("Your text for \"%1\" could not be saved: %2").arg(text.key(), m_client.lastError()));
                return false;
            }
            // Noted after each success, so a retry skips what already went through. If the second
            // of three texts fails, the next Ok starts sending at the second.
            saved = value;
        }
    }
    return true;
}

void TfrmLanguages::btnOkClick()
{
    if (saveChanges())
        accept();
}
