#pragma once

#include <QFile>
#include <QString>

// Paths of the library files under tests/fixtures/, and a way to write a small
// library for one test.
inline QString FixturePath(const QString& strName)
{
    return QStringLiteral(VITAFORGE_FIXTURES_DIR "/") + strName;
}

inline QString WriteTextFile(const QString& strPath, const QByteArray& bytes)
{
    QFile file(strPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write a test file");
    return strPath;
}
