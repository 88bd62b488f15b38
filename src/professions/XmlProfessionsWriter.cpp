/*
 * Edits a professions library held as an XML tree inside m_impl, which loads, saves and tracks
 * whether it is open or modified. Open must come first: it loads the file and finds or creates the
 * professions list, and every later add or remove works on that tree and sets m_bModified so that
 * Save, Close or the destructor writes it. Name lookups go through two CNamedIndex caches. One
 * covers the professions, the other the sections of the last profession AddItems touched. Both
 * hold node pointers, so every removal resets them. Checked raises m_bCorrupted whenever a lookup
 * meets an element without a name.
 */
#include "professions/XmlProfessionsWriter.h"

#include <QSet>

using namespace Qt::Literals::StringLiterals;
using namespace XmlLibrary;

namespace
{
std::unique_ptr<CXmlNode> NamedElement(QStringView strElement, const QString& strName)
{
    std::unique_ptr<CXmlNode> node = CreateNode(strElement.toString());
    node->AppendAttr(CreateAttr(kName.toString(), strName));
    return node;
}
} // namespace

// A library still open is saved on destruction, so changes reach the file unless Discard or Close
// came first; a failed save here goes unreported.
CXmlProfessionsWriter::~CXmlProfessionsWriter()
{
    if (m_impl.m_bOpen && m_impl.Save())
        m_impl.m_bOpen = false;
}

bool CXmlProfessionsWriter::Open(const QString& strPath, bool bReplaceProfessions)
{
    if (!m_impl.Open(strPath))
        return false;
    CXmlNode& root = m_impl.m_root;
    CXmlNode* pExisting = root.GetChild(kProfessions);
    // Dropping the old list lets the caller rebuild it from nothing; the new list is appended at
    // the end of the root below, and the tree is marked modified even if no profession is ever
    // added.
    if (pExisting && bReplaceProfessions)
    {
        root.RemoveChild(pExisting);
        pExisting = nullptr;
        m_impl.m_bModified = true;
    }
    // Both caches hold pointers into the tree of the previous Open, so they are cleared before any
    // lookup in the newly loaded one.
    m_professionIndex.Reset();
    ForgetSections();
    if (pExisting)
    {
        m_professions = pExisting;
        return true;
    }
    // A list the file lacked is a change: a new library without professions
    // is still written when saved.
    m_professions = root.AppendChild(CreateNode(kProfessions.toString()));
    m_impl.m_bModified = true;
    return true;
}

void CXmlProfessionsWriter::ForgetSections()
{
    m_sectionIndex.Reset();
    m_pIndexedProfession = nullptr;
}

bool CXmlProfessionsWriter::Close()
{
    ForgetSections();
    if (!m_impl.m_bOpen || !m_impl.Save())
        return false;
    m_impl.m_bOpen = false;
    return true;
}

CLookup CXmlProfessionsWriter::Checked(CLookup lookup)
{
    // Nameless means the lookup met an element with no name attribute; nothing in this class
    // clears the flag once it is set.
    if (lookup.result == ELookup::Nameless)
        m_bCorrupted = true;
    return lookup;
}

CLookup CXmlProfessionsWriter::FindProfession(const QString& strProfession)
{
    return Checked(m_professionIndex.Find(m_professions, kProfession, strProfession));
}

CXmlNode* CXmlProfessionsWriter::FindSection(const QString& strProfession,
                                             const QString& strSection)
{
    // The section is found by a direct scan of the profession's children, not through the AddItems
    // cache, and both steps report a nameless element through Checked.
    return Checked(FindNamed(FindProfession(strProfession).pNode, kSection, strSection)).pNode;
}

void CXmlProfessionsWriter::AddProfession(const QString& strProfession)
{
    // Adds only on NotFound, so an existing name, a Nameless lookup or a library that is not open
    // leaves the tree unchanged without saying so.
    if (!m_professions || FindProfession(strProfession).result != ELookup::NotFound)
        return;
    CXmlNode* pAdded = m_professions->AppendChild(NamedElement(kProfession, strProfession));
    // Keeps the profession index in step with the new child instead of rebuilding it on the next
    // lookup.
    m_professionIndex.Appended(m_professions, pAdded, strProfession);
    m_impl.m_bModified = true;
}

bool CXmlProfessionsWriter::RemoveProfession(const QString& strProfession)
{
    CXmlNode* pProfession = FindProfession(strProfession).pNode;
    if (!pProfession)
        return false;
    m_professions->RemoveChild(pProfession);
    // The index is cleared rather than patched, and the section cache is dropped because its
    // profession may be the one just removed.
    m_professionIndex.Reset();
    ForgetSections();
    m_impl.m_bModified = true;
    return true;
}

