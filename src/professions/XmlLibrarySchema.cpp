/*
 * Finds a named child of one parent, either by walking the children or, in CNamedIndex, from a
 * hash built on the first Find. Both answer alike: the first child with that element name and name
 * attribute, or Nameless when a nameless child of that element comes first.
 */
#include "professions/XmlLibrarySchema.h"

namespace XmlLibrary
{
CLookup FindNamed(const CXmlNode* pParent, QStringView strElement, const QString& strName)
{
    if (!pParent)
        return {};
    for (const std::unique_ptr<CXmlNode>& child : pParent->Children())
    {
        if (child->GetName() != strElement)
            continue;
        const CXmlAttribute* pName = child->GetAttr(kName);
        // A nameless element ends the walk even if a later child matches.
        if (!pName)
            return {ELookup::Nameless, nullptr};
        if (pName->GetValue() == strName)
            return {ELookup::Found, child.get()};
    }
    return {};
}

void CNamedIndex::Insert(const QString& strName, qsizetype nPosition, CXmlNode* pNode)
{
    // The first child of a name is the one a walk would find.
    if (!m_byName.contains(strName))
        m_byName.insert(strName, {nPosition, pNode});
}

void CNamedIndex::Build(const CXmlNode* pParent, QStringView strElement)
{
    m_byName.clear();
    m_nFirstNameless = -1;
    qsizetype nPosition = 0;
    for (const std::unique_ptr<CXmlNode>& child : pParent->Children())
    {
        const qsizetype nHere = nPosition++;
        if (child->GetName() != strElement)
            continue;
        const CXmlAttribute* pName = child->GetAttr(kName);
        if (!pName && m_nFirstNameless < 0)
            m_nFirstNameless = nHere;
        else if (pName)
            Insert(pName->GetValue(), nHere, child.get());
    }
    m_bValid = true;
}

CLookup CNamedIndex::Find(const CXmlNode* pParent, QStringView strElement, const QString& strName)
{
    if (!pParent)
        return {};
    if (!m_bValid)
        Build(pParent, strElement);
    const auto it = m_byName.constFind(strName);
    // A name counts only when it lies before the first nameless element. With a at 0, a nameless
    // child at 1 and b at 2, a is Found and b is Nameless.
    if (it != m_byName.cend() && (m_nFirstNameless < 0 || it->first < m_nFirstNameless))
        return {ELookup::Found, it->second};
    return m_nFirstNameless >= 0 ? CLookup{ELookup::Nameless, nullptr} : CLookup{};
}

void CNamedIndex::Appended(const CXmlNode* pParent, CXmlNode* pChild, const QString& strName)
{
    // The child is recorded at the last position. Before the first Build nothing is kept, since
    // Build reads every child anyway.
    if (m_bValid)
        Insert(strName, qsizetype(pParent->Children().size()) - 1, pChild);
}
} // namespace XmlLibrary
