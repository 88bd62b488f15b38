#pragma once

#include "document/ContactInfo.h"
#include "document/EducationSection.h"
#include "document/ExperienceSection.h"
#include "document/ListSectionMap.h"

#include <QByteArray>
#include <QString>

// Everything a template holds, read into temporaries first so that a failure
// anywhere leaves the open résumé as it was.
struct CTemplateContent
{
    QString strProfession;
    CContactInfo contact;
    CListSectionMap listSections;
    CExperienceSection experience;
    CEducationSection education;
};

// Reads a template from the bytes of its file. False when they are empty, are
// not a template, a part of it is malformed, or it holds more than the
// template limits allow (see TemplateLimits.h); content is then incomplete.
bool ReadTemplateBytes(const QByteArray& bytes, CTemplateContent& content);

// Reads the template file at strPath (a regular file only, bounded in size).
bool ReadTemplateFile(const QString& strPath, CTemplateContent& content);
