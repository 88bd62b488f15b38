#pragma once

#include <QString>
#include <chrono>

class CFileWriteLock;

// Takes lock for a read-change-write of its file. While another Vitaforge
// process holds it, the user is told ("Vitaforge is saving FILE in another
// window; trying again...") and the lock is tried again for a bounded time.
// Gives an empty text once the lock is held, and otherwise the reason, for
// the caller's "cannot be written" message: nothing may be written then.
QString LockForWriting(CFileWriteLock& lock, const QString& strPath);

// How long LockForWriting waits (CFileWriteLock::kDefaultWait unless a test
// sets less).
void SetWriteLockWait(std::chrono::milliseconds wait);
