/*
 * Turns voting codes into a PDF of slips to cut apart. WritePdf first has QrModules encode every
 * link into a grid of dark and light modules, and opens the file only when all of them fit. It
 * then lays the slips out in a fixed grid, page after page; drawSlip places the texts and drawQr
 * paints the grid. The output goes through a QSaveFile, so a failure at any step leaves an earlier
 * file of that name as it was.
 */
#include "ui/dialogs/CodeSheet.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QSaveFile>
#include <qrencode.h>

#include <memory>

namespace {

// Gives the free functions here a tr() with the translation context "CodeSheet".
class Text
{
    Q_DECLARE_TR_FUNCTIONS(CodeSheet)
};

// Scanners need a light margin of four modules around the code.
constexpr int kQuietModules = 4;
constexpr int kDpi = 300;

// Fits the code with its margin into box, centred across and set against the top. The shorter side
// decides: 25 modules and two margins of 4 make 33, so a box 330 wide and 400 high gives modules
// of 10.
void drawQr(QPainter& painter, const QList<QList<bool>>& modules, const QRectF& box)
{
    const int side = static_cast<int>(modules.size()) + 2 * kQuietModules;
    const qreal module = std::min(box.width(), box.height()) / side;
    const QPointF origin(box.center().x() - module * side / 2 + module * kQuietModules,
                         box.top() + module * kQuietModules);
    // The margin is painted white with the code, so it stays light whatever lies beneath.
    painter.fillRect(
        QRectF(origin - QPointF(module * kQuietModules, module * kQuietModules), QSizeF(module * side, module * side)),
        Qt::white);
    // One path for all dark modules: squares filled one by one leave hairline seams where they meet once
    // rendered with smoothing, and scanners read those as light lines.
    QPainterPath dark;
    dark.setFillRule(Qt::WindingFill);
    for (qsizetype y = 0; y < modules.size(); ++y) {
        for (qsizetype x = 0; x < modules.at(y).size(); ++x) {
            if (modules.at(y).at(x))
                dark.addRect(QRectF(origin.x() + x * module, origin.y() + y * module, module, module));
        }
    }
    // simplified() merges touching squares into joint outlines, which removes the inner edges.
    painter.fillPath(dark.simplified(), Qt::black);
}

// Built from the bottom up: the title on the lowest line, the code above it, and the QR code in
// the height that remains.
void drawSlip(QPainter& painter, const TCodeSlip& slip, const QString& title, const QList<QList<bool>>& modules,
              const QRectF& cell)
{
    // A thin frame to cut along.
    painter.setPen(QPen(Qt::lightGray, 1, Qt::DashLine));
    painter.drawRect(cell);
    const qreal pad = cell.width() * 0.06;
    const QRectF inner = cell.adjusted(pad, pad, -pad, -pad);
    QFont codeFont(QStringLiteral("DejaVu Sans Mono"));
    codeFont.setStyleHint(QFont::Monospace);
    codeFont.setPointSizeF(12);
    codeFont.setBold(true);
    QFont titleFont(QStringLiteral("DejaVu Sans"));
    titleFont.setPointSizeF(8);
    // Measured for the painter's device: at 300 dots per inch the fonts are far taller in dots
    // than on a screen, and screen metrics would make the lines overlap.
    const qreal codeHeight = QFontMetricsF(codeFont, painter.device()).height();
    const qreal titleHeight = QFontMetricsF(titleFont, painter.device()).height();
    // The factor 1.5 against 1.2 below leaves a gap of 0.3 title heights between the QR code and
    // the text under it.
    const QRectF qrBox(inner.left(), inner.top(), inner.width(), inner.height() - codeHeight - titleHeight * 1.5);
    drawQr(painter, modules, qrBox);
    painter.setPen(Qt::black);
    painter.setFont(codeFont);
    const QRectF codeRect(inner.left(), inner.bottom() - codeHeight - titleHeight * 1.2, inner.width(), codeHeight);
    painter.drawText(codeRect, Qt::AlignHCenter | Qt::AlignVCenter, slip.code);
    painter.setFont(titleFont);
    const QRectF titleRect(inner.left(), inner.bottom() - titleHeight, inner.width(), titleHeight);
    painter.drawText(titleRect, Qt::AlignHCenter | Qt::AlignVCenter,
                     QFontMetricsF(titleFont, painter.device()).elidedText(title, Qt::ElideRight, inner.width()));
}

} // namespace

namespace CodeSheet {

QList<QList<bool>> QrModules(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    // Version 0 lets the library pick the smallest symbol that holds the text. It returns null on
    // failure, which becomes the empty grid that WritePdf tests for.
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> qr(
        QRcode_encodeString8bit(bytes.constData(), 0, QR_ECLEVEL_M), &QRcode_free);
    if (!qr || qr->width <= 0)
        return {};
    QList<QList<bool>> modules(qr->width);
    for (int y = 0; y < qr->width; ++y) {
        modules[y].resize(qr->width);
        for (int x = 0; x < qr->width; ++x)
            modules[y][x] = (qr->data[y * qr->width + x] & 1) != 0;
    }
    return modules;
}

bool WritePdf(const QString& file, const QString& pollTitle, const QList<TCodeSlip>& slips, QString* error)
{
    const auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    QList<QList<QList<bool>>> codes;
    codes.reserve(slips.size());
    for (const TCodeSlip& slip : slips) {
        codes.append(QrModules(slip.link));
        if (codes.last().isEmpty())
            return fail(Text::tr("The link of code %1 is too long for a QR code.").arg(slip.code));
    }
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return fail(out.errorString());
    // Each code lets someone vote: the owner's eyes only.
    out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    {
        // The writer lives in its own block so that it is finished with the file before commit()
        // puts the file in place.
        QPdfWriter writer(&out);
        writer.setResolution(kDpi);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(12, 12, 12, 12),
                                         QPageLayout::Millimeter));
        writer.setTitle(Text::tr("Voting codes: %1").arg(pollTitle));
        writer.setCreator(QStringLiteral("Quorvex"));
        QPainter painter;
        if (!painter.begin(&writer))
            return fail(Text::tr("The PDF could not be started."));
        const QRectF page(0, 0, writer.width(), writer.height());
        const QSizeF cell(page.width() / kColumns, page.height() / kRows);
        for (qsizetype i = 0; i < slips.size(); ++i) {
            if (i > 0 && i % kPerPage == 0)
                writer.newPage();
            // Fills rows from the left: with 3 columns and 12 slips a page, slip 17 has place 5,
            // so it goes to column 2 of row 1 on the second page, counting from 0.
            const int place = static_cast<int>(i % kPerPage);
            const QRectF at(QPointF((place % kColumns) * cell.width(), (place / kColumns) * cell.height()), cell);
            drawSlip(painter, slips.at(i), pollTitle, codes.at(i), at);
        }
        painter.end();
    }
    if (!out.commit())
        return fail(out.errorString());
    return true;
}

} // namespace CodeSheet
