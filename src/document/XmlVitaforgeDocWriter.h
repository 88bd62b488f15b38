#pragma once

#include "document/VitaforgeDocWriter.h"
#include "xml/XmlNode.h"

// Builds the template's XML tree and writes it with the shared write options.
class CXmlVitaforgeDocWriter : public CVitaforgeDocWriter
{
public:
    CXmlVitaforgeDocWriter();

    void SetOutput(QString& strOutput) override { m_pOutput = &strOutput; }
    void Finish() override;
    void WriteProfession(const QString& strProfession) override;
    void WriteContactInfo(const CContactInfo& contact) override;
    void WriteListSections(const CListSectionMap& sections) override;
    void WriteEducation(const QString& strTitle, const QList<CEducationItem>& items) override;
    void WriteExperience(const QString& strTitle, const QList<CExperienceItem>& items) override;
    // As the root's "Design" attribute (TemplateSchema::kDesign).
    void WriteDesign(EResumeDesign design) override;

    CXmlNode m_root;

private:
    QString* m_pOutput = nullptr;
};
