/*
 * Turns an occupation's work-style ratings into résumé wording. StylesOf picks which ratings to
 * use, falling back from the occupation to its broad occupation and then to a fixed default set.
 * DistinctiveStyles ranks those styles against the database-wide means in workStyleMeans.
 * PersonalItems and the static Adjective and Noun then look the chosen names up in the kStyles
 * word table. The ranking drops any style that kStyles does not name, so every lookup on a ranked
 * name finds its entry.
 */
#include "Qualities.h"

#include "English.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace
{
// One row of wording per style. strStyle must match the style name in the data exactly, since
// FindStyle compares it as is. The array sizes set the modulus used to pick a variant: three
// adjectives, two nouns and three phrases.
struct StyleWords
{
    QStringView strStyle;
    QStringView adjectives[3];
    QStringView nouns[2];
    QStringView phrases[3];
};

// How a résumé words each of the sixteen work styles.
constexpr StyleWords kStyles[] = {
    {u"Achievement/Effort",
     {u"hard-working", u"driven", u"motivated"},
     {u"a strong work ethic", u"high personal standards"},
     {u"Hard-working and determined to do every job well",
      u"Sets challenging goals and works steadily to reach them",
      u"Strong work ethic and high personal standards"}},
    {u"Persistence",
     {u"persistent", u"determined", u"tenacious"},
     {u"persistence", u"determination"},
     {u"Persistent and determined in the face of obstacles",
      u"Sees difficult tasks through to the end", u"Keeps going when the work gets hard"}},
    {u"Initiative",
     {u"self-motivated", u"proactive", u"resourceful"},
     {u"initiative", u"a proactive approach"},
     {u"Self-starter who takes on new responsibilities willingly",
      u"Takes the initiative and looks for ways to help",
      u"Proactive: spots problems early and acts on them"}},
    {u"Leadership",
     {u"confident", u"decisive", u"take-charge"},
     {u"leadership", u"strong leadership"},
     {u"Natural leader who takes charge and gives clear direction",
      u"Confident in leading, motivating and guiding others",
      u"Willing to take charge and to offer opinions and direction"}},
    {u"Cooperation",
     {u"cooperative", u"team-oriented", u"good-natured"},
     {u"teamwork", u"a cooperative attitude"},
     {u"Cooperative team player with a positive attitude", u"Pleasant and easy to work with",
      u"Works well with coworkers, supervisors and clients"}},
    {u"Concern for Others",
     {u"caring", u"compassionate", u"considerate"},
     {u"compassion", u"a caring manner"},
     {u"Caring and sensitive to the needs and feelings of others",
      u"Compassionate, patient and understanding", u"Genuinely enjoys helping people"}},
    {u"Social Orientation",
     {u"personable", u"outgoing", u"friendly"},
     {u"strong people skills", u"a friendly manner"},
     {u"Friendly and outgoing; enjoys working with people",
      u"Builds good working relationships easily", u"Personable and approachable"}},
    {u"Self-Control",
     {u"composed", u"even-tempered", u"level-headed"},
     {u"a level head", u"tact"},
     {u"Composed and even-tempered, even in tense situations",
      u"Keeps emotions in check and stays professional with difficult people",
      u"Calm, patient and tactful"}},
    {u"Stress Tolerance",
     {u"calm", u"resilient", u"steady"},
     {u"composure under pressure", u"resilience"},
     {u"Calm and effective under pressure", u"Handles stress, criticism and setbacks well",
      u"Thrives in fast-paced, high-pressure settings"}},
    {u"Adaptability/Flexibility",
     {u"adaptable", u"flexible", u"versatile"},
     {u"adaptability", u"flexibility"},
     {u"Adaptable and open to change", u"Adjusts quickly to new situations, tasks and priorities",
      u"Flexible and comfortable with variety in the workplace"}},
    {u"Dependability",
     {u"dependable", u"reliable", u"responsible"},
     {u"dependability", u"reliability"},
     {u"Dependable and thorough; follows through on every commitment",
      u"Reliable, punctual and responsible", u"Can be counted on to get the job done"}},
    {u"Attention to Detail",
     {u"detail-oriented", u"meticulous", u"thorough"},
     {u"attention to detail", u"accuracy"},
     {u"Careful and thorough, with a sharp eye for detail",
      u"Detail-oriented and accurate in all work", u"Precise and methodical"}},
    {u"Integrity",
     {u"honest", u"ethical", u"trustworthy"},
     {u"integrity", u"honesty"},
     {u"Honest and ethical in all dealings", u"Trustworthy with confidential information",
      u"High standards of integrity and professionalism"}},
    {u"Independence",
     {u"self-directed", u"independent", u"self-reliant"},
     {u"independence", u"self-reliance"},
     {u"Works independently with little supervision",
      u"Self-reliant and able to manage a workload without close direction",
      u"Develops own ways of doing things and gets them done"}},
    {u"Innovation",
     {u"creative", u"innovative", u"inventive"},
     {u"creativity", u"fresh ideas"},
     {u"Creative thinker who brings fresh ideas", u"Finds new and better ways to solve problems",
      u"Innovative and open to new approaches"}},
    {u"Analytical Thinking",
     {u"analytical", u"logical", u"inquisitive"},
     {u"analytical thinking", u"sound judgment"},
     {u"Analytical thinker who uses logic to solve problems",
      u"Analyzes information carefully before acting",
      u"Logical and thorough in solving work-related problems"}},
};

// Linear search by exact, case-sensitive name. It returns nullptr for a name the table lacks, and
// callers use that to drop or replace such styles. The pointer refers to the static table.
const StyleWords* FindStyle(const QString& strStyle)
{
    for (const StyleWords& style : kStyles)
        if (style.strStyle == strStyle)
            return &style;
    return nullptr;
}

// The styles that suit most work, for an occupation that the database does not rate.
const std::vector<Onet::WorkStyle>& DefaultStyles()
{
    // Built once, on the first call. Every importance here is at or above kImportant, so
    // DistinctiveStyles ranks each default style against its mean rather than placing it among the
    // less important ones.
    static const std::vector<Onet::WorkStyle> styles = {
        {u"Dependability"_s, 4.5},    {u"Attention to Detail"_s, 4.4},      {u"Integrity"_s, 4.3},
        {u"Cooperation"_s, 4.2},      {u"Adaptability/Flexibility"_s, 4.1}, {u"Initiative"_s, 4.0},
        {u"Stress Tolerance"_s, 3.9},
    };
    return styles;
}

// A style rated at least this counts as important for the occupation and is ranked by how far it
// exceeds the mean. A style rated below it can only fill the places that are left.
constexpr double kImportant = 3.5;
} // namespace

