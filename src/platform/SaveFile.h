#pragma once

#include <QByteArray>
#include <QString>

// Replaces the file at strPath with bytes. The new content goes to a temporary
// file beside it, which takes the old file's place only once it is completely
// written: a failed write leaves the old file whole. Every file the program
// writes goes through here. On failure, pstrError (when given) receives the
// reason.
bool WriteFileAtomically(const QString& strPath, const QByteArray& bytes,
                         QString* pstrError = nullptr);
