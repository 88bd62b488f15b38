#include "professions/XmlSectionTitlesReaderWriter.h"

#include "professions/XmlLibrarySchema.h"
#include "xml/XmlTextFiles.h"

using namespace XmlLibrary;

namespace
{
QStringList NonEmptyTitles(const CXmlNode& section)
{
    QStringList titles = section.GetChildTexts(kTitle);
    titles.removeIf([](const QString& strTitle) { return strTitle.isEmpty(); });
    return titles;
}
} // namespace

CXMLSectionTitlesReaderWriter::EReadResult
CXMLSectionTitlesReaderWriter::ReadFile(const QString& strPath,
                                        CSectionTitlesCollection& collection)
{
    CXMLSectionTitlesReaderWriter titles;
    if (!titles.Open(strPath))
        return EReadResult::NotFound;
    const bool bRead = titles.ReadAll(collection);
    titles.Close();
    return bRead ? EReadResult::Read : EReadResult::Malformed;
}

bool CXMLSectionTitlesReaderWriter::Open(const QString& strPath)
{
    // A failed load may already have emptied the tree: nothing of an earlier
    // file stays readable.
    m_sections = nullptr;
    m_bLoaded = false;
    bool bLoaded = false;
    if (!LoadXmlFile(strPath, m_root, bLoaded, m_strPath))
        return false;
    m_sections = m_root.Find(kSections);
    m_bLoaded = m_sections != nullptr;
    return m_bLoaded;
}

bool CXMLSectionTitlesReaderWriter::ReadAll(CSectionTitlesCollection& collection)
{
    if (!m_sections)
        return false;
    std::map<QString, QStringList> titles;
    for (const std::unique_ptr<CXmlNode>& child : m_sections->Children())
    {
        if (child->GetName() != kSection)
            continue;
        const CXmlAttribute* pName = child->GetAttr(kName);
        if (!pName || pName->GetValue().isEmpty())
            return false;
        titles[pName->GetValue()] = NonEmptyTitles(*child);
    }
    collection.m_titles = std::move(titles);
    return true;
}

bool CXMLSectionTitlesReaderWriter::GetTitles(const QString& strSection, QStringList& titles)
{
    const CXmlNode* pSection = FindNamed(m_sections, kSection, strSection).pNode;
    if (!pSection)
        return false;
    titles = NonEmptyTitles(*pSection);
    return true;
}
