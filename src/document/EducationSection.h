#pragma once

#include <QList>
#include <QString>

// One degree: the year of graduation, the degree, the school and where it is.
struct CEducationItem
{
    qint32 Year = 0;
    QString Degree;
    QString School;
    QString City;
    QString State;
    QString Zip;
    QString Country;

    bool operator==(const CEducationItem&) const = default;
};

struct CEducationSection
{
    QString Title;
    QList<CEducationItem> Items;

    bool operator==(const CEducationSection&) const = default;
};
