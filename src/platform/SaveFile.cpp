#include "platform/SaveFile.h"

#include <QSaveFile>

bool WriteFileAtomically(const QString& strPath, const QByteArray& bytes, QString* pstrError)
{
    QSaveFile file(strPath);
    bool bOk = file.open(QIODevice::WriteOnly);
    if (bOk && file.write(bytes) != bytes.size())
    {
        file.cancelWriting();
        bOk = false;
    }
    bOk = bOk && file.commit();
    if (!bOk && pstrError)
        *pstrError = file.errorString();
    return bOk;
}
