#pragma once

#include "OnetData.h"

#include <QString>
#include <QStringList>
#include <vector>

// Personal qualities from the work styles of the database: which styles set
// an occupation apart, and how a résumé words them.
class CQualitiesMaker
{
public:
    explicit CQualitiesMaker(const Onet::Database& database);

    // The occupation's most distinctive work styles, most distinctive first:
    // important for it and more important than for most occupations.
    QStringList DistinctiveStyles(const Onet::Occupation& occupation, int nCount) const;

    // The "Personal" items: one quality phrase per distinctive style
    // ("Dependable and thorough; follows through on every commitment").
    QStringList PersonalItems(const Onet::Occupation& occupation) const;

    // Words for a style inside a sentence; nVariant picks among a few.
    static QString Adjective(const QString& strStyle, quint32 nVariant); // "dependable"
    static QString Noun(const QString& strStyle, quint32 nVariant);      // "dependability"

private:
    const std::vector<Onet::WorkStyle>& StylesOf(const Onet::Occupation& occupation) const;

    const Onet::Database& m_database;
};
