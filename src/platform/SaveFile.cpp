#include "platform/SaveFile.h"

#include "platform/OutputPath.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// An open file descriptor, closed when it goes; closing it also drops its lock.
class CFileHandle
{
public:
    explicit CFileHandle(int nFd) : m_nFd(nFd) {}
    ~CFileHandle()
    {
        if (m_nFd >= 0)
            ::close(m_nFd);
    }
    CFileHandle(const CFileHandle&) = delete;
    CFileHandle& operator=(const CFileHandle&) = delete;
    int Get() const { return m_nFd; }

private:
    int m_nFd;
};

bool WriteAll(int nFd, const QByteArray& bytes)
{
    const char* p = bytes.constData();
    qsizetype nLeft = bytes.size();
    while (nLeft > 0)
    {
        const ssize_t nWritten = ::write(nFd, p, size_t(nLeft));
        if (nWritten < 0 && errno == EINTR)
            continue;
        if (nWritten == 0)
            errno = ENOSPC;
        if (nWritten <= 0)
            return false;
        p += nWritten;
        nLeft -= nWritten;
    }
    return true;
}

// Removes the temporaries that killed saves of strName left in strFolder. A
// save in progress holds a lock on its temporary, and the system drops the
// lock when the process ends however it ends, so a temporary that can be
// locked belongs to no running save.
void RemoveLeftTemporaries(const QString& strFolder, const QString& strName)
{
    const QString strPrefix = SaveTemporaryPrefix(strName);
    const QDir folder(strFolder);
    const QStringList entries = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& strEntry : entries)
    {
        if (!strEntry.startsWith(strPrefix))
            continue;
        const QByteArray path = QFile::encodeName(folder.filePath(strEntry));
        const CFileHandle file(::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
        if (file.Get() >= 0 && ::flock(file.Get(), LOCK_EX | LOCK_NB) == 0)
            ::unlink(path.constData());
    }
}

// The file a save of strPath replaces: the end of its chain of links, else
// strPath. False, errno set, when there is no such file to replace: the links
// go round, or what is there is no regular file (a folder, a device, a pipe,
// a socket), which the new file must never take the place of.
bool SaveTarget(const QString& strPath, QString& strFolder, QString& strName)
{
    QString strEnd;
    if (!FollowOutputLinks(strPath, strEnd))
    {
        errno = ELOOP;
        return false;
    }
    struct stat existing;
    if (::lstat(QFile::encodeName(strEnd).constData(), &existing) == 0 &&
        !S_ISREG(existing.st_mode))
    {
        errno = S_ISDIR(existing.st_mode) ? EISDIR : EPERM;
        return false;
    }
    const qsizetype nSlash = strEnd.lastIndexOf(u'/');
    strFolder = nSlash == 0 ? QStringLiteral("/") : strEnd.left(nSlash);
    strName = strEnd.mid(nSlash + 1);
    return true;
}

// Makes the rename itself durable, so that after a crash of the system the
// folder names the new file.
void SyncFolder(const QString& strFolder)
{
    const CFileHandle folder(
        ::open(QFile::encodeName(strFolder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.Get() >= 0)
        ::fsync(folder.Get());
}
} // namespace

QString SaveTemporaryPrefix(const QString& strName)
{
    return u'.' + strName + QStringLiteral(".saving-");
}

bool WriteFileAtomically(const QString& strPath, const QByteArray& bytes, QString* pstrError)
{
    QString strFolder;
    QString strName;
    if (!SaveTarget(strPath, strFolder, strName))
    {
        if (pstrError)
            *pstrError = qt_error_string(errno);
        return false;
    }
    RemoveLeftTemporaries(strFolder, strName);

    const QByteArray temporaryPath =
        QFile::encodeName(strFolder + u'/' + SaveTemporaryPrefix(strName) +
                          QString::number(QRandomGenerator::global()->generate64(), 36));
    const QByteArray targetPath = QFile::encodeName(strFolder + u'/' + strName);
    const CFileHandle file(
        ::open(temporaryPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    bool bSaved = file.Get() >= 0;
    if (bSaved)
    {
        // The lock says a save is running; the new file takes the old one's
        // permissions, as a user who made a file private expects it to stay.
        struct stat old;
        bSaved = ::flock(file.Get(), LOCK_EX) == 0 &&
                 (::stat(targetPath.constData(), &old) != 0 ||
                  ::fchmod(file.Get(), old.st_mode & 07777) == 0) &&
                 WriteAll(file.Get(), bytes) && ::fsync(file.Get()) == 0 &&
                 ::rename(temporaryPath.constData(), targetPath.constData()) == 0;
        const int nError = errno;
        if (!bSaved)
            ::unlink(temporaryPath.constData());
        errno = nError;
    }
    if (!bSaved && pstrError)
        *pstrError = qt_error_string(errno);
    if (bSaved)
        SyncFolder(strFolder);
    return bSaved;
}
