#include "platform/SaveFile.h"

#include <QSaveFile>

bool WriteFileAtomically(const QString& strPath, const QByteArray& bytes, QString* pstrError)
{
    QSaveFile file(strPath);
    bool bOk = file.open(QIODevice::WriteOnly);
    // A short write can hide in the file's buffer until it is flushed, and
    // commit() does not report a flush that failed (the file would replace
    // the old one cut short), so the flush is checked here.
    if (bOk && (file.write(bytes) != bytes.size() || !file.flush()))
    {
        file.cancelWriting();
        bOk = false;
    }
    bOk = bOk && file.commit();
    if (!bOk && pstrError)
        *pstrError = file.errorString();
    return bOk;
}
