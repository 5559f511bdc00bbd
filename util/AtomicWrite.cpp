/*
 * Writes files so that the target path gets either the whole new content or none of it. QSaveFile
 * collects the bytes in a temporary file and puts it in place on commit. The two public writers
 * differ only in the function that fills the file; opening, permissions, cancelling and committing
 * are shared.
 */
#include "util/AtomicWrite.h"

#include <QSaveFile>

#include <functional>

bool CommitWhole(QSaveFile& file, QString* why)
{
    // Flushing brings out a write error still hidden in the buffer, such as a full disk, while the
    // file can be cancelled.
    if (!file.flush() || file.error() != QFileDevice::NoError) {
        // Read before cancelWriting, which sets an error text of its own.
        if (why)
            *why = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        if (why)
            *why = file.errorString();
        return false;
    }
    return true;
}

bool OpenOwnerOnly(QSaveFile& file)
{
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Set before any content is written, so the bytes are not first stored under wider
    // permissions.
    if (file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return true;
    file.cancelWriting();
    return false;
}

namespace {

// fill returns false to abandon the write, and may put its own reason in why.
bool writeOwnerOnly(const QString& path, QString* why, const std::function<bool(QSaveFile&)>& fill)
{
    QSaveFile file(path);
    if (!OpenOwnerOnly(file)) {
        if (why)
            *why = file.errorString();
        return false;
    }
    if (!fill(file)) {
        // A reason given by fill, such as a read error of the source, is kept.
        if (why && why->isEmpty())
            *why = file.errorString();
        file.cancelWriting();
        return false;
    }
    return CommitWhole(file, why);
}

} // namespace

bool WriteOwnerOnlyWhole(const QString& path, QByteArrayView bytes, QString* why)
{
    return writeOwnerOnly(path, why, [bytes](QSaveFile& file) {
        // A short write counts as a failure.
        return file.write(bytes.data(), bytes.size()) == bytes.size();
    });
}

bool CopyOwnerOnlyWhole(QIODevice& source, const QString& path, QString* why)
{
    return writeOwnerOnly(path, why, [&source, why](QSaveFile& file) {
        // Copies in blocks of 65536 bytes, so 150000 bytes take two full blocks and one of 18928.
        QByteArray block(1 << 16, Qt::Uninitialized);
        while (true) {
            const qint64 n = source.read(block.data(), block.size());
            // Zero bytes read means the end, so an empty source gives an empty file.
            if (n == 0)
                return true;
            if (n < 0) {
                if (why)
                    *why = source.errorString();
                return false;
            }
            if (file.write(block.constData(), n) != n)
                return false;
        }
    });
}
