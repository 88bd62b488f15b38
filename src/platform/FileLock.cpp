#include "platform/FileLock.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLockFile>
#include <algorithm>

namespace
{
// Between tries the owner gets this long; short enough for a window to stay
// responsive through onBusy.
constexpr std::chrono::milliseconds kRetryStep{100};
// How old a lock file that names no owner must be to count as left over.
constexpr std::chrono::milliseconds kUnfinishedAge{2000};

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
        if (RemoveUnfinishedLeftover())
            continue;
        if (deadline.hasExpired())
            return EResult::Busy;
        if (onBusy)
            onBusy();
    }
}

// A writer killed between making the lock file and writing its process id
// into it leaves a file that names no owner; once it is older than any
// writer needs to fill it in, nobody is behind it.
bool CFileWriteLock::RemoveUnfinishedLeftover()
{
    // Two waiters must not both judge and remove: the second could remove
    // the lock the first has just taken.
    QLockFile removing(m_strLockPath + QStringLiteral(".rmlock"));
    if (!removing.tryLock(0) || !IsUnfinishedLeftover())
        return false;
    return m_pLock->removeStaleLockFile();
}

bool CFileWriteLock::IsUnfinishedLeftover() const
{
    qint64 nPid = 0;
    QString strHost;
    QString strApp;
    if (m_pLock->getLockInfo(&nPid, &strHost, &strApp))
        return false;
    const QFileInfo info(m_strLockPath);
    return info.exists() && info.lastModified().msecsTo(QDateTime::currentDateTime()) >
                                std::chrono::milliseconds(kUnfinishedAge).count();
}

void CFileWriteLock::Unlock()
{
    m_pLock->unlock();
}

bool CFileWriteLock::IsLocked() const
{
    return m_pLock->isLocked();
}
