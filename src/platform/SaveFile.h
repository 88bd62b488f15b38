#pragma once

#include <QByteArray>
#include <QString>

// Replaces the file at strPath with bytes. The new content goes to a temporary
// file beside it, which takes the old file's place only once it is completely
// written and on disk: a failed or killed write leaves the old file whole. A
// chain of links is followed to its end, where the new file goes (the links
// stay), and the new file keeps the old one's permissions. Only a regular
// file is replaced: a folder, a device, a FIFO or a socket at the end of the
// path fails the write and stays. Every file the program writes goes through
// here. On failure, pstrError (when given) receives the reason.
//
// The temporary file is named ".NAME.saving-RANDOM" and stays locked while
// its save runs. A save killed half-way leaves its temporary behind, unlocked;
// the next save of the same file removes it, and never one still in use.
bool WriteFileAtomically(const QString& strPath, const QByteArray& bytes,
                         QString* pstrError = nullptr);

// The prefix of the temporary files of saves of the file named strName.
QString SaveTemporaryPrefix(const QString& strName);
