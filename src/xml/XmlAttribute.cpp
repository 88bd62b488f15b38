#include "xml/XmlAttribute.h"

void CXmlAttribute::Destroy(CXmlAttribute* pAttr) noexcept
{
    const bool bInArena = pAttr->m_bInArena;
    pAttr->~CXmlAttribute();
    if (!bInArena)
        ::operator delete(pAttr);
}
