/*
 * Builds the HTML a site owner pastes into a page to show a poll, and words a note on which sites
 * may frame it. The constructor fills the memo from EmbedCode, which joins the iframe and the
 * script of FrameHeightScript, and btnOk copies what the memo holds. FramingNote is static and
 * only chooses a text from a framing already read, so a caller can pass its result to
 * showFramingNote, which makes the window taller to fit it.
 */
#include "ui/dialogs/FFormCode.h"

#include "service/SiteFraming.h"
#include "ui/widgets/FitTexts.h"
#include "ui_FFormCode.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>

TfrmFormCode::TfrmFormCode(const QString& webserver, const QString& showScript, const QString& pollId, QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TfrmFormCode>())
{
    m_ui->setupUi(this);
    GrowToFitTexts(this);
    // The size is pinned after GrowToFitTexts has run, so the grown size is the one that gets
    // fixed. showFramingNote replaces it later.
    setFixedSize(size());
    QFont code(QStringLiteral("Arial"));
    m_ui->memForm->setFont(code);
    m_ui->memForm->setStyleSheet(QStringLiteral("color: black;"));
    m_ui->memForm->setPlainText(EmbedCode(webserver, showScript, pollId));
    m_ui->btnOk->setFocus();
    connect(m_ui->btnOk, &QPushButton::clicked, this, &TfrmFormCode::btnOkClick);
    connect(m_ui->btnCancel, &QPushButton::clicked, this, &TfrmFormCode::btnCancelClick);
}

TfrmFormCode::~TfrmFormCode() = default;

QString TfrmFormCode::EmbedCode(const QString& webserver, const QString& showScript, const QString& pollId)
{
    // With host H, script S and poll 7 the frame loads H/S?poll_id=7. Nothing but white space may
    // come between the iframe and the script, because the script finds its frame as the element
    // just before it.
    return QStringLiteral("<iframe src=\"") + webserver + u'/' + showScript + QStringLiteral("?poll_id=") + pollId +
           QStringLiteral("\" width=300 height=300 frameborder=0 scrolling=no></iframe>\n") + FrameHeightScript();
}

// The poll page posts its height; only a message from this very frame, sent by the scripts' own origin, sets it.
QString TfrmFormCode::FrameHeightScript()
{
    // A height that is no number becomes NaN, fails the range test and is ignored. The posted
    // height is that of the content, so a border-box frame needs its padding and borders added:
    // 400 with 10 of padding and 1 of border at top and bottom gives 422px.
    return QStringLiteral(
        "<script>(function (f) {\n"
        "  var origin = new URL(f.src).origin;\n"
        "  window.addEventListener(\"message\", function (e) {\n"
        "    var d = e.data;\n"
        "    if (e.origin !== origin || e.source !== f.contentWindow || !d || d.type !== \"quorvex-height\") return;\n"
        "    var h = Number(d.height);\n"
        "    if (!(h > 0 && h < 100000)) return;\n"
        "    var s = getComputedStyle(f);\n"
        "    if (s.boxSizing === \"border-box\") h += parseFloat(s.paddingTop) + parseFloat(s.paddingBottom) +\n"
        "      parseFloat(s.borderTopWidth) + parseFloat(s.borderBottomWidth);\n"
        "    f.style.height = Math.ceil(h) + \"px\";\n"
        "  });\n"
        "})(document.currentScript.previousElementSibling);</script>");
}

QString TfrmFormCode::FramingNote(TFeatureStatus status, const TSiteFraming& framing, const QString& failure)
{
    const QString where =
        tr("Choose them with \"Sites That May Show the Polls...\" in the menu of the Results button.");
    if (status == TFeatureStatus::NotSupported)
        return tr("Where polloptions.php beside the scripts lists the sites that may show the polls in a frame "
                  "($frame_ancestors), the page must be on a site in that list.");
    if (status != TFeatureStatus::Ok)
        return tr("Which sites may show the poll in a frame could not be read: %1").arg(failure);
    QStringList sites = framing.origins;
    for (const QString& origin : framing.fileOrigins) {
        if (!sites.contains(origin))
            sites.append(origin);
    }
    // The open cases count only while fileOrigins is empty. With "any" and one file origin,
    // control falls through to the last text, which names the listed sites.
    if (framing.keptFromBefore() && framing.fileOrigins.isEmpty())
        return tr("Any site's pages may still show this poll in a frame, as before. Sites set up with the newer "
                  "scripts allow only their own pages and the sites their owner lists.") +
               u' ' + where;
    if (framing.policy == u"any" && framing.fileOrigins.isEmpty())
        return tr("Any site's pages may show this poll in a frame.") + u' ' + where;
    if (sites.isEmpty())
        return tr("Only pages of this site can show this poll in a frame: other sites' pages cannot show it until "
                  "you list those sites.") +
               u' ' + where;
    return tr("Pages of this site and of these sites may show this poll in a frame: %1. Other sites' pages cannot "
              "show it until you list them.")
               .arg(sites.join(QStringLiteral(", "))) +
           u' ' + where;
}

void TfrmFormCode::showFramingNote(const QString& note)
{
    if (note.isEmpty())
        return;
    auto* label = new QLabel(note, this);
    label->setObjectName(QStringLiteral("lblFraming"));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    const QRect intro = m_ui->bsSkinStdLabel1->geometry();
    const int top = m_ui->btnOk->geometry().bottom() + 10;
    // The label has no layout to size it, so its height comes from the wrapped text at the intro's
    // width. With the button's bottom at 300 and a label 40 high, it starts at 310 and the window
    // becomes 362 high.
    label->setGeometry(intro.x(), top, intro.width(), label->heightForWidth(intro.width()));
    label->show();
    setFixedSize(width(), top + label->height() + 12);
}

void TfrmFormCode::btnOkClick()
{
    QGuiApplication::clipboard()->setText(m_ui->memForm->toPlainText());
}

void TfrmFormCode::btnCancelClick()
{
    reject();
}
