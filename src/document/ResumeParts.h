#pragma once

#include "document/ContactInfo.h"
#include "document/EducationSection.h"
#include "document/ExperienceSection.h"
#include "document/ListSectionMap.h"

// The person's own parts of a résumé, without its profession: what a file of
// another résumé tool gives a new résumé.
struct CResumeParts
{
    CContactInfo contact;
    CListSectionMap listSections;
    CEducationSection education;
    CExperienceSection experience;
};
