#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

// The files a test reads and writes: the small files under tests/fixtures/,
// and whole files as bytes.

inline QString FixturePath(const QString& strName)
{
    return QStringLiteral(VITAFORGE_FIXTURES_DIR "/") + strName;
}

// The file's bytes; empty when it cannot be read.
inline QByteArray ReadFileBytes(const QString& strPath)
{
    QFile file(strPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes the bytes as the whole file, making its folder first; false when
// that fails.
inline bool TryWriteFileBytes(const QString& strPath, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(strPath).absolutePath());
    QFile file(strPath);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// As TryWriteFileBytes, for a test's own input: a test without it proves
// nothing, so a failure stops the test program. Returns the path.
inline QString WriteFileBytes(const QString& strPath, const QByteArray& bytes)
{
    if (!TryWriteFileBytes(strPath, bytes))
        qFatal("cannot write the test file %s", qPrintable(strPath));
    return strPath;
}
