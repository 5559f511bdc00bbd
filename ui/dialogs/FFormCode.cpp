#include "ui/dialogs/FFormCode.h"

#include "ui/widgets/FitTexts.h"
#include "ui_FFormCode.h"

#include <QClipboard>
#include <QGuiApplication>

TfrmFormCode::TfrmFormCode(const QString& webserver, const QString& showScript, const QString& pollId, QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TfrmFormCode>())
{
    m_ui->setupUi(this);
    GrowToFitTexts(this);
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
    return QStringLiteral("<iframe src=\"") + webserver + u'/' + showScript + QStringLiteral("?poll_id=") + pollId +
           QStringLiteral("\" width=300 height=300 frameborder=0 scrolling=no></iframe>\n") + FrameHeightScript();
}

// The poll page posts its height; only a message from this very frame, sent by the scripts' own origin, sets it.
QString TfrmFormCode::FrameHeightScript()
{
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

void TfrmFormCode::btnOkClick()
{
    QGuiApplication::clipboard()->setText(m_ui->memForm->toPlainText());
}

void TfrmFormCode::btnCancelClick()
{
    reject();
}
