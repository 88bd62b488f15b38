#include "platform/OutputPath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// As many links as the system itself follows in one path before it gives up.
constexpr int kMaxLinks = 40;

QString AbsolutePath(const QString& strPath)
{
    // Not QFileInfo::absoluteFilePath: it removes ".." by spelling, which
    // goes to another folder than the system does after a link to a folder.
    return QDir::isAbsolutePath(strPath) ? strPath : QDir::currentPath() + u'/' + strPath;
}

// The text of the link at path; false when it cannot be read.
bool ReadLink(const QByteArray& path, qint64 nSize, QString& strTarget)
{
    // The size lstat gives is the length of the target, except on file
    // systems that report none; a target that fills the buffer may be cut, so
    // the buffer grows until one does not.
    QByteArray buffer(qMax<qint64>(nSize + 1, 256), Qt::Uninitialized);
    for (;;)
    {
        const ssize_t nRead = ::readlink(path.constData(), buffer.data(), size_t(buffer.size()));
        if (nRead < 0)
            return false;
        if (nRead < buffer.size())
        {
            strTarget = QFile::decodeName(buffer.first(nRead));
            return true;
        }
        buffer.resize(buffer.size() * 2);
    }
}

// The folder part of an absolute path, as the system reads it.
QString FolderOf(const QString& strPath)
{
    const qsizetype nSlash = strPath.lastIndexOf(u'/');
    return nSlash <= 0 ? QStringLiteral("/") : strPath.left(nSlash);
}

// The path of the file at strEnd (no link) for messages and comparisons:
// canonical when it exists; otherwise its folder made canonical, when that
// exists, and its name.
QString CanonicalTarget(const QString& strEnd)
{
    const QString strCanonical = QFileInfo(strEnd).canonicalFilePath();
    if (!strCanonical.isEmpty())
        return strCanonical;
    const QString strFolder = QFileInfo(FolderOf(strEnd)).canonicalFilePath();
    const QString strName = strEnd.mid(strEnd.lastIndexOf(u'/') + 1);
    return strFolder.isEmpty() ? QDir::cleanPath(strEnd) : QDir(strFolder).filePath(strName);
}

bool SameFile(const struct stat& file, const QString& strOther)
{
    struct stat other;
    return !strOther.isEmpty() && ::stat(QFile::encodeName(strOther).constData(), &other) == 0 &&
           other.st_dev == file.st_dev && other.st_ino == file.st_ino;
}
} // namespace

bool FollowOutputLinks(const QString& strPath, QString& strEnd)
{
    QString strCurrent = AbsolutePath(strPath);
    for (int nLinks = 0; nLinks <= kMaxLinks; ++nLinks)
    {
        const QByteArray path = QFile::encodeName(strCurrent);
        struct stat link;
        QString strTarget;
        if (::lstat(path.constData(), &link) != 0)
        {
            // Nothing there: a new file. A folder on the way that is a loop
            // of links has no end either.
            if (errno == ELOOP)
                return false;
            strEnd = strCurrent;
            return true;
        }
        if (!S_ISLNK(link.st_mode) || !ReadLink(path, link.st_size, strTarget))
        {
            strEnd = strCurrent;
            return true;
        }
        if (QDir::isAbsolutePath(strTarget))
            strCurrent = strTarget;
        else
        {
            const QString strFolder = FolderOf(strCurrent);
            strCurrent =
                strFolder.endsWith(u'/') ? strFolder + strTarget : strFolder + u'/' + strTarget;
        }
    }
    return false;
}

COutputTarget CheckOutputPath(const QString& strPath, const QStringList& sources)
{
    COutputTarget result;
    QString strEnd;
    if (!FollowOutputLinks(strPath, strEnd))
    {
        result.kind = EOutputPath::LinkLoop;
        result.strTarget = AbsolutePath(strPath);
        return result;
    }
    result.strTarget = CanonicalTarget(strEnd);
    const QByteArray end = QFile::encodeName(strEnd);
    struct stat file;
    if (::stat(end.constData(), &file) != 0)
    {
        result.kind = errno == ELOOP ? EOutputPath::LinkLoop : EOutputPath::NewFile;
        return result;
    }
    if (S_ISDIR(file.st_mode))
        result.kind = EOutputPath::Directory;
    else if (!S_ISREG(file.st_mode))
        result.kind = EOutputPath::Special;
    else
    {
        for (qsizetype i = 0; i < sources.size(); ++i)
        {
            if (SameFile(file, sources.at(i)))
            {
                result.kind = EOutputPath::SourceFile;
                result.nSource = i;
                return result;
            }
        }
        const bool bNobodyWrites = (file.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
        // With the ids the write itself runs under, the effective ones.
        const bool bDenied = ::faccessat(AT_FDCWD, end.constData(), W_OK, AT_EACCESS) != 0;
        result.kind = bNobodyWrites || bDenied ? EOutputPath::ReadOnly : EOutputPath::File;
    }
    return result;
}
