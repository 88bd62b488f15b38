#pragma once

#include <QString>
#include <chrono>
#include <functional>
#include <memory>

class QLockFile;

// Keeps two Vitaforge processes (two windows, or a window and the command
// line) from reading, changing and writing the same file at once, where the
// second write would silently drop what the first added. The lock is a file
// beside the one it guards, ".NAME.lock", holding the owner's process id; a
// lock whose owner has died (killed, crashed) is taken over at once. The lock
// is advisory: every writer of libraries and templates takes it, readers do
// not need to, as every save replaces the file whole.
class CFileWriteLock
{
public:
    enum class EResult
    {
        Locked,
        Busy,   // another process held it for the whole wait
        Denied, // the lock file cannot be made: the folder is not writable
    };

    // The lock of the file at strPath; a link is followed to the file it names.
    explicit CFileWriteLock(const QString& strPath);
    ~CFileWriteLock();
    CFileWriteLock(const CFileWriteLock&) = delete;
    CFileWriteLock& operator=(const CFileWriteLock&) = delete;

    // Takes the lock, trying again until wait has passed. onBusy runs when
    // another process holds it, once before the first retry and then between
    // retries (to tell the user, and to let a window paint).
    EResult Lock(std::chrono::milliseconds wait, const std::function<void()>& onBusy = {});
    void Unlock();
    bool IsLocked() const;
    QString LockPath() const { return m_strLockPath; }

    // How long a writer waits for another one by default: far longer than
    // the largest library takes to import and save.
    static constexpr std::chrono::milliseconds kDefaultWait{30000};

private:
    bool RemoveUnfinishedLeftover();
    bool IsUnfinishedLeftover() const;

    QString m_strLockPath;
    std::unique_ptr<QLockFile> m_pLock;
};

// The path of the lock file that guards strPath.
QString WriteLockPath(const QString& strPath);
