/*
 * Reads the section titles of a library file: for each named section element inside the sections
 * element, its non-empty title texts. Open loads the file and keeps a pointer to that element.
 * ReadAll and GetTitles then read through it, and ReadFile runs the whole sequence on a temporary
 * instance. ReadTree does the same work on a tree already parsed elsewhere.
 */
#include "professions/XmlSectionTitlesReaderWriter.h"

#include "professions/XmlLibrarySchema.h"
#include "xml/XmlTextFiles.h"

using namespace XmlLibrary;

namespace
{
// Title elements with empty text are dropped, so a section can end up with no titles at all.
QStringList NonEmptyTitles(const CXmlNode& section)
{
    QStringList titles = section.GetChildTexts(kTitle);
    titles.removeIf([](const QString& strTitle) { return strTitle.isEmpty(); });
    return titles;
}
} // namespace

bool CXMLSectionTitlesReaderWriter::ReadFile(const QString& strPath,
                                             CSectionTitlesCollection& collection,
                                             CXmlFileFault& fault)
{
    CXMLSectionTitlesReaderWriter titles;
    const bool bOpened = titles.Open(strPath);
    // The fault is copied whether or not Open succeeded, so the caller always sees this file's
    // outcome.
    fault = titles.m_fault;
    if (!bOpened)
        return false;
    const bool bRead = titles.ReadAll(collection);
    titles.Close();
    if (!bRead)
        fault.kind = CXmlFileFault::EKind::NotALibrary;
    return bRead;
}

bool CXMLSectionTitlesReaderWriter::Open(const QString& strPath)
{
    // A failed load may already have emptied the tree: nothing of an earlier
    // file stays readable.
    m_sections = nullptr;
    m_bLoaded = false;
    bool bLoaded = false;
    if (!LoadXmlFile(strPath, m_root, bLoaded, m_strPath, &m_fault))
        return false;
    m_sections = m_root.Find(kSections);
    // Loaded only when a sections element exists; a well-formed file without one fails as
    // NotALibrary.
    m_bLoaded = m_sections != nullptr;
    if (!m_bLoaded)
        m_fault.kind = CXmlFileFault::EKind::NotALibrary;
    return m_bLoaded;
}

bool CXMLSectionTitlesReaderWriter::ReadTree(const CXmlNode& root,
                                             CSectionTitlesCollection& collection)
{
    return ReadSections(root.Find(kSections), collection);
}

bool CXMLSectionTitlesReaderWriter::ReadAll(CSectionTitlesCollection& collection)
{
    return ReadSections(m_sections, collection);
}

bool CXMLSectionTitlesReaderWriter::ReadSections(const CXmlNode* pSections,
                                                 CSectionTitlesCollection& collection)
{
    if (!pSections)
        return false;
    // Results are built in a local map so the collection is left alone on failure; a repeated
    // section name keeps the titles of its last occurrence.
    std::map<QString, QStringList> titles;
    for (const std::unique_ptr<CXmlNode>& child : pSections->Children())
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
    // Unlike ReadSections, this does not check for nameless sections and only fails when no
    // section of that name is found.
    const CXmlNode* pSection = FindNamed(m_sections, kSection, strSection).pNode;
    if (!pSection)
        return false;
    titles = NonEmptyTitles(*pSection);
    return true;
}
