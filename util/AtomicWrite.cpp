/*
 * Completes or opens a QSaveFile write, giving it up on failure so that an existing file stays in
 * place.
 */
#include "util/AtomicWrite.h"

#include <QSaveFile>

bool CommitWhole(QSaveFile& file, QString* why)
{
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
    if (file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return true;
    file.cancelWriting();
    return false;
}
