#include "TenseCheck.h"

#include "English.h"
#include "Rewriter.h"

#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace
{
struct Word
{
    QString strLead;  // "("
    QString strLower; // the word in lower case, without its punctuation
    QString strTrail; // ",", ".", ")"
};

std::vector<Word> SplitWords(const QString& strText)
{
    std::vector<Word> words;
    for (const StatementWord& word : SplitStatementWords(strText))
        words.push_back({word.strLead, word.Lower(), word.strTrail});
    return words;
}

bool IsCoordinator(const Word& word)
{
    return word.strLead.isEmpty() && word.strTrail.isEmpty() &&
           (word.strLower == u"and" || word.strLower == u"or");
}

bool IsAdverb(const QString& strLower)
{
    return strLower == u"otherwise" || strLower == u"further" ||
           (strLower.size() > 4 && strLower.endsWith(u"ly"));
}

bool IsBare(const Word& word, const QString& strTrail)
{
    return word.strLead.isEmpty() && word.strTrail == strTrail && !word.strLower.isEmpty();
}

class CSlipFinder
{
public:
    CSlipFinder(const QString& strBullet, const CTenseVocabulary& vocabulary)
        : m_words(SplitWords(strBullet)), m_vocabulary(vocabulary)
    {
    }

    std::optional<TenseSlip> Find() const
    {
        if (m_words.size() < 2 || !(m_vocabulary.IsPast(m_words[0].strLower) ||
                                    m_vocabulary.IsSameInPast(m_words[0].strLower)))
            return {};
        for (size_t i = 0; i < m_words.size(); ++i)
            if (std::optional<TenseSlip> slip = MixedSeries(i))
                return slip;
        if (std::optional<TenseSlip> slip = PastPartnerAfterTo())
            return slip;
        return BaseInChain();
    }

private:
    bool IsPastOnly(size_t i) const { return m_vocabulary.IsPast(m_words[i].strLower); }
    bool IsBaseOnly(size_t i) const { return m_vocabulary.IsBase(m_words[i].strLower); }
    // The words of a series of bare words that starts at i, "bend, cut,
    // form, or otherwise shape and assemble", or none.
    std::vector<size_t> SeriesAt(size_t i) const
    {
        std::vector<size_t> members;
        size_t k = i;
        while (k < m_words.size() && IsBare(m_words[k], u","_s))
            members.push_back(k++);
        if (members.size() < 2 || k + 1 >= m_words.size() || !IsCoordinator(m_words[k]))
            return {};
        ++k;
        if (k + 1 < m_words.size() && IsAdverb(m_words[k].strLower) &&
            m_words[k].strTrail.isEmpty())
            ++k;
        if (k >= m_words.size() || !m_words[k].strLead.isEmpty())
            return {};
        members.push_back(k);
        if (k + 2 < m_words.size() && m_words[k].strTrail.isEmpty() &&
            IsCoordinator(m_words[k + 1]) && m_words[k + 2].strLead.isEmpty())
            members.push_back(k + 2);
        return members;
    }
    // Whether the words at i open a phrase with verbs of its own: "to
    // locate", "that estimate", "such as", "using".
    bool OpensOwnVerbs(size_t i, bool bNewStretch) const
    {
        const QString& strLower = m_words[i].strLower;
        if (strLower == u"to")
        {
            // "to further promote": an adverb may stand between.
            size_t v = i + 1;
            if (v + 1 < m_words.size() && IsAdverb(m_words[v].strLower))
                ++v;
            if (v >= m_words.size())
                return false;
            const QString& strVerb = m_words[v].strLower;
            // A verb the data rarely names ("to crimp") is no noun, no past
            // form and no plural.
            return m_vocabulary.IsBase(strVerb) || m_vocabulary.IsSameInPast(strVerb) ||
                   strVerb == u"be" ||
                   (!m_vocabulary.IsNoun(strVerb) && !m_vocabulary.IsPast(strVerb) &&
                    !strVerb.endsWith(u's') && !OpensVerbObject(strVerb) &&
                    m_words[v].strLead.isEmpty());
        }
        if (strLower.endsWith(u"ing"))
            return bNewStretch || strLower == u"using";
        return m_words[i].strLead.isEmpty() && OpensOwnClause(strLower);
    }
    bool OwnVerbsBefore(size_t i) const
    {
        for (size_t k = 1; k < i; ++k)
            if (OpensOwnVerbs(k, m_words[k - 1].strTrail.contains(u',')))
                return true;
        return false;
    }
    // A base form that is no noun: "lubricate", not "glue" or "cash".
    bool IsPlainVerb(size_t i) const
    {
        return IsBaseOnly(i) && !m_vocabulary.IsNoun(m_words[i].strLower);
    }
    // A series of bare verbs that holds both forms; a word that is a noun
    // too ("glue, screws, pegs") may be one of a list of things.
    std::optional<TenseSlip> MixedSeries(size_t i) const
    {
        if (i > 0 && IsBare(m_words[i - 1], u","_s))
            return {};
        const std::vector<size_t> members = SeriesAt(i);
        int nPast = 0;
        int nBase = 0;
        for (const size_t k : members)
        {
            nPast += IsPastOnly(k) ? 1 : 0;
            nBase += IsPlainVerb(k) ? 1 : 0;
        }
        if (nPast == 0 || nBase == 0)
            return {};
        // After "to" or a relative word the base form; elsewhere the form
        // most of the series has.
        static const QSet<QString> kBaseFormOpeners = {u"to"_s, u"that"_s, u"which"_s, u"who"_s};
        const size_t nBefore = i >= 2 && IsAdverb(m_words[i - 1].strLower) ? i - 2 : i - 1;
        const bool bAfterOpener = i > 0 && kBaseFormOpeners.contains(m_words[nBefore].strLower);
        const bool bInMainClause = !OwnVerbsBefore(i);
        const bool bWantsPast = !bAfterOpener && (bInMainClause || nPast > nBase);
        const bool bSure = bInMainClause || bAfterOpener || nPast != nBase;
        for (const size_t k : members)
            if (bWantsPast ? IsPlainVerb(k) : IsPastOnly(k))
                return TenseSlip{static_cast<qsizetype>(k), bWantsPast, bSure};
        return {};
    }
    // Whether the first stretch after v that opens with "and" or "or"
    // after a comma opens with a verb: a series of verb phrases ends on one
    // ("..., and pilot airplanes"), a list of things on a thing ("..., and
    // parcels").
    bool SeriesEndsOnVerb(size_t v) const
    {
        for (size_t k = v + 2; k < m_words.size(); ++k)
            if (IsCoordinator(m_words[k - 1]) && m_words[k - 2].strTrail == u",")
            {
                const size_t nVerb = IsAdverb(m_words[k].strLower) ? k + 1 : k;
                if (nVerb >= m_words.size())
                    return false;
                const QString& strLower = m_words[nVerb].strLower;
                return m_vocabulary.IsBase(strLower) || m_vocabulary.IsPast(strLower) ||
                       m_vocabulary.IsSameInPast(strLower);
            }
        return false;
    }
    // "to correct or conserved vision": the partner of an infinitive is a
    // base form too.
    std::optional<TenseSlip> PastPartnerAfterTo() const
    {
        for (size_t i = 0; i + 3 < m_words.size(); ++i)
        {
            const size_t v = i + 1;
            // ("prepared to order or kept warm": "to order" is no infinitive.)
            const bool bAfterParticiple = i > 0 && m_words[i - 1].strLower.endsWith(u"ed");
            if (m_words[i].strLower == u"to" && !bAfterParticiple &&
                IsBare(m_words[v], QString()) &&
                (IsBaseOnly(v) || m_vocabulary.IsSameInPast(m_words[v].strLower)) &&
                IsCoordinator(m_words[v + 1]) && m_words[v + 2].strLead.isEmpty() &&
                IsPastOnly(v + 2))
                return TenseSlip{static_cast<qsizetype>(v + 2), false};
        }
        return {};
    }
    // Whether the base form at v reads as a verb with its object here: its
    // object opens with an article or a pronoun ("perform the", "ensure
    // they"), or it is joined with "and" or "or" to a stretch that opened
    // with a past verb ("operated controls, and pilot airplanes"), or it is
    // no noun, goes on from a past verb and the series it stands in ends on
    // a verb ("Started engines, operate controls, and pilot airplanes"; not
    // "from flight plans, pilot reports, or radar").
    bool TakesObject(size_t v, bool bAfterPastVerb, bool bRightAfterPastVerb,
                     bool bCoordinated) const
    {
        if (v + 1 >= m_words.size() || !IsBare(m_words[v], QString()) || !IsBaseOnly(v))
            return false;
        const Word& next = m_words[v + 1];
        if (!next.strLead.isEmpty() || next.strLower == u"of" || IsCoordinator(next))
            return false;
        // "test results", "shop records": a noun before a noun that objects
        // often open with takes an article or a pronoun to read as a verb.
        static const QSet<QString> kDeterminers = {
            u"the"_s,   u"a"_s,    u"an"_s, u"all"_s,  u"any"_s,   u"each"_s,  u"every"_s, u"its"_s,
            u"their"_s, u"them"_s, u"it"_s, u"this"_s, u"these"_s, u"those"_s, u"they"_s};
        if (kDeterminers.contains(next.strLower))
            return true;
        if (m_vocabulary.IsNoun(m_words[v].strLower))
            return bRightAfterPastVerb && bCoordinated;
        return (bAfterPastVerb || OpensVerbObject(next.strLower)) && SeriesEndsOnVerb(v);
    }
    std::optional<TenseSlip> BaseInChain() const;

    std::vector<Word> m_words;
    const CTenseVocabulary& m_vocabulary;
};

// The main clause goes on in stretches between commas: "Told jokes,
// perform comic dances, and sang songs". A stretch that opens a phrase of
// its own ("to locate, measure, and mark", "such as ...", "using ...") has
// its own verbs, and so has a series of verbs that continues it.
std::optional<TenseSlip> CSlipFinder::BaseInChain() const
{
    bool bOwnVerbs = false;          // the stretch under way opened a phrase of its own
    bool bLastOwnVerbs = false;      // ... and the one before it
    bool bLastOpenedWithPast = true; // the stretch before opened with a past verb
    bool bOpenedWithPast = true;
    bool bOpenedWithBase = false;
    int nParentheses = 0;
    for (size_t i = 1; i < m_words.size(); ++i)
    {
        const Word& word = m_words[i];
        const bool bNewStretch =
            m_words[i - 1].strTrail.contains(u',') || m_words[i - 1].strTrail.contains(u';');
        nParentheses += static_cast<int>(word.strLead.count(u'('));
        if (nParentheses > 0)
        {
            nParentheses -= static_cast<int>(word.strTrail.count(u')'));
            continue;
        }
        size_t v = i;
        const bool bCoordinated = IsCoordinator(word) && i + 1 < m_words.size();
        if (bCoordinated)
            v = i + 1 < m_words.size() - 1 && IsAdverb(m_words[i + 1].strLower) ? i + 2 : i + 1;
        if (bNewStretch)
        {
            bLastOwnVerbs = bOwnVerbs;
            // A stretch that names things ("songs and skits,") goes on from
            // the verb phrase before it.
            if (bOpenedWithPast || bOpenedWithBase)
                bLastOpenedWithPast = bOpenedWithPast;
            const bool bRightAfterPast = bOpenedWithPast;
            bOpenedWithBase = IsBaseOnly(v) || m_vocabulary.IsSameInPast(m_words[v].strLower);
            // A phrase of its own goes on until a stretch takes up the
            // bullet's past verbs again.
            bOwnVerbs = bLastOwnVerbs && !IsPastOnly(v);
            bOpenedWithPast = IsPastOnly(v);
            if (!bLastOwnVerbs &&
                TakesObject(v, bLastOpenedWithPast, bRightAfterPast, bCoordinated))
                return TenseSlip{static_cast<qsizetype>(v), true};
        }
        else if (bCoordinated && !bOwnVerbs && v + 1 < m_words.size() &&
                 OpensVerbObject(m_words[v + 1].strLower) && TakesObject(v, false, false, false))
            return TenseSlip{static_cast<qsizetype>(v), true};
        if (OpensOwnVerbs(i, bNewStretch))
            bOwnVerbs = true;
    }
    return {};
}
} // namespace