bool CXmlProfessionsWriter::AddItems(const QString& strProfession, const QString& strSection,
                                     const QStringList& items)
{
    CXmlNode* pProfession = FindProfession(strProfession).pNode;
    if (!pProfession)
        return false;
    // An import adds the sections of one profession after another: the
    // sections of the last profession are indexed, so that a profession of
    // many sections takes time in proportion to them.
    if (pProfession != m_pIndexedProfession)
    {
        // Switching to another profession throws away the previous profession's sections, so the
        // cache only ever covers m_pIndexedProfession.
        m_sectionIndex.Reset();
        m_pIndexedProfession = pProfession;
    }
    const CLookup section = Checked(m_sectionIndex.Find(pProfession, kSection, strSection));
    // A section element without a name makes the whole call fail before any item is added.
    if (section.result == ELookup::Nameless)
        return false;
    CXmlNode* pSection = section.pNode;
    if (!pSection)
    {
        pSection = pProfession->AppendChild(NamedElement(kSection, strSection));
        m_sectionIndex.Appended(pProfession, pSection, strSection);
    }

    // Only the items that were there before count: equal texts inside the
    // list are all added.
    const QStringList existing = pSection->GetChildTexts(kItem);
    // Existing {a} with items {a, b, b} appends b twice: the set is built once and never grows
    // inside the loop.
    const QSet<QString> before(existing.begin(), existing.end());
    for (const QString& strItem : items)
        if (!before.contains(strItem))
            pSection->AppendChild(CreateNode(kItem.toString(), strItem));
    // Set even when every item was already present, and also when only an empty new section was
    // added.
    m_impl.m_bModified = true;
    return true;
}

bool CXmlProfessionsWriter::RemoveSection(const QString& strProfession, const QString& strSection)
{
    CXmlNode* pSection = FindSection(strProfession, strSection);
    if (!pSection)
        return false;
    // The parent is the profession; the section cache may still point at this node, so it is
    // forgotten.
    pSection->GetParent()->RemoveChild(pSection);
    ForgetSections();
    m_impl.m_bModified = true;
    return true;
}

bool CXmlProfessionsWriter::AddItem(const QString& strProfession, const QString& strSection,
                                    const QString& strItem)
{
    CXmlNode* pSection = FindSection(strProfession, strSection);
    // The duplicate check compares exact texts across all of the section's items, one by one.
    if (!pSection || pSection->GetChildTexts(kItem).contains(strItem))
        return false;
    pSection->AppendChild(CreateNode(kItem.toString(), strItem));
    m_impl.m_bModified = true;
    return true;
}

bool CXmlProfessionsWriter::RemoveItem(const QString& strProfession, const QString& strSection,
                                       const QString& strItem)
{
    CXmlNode* pSection = FindSection(strProfession, strSection);
    if (!pSection)
        return false;
    // Only the first item with that text goes, and the loop returns at once because RemoveChild
    // changes the children being iterated.
    for (const std::unique_ptr<CXmlNode>& child : pSection->Children())
    {
        if (child->GetName() == kItem && child->GetText() == strItem)
        {
            pSection->RemoveChild(child.get());
            m_impl.m_bModified = true;
            return true;
        }
    }
    return false;
}

CXmlNode* CXmlProfessionsWriter::RootList(QStringView strName)
{
    CXmlNode& root = m_impl.m_root;
    CXmlNode* pList = root.GetChild(strName);
    // A missing list is created at the end of the root; marking the tree modified is left to the
    // caller.
    return pList ? pList : root.AppendChild(CreateNode(strName.toString()));
}

// Adds each text unless the list holds it already, counting the texts added
// on the way, so that a text repeated in texts is added once.
void CXmlProfessionsWriter::AddToList(QStringView strList, const QStringList& texts)
{
    // Does nothing while no library is open, so no list is created in an unloaded tree.
    if (!m_impl.m_bOpen)
        return;
    CXmlNode* pList = RootList(strList);
    const QStringList existing = pList->GetChildTexts(kItem);
    QSet<QString> present(existing.begin(), existing.end());
    for (const QString& strText : texts)
    {
        if (present.contains(strText))
            continue;
        pList->AppendChild(CreateNode(kItem.toString(), strText));
        present.insert(strText);
    }
    // The tree is marked modified even when every text was already present.
    m_impl.m_bModified = true;
}

// The single forms go through the same list logic as the plural ones, one text at a time.
void CXmlProfessionsWriter::AddReference(const QString& strReference)
{
    AddToList(kReferences, {strReference});
}

void CXmlProfessionsWriter::AddDegree(const QString& strDegree)
{
    AddToList(kDegrees, {strDegree});
}

void CXmlProfessionsWriter::AddSchool(const QString& strSchool)
{
    AddToList(kSchools, {strSchool});
}

void CXmlProfessionsWriter::AddReferences(const QStringList& references)
{
    AddToList(kReferences, references);
}

void CXmlProfessionsWriter::AddDegrees(const QStringList& degrees)
{
    AddToList(kDegrees, degrees);
}

void CXmlProfessionsWriter::AddSchools(const QStringList& schools)
{
    AddToList(kSchools, schools);
}
