#pragma once

#include "document/ContactInfo.h"
#include "document/EducationSection.h"
#include "document/ExperienceSection.h"
#include "document/ListSectionMap.h"
#include "output/ResumeDesign.h"

// Writes a résumé: SetOutput, the parts in file order, then Finish, which
// puts the text into the output.
class CVitaforgeDocWriter
{
public:
    virtual ~CVitaforgeDocWriter() = default;

    virtual void SetOutput(QString& strOutput) = 0;
    virtual void Finish() = 0;
    virtual void WriteProfession(const QString& strProfession) = 0;
    virtual void WriteContactInfo(const CContactInfo& contact) = 0;
    virtual void WriteListSections(const CListSectionMap& sections) = 0;
    virtual void WriteEducation(const QString& strTitle, const QList<CEducationItem>& items) = 0;
    virtual void WriteExperience(const QString& strTitle, const QList<CExperienceItem>& items) = 0;
    // The design the résumé is composed in; may come at any point.
    virtual void WriteDesign(EResumeDesign design) = 0;
};
