#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One job: when, as what and where, and the duties done there. Current means
// the person still works there, so no end date is shown.
struct CExperienceItem
{
    QString StartDateMonth;
    QString StartDateYear;
    QString EndDateMonth;
    QString EndDateYear;
    bool Current = false;
    QString Profession;
    QString Position;
    QString Company;
    QString City;
    QString State;
    QString Zip;
    QString Country;
    QStringList Duties;

    bool operator==(const CExperienceItem&) const = default;
};

struct CExperienceSection
{
    QString Title;
    QList<CExperienceItem> Items;

    bool operator==(const CExperienceSection&) const = default;
};
