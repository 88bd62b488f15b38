/*
 * Destroys attributes from the heap or an arena, and copies an arena-held value into storage of
 * its own.
 */
#include "xml/XmlAttribute.h"

void CXmlAttribute::Destroy(CXmlAttribute* pAttr) noexcept
{
    const bool bInArena = pAttr->m_bInArena;
    pAttr->~CXmlAttribute();
    if (!bInArena)
        ::operator delete(pAttr);
}

void CXmlAttribute::TakeValueOutOfArena() const
{
    if (!m_strValue.isEmpty())
        m_strValue = QString(m_strValue.constData(), m_strValue.size());
    m_bValueInArena = false;
}
