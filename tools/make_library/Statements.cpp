#include "Statements.h"

#include "English.h"
#include "Qualities.h"

#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <functional>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace
{
struct Sector
{
    QStringView strGroup;      // the start of the code: a major group, or a minor one before it
    QStringView workplaces[2]; // where the work is done
    QStringView strPeople;     // whom it serves
};

// Where each major group of occupations works and whom it serves.
constexpr Sector kSectors[] = {
    {u"11", {u"growing organization", u"well-run company"}, u"staff"},
    {u"13-1041", {u"compliance team", u"respected organization"}, u"clients"},
    {u"13-2081", {u"revenue agency", u"tax compliance team"}, u"taxpayers"},
    {u"13", {u"respected firm", u"growing company"}, u"clients"},
    {u"15-2", {u"data-driven organization", u"research and analytics team"}, u"clients"},
    {u"15", {u"technology company", u"forward-looking IT team"}, u"users"},
    {u"17", {u"engineering firm", u"design and engineering team"}, u"clients"},
    {u"19-3033", {u"practice or clinic", u"care team"}, u"clients"},
    {u"19-3034", {u"school", u"student services team"}, u"students"},
    {u"19-3039", {u"practice or clinic", u"care team"}, u"clients"},
    {u"19-3051", {u"planning department", u"planning team"}, u"communities"},
    {u"19-3099.01", {u"planning department", u"planning team"}, u"communities"},
    {u"19-3", {u"research organization", u"research team"}, u"colleagues"},
    {u"19", {u"research organization", u"scientific team"}, u"colleagues"},
    {u"21", {u"community agency", u"social service organization"}, u"clients"},
    {u"23-102", {u"court", u"hearing office"}, u"the public"},
    {u"23", {u"law firm", u"legal team"}, u"clients"},
    {u"25", {u"school", u"learning community"}, u"students"},
    {u"27-202", {u"sports organization", u"athletic program"}, u"athletes"},
    {u"27", {u"creative team", u"creative business"}, u"audiences"},
    {u"29", {u"healthcare team", u"hospital or clinic"}, u"patients"},
    {u"31", {u"care team", u"healthcare facility"}, u"patients"},
    {u"33-2", {u"fire department", u"emergency response team"}, u"the public"},
    {u"33-9092", {u"recreation facility", u"safety team"}, u"guests"},
    {u"33-9094", {u"school district", u"student transportation team"}, u"students"},
    {u"33", {u"public safety agency", u"security team"}, u"the public"},
    {u"35", {u"busy restaurant", u"food service team"}, u"guests"},
    {u"37", {u"facilities team", u"property services company"}, u"clients"},
    {u"39-3", {u"entertainment venue", u"guest services team"}, u"guests"},
    {u"39-4", {u"funeral home", u"caring team"}, u"families"},
    {u"39-9", {u"community program", u"caring team"}, u"clients"},
    {u"39", {u"service business", u"guest-focused team"}, u"clients"},
    {u"41", {u"sales team", u"customer-focused company"}, u"customers"},
    {u"43", {u"busy office", u"well-organized company"}, u"customers"},
    {u"45", {u"farm or agricultural business", u"outdoor crew"}, u"customers"},
    {u"47", {u"construction company", u"skilled crew"}, u"clients"},
    {u"49", {u"service team", u"maintenance department"}, u"customers"},
    {u"51", {u"manufacturing company", u"production team"}, u"customers"},
    {u"53", {u"transportation company", u"safety-focused team"}, u"customers"},
};

const Sector& SectorOf(const QString& strCode)
{
    for (const Sector& sector : kSectors)
        if (strCode.startsWith(sector.strGroup))
            return sector;
    return kSectors[0];
}

// The words one profession's sentences are built from.
class CWords
{
public:
    CWords(const ProfessionFacts& facts, CActivityUses& uses)
        : m_facts(facts), m_uses(uses), m_strName(English::TitleInSentence(facts.strName)),
          m_sector(SectorOf(facts.strCode))
    {
    }

    // Starts a sentence: it may name the activities that the profession's
    // sentences kept so far name fewer than twice, most important first.
    // Activities with a verb that an earlier one has come after those
    // without, so that a sentence names "directing vehicle traffic" and
    // "communicating with others", not "directing" twice.
    void BeginSentence()
    {
        m_available.clear();
        QStringList sameVerb;
        QSet<QString> verbs;
        for (const QString& strActivity : m_facts.activities)
            if (m_uses.value(strActivity) < kMaxActivityUses)
            {
                const QString strVerb = strActivity.section(u' ', 0, 0);
                (verbs.contains(strVerb) ? sameVerb : m_available).append(strActivity);
                verbs.insert(strVerb);
            }
        m_available.append(sameVerb);
    }
    // Counts the activities that a kept sentence names, also where it names
    // one in other words that start the same ("preparing legal documents"
    // within the description of the duties).
    void CountUses(const QString& strSentence)
    {
        for (const QString& strActivity : std::as_const(m_available))
            if (strSentence.contains(strActivity.section(u' ', 0, 2)))
                ++m_uses[strActivity];
    }

    QString Name() const { return m_strName; }
    QString AName() const { return English::WithArticle(m_strName); }
    // An adjective of the profession's style i; never the word that the
    // name opens with ("Creative creative writer").
    QString Adj(int i) const
    {
        const quint32 nVariant = English::StableHash(m_facts.strCode + Style(i));
        QString strAdjective = CQualitiesMaker::Adjective(Style(i), nVariant);
        if (m_strName.section(u' ', 0, 0).compare(strAdjective, Qt::CaseInsensitive) == 0)
            strAdjective = CQualitiesMaker::Adjective(Style(i), nVariant + 1);
        return strAdjective;
    }
    QString Noun(int i) const
    {
        return CQualitiesMaker::Noun(Style(i), English::StableHash(Style(i) + m_facts.strCode));
    }
    // A sentence names activity i only after checking HasActs(i + 1), so
    // that no activity comes twice in it.
    QString Act(int i) const
    {
        return m_available.isEmpty() ? QString() : m_available[i % m_available.size()];
    }
    bool HasActs(int n) const { return m_available.size() >= n; }
    QString Workplace(int i) const
    {
        return English::WithArticle(
            m_sector.workplaces[(English::StableHash(m_facts.strCode) + i) % 2].toString());
    }
    QString People() const { return m_sector.strPeople.toString(); }
    QString Products() const { return English::JoinSeries(m_facts.products.mid(0, 3)); }
    bool HasProducts() const { return !m_facts.products.isEmpty(); }
    int Zone() const { return m_facts.nJobZone; }
    QString Duties() const { return m_facts.strDuties; }
    // Whether the duties name no activity that two sentences named already.
    bool DutiesFresh() const
    {
        return std::none_of(m_facts.activities.begin(), m_facts.activities.end(),
                            [this](const QString& strActivity)
                            {
                                return m_uses.value(strActivity) >= kMaxActivityUses &&
                                       m_facts.strDuties.contains(strActivity.section(u' ', 0, 2));
                            });
    }

private:
    QString Style(int i) const
    {
        const QStringList& styles = m_facts.styles;
        return styles.isEmpty() ? u"Dependability"_s : styles[i % styles.size()];
    }

    static constexpr int kMaxActivityUses = 2;

    const ProfessionFacts& m_facts;
    CActivityUses& m_uses;
    QStringList m_available;
    QString m_strName;
    const Sector& m_sector;
};

using Pattern = std::function<QString(const CWords&)>;

QString Cap(const QString& strText)
{
    return English::CapitalizeFirst(strText);
}

// Objectives: one sentence each, what the job seeker wants and offers.
const std::vector<Pattern>& ObjectivePatterns()
{
    static const std::vector<Pattern> patterns = {
        [](const CWords& w)
        {
            if (!w.HasActs(2))
                return QString();
            return u"%1 and %2 %3 seeking a position with %4 where experience in %5 and %6 "
                   "will be put to good use."_s.arg(Cap(w.Adj(0)), w.Adj(1), w.Name(),
                                                    w.Workplace(0), w.Act(0), w.Act(1));
        },
        [](const CWords& w)
        {
            return u"To obtain a position as %1 with %2 that values %3 and %4."_s.arg(
                w.AName(), w.Workplace(1), w.Noun(0), w.Noun(1));
        },
        [](const CWords& w)
        {
            if (!w.HasActs(3))
                return QString();
            return u"Seeking %1 position that draws on hands-on experience in %2 and a "
                   "reputation for %3."_s.arg(w.AName(), w.Act(2), w.Noun(2));
        },
        [](const CWords& w)
        {
            if (!w.HasProducts() || !w.HasActs(1))
                return QString();
            return u"%1 %2 seeking a challenging role in which proficiency in %3 and skill in %4 "
                   "can make a real difference."_s.arg(Cap(w.Adj(1)), w.Name(), w.Products(),
                                                       w.Act(0));
        },
        [](const CWords& w)
        {
            if (w.Zone() > 2)
                return QString();
            return u"Entry-level %1 position with %2, where %3 and a willingness to learn will be "
                   "valued."_s.arg(w.Name(), w.Workplace(0), w.Noun(0));
        },
        [](const CWords& w)
        {
            if (w.Zone() < 4 || !w.HasActs(1))
                return QString();
            return u"Experienced %1 seeking a senior position with %2, bringing %3, %4 and a "
                   "record of success in %5."_s.arg(w.Name(), w.Workplace(1), w.Noun(0), w.Noun(1),
                                                    w.Act(0));
        },
        [](const CWords& w)
        {
            // The workplace comes after the role: "skill in referring patients
            // to a hospital or clinic" would say where the patients go.
            if (!w.HasActs(2))
                return QString();
            return u"To contribute %1 and practical skill in %2 as %3 with %4."_s.arg(
                w.Noun(2), w.Act(1), w.AName(), w.Workplace(0));
        },
        [](const CWords& w)
        {
            if (!w.HasActs(4))
                return QString();
            // "to grow with a growing company" says it twice.
            const QString strWorkplace =
                w.Workplace(1).contains(u"growing"_s) ? w.Workplace(0) : w.Workplace(1);
            return u"%1, %2 %3 looking for the opportunity to grow with %4 while building on "
                   "skills in %5."_s.arg(Cap(w.Adj(2)), w.Adj(0), w.Name(), strWorkplace, w.Act(3));
        },
    };
    return patterns;
}

// Summaries: two sentences each, what the job seeker has done and is like.
const std::vector<Pattern>& SummaryPatterns()
{
    static const std::vector<Pattern> patterns = {
        [](const CWords& w)
        {
            if (!w.HasActs(3))
                return QString();
            return u"%1 %2 with a solid background in %3, %4 and %5. Known for %6 and %7."_s.arg(
                Cap(w.Adj(0)), w.Name(), w.Act(0), w.Act(1), w.Act(2), w.Noun(1), w.Noun(2));
        },
        [](const CWords& w)
        {
            if (w.Duties().isEmpty() || !w.DutiesFresh())
                return QString();
            return u"Experienced %1 skilled in %2. Brings %3 and %4 to every assignment."_s.arg(
                w.Name(), w.Duties(), w.Noun(2), w.Noun(3));
        },
        [](const CWords& w)
        {
            if (!w.HasProducts() || !w.HasActs(5))
                return QString();
            return u"Hands-on %1 with practical experience in %2 and %3. Proficient in %4."_s.arg(
                w.Name(), w.Act(3), w.Act(4), w.Products());
        },
        [](const CWords& w)
        {
            if (w.Zone() < 3 || !w.HasActs(4))
                return QString();
            return u"Accomplished %1 who excels at %2 and %3. %4 and %5 have earned the trust of "
                   "supervisors, coworkers and %6."_s.arg(w.Name(), w.Act(1), w.Act(3),
                                                          Cap(w.Noun(0)), w.Noun(2), w.People());
        },
        [](const CWords& w)
        {
            if (w.Zone() < 2 || !w.HasActs(6))
                return QString();
            return u"Results-oriented %1 offering strong skills in %2, %3 and %4, and a "
                   "reputation for %5."_s.arg(w.Name(), w.Act(2), w.Act(4), w.Act(5), w.Noun(1));
        },
        [](const CWords& w)
        {
            if (w.Zone() > 2 || !w.HasActs(2))
                return QString();
            return u"%1, %2 %3 with hands-on experience in %4 and %5. Learns quickly, follows "
                   "instructions carefully and takes pride in doing the job right."_s.arg(
                       Cap(w.Adj(0)), w.Adj(1), w.Name(), w.Act(0), w.Act(1));
        },
        [](const CWords& w)
        {
            if (w.Zone() < 4 || !w.HasActs(3))
                return QString();
            return u"Seasoned %1 with extensive experience in %2 and %3. Combines %4 with %5 to "
                   "deliver lasting results."_s.arg(w.Name(), w.Act(0), w.Act(2), w.Noun(1),
                                                    w.Noun(3));
        },
    };
    return patterns;
}

// Whether a sentence opens two of its activities with the same verb:
// "prescribing treatments and therapies and prescribing medications". An
// activity opens after "in", "at", "and" or a comma ("takes pride in doing
// the job right" is the pattern's own).
bool RepeatsVerb(const QString& strText)
{
    static const QRegularExpression activityVerb(u"(?:\\bin|\\bat|\\band|,) ([a-z]{3,}ing)\\b"_s);
    QStringList verbs;
    for (const QRegularExpressionMatch& match : activityVerb.globalMatch(strText))
        if (match.captured(1) != u"doing")
            verbs.append(match.captured(1));
    return verbs.removeDuplicates() > 0;
}

// Up to nCount of the patterns that apply, starting at a place chosen by the
// profession's code, so that neighbouring professions open differently.
QStringList Apply(const std::vector<Pattern>& patterns, CWords& words, const QString& strCode,
                  const QString& strSalt, int nCount)
{
    QStringList texts;
    const size_t nStart = English::StableHash(strCode + strSalt) % patterns.size();
    for (size_t i = 0; i < patterns.size() && texts.size() < nCount; ++i)
    {
        words.BeginSentence();
        const QString strText = patterns[(nStart + i) % patterns.size()](words);
        if (!strText.isEmpty() && !texts.contains(strText) && !RepeatsVerb(strText))
        {
            texts.append(strText);
            words.CountUses(strText);
        }
    }
    return texts;
}
} // namespace

