/*
 * Builds the XML node tree of a professions library from LibraryContent in a fixed order: a
 * comment, the section titles, the references, degrees and schools lists, then the professions.
 * AppendNamed makes an element that carries a name attribute and returns it so texts or further
 * elements go under it. AppendTexts adds one text element per string.
 */
#include "LibraryTree.h"

#include "professions/XmlLibrarySchema.h"

using namespace Qt::Literals::StringLiterals;
using namespace XmlLibrary;

namespace
{
CXmlNode* AppendNamed(CXmlNode& parent, QStringView strElement, const QString& strName)
{
    CXmlNode* pNode = parent.AppendChild(CreateNode(strElement.toString()));
    pNode->AppendAttr(CreateAttr(kName.toString(), strName));
    return pNode;
}

void AppendTexts(CXmlNode& parent, QStringView strElement, const QStringList& texts)
{
    // An empty list adds nothing and leaves the parent element empty.
    for (const QString& strText : texts)
        parent.AppendChild(CreateNode(strElement.toString(), strText));
}
} // namespace

std::unique_ptr<CXmlNode> BuildLibraryTree(const LibraryContent& content)
{
    auto root = CreateNode(kRoot.toString());
    // The comment is appended before any other child, so it stays the root's first child.
    root->AppendChild(
        std::make_unique<CXmlNode>(u"#COMMENT"_s, content.strComment, CXmlNode::Kind::Comment));

    CXmlNode* pSections = root->AppendChild(CreateNode(kSections.toString()));
    for (const auto& [strKey, titles] : content.sectionTitles)
        AppendTexts(*AppendNamed(*pSections, kSection, strKey), kTitle, titles);

    AppendTexts(*root->AppendChild(CreateNode(kReferences.toString())), kItem, content.references);
    AppendTexts(*root->AppendChild(CreateNode(kDegrees.toString())), kItem, content.degrees);
    AppendTexts(*root->AppendChild(CreateNode(kSchools.toString())), kItem, content.schools);

    // The professions come last: the profession editor writes them back at
    // the end of the root, so a save from the program keeps this order.
    CXmlNode* pProfessions = root->AppendChild(CreateNode(kProfessions.toString()));
    for (const LibraryProfession& profession : content.professions)
    {
        CXmlNode* pProfession = AppendNamed(*pProfessions, kProfession, profession.strName);
        for (const auto& [strSection, items] : profession.sections)
            AppendTexts(*AppendNamed(*pProfession, kSection, strSection), kItem, items);
    }
    return root;
}
