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
        if (!pName)
            return {ELookup::Nameless, nullptr};
        if (pName->GetValue() == strName)
            return {ELookup::Found, child.get()};
    }
    return {};
}
} // namespace XmlLibrary
