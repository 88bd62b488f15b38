#include "platform/FileLock.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLockFile>
#include <algorithm>

namespace
{
// Between tries the owner gets this long; short enough for a window to stay
// responsive through onBusy.
constexpr std::chrono::milliseconds kRetryStep{100};

// The file a write of strPath replaces, through every link of a chain.
QString LockedTarget(const QString& strPath)
{
    const QFileInfo info(strPath);
    const QString strCanonical = info.canonicalFilePath();
    if (!strCanonical.isEmpty())
        return strCanonical;
    // A file not made yet: its folder may still be reached through links.
    const QString strFolder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return (strFolder.isEmpty() ? info.absolutePath() : strFolder) + u'/' + info.fileName();
}
} // namespace

QString WriteLockPath(const QString& strPath)
{
    const QFileInfo target(LockedTarget(strPath));
    return target.absolutePath() + QStringLiteral("/.") + target.fileName() +
           QStringLiteral(".lock");
}

CFileWriteLock::CFileWriteLock(const QString& strPath)
    : m_strLockPath(WriteLockPath(strPath)), m_pLock(std::make_unique<QLockFile>(m_strLockPath))
{
    // A live owner is never overtaken however long it takes; a dead one is
    // recognised by its process id at once.
    m_pLock->setStaleLockTime(0);
}

CFileWriteLock::~CFileWriteLock() = default;

CFileWriteLock::EResult CFileWriteLock::Lock(std::chrono::milliseconds wait,
                                             const std::function<void()>& onBusy)
{
    const QDeadlineTimer deadline(wait);
    for (std::chrono::milliseconds step{0};; step = kRetryStep)
    {
        const std::chrono::milliseconds left{std::max<qint64>(0, deadline.remainingTime())};
        if (m_pLock->tryLock(std::min(step, left)))
            return EResult::Locked;
        if (m_pLock->error() != QLockFile::LockFailedError)
            return EResult::Denied;
        if (deadline.hasExpired())
            return EResult::Busy;
        if (onBusy)
            onBusy();
    }
}

void CFileWriteLock::Unlock()
{
    m_pLock->unlock();
}

bool CFileWriteLock::IsLocked() const
{
    return m_pLock->isLocked();
}
