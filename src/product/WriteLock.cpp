/*
 * Takes a file's write lock, waiting up to a process-wide bound that tests can shorten. It turns
 * the lock's outcome into the message text the caller shows.
 */
#include "product/WriteLock.h"

#include "platform/FileLock.h"
#include "product/Strings.h"
#include "product/UserInterface.h"

#include <QDir>
#include <QFileInfo>

namespace
{
std::chrono::milliseconds g_wait = CFileWriteLock::kDefaultWait;
} // namespace

void SetWriteLockWait(std::chrono::milliseconds wait)
{
    g_wait = wait;
}

QString LockForWriting(CFileWriteLock& lock, const QString& strPath)
{
    const QString strName = QFileInfo(strPath).fileName();
    // The callback sets bWaited when it shows the waiting text, so the progress text is cleared
    // only when it was shown.
    bool bWaited = false;
    const CFileWriteLock::EResult result =
        lock.Lock(g_wait,
                  [&]
                  {
                      bWaited = true;
                      UserInterface().ShowProgress(LoadText(EText::WaitingForSave).arg(strName));
                  });
    if (bWaited)
        UserInterface().ShowProgress(QString());
    switch (result)
    {
    case CFileWriteLock::EResult::Locked:
        return QString();
    case CFileWriteLock::EResult::Busy:
        return LoadText(EText::SaveStillBusy);
    // Denied, and any result not listed, falls through to the folder message, which names the
    // file's folder with native separators.
    case CFileWriteLock::EResult::Denied:
        break;
    }
    return LoadText(EText::FolderNotWritable)
        .arg(QDir::toNativeSeparators(QFileInfo(strPath).absolutePath()));
}
