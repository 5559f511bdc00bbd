#pragma once

#include <QString>

#include <memory>

class QLockFile;

// Each running copy of a portable program holds a lock file of its own in the program folder
// ("Running-*.lock"), so that an update can tell whether some copy still runs from the files it
// would replace. The lock dies with its process, so a copy that crashed leaves nothing that
// counts.
class TRunningCopy
{
public:
    // Takes a new marker in the folder (which ends with a separator); held() tells whether it
    // could. The newest copy made is this process's own (current()).
    explicit TRunningCopy(const QString& programFolder);
    ~TRunningCopy();
    TRunningCopy(const TRunningCopy&) = delete;
    TRunningCopy& operator=(const TRunningCopy&) = delete;

    [[nodiscard]] bool held() const;
    [[nodiscard]] const QString& path() const { return m_path; }
    // This process's own marker, or null.
    [[nodiscard]] static const TRunningCopy* current();

private:
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
    const TRunningCopy* m_previous = nullptr;
};

// How many copies run from the folder, this process's own marker aside. Markers left behind by
// copies that have ended are removed on the way; a marker that cannot be checked counts.
[[nodiscard]] int OtherRunningCopies(const QString& programFolder);
