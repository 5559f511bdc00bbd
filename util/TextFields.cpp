/*
 * Cuts text into fields or lines in one forward scan, with start marking the first character not
 * yet stored, and flattens CR LF pairs.
 */
#include "util/TextFields.h"

void SplitFields(const QString& text, QChar delimiter, QStringList& fields)
{
    fields.clear();
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == delimiter) {
            fields.append(text.mid(start, i - start));
            start = i + 1;
        }
    }
    // Splitting "a,,b," at commas gives "a", "" and "b"; start then equals the size, so no fourth
    // field follows.
    if (start < text.size())
        fields.append(text.mid(start));
}

QStringList SplitFields(const QString& text, QChar delimiter)
{
    QStringList fields;
    SplitFields(text, delimiter, fields);
    return fields;
}

QString EncodeLineBreaks(const QString& text)
{
    QString result = text;
    // Must precede the replace, or "a\r\n" would end as "a$$" instead of "a".
    if (result.endsWith(QStringLiteral("\r\n")))
        result.chop(2);
    result.replace(QStringLiteral("\r\n"), QStringLiteral("$$"));
    return result;
}

QStringList SplitLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c == u'\r' || c == u'\n') {
            lines.append(text.mid(start, i - start));
            // Steps over the LF of a pair, which would otherwise add an empty line.
            if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n')
                ++i;
            start = i + 1;
        }
    }
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}
