#pragma once

#include "document/VitaforgeDocReader.h"
#include "xml/XmlNode.h"
#include "xml/XmlTextFiles.h"

// Reads a résumé template from its XML text. Elements are found among the
// direct children of their parent by exact name, the first of a name counting;
// the order of elements does not matter.
class CXmlVitaforgeDocReader : public CVitaforgeDocReader
{
public:
    bool Parse(const QString& strText) override;
    bool ReadProfession(QString& strProfession) override;
    bool ReadContactInfo(CContactInfo& contact) override;
    bool ReadListSections(CListSectionMap& sections) override;
    bool ReadEducation(QString& strTitle, QList<CEducationItem>& items) override;
    bool ReadExperience(QString& strTitle, QList<CExperienceItem>& items) override;
    // From the root's "Design" attribute (TemplateSchema::kDesign).
    EResumeDesign ReadDesign() override;

    CXmlNode m_root;
    CXmlFileFault m_fault; // why the last Parse failed
};

// A decimal number as the template stores a year: leading white space and a
// sign are allowed, reading stops at the first other character, and a text
// without digits gives 0. Values beyond the range of qint32 are clamped.
qint32 TemplateYearFromText(QStringView text);
