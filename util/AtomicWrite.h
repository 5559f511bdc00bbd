#pragma once

#include <QString>

class QSaveFile;

// Flushes, then commits; on failure `why` gets the system's reason. QSaveFile::commit alone can
// miss a write that fails while it flushes its buffer (a full disk), and would then put a
// cut-off file in place of the old one.
[[nodiscard]] bool CommitWhole(QSaveFile& file, QString* why = nullptr);

// Opens for writing with the new file the owner's alone (read and write), before a byte is
// written: QSaveFile would otherwise give it the old file's mode, or the umask's when new.
[[nodiscard]] bool OpenOwnerOnly(QSaveFile& file);
