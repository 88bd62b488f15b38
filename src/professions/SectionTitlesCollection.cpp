/*
 * Looks up one section's titles, giving an empty list for an unknown key.
 */
#include "professions/SectionTitlesCollection.h"

QStringList CSectionTitlesCollection::GetTitles(const QString& strSection) const
{
    const auto it = m_titles.find(strSection);
    return it == m_titles.end() ? QStringList() : it->second;
}
