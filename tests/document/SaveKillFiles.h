#pragma once

#include "document/VitaforgeDoc.h"
#include "xml/XmlNode.h"
#include "xml/XmlTextFiles.h"

#include <QString>

// The two files a save may be killed in the middle of, made large enough that
// a save takes a while: a template and a library, each carrying the number of
// the save that wrote it, so a reader can tell a whole file from a mix.
namespace SaveKill
{
inline constexpr int kItems = 20000;

inline QString Marker(int nGeneration)
{
    return QStringLiteral("Generation %1").arg(nGeneration);
}

inline bool SaveTemplate(const QString& strPath, int nGeneration)
{
    CVitaforgeDoc doc;
    doc.m_profession = QStringLiteral("Registered Nurse");
    doc.m_contact.FirstName = Marker(nGeneration);
    CExperienceItem job;
    job.Company = Marker(nGeneration);
    for (int i = 0; i < kItems; ++i)
        job.Duties << QStringLiteral("Duty %1 of %2").arg(i).arg(Marker(nGeneration));
    doc.m_experience.Items << job;
    return doc.SaveDocument(strPath);
}

inline bool SaveLibrary(const QString& strPath, int nGeneration)
{
    auto root = CreateNode(QStringLiteral("database"));
    CXmlNode* pProfession = root->AppendChild(CreateNode(QStringLiteral("professions")))
                                ->AppendChild(CreateNode(QStringLiteral("profession")));
    pProfession->AppendAttr(CreateAttr(QStringLiteral("name"), Marker(nGeneration)));
    CXmlNode* pSection = pProfession->AppendChild(CreateNode(QStringLiteral("section")));
    for (int i = 0; i < kItems; ++i)
        pSection->AppendChild(
            CreateNode(QStringLiteral("item"),
                       QStringLiteral("Item %1 of %2").arg(i).arg(Marker(nGeneration))));
    CXmlWriteOptions options;
    return WriteUnicodeTextFile(root->GetXml(options), strPath);
}
} // namespace SaveKill
