#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// What the objectives and summaries of one profession are written from.
struct ProfessionFacts
{
    QString strCode;        // the O*NET code; seeds the choices among wordings
    QString strName;        // "Registered Nurse"
    int nJobZone = 0;       // 1 (little preparation) to 5 (extensive)
    QStringList styles;     // most distinctive work styles first
    QStringList activities; // short gerund phrases in lower case: "monitoring patient conditions"
    QStringList products;   // "Microsoft Office", "Epic Systems"
    QString strDuties;      // the description as a gerund phrase, or empty
};

// How often a profession's sentences name each of its activities; one
// activity is named in two sentences at the most, so that a reader choosing
// among them does not meet the same words again and again.
using CActivityUses = QHash<QString, int>;

// Sentences in the résumé's own voice, first person without pronouns, from
// several patterns chosen per profession so that neighbouring professions do
// not read alike. Objectives first, then summaries, with the same uses.
QStringList MakeObjectives(const ProfessionFacts& facts, CActivityUses& uses);
QStringList MakeSummaries(const ProfessionFacts& facts, CActivityUses& uses);
