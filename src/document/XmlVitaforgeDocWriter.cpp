/*
 * Builds a résumé template as an XML tree under a root element made in the constructor. Each Write
 * call appends its elements to that root in call order, and Finish turns the whole tree into text
 * in the string given to SetOutput. The helpers append plain elements, sections carrying a Title
 * attribute, one element per field from the TemplateSchema tables, and repeated item elements. The
 * reader uses the same tables and finds elements by name, so the order of writing does not matter
 * to it.
 */
#include "document/XmlVitaforgeDocWriter.h"

#include "document/TemplateSchema.h"

using namespace TemplateSchema;

namespace
{
// With the default empty text the element serves as a container for children.
CXmlNode* AppendElement(CXmlNode& parent, QStringView name, const QString& strText = QString())
{
    return parent.AppendChild(CreateNode(name.toString(), strText));
}

CXmlNode* AppendTitled(CXmlNode& parent, QStringView name, const QString& strTitle)
{
    CXmlNode* pNode = AppendElement(parent, name);
    pNode->AppendAttr(CreateAttr(kTitle.toString(), strTitle));
    return pNode;
}

// One child per table entry, named from the table and holding the record member that the
// pointer-to-member selects.
template <typename Record, size_t N>
void AppendFields(CXmlNode& parent, const Record& record,
                  const std::array<CTextField<Record>, N>& fields)
{
    for (const CTextField<Record>& field : fields)
        AppendElement(parent, field.name, record.*field.pMember);
}

void AppendItems(CXmlNode& parent, QStringView name, const QStringList& texts)
{
    for (const QString& strText : texts)
        AppendElement(parent, name, strText);
}
} // namespace

CXmlVitaforgeDocWriter::CXmlVitaforgeDocWriter() : m_root(kRoot.toString(), QString())
{
}

void CXmlVitaforgeDocWriter::Finish()
{
    // Without a SetOutput call nothing is written; the tree is not cleared, so a second Finish
    // gives the same text.
    if (m_pOutput)
        *m_pOutput = m_root.GetXml(g_xmlWriteDefaults);
}

void CXmlVitaforgeDocWriter::WriteProfession(const QString& strProfession)
{
    AppendElement(m_root, kProfession, strProfession);
}

void CXmlVitaforgeDocWriter::WriteContactInfo(const CContactInfo& contact)
{
    AppendFields(*AppendElement(m_root, kContactInfo), contact, kContactFields);
}

void CXmlVitaforgeDocWriter::WriteListSections(const CListSectionMap& sections)
{
    for (const auto& [strKey, section] : sections)
    {
        // An element already under this key is removed first, so the key appears once and is the
        // one the reader, which takes the first of a name, finds.
        if (CXmlNode* pOld = m_root.GetChild(strKey))
            m_root.RemoveChild(pOld);
        AppendItems(*AppendTitled(m_root, strKey, section.Title), kItem, section.Items);
    }
}

void CXmlVitaforgeDocWriter::WriteEducation(const QString& strTitle,
                                            const QList<CEducationItem>& items)
{
    CXmlNode* pSection = AppendTitled(m_root, kEducation, strTitle);
    for (const CEducationItem& item : items)
    {
        CXmlNode* pItem = AppendElement(*pSection, kItem);
        // Written in decimal; the reader parses it back with TemplateYearFromText.
        AppendElement(*pItem, kYear, QString::number(item.Year));
        AppendFields(*pItem, item, kEducationFields);
    }
}

void CXmlVitaforgeDocWriter::WriteExperience(const QString& strTitle,
                                             const QList<CExperienceItem>& items)
{
    CXmlNode* pSection = AppendTitled(m_root, kExperience, strTitle);
    for (const CExperienceItem& item : items)
    {
        CXmlNode* pItem = AppendElement(*pSection, kItem);
        AppendFields(*pItem, item, kJobStartFields);
        // The reader takes any text other than "0" as current.
        AppendElement(*pItem, kCurrent, item.Current ? QStringLiteral("1") : QStringLiteral("0"));
        AppendFields(*pItem, item, kJobEndFields);
        // Always written, even when empty; the reader treats this element as optional.
        AppendElement(*pItem, kProfession, item.Profession);
        AppendFields(*pItem, item, kJobPlaceFields);
        AppendItems(*AppendElement(*pItem, kDuties), kDuty, item.Duties);
    }
}

// Classic, the look of every template from before there were designs, is
// written as those were: without the attribute.
void CXmlVitaforgeDocWriter::WriteDesign(EResumeDesign design)
{
    if (design != EResumeDesign::Classic)
        m_root.AppendAttr(CreateAttr(kDesign.toString(), DesignName(design)));
}
