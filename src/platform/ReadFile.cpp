#include "platform/ReadFile.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

EReadFileResult ReadRegularFileInto(const QString& strPath,
                                    const std::function<char*(qint64 nBytes)>& room, qint64& nRead)
{
    nRead = 0;
    // The kind of file is checked before it is opened: opening a pipe for
    // reading waits for a writer.
    const QFileInfo info(strPath);
    if (!info.exists())
        return EReadFileResult::Missing;
    if (!info.isFile())
        return EReadFileResult::NotRegular;
    if (info.size() > kMaxReadFileBytes)
        return EReadFileResult::TooLarge;

    // Unbuffered, the bytes go from the file straight into the caller's
    // buffer instead of through QFile's buffer and chunks of their own.
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return EReadFileResult::Failed;
    // The file may have grown since it was looked at, so the bound holds
    // while reading too: the buffer grows by chunks, up to one byte past it.
    constexpr qint64 kChunkBytes = qint64(4) * 1024 * 1024;
    qint64 nRoom = std::min(info.size() + 1, kMaxReadFileBytes + 1);
    char* pBuffer = room(nRoom);
    for (;;)
    {
        if (nRead == nRoom)
        {
            if (nRead > kMaxReadFileBytes)
                return EReadFileResult::TooLarge;
            nRoom = std::min(nRead + kChunkBytes, kMaxReadFileBytes + 1);
            pBuffer = room(nRoom);
        }
        const qint64 nGot = file.read(pBuffer + nRead, nRoom - nRead);
        if (nGot < 0)
            return EReadFileResult::Failed;
        if (nGot == 0)
            return EReadFileResult::Read;
        nRead += nGot;
    }
}

EReadFileResult ReadRegularFile(const QString& strPath, QByteArray& bytes)
{
    QByteArray read;
    qint64 nRead = 0;
    const EReadFileResult result = ReadRegularFileInto(
        strPath,
        [&read](qint64 nBytes)
        {
            read.resize(nBytes);
            return read.data();
        },
        nRead);
    if (result == EReadFileResult::Read)
    {
        read.truncate(nRead);
        bytes = std::move(read);
    }
    return result;
}
