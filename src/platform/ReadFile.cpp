#include "platform/ReadFile.h"

#include <QFile>
#include <QFileInfo>

EReadFileResult ReadRegularFile(const QString& strPath, QByteArray& bytes)
{
    // The kind of file is checked before it is opened: opening a pipe for
    // reading waits for a writer.
    const QFileInfo info(strPath);
    if (!info.exists())
        return EReadFileResult::Missing;
    if (!info.isFile())
        return EReadFileResult::NotRegular;
    if (info.size() > kMaxReadFileBytes)
        return EReadFileResult::TooLarge;

    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly))
        return EReadFileResult::Failed;
    // The file may have grown since it was looked at, so the bound holds
    // while reading too.
    constexpr qint64 kChunkBytes = qint64(4) * 1024 * 1024;
    QByteArray read;
    read.reserve(info.size());
    while (!file.atEnd())
    {
        const QByteArray chunk = file.read(kChunkBytes);
        if (file.error() != QFileDevice::NoError)
            return EReadFileResult::Failed;
        if (chunk.isEmpty())
            break;
        read += chunk;
        if (read.size() > kMaxReadFileBytes)
            return EReadFileResult::TooLarge;
    }
    bytes = std::move(read);
    return EReadFileResult::Read;
}
