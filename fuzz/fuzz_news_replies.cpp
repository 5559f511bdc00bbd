// The publisher's news replies and their "$" escapes.
#include "FuzzSupport.h"
#include "publisher/NewsReplies.h"
#include "util/HexEscapes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider in(data, size);
    if (in.ConsumeBool()) {
        // Every character written as "$" and its byte in hex (either case) comes back.
        const QString text = Fuzz::wireText(in.ConsumeRandomLengthString(256));
        // The text came out of Windows1252::decode, so encode is expected to have a byte for each
        // character and its result is used without a test.
        const QByteArray bytes = *Windows1252::encode(text);
        const bool upper = in.ConsumeBool();
        QString escaped;
        // Each byte takes three characters, so 0x0a becomes "$0a" and 0xe9 becomes "$e9". The cast
        // to uchar keeps bytes from 0x80 up from turning negative where char is signed.
        for (char c : bytes)
            escaped += u'$' + QString::number(static_cast<uchar>(c), 16).rightJustified(2, u'0');
        if (upper)
            escaped = escaped.toUpper();
        FUZZ_CHECK(DecodeHexEscapes(escaped) == text);
        // A "$" with anything but hex after it spoils the whole text.
        FUZZ_CHECK(DecodeHexEscapes(escaped + QStringLiteral("$g")).isEmpty());
        return 0;
    }
    const QString reply = Fuzz::wireText(in.ConsumeRemainingBytesAsString());
    (void)DecodeHexEscapes(reply);
    const QString trimmed = TrimNewsReply(reply);
    // Either nothing is left, or both ends are above the blank, 0x20; control characters inside
    // the text are allowed.
    FUZZ_CHECK(trimmed.isEmpty() || (trimmed.front().unicode() > 0x20 && trimmed.back().unicode() > 0x20));
    for (TNewsRequest request : {TNewsRequest::List, TNewsRequest::Latest, TNewsRequest::Details})
        (void)NewsErrorMessage(trimmed, request);
    if (!IsNewsSuccess(trimmed))
        return 0;
    // The first item marks what the caller already had in the list, which is why the loop below
    // starts at 1.
    QStringList items{QStringLiteral("kept")};
    ParseNewsList(trimmed, items);
    FUZZ_CHECK(items.first() == u"kept"); // appends, never clears
    for (qsizetype i = 1; i < items.size(); ++i) {
        FUZZ_CHECK(!items.at(i).isEmpty() && items.at(i) != u"OK" && !items.at(i).contains(kNewsRecordSeparator));
        // The caret separates the fields of a record, so one left in an id or title would mean a
        // wrong split.
        const TNewsRecord record = SplitNewsRecord(items.at(i));
        FUZZ_CHECK(!record.id.contains(u'^') && !record.title.contains(u'^'));
    }
    const TNewsRecord latest = ParseLatestNews(trimmed);
    FUZZ_CHECK(!latest.id.contains(u'^'));
    (void)ParseNewsDetails(trimmed);
    return 0;
}
