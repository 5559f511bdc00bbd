#pragma once

#include <QString>
#include <QStringList>

// Splits on one delimiter. Each delimiter closes a field (empty ones too); the text after the
// last delimiter is a field only when it is not empty. Quotes get no special treatment.
void SplitFields(const QString& text, QChar delimiter, QStringList& fields);
[[nodiscard]] QStringList SplitFields(const QString& text, QChar delimiter);

// Drops one trailing CR LF, then turns every remaining CR LF into "$$".
[[nodiscard]] QString EncodeLineBreaks(const QString& text);

// Splits at CR LF, lone CR or lone LF; a break at the very end starts no further line.
[[nodiscard]] QStringList SplitLines(const QString& text);