QStringList MakeObjectives(const ProfessionFacts& facts, CActivityUses& uses)
{
    CWords words(facts, uses);
    return Apply(ObjectivePatterns(), words, facts.strCode, u"objective"_s, 4);
}

// Said only where the usual patterns give fewer than three summaries (a job
// with few activities and no long description), so that every profession
// offers a choice.
const std::vector<Pattern>& FallbackSummaryPatterns()
{
    static const std::vector<Pattern> patterns = {
        [](const CWords& w)
        {
            if (!w.HasActs(3))
                return QString();
            return u"Reliable %1 with working experience in %2 and %3. Valued for %4 and %5."_s.arg(
                w.Name(), w.Act(2), w.Act(0), w.Noun(0), w.Noun(3));
        },
        [](const CWords& w)
        {
            return u"Dedicated %1 known for %2, %3 and a steady approach to every task."_s.arg(
                w.Name(), w.Noun(1), w.Noun(2));
        },
    };
    return patterns;
}

QStringList MakeSummaries(const ProfessionFacts& facts, CActivityUses& uses)
{
    constexpr qsizetype kMinSummaries = 3;
    CWords words(facts, uses);
    QStringList summaries = Apply(SummaryPatterns(), words, facts.strCode, u"summary"_s, 4);
    if (summaries.size() < kMinSummaries)
        for (const QString& strMore :
             Apply(FallbackSummaryPatterns(), words, facts.strCode, u"summary"_s, 2))
            if (summaries.size() < kMinSummaries && !summaries.contains(strMore))
                summaries.append(strMore);
    return summaries;
}
