#pragma once

#include "document/ContactInfo.h"
#include "document/EducationSection.h"
#include "document/ExperienceSection.h"

#include <QString>
#include <QStringList>

class CVitaforgeDoc;

// A list section as the résumé prints it: its heading (the title as typed, or
// the section's default title when the title is blank) and its items.
struct CResumeList
{
    QString strKey;
    QString strHeading;
    QStringList items;
};

// The résumé's parts, gathered once from the document and its loaded pages,
// for a design to lay out: every design prints the same facts.
struct CResumeContent
{
    CContactInfo contact;
    CResumeList objective;
    CResumeList summary;
    CResumeList skills;
    QString strExperienceHeading;
    QList<CExperienceItem> jobs;
    QString strEducationHeading;
    QList<CEducationItem> schools;
    CResumeList personal;
    CResumeList references;
};

CResumeContent ResumeContentOf(const CVitaforgeDoc& doc);

// First, middle (when there is one) and last name, as typed.
QString FullName(const CContactInfo& contact);
// The heading of a section: its title, or the default title of its key when
// the title is empty or only blanks.
QString SectionHeading(const QString& strTitle, const QString& strKey);
