// The edition text and its tag grammar: every tag read points into the text at what it names,
// and the LastNewsId a reader finds is the one just written.
#include "FuzzSupport.h"
#include "files/EditionConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider in(data, size);
    // The id can be negative, so a leading minus sign must survive the writing and reading at the
    // end too.
    const QString id = QString::number(in.ConsumeIntegral<qint32>());
    const QByteArray bytes = Fuzz::bytes(in.ConsumeRemainingBytesAsString());

    const QString text = EditionTextFromBytes(bytes);
    FUZZ_CHECK(!text.contains(QChar(0)));
    FUZZ_CHECK(text.isEmpty() || text.endsWith(QStringLiteral("\r\n")));
    // Three equal counts mean that each CR and each LF belongs to a CRLF pair; a lone one would
    // raise its own count above that of the pairs.
    FUZZ_CHECK(text.count(u'\r') == text.count(u'\n') && text.count(u'\r') == text.count(QStringLiteral("\r\n")));

    qsizetype lastPosition = 0;
    (void)ParseEdition(text, [&](const TTagRead& read) {
        const QString open = QStringLiteral("<%%") + read.name + QStringLiteral("%%>");
        const QString close = QStringLiteral("<%%/") + read.name + QStringLiteral("%%>");
        FUZZ_CHECK(read.from >= lastPosition && read.from <= text.size()); // tags are read in order
        lastPosition = read.from;
        // A negative openAt means that the opening tag was not found, and a negative closeAt below
        // that it was never closed. Neither may carry a value.
        if (read.openAt < 0) {
            FUZZ_CHECK(read.value.isEmpty());
            return;
        }
        FUZZ_CHECK(read.openAt >= read.from && read.openAt + open.size() <= text.size());
        FUZZ_CHECK(FindEditionTag(text, read.openAt, open) == read.openAt);
        if (read.closeAt < 0) {
            FUZZ_CHECK(read.value.isEmpty());
            return;
        }
        // The value starts right behind the opening tag: with the 16 characters of
        // <%%LastNewsId%%> at openAt 5, valueAt is 21, and a closeAt of 23 gives a value of two
        // characters.
        const qsizetype valueAt = read.openAt + open.size();
        FUZZ_CHECK(read.closeAt >= valueAt && read.closeAt + close.size() <= text.size());
        FUZZ_CHECK(read.value == text.mid(valueAt, read.closeAt - valueAt));
    });

    const QString updated = SetLastNewsIdInText(text, id);
    qsizetype position = 0;
    FUZZ_CHECK(ReadTagValue(updated, position, u"<%%LastNewsId%%>", u"<%%/LastNewsId%%>") == id);
    return 0;
}
