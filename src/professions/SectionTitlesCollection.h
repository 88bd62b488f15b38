#pragma once

#include <QString>
#include <QStringList>
#include <map>

// For each section key, the titles its heading may take; the first title is
// the default heading. Keys are ordered by exact (ordinal) comparison.
class CSectionTitlesCollection
{
public:
    virtual ~CSectionTitlesCollection() = default;

    // The titles of a section, or an empty list when it has none.
    QStringList GetTitles(const QString& strSection) const;

    std::map<QString, QStringList> m_titles;
};
