#pragma once

#include <QString>

class QSaveFile;

// Flushes, then commits; on failure `why` gets the system's reason. QSaveFile::commit alone can
// miss a write that fails while it flushes its buffer (a full disk), and would then put a
// cut-off file in place of the old one.
[[nodiscard]] bool CommitWhole(QSaveFile& file, QString* why = nullptr);
