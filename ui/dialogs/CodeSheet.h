#pragma once

#include <QList>
#include <QString>

// The printable sheet of a closed poll's voting codes: per code a QR code of its personal link, the
// code itself and the poll's title, kPerPage to an A4 page, as PDF through Qt's PDF writer. Cut
// apart, each slip lets one person vote: scanned, it opens the poll with the code filled in.
struct TCodeSlip
{
    QString code;
    QString link;
};

namespace CodeSheet {

inline constexpr int kColumns = 3;
inline constexpr int kRows = 4;
inline constexpr int kPerPage = kColumns * kRows;

// The QR code of text (error correction M), row by row, true for a dark module; empty when text
// cannot be encoded.
[[nodiscard]] QList<QList<bool>> QrModules(const QString& text);
// Writes the sheet to file, whole or not at all; false with why on failure.
[[nodiscard]] bool WritePdf(const QString& file, const QString& pollTitle, const QList<TCodeSlip>& slips,
                            QString* error);

} // namespace CodeSheet
