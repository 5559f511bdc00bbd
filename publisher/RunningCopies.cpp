/*
 * Marks each running copy with a locked file of random name, and counts other copies by trying to
 * lock their markers. Within one process the markers form a chain: the constructor puts the new
 * one at its head and the destructor takes it off.
 */
#include "publisher/RunningCopies.h"

#include <QDir>
#include <QLockFile>
#include <QRandomGenerator>

namespace {

constexpr char kPattern[] = "Running-*.lock";

const TRunningCopy*& currentCopy()
{
    static const TRunningCopy* copy = nullptr;
    return copy;
}

} // namespace

TRunningCopy::TRunningCopy(const QString& programFolder)
{
    // The number is padded to 16 hex digits: 255 gives "Running-00000000000000ff.lock", which
    // kPattern matches.
    const QString name =
        QStringLiteral("Running-%1.lock").arg(QRandomGenerator::system()->generate64(), 16, 16, QLatin1Char('0'));
    m_path = programFolder + name;
    auto lock = std::make_unique<QLockFile>(m_path);
    // Only a dead owner makes the marker stale, however long the program runs.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0))
        m_lock = std::move(lock);
    m_previous = std::exchange(currentCopy(), this);
}

TRunningCopy::~TRunningCopy()
{
    // Only the head restores its predecessor, so nested markers must end in reverse order of
    // creation.
    if (currentCopy() == this)
        currentCopy() = m_previous;
}

bool TRunningCopy::held() const
{
    return m_lock != nullptr;
}

const TRunningCopy* TRunningCopy::current()
{
    return currentCopy();
}

int OtherRunningCopies(const QString& programFolder)
{
    const QDir folder(programFolder);
    const TRunningCopy* own = TRunningCopy::current();
    int running = 0;
    for (const QString& name : folder.entryList({QLatin1String(kPattern)}, QDir::Files | QDir::Hidden)) {
        const QString path = folder.filePath(name);
        // The process's own marker is locked as well, and trying it would count this process as
        // another copy.
        if (own && QDir::cleanPath(own->path()) == QDir::cleanPath(path))
            continue;
        QLockFile marker(path);
        marker.setStaleLockTime(0);
        // Taking it succeeds only when its copy has ended; letting go removes it.
        if (!marker.tryLock(0))
            ++running;
    }
    return running;
}
