#pragma once

#include <QByteArrayView>
#include <QString>

class QIODevice;
class QSaveFile;

// Flushes, then commits; on failure `why` gets the system's reason. QSaveFile::commit alone can
// miss a write that fails while it flushes its buffer (a full disk), and would then put a
// cut-off file in place of the old one.
[[nodiscard]] bool CommitWhole(QSaveFile& file, QString* why = nullptr);

// Opens for writing with the new file the owner's alone (read and write), before a byte is
// written: QSaveFile would otherwise give it the old file's mode, or the umask's when new.
[[nodiscard]] bool OpenOwnerOnly(QSaveFile& file);

// A file that holds the owner's data (a backup, results): the whole of bytes, or of source read
// from where it stands to its end, as path, readable by its owner alone; or nothing, and an old
// file at path stays as it was. False with the system's reason in why.
[[nodiscard]] bool WriteOwnerOnlyWhole(const QString& path, QByteArrayView bytes, QString* why = nullptr);
[[nodiscard]] bool CopyOwnerOnlyWhole(QIODevice& source, const QString& path, QString* why = nullptr);
