/*
 * Reads a professions library into one in-memory tree at Open and answers each query from it. Open
 * checks the file size, reads the text, checks its length, parses it and finds the professions
 * element. Each failure sets both the XML fault and the source fault. Queries look names up
 * through FindNamed, so a nameless profession or section ahead of the one asked for hides it.
 */
#include "professions/XmlProfessionsReader.h"

#include "professions/XmlLibrarySchema.h"
#include "xml/XmlTextFiles.h"

#include <QFileInfo>

using namespace XmlLibrary;

bool CXmlProfessionsReader::Open(const QString& strPath)
{
    // A failed load may already have emptied the tree: nothing of an earlier
    // file stays readable.
    m_professions = nullptr;
    m_bLoaded = false;
    m_bParsed = false;
    SetSourceFault({});
    // A file that may hold more characters than a library is refused before
    // it is read: as UTF-16 it holds half its bytes, as ANSI text at most its
    // bytes, so it is refused unread when even UTF-16 would be too much.
    const CSourceFault tooLarge =
        CSourceFault::Over(CSourceFault::ELimit::TotalCharacters, kMaxLibraryCharacters);
    QString strText;
    // With the limit of 67,108,864 characters, a file over 134,217,730 bytes is refused without
    // being read.
    if (QFileInfo(strPath).size() > 2 * kMaxLibraryCharacters + 2)
    {
        m_fault = {CXmlFileFault::EKind::TooLarge, 0};
        SetSourceFault(tooLarge);
        return false;
    }
    if (!ReadXmlText(strPath, strText, m_fault))
    {
        SetSourceFault(SourceFaultOfXml(m_fault));
        return false;
    }
    // A file under the byte bound may still decode to more characters than the limit, because ANSI
    // text gives one character per byte, so the text is checked again.
    if (strText.size() > kMaxLibraryCharacters)
    {
        m_fault = {CXmlFileFault::EKind::TooLarge, 0};
        SetSourceFault(tooLarge);
        return false;
    }
    if (!ParseXmlText(strText, m_root, m_fault))
    {
        SetSourceFault(SourceFaultOfXml(m_fault));
        return false;
    }
    // The tree now holds the content, so the text is released before the tree is searched.
    strText.clear();
    m_strPath = strPath;
    m_bParsed = true;
    // Parsed is set before professions are sought, so IsParsed and Tree serve other readers even
    // for a file that is not a library.
    m_professions = m_root.Find(kProfessions);
    // A file without professions is not a library: it does not count as open.
    m_bLoaded = m_professions != nullptr;
    if (!m_bLoaded)
    {
        m_fault.kind = CXmlFileFault::EKind::NotALibrary;
        SetSourceFault(CSourceFault::Of(CSourceFault::EKind::NotALibrary));
    }
    return m_bLoaded;
}

bool CXmlProfessionsReader::GetProfessions(QStringList& professions)
{
    if (!m_professions)
        return false;
    QStringList names;
    for (const std::unique_ptr<CXmlNode>& child : m_professions->Children())
    {
        if (child->GetName() != kProfession)
            continue;
        const CXmlAttribute* pName = child->GetAttr(kName);
        // One nameless or empty-named profession fails the whole list, and the caller's list is
        // left as it was.
        if (!pName || pName->GetValue().isEmpty())
            return false;
        names.append(pName->GetValue());
    }
    professions = std::move(names);
    return true;
}

CXmlNode* CXmlProfessionsReader::FindProfession(const QString& strProfession) const
{
    return FindNamed(m_professions, kProfession, strProfession).pNode;
}

bool CXmlProfessionsReader::GetSections(const QString& strProfession, QStringList& sections)
{
    const CXmlNode* pProfession = FindProfession(strProfession);
    if (!pProfession)
        return false;
    sections.clear();
    for (const std::unique_ptr<CXmlNode>& child : pProfession->Children())
    {
        if (child->GetName() != kSection)
            continue;
        const CXmlAttribute* pName = child->GetAttr(kName);
        // A section without a name appears as an empty string instead of being skipped.
        sections.append(pName ? pName->GetValue() : QString());
    }
    return true;
}

bool CXmlProfessionsReader::GetItems(const QString& strProfession, const QString& strSection,
                                     QStringList& items)
{
    // A missing profession gives a null parent, which FindNamed answers as not found.
    const CXmlNode* pSection = FindNamed(FindProfession(strProfession), kSection, strSection).pNode;
    if (!pSection)
        return false;
    items.clear();
    for (const QString& strItem : pSection->GetChildTexts(kItem))
    {
        const QString strTrimmed = strItem.trimmed();
        if (!strTrimmed.isEmpty())
            items.append(strTrimmed);
    }
    return true;
}

bool CXmlProfessionsReader::GetSharedList(QStringView strList, QStringList& items) const
{
    // Lists are read only once Open has found professions; a parsed file without them gives none.
    const CXmlNode* pList = m_bLoaded ? m_root.Find(strList) : nullptr;
    if (!pList)
        return false;
    items = pList->GetChildTexts(kItem);
    return true;
}

bool CXmlProfessionsReader::GetReferences(QStringList& references)
{
    return GetSharedList(kReferences, references);
}

bool CXmlProfessionsReader::GetDegrees(QStringList& degrees)
{
    // Degrees and schools come back true and empty when their list is absent, unlike references.
    degrees.clear();
    GetSharedList(kDegrees, degrees);
    return true;
}

bool CXmlProfessionsReader::GetSchools(QStringList& schools)
{
    schools.clear();
    GetSharedList(kSchools, schools);
    return true;
}
