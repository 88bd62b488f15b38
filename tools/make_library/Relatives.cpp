/*
 * Ranks other occupations of the same SOC minor group by how many detailed work activities they
 * share with a given one. Occupations in the same broad group come first, then more shared
 * activities, then code order.
 */
#include "Relatives.h"

#include <QSet>
#include <algorithm>

namespace
{
// An activity named by several tasks counts once. An occupation without activity IDs yields an
// empty set and so shares nothing.
QSet<QString> WorkActivities(const Onet::Occupation& occupation)
{
    QSet<QString> ids;
    for (const Onet::Task& task : occupation.tasks)
        for (const QString& strId : task.dwaIds)
            ids.insert(strId);
    return ids;
}

struct Candidate
{
    const Onet::Occupation* pOccupation;
    int nGroupRank; // 0: same broad group, 1: same minor group
    qsizetype nShared;
};
} // namespace

std::vector<const Onet::Occupation*> ClosestOccupations(const Onet::Database& database,
                                                        const Onet::Occupation& occupation)
{
    const QSet<QString> own = WorkActivities(occupation);
    // Example: for "15-1252.00", "15-1251.00" gets rank 0 and "15-1211.00" gets rank 1.
    const QString strBroad = occupation.strCode.left(6); // "15-125"
    const QString strMinor = occupation.strCode.left(5); // "15-12"
    std::vector<Candidate> candidates;
    for (const Onet::Occupation& other : database.occupations)
    {
        if (other.strCode == occupation.strCode || !other.strCode.startsWith(strMinor))
            continue;
        const qsizetype nShared = WorkActivities(other).intersect(own).size();
        if (nShared > 0)
            candidates.push_back({&other, other.strCode.startsWith(strBroad) ? 0 : 1, nShared});
    }
    std::sort(candidates.begin(), candidates.end(),
              [](const Candidate& a, const Candidate& b)
              {
                  if (a.nGroupRank != b.nGroupRank)
                      return a.nGroupRank < b.nGroupRank;
                  if (a.nShared != b.nShared)
                      return a.nShared > b.nShared;
                  return a.pOccupation->strCode < b.pOccupation->strCode;
              });
    std::vector<const Onet::Occupation*> closest;
    for (const Candidate& candidate : candidates)
        closest.push_back(candidate.pOccupation);
    return closest;
}
