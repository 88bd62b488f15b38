#pragma once

#include "OnetData.h"
#include "Rewriter.h"

#include <QHash>
#include <QStringList>

// The "Skills" of a profession: the technologies that employers ask for most
// ("Microsoft Office (Word, Excel, Outlook)", "Medical software: Epic,
// MEDITECH"), then what the work consists of, from its detailed work
// activities ("Monitoring patient conditions").
class CSkillsMaker
{
public:
    CSkillsMaker(const Onet::Database& database, const CVerbLexicon& lexicon);

    // One line per kind of technology, hot technologies only, most asked for first.
    QStringList TechnologyLines(const Onet::Occupation& occupation) const;
    // The occupation's work activities as gerund phrases: those that a task
    // rated more than supplemental belongs to first, then those that most of
    // its tasks belong to. With bCentralOnly, an activity that only
    // supplemental tasks belong to is left out: a restaurant host's
    // "Perform human resources activities", claimed by "Prepare staff work
    // schedules", is no headline for the job.
    QStringList ActivityPhrases(const Onet::Occupation& occupation,
                                bool bCentralOnly = false) const;
    // The products named in the technology lines, most asked for first
    // ("Microsoft Excel", "Epic"), for the sentences of the summaries.
    QStringList KeyProducts(const Onet::Occupation& occupation, int nMax) const;

private:
    struct Product
    {
        QString strExample;    // as the database names it
        QString strName;       // cleaned: "Photoshop" rather than "Adobe Systems Adobe Photoshop"
        QString strLabel;      // the kind: "Graphics software"
        bool bGeneric = false; // "Database software": a kind, not a product
        int nPopularity = 0;   // occupations for which it is a hot technology
    };
    std::vector<Product> HotProducts(const Onet::Occupation& occupation) const;
    // Whether employers ask for the product in much of the occupation's
    // minor group (one in nShareDivisor of its occupations, and two at
    // least), so that naming it reads as the trade's own tool: not SAP for
    // an administrative law judge or Swift for a game warden.
    bool IsToolOfTheTrade(const Onet::Occupation& occupation, const Product& product,
                          int nShareDivisor) const;

    const Onet::Database& m_database;
    const CVerbLexicon& m_lexicon;
    QHash<QString, int> m_hotCounts;
    QHash<QString, QHash<QString, int>> m_groupHotCounts; // minor group -> example -> occupations
    QHash<QString, int> m_groupSizes;                     // minor group -> occupations
};
