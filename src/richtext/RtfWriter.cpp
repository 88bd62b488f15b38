#include "richtext/RtfWriter.h"

#include "platform/SaveFile.h"
#include "richtext/RtfDocumentWriter.h"

QByteArray WriteRtf(const QTextDocument& doc)
{
    return CRtfDocumentWriter(doc).Write();
}

bool SaveRtfFile(const QTextDocument& doc, const QString& strPath, QString* pstrError)
{
    return WriteFileAtomically(strPath, WriteRtf(doc), pstrError);
}
