#pragma once

#include "document/ContactInfo.h"
#include "document/EducationSection.h"
#include "document/ExperienceSection.h"

#include <QStringList>

// What the document asks of the editor's pages: whether the page of a section
// has been loaded and, if so, what it holds. Each call returns false, leaving
// its outputs alone, while that page is not loaded; then the document's own
// data stands. The editor view implements it; tests use a fake.
class IVitaforgePageQuery
{
public:
    virtual ~IVitaforgePageQuery() = default;

    virtual bool ReadContact(CContactInfo& contact) = 0;
    // A list page (Objective, Summary, Skills, Personal, References) by key.
    virtual bool ReadListSection(const QString& strKey, QString& strTitle, QStringList& items) = 0;
    virtual bool ReadEducation(QString& strTitle, QList<CEducationItem>& items) = 0;
    virtual bool ReadExperience(QString& strTitle, QList<CExperienceItem>& items) = 0;
};
