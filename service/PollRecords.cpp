/*
 * Takes stored theme lines apart and names the 21 theme values on the wire. The lines come in the
 * form ParseThemeList keeps: comma-separated, still escaped, with the opening quote of the first
 * value and the closing quote of the last left on. ParseThemeLine decodes a whole line, while
 * ThemeIdOfLine and ThemeTitleOfLine pick out one value each.
 */
#include "service/PollRecords.h"

#include "service/WireCodec.h"
#include "util/TextFields.h"

// The order must match Position: encodeThemeFields and CheckThemeText pair each name with the
// value at the same index, so a swap here would send a value under another one's key.
const std::array<const char*, TThemeRecord::kFieldCount> TThemeRecord::kFieldNames = {"theme_id",
                                                                                      "theme_desc",
                                                                                      "theme_pollborderwidth",
                                                                                      "theme_pollbordercolor",
                                                                                      "theme_pollbgcolor",
                                                                                      "theme_resultscolor",
                                                                                      "theme_btntext",
                                                                                      "theme_headerbgcolor",
                                                                                      "theme_headerforecolor",
                                                                                      "theme_headerfont",
                                                                                      "theme_headerfontsize",
                                                                                      "theme_footerbgcolor",
                                                                                      "theme_footerforecolor",
                                                                                      "theme_footerfont",
                                                                                      "theme_footerfontsize",
                                                                                      "theme_questforecolor",
                                                                                      "theme_questfont",
                                                                                      "theme_questfontsize",
                                                                                      "theme_answforecolor",
                                                                                      "theme_answfont",
                                                                                      "theme_answfontsize"};

namespace {

QString withoutQuotes(QString value)
{
    value.remove(u'"');
    return value;
}

} // namespace

TParsedThemeLine ParseThemeLine(const QString& line)
{
    TParsedThemeLine parsed;
    const QStringList fields = SplitFields(line, u',');
    // Extra fields are dropped and a short line fills what it has; the bound also keeps the index
    // inside the array.
    const qsizetype count = std::min<qsizetype>(fields.size(), TThemeRecord::kFieldCount);
    for (qsizetype i = 0; i < count; ++i) {
        QString value = fields.at(i);
        // Just the two ends still carry quotes, as those between values went with the separators.
        // They are removed before decoding, so characters that the decoding yields stay.
        if (i == TThemeRecord::Id || i == TThemeRecord::AnswFontSize)
            value = withoutQuotes(value);
        parsed.record.values[static_cast<std::size_t>(i)] = DecodeWireValue(value);
    }
    parsed.ok = fields.size() >= TThemeRecord::kFieldCount;
    return parsed;
}

// Without a comma the whole line counts as the id. Unlike ParseThemeLine, this does not turn
// escapes back.
QString ThemeIdOfLine(const QString& line)
{
    const qsizetype comma = line.indexOf(u',');
    return withoutQuotes(comma < 0 ? line : line.left(comma));
}

QString ThemeTitleOfLine(const QString& line)
{
    const QStringList fields = SplitFields(line, u',');
    // A line with fewer than two fields has no title and gives empty text.
    return fields.size() > 1 ? DecodeWireValue(fields.at(1)) : QString();
}
