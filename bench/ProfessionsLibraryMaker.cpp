/*
 * Generates a fixed, résumé-like professions library as an XML tree. One CTextMaker owns a seeded
 * generator, and every text in the tree is drawn from it in the order BuildProfessionsLibrary
 * visits items: each profession's sections and their items, then references, degrees and schools.
 * The section titles take no draws. Because all texts share that one sequence, changing a count, a
 * vocabulary or the visiting order changes every text drawn after it.
 */
#include "ProfessionsLibraryMaker.h"

#include "professions/XmlLibrarySchema.h"
#include "xml/XmlNode.h"

#include <QRandomGenerator>
#include <QStringView>
#include <initializer_list>
#include <span>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace
{
// A fixed seed, so each run draws the same texts.
constexpr quint32 kSeed = 20240611;
// Five sections of this many items give each profession 100 items.
constexpr int kItemsPerSection = 20;
constexpr int kReferences = 10;
constexpr int kDegrees = 300;
constexpr int kSchools = 3000;
// A sentence has a verb and an object, then gains qualifiers until it reaches
// a length drawn from this range (in characters). With the short items of the
// skills and personal sections, the range sets the size of the written file.
constexpr int kMinSentenceChars = 16;
// A verb and object alone can pass this bound: "Responsible for candidates' résumés" has 35
// characters and gets no qualifier.
constexpr int kMaxSentenceChars = 32;

// Education and References are absent here: they get titles in CreateSectionTitles but no items
// per profession.
constexpr QStringView kProfessionSections[] = {
    u"Objective", u"Summary", u"Skills", u"Experience", u"Personal",
};

// Section key and one title offered for it, in the order the keys are listed.
constexpr std::pair<QStringView, QStringView> kSectionTitles[] = {
    {u"Objective", u"Objective"},
    {u"Objective", u"Career Objective"},
    {u"Objective", u"Professional Objective"},
    {u"Summary", u"Summary"},
    {u"Summary", u"Professional Summary"},
    {u"Summary", u"Summary of Qualifications"},
    {u"Skills", u"Skills"},
    {u"Skills", u"Key Skills"},
    {u"Skills", u"Skills & Abilities"},
    {u"Education", u"Education"},
    {u"Education", u"Education & Training"},
    {u"Experience", u"Experience"},
    {u"Experience", u"Work Experience"},
    {u"Experience", u"Professional Experience"},
    {u"Personal", u"Personal"},
    {u"Personal", u"Personal Qualities"},
    {u"References", u"References"},
};

// Sets the order of the section elements under sections; a key with no entry in kSectionTitles
// would get a section without titles.
constexpr QStringView kSectionKeys[] = {
    u"Objective", u"Summary", u"Skills", u"Education", u"Experience", u"Personal", u"References",
};

constexpr QStringView kVerbs[] = {
    u"Managed",   u"Coordinated", u"Developed",     u"Prepared",        u"Supervised",
    u"Designed",  u"Improved",    u"Trained",       u"Negotiated",      u"Reviewed",
    u"Organized", u"Maintained",  u"Led",           u"Handled",         u"Planned",
    u"Scheduled", u"Processed",   u"Assisted with", u"Responsible for", u"Experienced in",
};

constexpr QStringView kObjects[] = {
    u"daily operations",
    u"client accounts",
    u"the team's schedule",
    u"department budgets",
    u"weekly sales reports",
    u"quality & safety audits",
    u"new staff members",
    u"vendor contracts",
    u"customer inquiries",
    u"inventory records",
    u"marketing campaigns",
    u"project plans",
    u"training programs",
    u"R&D documentation",
    u"patient records",
    u"the company's website",
    u"payroll",
    u"shipping & receiving",
    u"candidates' résumés",
    u"production schedules",
};

constexpr QStringView kQualifiers[] = {
    u"for a team of twelve",           u"across three regional offices",
    u"to reduce costs by 15%",         u"in a fast-paced environment",
    u"with close attention to detail", u"on tight deadlines",
    u"for senior management",          u"while meeting monthly targets",
    u"in line with company policy",    u"for over 200 customers",
    u"using Microsoft Office",         u"to improve customer satisfaction",
    u"in a busy retail store",         u"for the head office",
};

constexpr QStringView kSkills[] = {
    u"Time management",     u"Customer service",   u"Microsoft Excel",
    u"Health & safety",     u"Bookkeeping",        u"Team leadership",
    u"Problem solving",     u"Data entry",         u"Written & verbal communication",
    u"Budgeting",           u"Scheduling",         u"Forklift operation",
    u"Conflict resolution", u"Project management", u"Typing (60 wpm)",
};

constexpr QStringView kQualities[] = {
    u"Reliable and punctual",
    u"Works well under pressure",
    u"Friendly & outgoing",
    u"Eager to learn",
    u"Well organized",
    u"Honest and hard-working",
    u"A good team player",
    u"Self-motivated",
    u"Calm in a crisis",
    u"Flexible about hours",
    u"Patient",
    u"Takes pride in one's work",
};

// Eight kinds times ten fields give only 80 distinct degrees, so the 300 drawn repeat.
constexpr QStringView kDegreeKinds[] = {
    u"Bachelor of Science",
    u"Bachelor of Arts",
    u"Master of Science",
    u"Master of Business Administration",
    u"Associate of Applied Science",
    u"Diploma",
    u"Certificate",
    u"Doctor of Philosophy",
};

constexpr QStringView kFields[] = {
    u"Nursing",
    u"Accounting",
    u"Computer Science",
    u"Mechanical Engineering",
    u"Marketing",
    u"Hospitality & Tourism",
    u"Early Childhood Education",
    u"Graphic Design",
    u"Business Administration",
    u"Civil Engineering",
};

// Ten places, six kinds and eight states make 480 distinct schools; the 3000 drawn contain many
// duplicates.
constexpr QStringView kSchoolPlaces[] = {
    u"Riverside", u"Lakeview",     u"Northfield", u"St. Mary's",  u"Westbrook",
    u"Oakland",   u"Cedar Valley", u"Harborview", u"Springfield", u"Maple Ridge",
};

constexpr QStringView kSchoolKinds[] = {
    u"University",         u"Community College", u"Technical Institute",
    u"College of Nursing", u"High School",       u"Business School",
};

constexpr QStringView kStates[] = {
    u"Ohio", u"Texas", u"Oregon", u"Maine", u"Georgia", u"Nevada", u"Iowa", u"Vermont",
};

// Joins the parts. The parts of a braced list are evaluated in order, so picks
// made in one call to Concat keep their order, which "+" would not promise.
QString Concat(std::initializer_list<QStringView> parts)
{
    QString text;
    for (QStringView part : parts)
        text += part;
    return text;
}

// Deterministic texts for the library's items.
class CTextMaker
{
public:
    // A résumé sentence: a verb, its object and qualifiers up to a drawn length.
    QString Sentence()
    {
        // The upper bound is exclusive, hence the +1: targets run from 16 to 32 characters
        // inclusive.
        const int nTarget = m_rng.bounded(kMinSentenceChars, kMaxSentenceChars + 1);
        QString text = Concat({Pick(kVerbs), u" ", Pick(kObjects)});
        // Whole qualifiers are added, so the target is a floor. "Led payroll" has 11 characters,
        // so for a target of 16 it gains " on tight deadlines" and ends at 30 characters before
        // the period.
        while (text.size() < nTarget)
        {
            text += u' ';
            text += Pick(kQualifiers);
        }
        text += u'.';
        return text;
    }

    // What a profession's section offers: short phrases for skills and
    // personal qualities, sentences for the others.
    QString SectionItem(QStringView strSection)
    {
        // Skills and Personal take one pick each; any other key draws a full Sentence, which takes
        // several draws.
        if (strSection == u"Skills")
            return Pick(kSkills).toString();
        if (strSection == u"Personal")
            return Pick(kQualities).toString();
        return Sentence();
    }

    QString Degree() { return Concat({Pick(kDegreeKinds), u" in ", Pick(kFields)}); }

    QString School()
    {
        return Concat({Pick(kSchoolPlaces), u" ", Pick(kSchoolKinds), u", ", Pick(kStates)});
    }

private:
    QStringView Pick(std::span<const QStringView> words)
    {
        // bounded(n) returns an index in [0, n), so every array passed here must be non-empty, as
        // all of them are.
        return words[m_rng.bounded(static_cast<quint32>(words.size()))];
    }

    // Drawn from only by Pick and by Sentence's target length; each draw advances it.
    QRandomGenerator m_rng{kSeed};
};

std::unique_ptr<CXmlNode> CreateNamedNode(const QString& strElement, QStringView strName)
{
    // The name is stored in the schema's kName attribute, not as the element's text.
    std::unique_ptr<CXmlNode> node = CreateNode(strElement);
    node->AppendAttr(CreateAttr(XmlLibrary::kName.toString(), strName.toString()));
    return node;
}

template <typename MakeText> void AppendItems(CXmlNode& parent, int nCount, MakeText makeText)
{
    // makeText is called once per item, in order, so items take consecutive draws.
    for (int i = 0; i < nCount; ++i)
        parent.AppendChild(CreateNode(XmlLibrary::kItem.toString(), makeText()));
}

template <typename MakeText>
std::unique_ptr<CXmlNode> CreateItemList(const QString& strElement, int nCount, MakeText makeText)
{
    std::unique_ptr<CXmlNode> list = CreateNode(strElement);
    AppendItems(*list, nCount, makeText);
    return list;
}

std::unique_ptr<CXmlNode> CreateProfession(CTextMaker& maker, int nNumber)
{
    // Four-digit zero padding turns 7 into "Profession 0007", so names sort in numeric order up to
    // 9999; larger numbers keep all their digits.
    std::unique_ptr<CXmlNode> profession = CreateNamedNode(
        XmlLibrary::kProfession.toString(), u"Profession %1"_s.arg(nNumber, 4, 10, QChar(u'0')));
    for (QStringView key : kProfessionSections)
    {
        CXmlNode* section =
            profession->AppendChild(CreateNamedNode(XmlLibrary::kSection.toString(), key));
        // key is the loop variable; the lambda runs only inside this AppendItems call, while key
        // is alive.
        AppendItems(*section, kItemsPerSection, [&] { return maker.SectionItem(key); });
    }
    return profession;
}

std::unique_ptr<CXmlNode> CreateSectionTitles()
{
    std::unique_ptr<CXmlNode> sections = CreateNode(XmlLibrary::kSections.toString());
    for (QStringView key : kSectionKeys)
    {
        CXmlNode* section =
            sections->AppendChild(CreateNamedNode(XmlLibrary::kSection.toString(), key));
        // Every table entry is checked for each key, so titles keep the table's order: Objective
        // gets Objective, Career Objective and Professional Objective.
        for (const auto& [titleKey, title] : kSectionTitles)
            if (titleKey == key)
                section->AppendChild(CreateNode(XmlLibrary::kTitle.toString(), title.toString()));
    }
    return sections;
}
} // namespace

std::unique_ptr<CXmlNode> BuildProfessionsLibrary(int nProfessions)
{
    // A fresh maker per call restarts the sequence, so equal nProfessions give equal trees.
    CTextMaker maker;
    std::unique_ptr<CXmlNode> database = CreateNode(XmlLibrary::kRoot.toString());
    CXmlNode* professions = database->AppendChild(CreateNode(XmlLibrary::kProfessions.toString()));
    // Numbering starts at 1; an nProfessions of zero or less leaves professions empty but still
    // adds the other lists.
    for (int i = 1; i <= nProfessions; ++i)
        professions->AppendChild(CreateProfession(maker, i));
    // These lists draw after all the professions, so their texts depend on nProfessions: 100
    // professions use up different draws before the references than 50 do.
    database->AppendChild(CreateItemList(XmlLibrary::kReferences.toString(), kReferences,
                                         [&] { return maker.Sentence(); }));
    database->AppendChild(
        CreateItemList(XmlLibrary::kDegrees.toString(), kDegrees, [&] { return maker.Degree(); }));
    database->AppendChild(
        CreateItemList(XmlLibrary::kSchools.toString(), kSchools, [&] { return maker.School(); }));
    database->AppendChild(CreateSectionTitles());
    return database;
}
