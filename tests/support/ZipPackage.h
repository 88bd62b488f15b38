#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QList>
#include <QString>
#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>
#include <utility>

// Builds a zip archive in memory from (name, bytes) entries, for the tests
// of Word packages (.docx); a test that uses it links QuaZip.
inline QByteArray ZipPackage(const QList<std::pair<QString, QByteArray>>& entries)
{
    QBuffer buffer;
    {
        QuaZip zip(&buffer);
        if (!zip.open(QuaZip::mdCreate))
            return QByteArray();
        for (const auto& [strName, bytes] : entries)
        {
            QuaZipFile entry(&zip);
            if (!entry.open(QIODevice::WriteOnly, QuaZipNewInfo(strName)))
                return QByteArray();
            entry.write(bytes);
            entry.close();
        }
        zip.close();
    }
    return buffer.data();
}

// A package whose main document part holds the given body XML, with the
// word processing namespace bound to "w".
inline QByteArray WordPackage(const QByteArray& body,
                              const QString& strPart = QStringLiteral("word/document.xml"))
{
    const QByteArray relationships =
        "<?xml version=\"1.0\"?><Relationships "
        "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
        "relationships/officeDocument\" Target=\"" +
        strPart.toUtf8() + "\"/></Relationships>";
    const QByteArray document =
        "<?xml version=\"1.0\"?><w:document "
        "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
        "xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\"><w:body>" +
        body + "</w:body></w:document>";
    QString strEntry = strPart;
    if (strEntry.startsWith(u'/'))
        strEntry.remove(0, 1);
    return ZipPackage({{QStringLiteral("_rels/.rels"), relationships}, {strEntry, document}});
}
