/*
 * Entry points that turn a document into RTF bytes through CRtfDocumentWriter and save them to a
 * file.
 */
#include "richtext/RtfWriter.h"

#include "platform/SaveFile.h"
#include "richtext/RtfDocumentWriter.h"

QByteArray WriteRtf(const QTextDocument& doc, const CRtfWriteOptions& options)
{
    return CRtfDocumentWriter(doc, options).Write();
}

bool SaveRtfFile(const QTextDocument& doc, const QString& strPath, QString* pstrError)
{
    // Default options: no page setup, title, author, header or paragraph extras.
    return SaveRtfFile(doc, CRtfWriteOptions(), strPath, pstrError);
}

bool SaveRtfFile(const QTextDocument& doc, const CRtfWriteOptions& options, const QString& strPath,
                 QString* pstrError)
{
    // The whole file is built in memory before WriteFileAtomically writes it to strPath.
    return WriteFileAtomically(strPath, WriteRtf(doc, options), pstrError);
}
