#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

// Files the program reads whole: libraries, templates, help texts. Only
// regular files are read (a pipe would block the program for ever, a device
// such as /dev/zero never ends), and only up to a bound far above any real
// library, so that no file can exhaust memory.
inline constexpr qint64 kMaxReadFileBytes = qint64(256) * 1024 * 1024;

enum class EReadFileResult
{
    Read,
    Missing,    // nothing at that path
    NotRegular, // a folder, pipe, device or socket
    TooLarge,   // more than kMaxReadFileBytes
    Failed,     // it exists but could not be opened or read
};

// Reads the whole file into bytes; bytes is untouched unless the result is
// Read.
EReadFileResult ReadRegularFile(const QString& strPath, QByteArray& bytes);

// Reads the whole file into a buffer of the caller's: room(n) makes the buffer
// hold at least n bytes, keeping those already read, and gives where they
// start. nRead is the number of bytes read. A caller that wants the bytes in
// a QString reads them there directly, without a copy of the file beside it.
EReadFileResult ReadRegularFileInto(const QString& strPath,
                                    const std::function<char*(qint64 nBytes)>& room, qint64& nRead);
