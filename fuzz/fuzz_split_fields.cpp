// SplitFields and the line helpers on any text: the fields put back together give the text.
#include "FuzzSupport.h"
#include "util/TextFields.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider in(data, size);
    const QChar delimiter = Windows1252::decode(QByteArray(1, static_cast<char>(in.ConsumeIntegral<quint8>()))).at(0);
    const QString text = Fuzz::wireText(in.ConsumeRemainingBytesAsString());

    QStringList fields{QStringLiteral("stale")};
    SplitFields(text, delimiter, fields);
    FUZZ_CHECK(fields == SplitFields(text, delimiter));
    // Each delimiter closes one field; a non-empty tail is one more.
    const bool tail = !text.isEmpty() && !text.endsWith(delimiter);
    FUZZ_CHECK(fields.size() == text.count(delimiter) + (tail ? 1 : 0));
    FUZZ_CHECK(fields.join(delimiter) + (tail || text.isEmpty() ? QString() : QString(delimiter)) == text);

    const QStringList lines = SplitLines(text);
    for (const QString& line : lines)
        FUZZ_CHECK(!line.contains(u'\r') && !line.contains(u'\n'));
    const QString encoded = EncodeLineBreaks(text);
    FUZZ_CHECK(encoded.size() <= text.size());
    FUZZ_CHECK(!encoded.contains(QStringLiteral("\r\n")));
    return 0;
}
