#include "document/XmlVitaforgeDocReader.h"

#include "document/TemplateLimits.h"
#include "document/TemplateSchema.h"
#include "xml/XmlTextFiles.h"

#include <algorithm>
#include <limits>
#include <optional>

using namespace TemplateSchema;

namespace
{
template <typename Record, size_t N>
bool ReadFields(const CXmlNode& parent, Record& record,
                const std::array<CTextField<Record>, N>& fields)
{
    for (const CTextField<Record>& field : fields)
    {
        const CXmlNode* pChild = parent.GetChild(field.name);
        if (!pChild)
            return false;
        record.*field.pMember = pChild->GetText();
    }
    return true;
}

// A section element with its required "Title" attribute.
const CXmlNode* TitledSection(const CXmlNode& root, QStringView name, QString& strTitle)
{
    const CXmlNode* pSection = root.GetChild(name);
    const CXmlAttribute* pTitle = pSection ? pSection->GetAttr(kTitle) : nullptr;
    if (!pTitle)
        return nullptr;
    strTitle = pTitle->GetValue();
    return pSection;
}

std::optional<CExperienceItem> ReadJob(const CXmlNode& node)
{
    CExperienceItem item;
    const CXmlNode* pCurrent = node.GetChild(kCurrent);
    const CXmlNode* pDuties = node.GetChild(kDuties);
    if (!pCurrent || !pDuties || !ReadFields(node, item, kJobStartFields) ||
        !ReadFields(node, item, kJobEndFields) || !ReadFields(node, item, kJobPlaceFields))
        return std::nullopt;
    item.Current = pCurrent->GetText() != u"0";
    if (const CXmlNode* pProfession = node.GetChild(kProfession))
        item.Profession = pProfession->GetText();
    item.Duties = pDuties->GetChildTexts(kDuty);
    return item;
}

std::optional<CEducationItem> ReadDegree(const CXmlNode& node)
{
    CEducationItem item;
    const CXmlNode* pYear = node.GetChild(kYear);
    if (!pYear || !ReadFields(node, item, kEducationFields))
        return std::nullopt;
    item.Year = TemplateYearFromText(pYear->GetText());
    return item;
}

// Reads the "Item" children of a titled section with readItem; false, outputs
// untouched, when the section, its title or any item is missing something.
template <typename Item, typename ReadItem>
bool ReadTitledItems(const CXmlNode& root, QStringView name, QString& strTitle, QList<Item>& items,
                     ReadItem readItem)
{
    QString strReadTitle;
    const CXmlNode* pSection = TitledSection(root, name, strReadTitle);
    if (!pSection)
        return false;
    QList<Item> readItems;
    for (const CXmlNode* pItem : pSection->GetChildren(kItem))
    {
        std::optional<Item> item = readItem(*pItem);
        if (!item)
            return false;
        readItems.append(std::move(*item));
    }
    strTitle = std::move(strReadTitle);
    items = std::move(readItems);
    return true;
}
} // namespace

qint32 TemplateYearFromText(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    bool bNegative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        bNegative = text[i++] == u'-';
    qint64 nValue = 0;
    constexpr qint64 kLimit = qint64(std::numeric_limits<qint32>::max()) + 1;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i)
        nValue = std::min(nValue * 10 + (text[i].unicode() - u'0'), kLimit);
    if (bNegative)
        nValue = -nValue;
    return qint32(std::clamp<qint64>(nValue, std::numeric_limits<qint32>::min(),
                                     std::numeric_limits<qint32>::max()));
}

// A template whose root element is not closed was cut off, and one with
// more after its root was not written by the program: both are refused
// rather than read as whole.
bool CXmlVitaforgeDocReader::Parse(const QString& strText)
{
    return ParseXmlText(strText, m_root, m_fault, TemplateLimits::kMinTreeBytes, true);
}

bool CXmlVitaforgeDocReader::ReadProfession(QString& strProfession)
{
    const CXmlNode* pProfession = m_root.GetChild(kProfession);
    const QString strTrimmed = pProfession ? pProfession->GetText().trimmed() : QString();
    if (strTrimmed.isEmpty())
        return false;
    strProfession = strTrimmed;
    return true;
}

bool CXmlVitaforgeDocReader::ReadContactInfo(CContactInfo& contact)
{
    const CXmlNode* pContact = m_root.GetChild(kContactInfo);
    CContactInfo read;
    if (!pContact || !ReadFields(*pContact, read, kContactFields))
        return false;
    contact = std::move(read);
    return true;
}

bool CXmlVitaforgeDocReader::ReadListSections(CListSectionMap& sections)
{
    CListSectionMap read;
    for (const std::unique_ptr<CXmlNode>& child : m_root.Children())
    {
        // Comments and CDATA sections are no sections.
        if (child->GetKind() != CXmlNode::Kind::Element || IsFixedElement(child->GetName()))
            continue;
        const CXmlAttribute* pTitle = child->GetAttr(kTitle);
        if (!pTitle)
            return false;
        read[child->GetName()] = CListSection{pTitle->GetValue(), child->GetChildTexts(kItem)};
    }
    sections = std::move(read);
    return true;
}

bool CXmlVitaforgeDocReader::ReadEducation(QString& strTitle, QList<CEducationItem>& items)
{
    return ReadTitledItems(m_root, kEducation, strTitle, items, ReadDegree);
}

bool CXmlVitaforgeDocReader::ReadExperience(QString& strTitle, QList<CExperienceItem>& items)
{
    return ReadTitledItems(m_root, kExperience, strTitle, items, ReadJob);
}

// A template from before there were designs is in the classic look, whatever
// the default of new résumés; so is one that names a design this program
// does not know (a newer one wrote it).
EResumeDesign CXmlVitaforgeDocReader::ReadDesign()
{
    const CXmlAttribute* pDesign = m_root.GetAttr(kDesign);
    const std::optional<EResumeDesign> design =
        pDesign ? DesignFromName(pDesign->GetValue()) : std::nullopt;
    return design.value_or(EResumeDesign::Classic);
}