CTenseVocabulary::CTenseVocabulary(const CVerbLexicon& lexicon) : m_lexicon(lexicon)
{
    for (const QString& strVerb : lexicon.Verbs())
    {
        const QString strPast = English::PastTense(strVerb);
        if (strPast == strVerb)
            continue;
        m_baseForms.insert(strVerb);
        if (!lexicon.IsVerb(strPast))
        {
            m_pastForms.insert(strPast);
            m_baseOfPast.insert(strPast, strVerb);
        }
    }
}

std::optional<TenseSlip> FindTenseSlip(const QString& strBullet, const CTenseVocabulary& vocabulary)
{
    return CSlipFinder(strBullet, vocabulary).Find();
}

QString MendTenses(const QString& strBullet, const CTenseVocabulary& vocabulary)
{
    QStringList pieces = strBullet.split(u' ', Qt::SkipEmptyParts);
    // Each mend puts one verb right; a bullet holds only a few.
    for (int nMends = 0; nMends < 8; ++nMends)
    {
        const std::optional<TenseSlip> slip = FindTenseSlip(pieces.join(u' '), vocabulary);
        if (!slip)
            return pieces.join(u' ');
        if (!slip->bSure)
            return {};
        QString& strPiece = pieces[slip->nWord];
        const Word word = SplitWords(strPiece).front();
        const QString strNew =
            slip->bWantsPast ? English::PastTense(word.strLower) : vocabulary.BaseOf(word.strLower);
        if (strNew.isEmpty())
            return {};
        const bool bCapital = strPiece.mid(word.strLead.size(), 1) != word.strLower.left(1);
        strPiece =
            word.strLead + (bCapital ? English::CapitalizeFirst(strNew) : strNew) + word.strTrail;
    }
    return {};
}