CQualitiesMaker::CQualitiesMaker(const Onet::Database& database) : m_database(database)
{
}

const std::vector<Onet::WorkStyle>&
CQualitiesMaker::StylesOf(const Onet::Occupation& occupation) const
{
    // The result is a reference into the database or into the static defaults, so the database
    // must outlive the caller's use of it.
    if (!occupation.workStyles.empty())
        return occupation.workStyles;
    // A detailed occupation ("29-1141.01") without ratings takes those of its
    // broad occupation ("29-1141.00").
    const QString strParent = occupation.strCode.left(8) + u"00"_s;
    // Example: "29-1141.01".left(8) is "29-1141.", which becomes "29-1141.00". A broad occupation
    // without ratings finds only itself here, with empty styles, and falls through to the
    // defaults.
    for (const Onet::Occupation& other : m_database.occupations)
        if (other.strCode == strParent && !other.workStyles.empty())
            return other.workStyles;
    return DefaultStyles();
}

namespace
{
// Whether a résumé reader would expect the style of such work: "caring" and
// "compassion" belong to community and social service, teaching, health
// care and personal care; for a wellhead pumper or a freight forwarder they
// read as filler, whatever the ratings say.
bool FitsWork(const QString& strStyle, const Onet::Occupation& occupation)
{
    // The first two characters of the code are the SOC major group. Only "Concern for Others" is
    // checked; every other style fits any work.
    static const QStringList kCaringGroups = {u"21"_s, u"25"_s, u"29"_s, u"31"_s, u"39"_s};
    return strStyle != u"Concern for Others" || kCaringGroups.contains(occupation.strCode.left(2));
}
} // namespace

QStringList CQualitiesMaker::DistinctiveStyles(const Onet::Occupation& occupation, int nCount) const
{
    // Two tiers: important styles are scored by how far they rise above the mean, the rest by raw
    // importance. Every important style comes before every other one, whatever the scores.
    std::vector<std::pair<double, QString>> important;
    std::vector<std::pair<double, QString>> others;
    for (const Onet::WorkStyle& style : StylesOf(occupation))
    {
        // Dropping styles that have no wording here is what lets PersonalItems dereference
        // FindStyle's result without a check.
        if (!FindStyle(style.strName) || !FitsWork(style.strName, occupation))
            continue;
        const auto it = m_database.workStyleMeans.find(style.strName);
        // A style missing from the means is compared with 3.5. Example: 4.6 against a mean of 4.2
        // scores 0.4, while 4.0 against 3.4 scores 0.6 and so ranks first.
        const double mean = it != m_database.workStyleMeans.end() ? it->second : 3.5;
        if (style.importance >= kImportant)
            important.emplace_back(style.importance - mean, style.strName);
        else
            others.emplace_back(style.importance, style.strName);
    }
    // Higher score first. Equal scores fall back to name order, so the ranking does not depend on
    // the order of the ratings.
    auto byScore = [](const auto& a, const auto& b)
    { return a.first != b.first ? a.first > b.first : a.second < b.second; };
    std::sort(important.begin(), important.end(), byScore);
    std::sort(others.begin(), others.end(), byScore);
    QStringList names;
    // Takes important names, then the others, until nCount names are taken. With nCount at zero or
    // below the list is empty. It is shorter than nCount when too few styles pass the filters.
    for (const auto& list : {important, others})
        for (const auto& [score, strName] : list)
            if (names.size() < nCount)
                names.append(strName);
    return names;
}

QStringList CQualitiesMaker::PersonalItems(const Onet::Occupation& occupation) const
{
    QStringList items;
    for (const QString& strStyle : DistinctiveStyles(occupation, 6))
    {
        const StyleWords* pStyle = FindStyle(strStyle);
        // The variant is computed from the occupation code and style name alone, so different
        // occupations spread over the three phrasings of one style.
        const quint32 nVariant = English::StableHash(occupation.strCode + strStyle) % 3;
        items.append(pStyle->phrases[nVariant].toString());
    }
    return items;
}

QString CQualitiesMaker::Adjective(const QString& strStyle, quint32 nVariant)
{
    const StyleWords* pStyle = FindStyle(strStyle);
    // Any nVariant is reduced modulo the three adjectives. A style absent from kStyles gets
    // "dependable".
    return pStyle ? pStyle->adjectives[nVariant % 3].toString() : u"dependable"_s;
}

QString CQualitiesMaker::Noun(const QString& strStyle, quint32 nVariant)
{
    const StyleWords* pStyle = FindStyle(strStyle);
    // nVariant is reduced modulo the two nouns. An unknown style gets "dependability".
    return pStyle ? pStyle->nouns[nVariant % 2].toString() : u"dependability"_s;
}
