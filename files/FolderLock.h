#pragma once

#include <QString>

#include <memory>

// A lock on one file that many readers may hold at once, or one writer alone: the sites of a data
// folder are read by the command line while the program may switch them. The system drops it when
// its holder ends, so a copy that died leaves nothing that counts.
class FolderLock
{
public:
    enum class Mode { Shared, Exclusive };

    // Waits up to waitMs for it; nullptr when others held it all that time or the file cannot be opened.
    [[nodiscard]] static std::unique_ptr<FolderLock> take(const QString& path, Mode mode, int waitMs);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    FolderLock() = default;
    [[nodiscard]] bool open(const QString& path);
    [[nodiscard]] bool tryLock(Mode mode);

#ifdef Q_OS_WIN
    void* m_handle = nullptr;
#else
    int m_fd = -1;
#endif
};
