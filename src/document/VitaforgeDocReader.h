#pragma once

#include "document/ContactInfo.h"
#include "document/EducationSection.h"
#include "document/ExperienceSection.h"
#include "document/ListSectionMap.h"
#include "output/ResumeDesign.h"

// Reads a saved résumé: Parse the whole text, then each part. Every read
// writes its outputs only when it succeeds.
class CVitaforgeDocReader
{
public:
    virtual ~CVitaforgeDocReader() = default;

    virtual bool Parse(const QString& strText) = 0;
    virtual bool ReadProfession(QString& strProfession) = 0;
    virtual bool ReadContactInfo(CContactInfo& contact) = 0;
    virtual bool ReadListSections(CListSectionMap& sections) = 0;
    virtual bool ReadEducation(QString& strTitle, QList<CEducationItem>& items) = 0;
    virtual bool ReadExperience(QString& strTitle, QList<CExperienceItem>& items) = 0;
    // The design the résumé is composed in. Never fails: a résumé saved
    // without one, or with one this program does not know, is Classic.
    virtual EResumeDesign ReadDesign() = 0;
};
