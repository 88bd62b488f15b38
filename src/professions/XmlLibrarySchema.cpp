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

QStringList ChildTexts(const CXmlNode& parent, QStringView strChild)
{
    QStringList texts;
    for (const std::unique_ptr<CXmlNode>& child : parent.Children())
        if (child->GetName() == strChild)
            texts.append(child->GetText());
    return texts;
}
} // namespace XmlLibrary
