// make_library DATA_DIR OUTPUT.xml [--sample N [--seed S]]
// make_library --check LIBRARY.xml [DATA_DIR]
//
// Writes the professions library that ships with the program from the data
// folder (O*NET in onet-26.3/, IPEDS in ipeds-2022/, CIP in cip-2020/). The
// same data always gives the same file, byte for byte. With --sample it then
// prints N random items a section for a reader to review (seed S, 1 by
// default). Before it writes, it checks every item (see CheckLibrary) and
// fails, naming the items, if any needs rewriting; --check runs that check
// on a library file (the check of verb tenses needs the data's verbs).

#include "English.h"
#include "LibraryCheck.h"
#include "LibraryTree.h"
#include "OnetData.h"
#include "ProfessionNames.h"
#include "Qualities.h"
#include "Relatives.h"
#include "Rewriter.h"
#include "Sample.h"
#include "SharedLists.h"
#include "Skills.h"
#include "Statements.h"
#include "TaskFit.h"
#include "TenseCheck.h"
#include "xml/XmlTextFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <cstdio>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace
{
// The attribution that the O*NET licence asks for wherever the library ships.
const QString kAttribution =
    u"This product includes information from the O*NET 26.3 Database by the U.S. Department "
    "of Labor, Employment and Training Administration (USDOL/ETA). Used under the CC BY 4.0 "
    "license. O*NET\u00AE is a trademark of USDOL/ETA. Vitaforge has modified all or some of "
    "this information. USDOL/ETA has not approved, endorsed, or tested these modifications."_s;

constexpr int kMaxSkills = 16;
constexpr int kMinActivitySkills = 8;
constexpr int kMaxWordsInSentence = 7;
// What every profession offers at the least.
constexpr qsizetype kMinDuties = 10;
// Enough duties for a real choice; past it, only bullets that read sure.
constexpr qsizetype kFullDuties = 12;
constexpr qsizetype kMinSkills = 10;
// Enough activities for every objective and summary pattern.
constexpr qsizetype kMinActivities = 6;

int Fail(const QString& strMessage)
{
    std::fprintf(stderr, "make_library: %s\n", qUtf8Printable(strMessage));
    return 1;
}

QString WithFinalStop(QString strText)
{
    strText = strText.trimmed();
    if (!strText.endsWith(u'.') && !strText.endsWith(u'?') && !strText.endsWith(u'!'))
        strText += u'.';
    return strText;
}

// Appends the texts of more that list lacks until it holds nWanted.
void AppendUntil(QStringList& list, const QStringList& more, qsizetype nWanted)
{
    for (const QString& strText : more)
    {
        if (list.size() >= nWanted)
            return;
        if (!list.contains(strText))
            list.append(strText);
    }
}

// Résumé bullets from the task statements, in their order (core tasks
// first). A bullet whose later verbs the rewriting had to guess at ("and
// record results": a verb or a noun?) comes only where the others are fewer
// than kFullDuties: the tense of such a verb is wrong now and then, and a
// job seeker is better served by fewer bullets that read right.
// With activities, only the tasks that share one of them: a profession
// borrows from its relatives only the kind of work it does itself (not a
// glazier's "Fastened glass panes" for a rebar worker).
QStringList ExperienceItems(const Onet::Occupation& occupation, const CVerbLexicon& lexicon,
                            const QSet<QString>* pActivities = nullptr)
{
    QStringList items;
    QStringList guessed;
    for (const Onet::Task& task : occupation.tasks)
    {
        if (pActivities && std::none_of(task.dwaIds.begin(), task.dwaIds.end(),
                                        [pActivities](const QString& strDwa)
                                        { return pActivities->contains(strDwa); }))
            continue;
        bool bGuessed = false;
        const QString strItem =
            WithFinalStop(RewriteStatement(task.strText, EVerbForm::Past, lexicon, &bGuessed));
        QStringList& list = bGuessed ? guessed : items;
        if (!list.contains(strItem))
            list.append(strItem);
    }
    AppendUntil(items, guessed, kFullDuties);
    return items;
}

// Whether an activity cut short stops where it needs more: on an open word,
// or on "in order" that has lost its "to ..." ("gathering information in
// order"), or "in preparation" that has lost its "for ..." ("cutting
// industrial materials in preparation"), or "on ways" that has lost its "to
// ..." ("advising others on ways"), or "needed" that has lost what for
// ("reading technical information needed"). A whole sentence may end "in order"
// ("kept supplies in order").
bool CutEndsOpen(const QString& strPhrase)
{
    return EndsOnOpenWord(strPhrase) || strPhrase.endsWith(u" in order") ||
           strPhrase.endsWith(u" in preparation") || strPhrase.endsWith(u" on ways") ||
           strPhrase.endsWith(u" needed");
}

// Whether cutting at position n (a comma) would split a series of
// modifiers: "testing performance of electrical, electronic, and ..." leaves
// "electrical" with nothing to describe.
bool SplitsSeries(const QString& strPhrase, qsizetype n)
{
    const QString strRest = strPhrase.mid(n + 2);
    const QString strFirst = strRest.section(u' ', 0, 0);
    return strFirst.endsWith(u',') || strFirst == u"and" || strFirst == u"or" ||
           strRest.section(u' ', 1, 1) == u"and" || strRest.section(u' ', 1, 1) == u"or";
}

// A work activity short enough for the middle of a sentence: "inspecting
// equipment to locate electrical problems" -> "inspecting equipment". It is
// cut only where the part kept reads whole.
QString ShortActivity(const QString& strPhrase)
{
    QString strShort;
    if (strPhrase.count(u' ') + 1 <= kMaxWordsInSentence)
        strShort = strPhrase;
    else
        for (const QString& strCut : {u" to "_s, u" for "_s, u", "_s, u" using "_s, u" in order "_s,
                                      u" according "_s, u" with "_s, u" in "_s})
        {
            const qsizetype n = strPhrase.indexOf(strCut);
            const qsizetype nWords = strPhrase.left(n).count(u' ') + 1;
            if (n > 0 && nWords >= 2 && nWords <= kMaxWordsInSentence &&
                !CutEndsOpen(strPhrase.left(n)) && !(strCut == u", " && SplitsSeries(strPhrase, n)))
            {
                strShort = strPhrase.left(n);
                break;
            }
        }
    if (CutEndsOpen(strShort))
        return {};
    // A comma inside would blur the series the activity is listed in.
    if (strShort.contains(u','))
        return {};
    return English::LowercaseFirst(strShort);
}

// Whether strLonger says all that strPhrase says and more, with the same
// verb: "Analyzing health-related data" over "Analyzing data", "Examining
// financial records and processes" over "Examining financial records".
bool SaysMore(const QString& strLonger, const QString& strPhrase)
{
    const QStringList longer = strLonger.toLower().split(u' ');
    const QStringList words = strPhrase.toLower().split(u' ');
    if (longer.size() <= words.size() || longer.front() != words.front())
        return false;
    // The phrase's words, in order, among the longer one's.
    qsizetype n = 0;
    for (const QString& strWord : longer)
        if (n < words.size() && strWord == words[n])
            ++n;
    return n == words.size();
}

// The phrases without those that another phrase of the list says more
// than (see SaysMore): a skills list that names both reads as padding.
QStringList WithoutContainedPhrases(const QStringList& phrases)
{
    QStringList kept;
    for (const QString& strPhrase : phrases)
        if (std::none_of(phrases.begin(), phrases.end(),
                         [&strPhrase](const QString& strOther)
                         { return SaysMore(strOther, strPhrase); }))
            kept.append(strPhrase);
    return kept;
}

// A profession whose own data gives too few duties or activities borrows
// from its closest occupations (see ClosestOccupations) until it has enough;
// nActivitiesForSkills is how many activities its skills need beyond its
// software.
void TopUpFromRelatives(const Onet::Database& database, const Onet::Occupation& occupation,
                        const CVerbLexicon& lexicon, const CSkillsMaker& skills,
                        qsizetype nActivitiesForSkills, QStringList& duties,
                        QStringList& activities)
{
    const qsizetype nActivities = std::max(kMinActivities, nActivitiesForSkills);
    if (duties.size() >= kMinDuties && activities.size() >= nActivities)
        return;
    QSet<QString> ownActivities;
    for (const Onet::Task& task : occupation.tasks)
        for (const QString& strDwa : task.dwaIds)
            ownActivities.insert(strDwa);
    for (const Onet::Occupation* pRelative : ClosestOccupations(database, occupation))
    {
        AppendUntil(duties, ExperienceItems(*pRelative, lexicon, &ownActivities), kMinDuties);
        // A borrowed activity that says more or less than one the
        // profession has would claim the same skill twice.
        QStringList borrowed = skills.ActivityPhrases(*pRelative);
        borrowed.removeIf(
            [&activities](const QString& strPhrase)
            {
                return std::any_of(activities.begin(), activities.end(),
                                   [&strPhrase](const QString& strOwn) {
                                       return SaysMore(strOwn, strPhrase) ||
                                              SaysMore(strPhrase, strOwn);
                                   });
            });
        AppendUntil(activities, borrowed, nActivities);
    }
}

// Whether the activities hold one that starts with the same three words,
// one that says the same with more or fewer words, one that does something
// else to the same thing, or one that ends the same: "examining financial
// records" and "examining financial records and processes", "analyzing
// data" and "analyzing health-related data", "studying blueprints and other
// instructions" and "reviewing blueprints and other instructions",
// "signaling others to coordinate vehicle movement" and "communicating with
// others to coordinate vehicle movement" would read as the same thing said
// twice in one sentence.
bool SameActivityAs(const QStringList& activities, const QString& strActivity)
{
    const QString strHead = strActivity.section(u' ', 0, 2);
    const QString strObject = strActivity.section(u' ', 1);
    const QString strTail = strActivity.section(u' ', -3);
    return std::any_of(
        activities.begin(), activities.end(),
        [&](const QString& strOther)
        {
            return strOther.section(u' ', 0, 2) == strHead ||
                   strOther.section(u' ', 1) == strObject ||
                   (strActivity.count(u' ') >= 4 && strOther.section(u' ', -3) == strTail) ||
                   SaysMore(strOther, strActivity) || SaysMore(strActivity, strOther);
        });
}

// The activities' short forms that read whole and say something new, added
// in order to shortActivities.
void AddShortActivities(const QStringList& activities, QStringList& shortActivities)
{
    for (const QString& strActivity : activities)
    {
        const QString strShort = ShortActivity(strActivity);
        if (!strShort.isEmpty() && !SameActivityAs(shortActivities, strShort))
            shortActivities.append(strShort);
    }
}

// Whether software is central enough to the work to be named in an
// objective or a summary: in management, business and finance, computing,
// engineering, science, law and office work, and in sales that needs
// preparation. A busser's "Microsoft Office" or a choreographer's
// "Salesforce" would read as filler; the skills still list the software.
bool SoftwareIsCentral(const Onet::Occupation& occupation)
{
    static const QStringList kSoftwareGroups = {u"11"_s, u"13"_s, u"15"_s, u"17"_s,
                                                u"19"_s, u"23"_s, u"43"_s};
    const QString strGroup = occupation.strCode.left(2);
    return kSoftwareGroups.contains(strGroup) || (strGroup == u"41" && occupation.nJobZone >= 3);
}

// The description's first sentence as a gerund phrase, when it is one
// statement of duties of a sensible length.
QString DutiesPhrase(const Onet::Occupation& occupation, const CVerbLexicon& lexicon)
{
    const QString strFirst = occupation.strDescription.section(u". "_s, 0, 0);
    const QString strVerb = strFirst.section(u' ', 0, 0).remove(u',').toLower();
    // "Direct and may participate in ...": a duty that only some do; a
    // helper's "performing duties requiring less skill" undersells the writer.
    // A definition that marks the job off from others ("in establishments
    // other than financial institutions", "real estate, exclusively,") says
    // nothing about the writer; "languages other than English" is the work.
    static const QRegularExpression markedOff(
        uR"(, exclusively,|, except | other than (?!English))"_s);
    if (!lexicon.IsVerb(strVerb) || strFirst.size() > 150 || strFirst.contains(u" may ") ||
        strFirst.contains(u"less skill") || markedOff.match(strFirst).hasMatch())
        return {};
    QString strPhrase = RewriteStatement(strFirst, EVerbForm::Gerund, lexicon);
    if (strPhrase.endsWith(u'.'))
        strPhrase.chop(1);
    return English::LowercaseFirst(strPhrase);
}
// Prints each fault on standard error; true when there was one.
bool ReportFaults(const std::vector<ItemFault>& faults)
{
    for (const ItemFault& fault : faults)
        std::fprintf(stderr, "make_library: %s, %s: %s: %s\n", qUtf8Printable(fault.strProfession),
                     qUtf8Printable(fault.strSection), qUtf8Printable(fault.strReason),
                     qUtf8Printable(fault.strItem));
    return !faults.empty();
}

int RunCheck(const QString& strLibrary, const QString& strDataDir)
{
    LibraryContent content;
    if (!ReadLibraryProfessions(strLibrary, content.professions))
        return Fail(u"cannot read %1 as a professions library"_s.arg(strLibrary));
    if (strDataDir.isEmpty())
        return ReportFaults(CheckLibrary(content, nullptr)) ? 1 : 0;
    Onet::Database database;
    QString strError;
    if (!Onet::Load(QDir(strDataDir).filePath(u"onet-26.3"_s), database, strError))
        return Fail(strError);
    const CVerbLexicon lexicon(database);
    const CTenseVocabulary vocabulary(lexicon);
    return ReportFaults(CheckLibrary(content, &vocabulary)) ? 1 : 0;
}

struct CSampleRequest
{
    int nItems = 0;
    unsigned nSeed = 1;
};

// The words after DATA_DIR OUTPUT.xml: none, "--sample N" or "--sample N
// --seed S". False for anything else (args must hold the first three words).
bool ParseSampleRequest(const QStringList& words, std::optional<CSampleRequest>& sample)
{
    if (words.isEmpty())
        return true;
    bool bItems = false;
    bool bSeed = true;
    CSampleRequest request;
    if (words.size() >= 2 && words[0] == u"--sample")
        request.nItems = words[1].toInt(&bItems);
    if (words.size() == 4 && words[2] == u"--seed")
        request.nSeed = words[3].toUInt(&bSeed);
    else if (words.size() != 2)
        return false;
    if (!bItems || !bSeed || request.nItems < 1)
        return false;
    sample = request;
    return true;
}
} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if ((args.size() == 3 || args.size() == 4) && args[1] == u"--check")
        return RunCheck(args[2], args.value(3));
    std::optional<CSampleRequest> sample;
    if (args.size() < 3 || !ParseSampleRequest(args.mid(3), sample))
    {
        std::fprintf(stderr, "usage: make_library DATA_DIR OUTPUT.xml [--sample N [--seed S]]\n"
                             "       make_library --check LIBRARY.xml [DATA_DIR]\n");
        return 2;
    }
    const QDir dataDir(args[1]);
    const QString strOutput = args[2];

    Onet::Database database;
    QString strError;
    if (!Onet::Load(dataDir.filePath(u"onet-26.3"_s), database, strError))
        return Fail(strError);

    DropOtherJobsLicensedActs(database);
    const CVerbLexicon lexicon(database);
    const CSkillsMaker skills(database, lexicon);
    const CQualitiesMaker qualities(database);

    LibraryContent content;
    content.strComment = u' ' + kAttribution + u' ';
    content.sectionTitles = SharedLists::SectionTitles();
    content.references = SharedLists::References();
    if (!SharedLists::Degrees(dataDir.filePath(u"cip-2020/CIPCode2020.csv"_s), content.degrees,
                              strError) ||
        !SharedLists::Schools(dataDir.filePath(u"ipeds-2022/hd2022.csv"_s), content.schools,
                              strError))
        return Fail(strError);

    QHash<QString, QString> codeOfName;
    for (const Onet::Occupation& occupation : database.occupations)
    {
        LibraryProfession profession;
        profession.strName = ProfessionName(occupation);
        if (codeOfName.contains(profession.strName))
            return Fail(u"%1 and %2 are both named \"%3\""_s.arg(
                codeOfName.value(profession.strName), occupation.strCode, profession.strName));
        codeOfName.insert(profession.strName, occupation.strCode);

        QStringList duties = ExperienceItems(occupation, lexicon);
        QStringList activities = WithoutContainedPhrases(skills.ActivityPhrases(occupation));
        QStringList skillItems = skills.TechnologyLines(occupation);
        TopUpFromRelatives(database, occupation, lexicon, skills,
                           kMinSkills - qsizetype(skillItems.size()), duties, activities);
        const qsizetype nActivities =
            std::max<qsizetype>(kMinActivitySkills, kMaxSkills - skillItems.size());
        skillItems.append(activities.mid(0, nActivities));

        ProfessionFacts facts;
        facts.strCode = occupation.strCode;
        facts.strName = profession.strName;
        facts.nJobZone = occupation.nJobZone;
        facts.styles = qualities.DistinctiveStyles(occupation, 6);
        AddShortActivities(WithoutContainedPhrases(skills.ActivityPhrases(occupation, true)),
                           facts.activities);
        // Sentences name each activity twice at the most: a profession with
        // few activities that read whole borrows more from its relatives.
        if (facts.activities.size() < kMinActivities)
            for (const Onet::Occupation* pRelative : ClosestOccupations(database, occupation))
            {
                if (facts.activities.size() >= kMinActivities)
                    break;
                AddShortActivities(skills.ActivityPhrases(*pRelative, true), facts.activities);
            }
        // Where few are left, the profession's own minor activities come
        // after them, as the sentences may need a few more than the minimum.
        if (facts.activities.size() < kMinActivities + 2)
            AddShortActivities(activities, facts.activities);
        if (SoftwareIsCentral(occupation))
            facts.products = skills.KeyProducts(occupation, 3);
        facts.strDuties = DutiesPhrase(occupation, lexicon);

        CActivityUses uses;
        const QStringList objectives = MakeObjectives(facts, uses);
        profession.sections = {
            {u"Objective"_s, objectives},
            {u"Summary"_s, MakeSummaries(facts, uses)},
            {u"Skills"_s, skillItems},
            {u"Experience"_s, duties},
            {u"Personal"_s, qualities.PersonalItems(occupation)},
        };
        content.professions.push_back(std::move(profession));
    }
    // By name, in the order the profession editor saves them.
    std::sort(content.professions.begin(), content.professions.end(),
              [](const LibraryProfession& a, const LibraryProfession& b)
              { return a.strName < b.strName; });

    const CTenseVocabulary vocabulary(lexicon);
    MendBulletTenses(content, vocabulary);
    if (ReportFaults(CheckLibrary(content, &vocabulary)))
        return Fail(u"the library was not written: rewrite the items above"_s);
    std::unique_ptr<CXmlNode> root = BuildLibraryTree(content);
    if (!WriteUnicodeTextFile(root->GetXml(g_xmlWriteDefaults), strOutput))
        return Fail(u"cannot write %1"_s.arg(strOutput));
    std::printf("%zu professions written to %s\n", content.professions.size(),
                qUtf8Printable(strOutput));
    if (sample)
        PrintSample(content, sample->nItems, sample->nSeed, stdout);
    return 0;
}
