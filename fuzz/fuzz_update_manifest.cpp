// The update manifest, its signature file, the issue date and the version numbers. A manifest
// that parses is in its one canonical form: written out again it gives the same bytes.
#include "FuzzSupport.h"
#include "publisher/UpdateManifest.h"
#include "publisher/VersionNumber.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider in(data, size);
    switch (in.ConsumeIntegralInRange(0, 2)) {
    case 0: {
        // fromUtf8 puts a replacement character where the bytes are not valid UTF-8, so the
        // comparison also meets texts that are no numbers at all.
        const QString a = QString::fromUtf8(Fuzz::bytes(in.ConsumeRandomLengthString(40)));
        const QString b = QString::fromUtf8(Fuzz::bytes(in.ConsumeRemainingBytesAsString()));
        const int ab = CompareDecimalNumbers(a, b);
        // Swapping the arguments must turn "greater" into "less"; otherwise two versions could
        // each count as newer than the other.
        FUZZ_CHECK((ab > 0) == (CompareDecimalNumbers(b, a) < 0));
        FUZZ_CHECK(CompareDecimalNumbers(a, a) == 0);
        FUZZ_CHECK(IsNewerVersion(a, b) == (ab > 0));
        (void)IsIssueDate(a);
        break;
    }
    case 1: {
        const QByteArray text = Fuzz::bytes(in.ConsumeRemainingBytesAsString());
        const auto signature = ParseSignatureFile(text);
        // A refused file passes. An accepted one must give the 64 raw bytes of a signature and
        // stay within the size limit for the file.
        FUZZ_CHECK(!signature || (signature->size() == 64 && text.size() <= UpdateFolder::kSignatureFileBytes));
        break;
    }
    default: {
        const QByteArray text = Fuzz::bytes(in.ConsumeRemainingBytesAsString());
        QString error;
        const auto manifest = ParseUpdateManifest(text, &error);
        // The error text is the mirror of the result: a refusal must give a reason, and a success
        // must leave the string empty.
        FUZZ_CHECK(manifest.has_value() == error.isEmpty());
        if (!manifest)
            break;
        FUZZ_CHECK(SerializeUpdateManifest(*manifest) == text);
        FUZZ_CHECK(IsDecimalNumber(manifest->version) && IsIssueDate(manifest->issued));
        for (const TManifestFile& file : manifest->files) {
            FUZZ_CHECK(ManifestPathError(file.path).isEmpty());
            // The hash is held as 32 raw bytes, not as its 64 hex digits.
            FUZZ_CHECK(file.size >= 0 && file.sha256.size() == 32);
            (void)ReleaseFileUrl(QStringLiteral("https://h/liveupdate/quorvex/"), file.path);
        }
        break;
    }
    }
    return 0;
}
