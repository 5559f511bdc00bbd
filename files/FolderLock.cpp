/*
 * Ties a lock on one file to the lifetime of an object. take() opens the file, creating it when
 * missing, then repeats a non-blocking attempt until it succeeds or the deadline passes. Each
 * platform has its own open, attempt and destructor; the destructor closes the handle, which ends
 * the lock and leaves the file in place.
 */
#include "files/FolderLock.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

std::unique_ptr<FolderLock> FolderLock::take(const QString& path, Mode mode, int waitMs)
{
    std::unique_ptr<FolderLock> lock(new FolderLock);
    if (!lock->open(path))
        return nullptr;
    const QDeadlineTimer deadline(waitMs);
    // The attempt comes before the deadline check, so a waitMs of 0 still tries once.
    while (!lock->tryLock(mode)) {
        if (deadline.hasExpired())
            return nullptr;
        QThread::msleep(20);
    }
    return lock;
}

#ifdef Q_OS_WIN

bool FolderLock::open(const QString& path)
{
    const HANDLE h = CreateFileW(reinterpret_cast<const wchar_t*>(path.utf16()), GENERIC_READ | GENERIC_WRITE,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return false;
    m_handle = h;
    return true;
}

bool FolderLock::tryLock(Mode mode)
{
    // The zeroed offset and the length 1 make every holder contend for the same first byte.
    OVERLAPPED at{};
    const DWORD flags = LOCKFILE_FAIL_IMMEDIATELY | (mode == Mode::Exclusive ? LOCKFILE_EXCLUSIVE_LOCK : 0);
    return LockFileEx(static_cast<HANDLE>(m_handle), flags, 0, 1, 0, &at) != 0;
}

FolderLock::~FolderLock()
{
    if (m_handle)
        CloseHandle(static_cast<HANDLE>(m_handle)); // closing the handle releases its locks
}

#else

bool FolderLock::open(const QString& path)
{
    // O_CLOEXEC keeps a started program from inheriting the descriptor, which could hold the lock
    // past this object.
    m_fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    return m_fd >= 0;
}

bool FolderLock::tryLock(Mode mode)
{
    // flock, not fcntl: two holders in one process exclude each other too.
    int result = 0;
    do {
        result = ::flock(m_fd, (mode == Mode::Exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    return result == 0;
}

FolderLock::~FolderLock()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

#endif
