#include "util/AtomicWrite.h"

#include <QSaveFile>

bool CommitWhole(QSaveFile& file, QString* why)
{
    if (!file.flush() || file.error() != QFileDevice::NoError) {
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
