#include "Rewriter.h"

#include "English.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <vector>

using namespace Qt::Literals::StringLiterals;

using Token = StatementWord;

namespace
{
// Verbs that end in "-ly" and so are not adverbs.
const QSet<QString> kLyVerbs = {u"apply"_s,    u"supply"_s, u"comply"_s,   u"reply"_s,
                                u"multiply"_s, u"fly"_s,    u"rely"_s,     u"tally"_s,
                                u"rally"_s,    u"ally"_s,   u"resupply"_s, u"reapply"_s};

// Words after which a word is used as a noun ("the repair", "for sale").
const QSet<QString> kNounMarkers = {
    u"the"_s,  u"a"_s,      u"an"_s,      u"this"_s,    u"these"_s,   u"those"_s, u"their"_s,
    u"its"_s,  u"his"_s,    u"her"_s,     u"our"_s,     u"each"_s,    u"every"_s, u"any"_s,
    u"some"_s, u"no"_s,     u"of"_s,      u"for"_s,     u"in"_s,      u"on"_s,    u"from"_s,
    u"with"_s, u"by"_s,     u"during"_s,  u"into"_s,    u"about"_s,   u"under"_s, u"such"_s,
    u"upon"_s, u"within"_s, u"without"_s, u"through"_s, u"between"_s, u"among"_s, u"per"_s,
};

// Words after which a phrase does not go on as one noun: "the repair or
// replacement", "the transfer to".
const QSet<QString> kPhraseBreaks = {u"and"_s, u"or"_s, u"to"_s,   u"of"_s,   u"for"_s,
                                     u"in"_s,  u"on"_s, u"with"_s, u"the"_s,  u"a"_s,
                                     u"an"_s,  u"by"_s, u"from"_s, u"into"_s, u"at"_s};

// Words that open the object of a verb and so show that a word that is also
// a noun is used as a verb here ("and set the controls", "and turn it off").
const QSet<QString> kObjectStarts = {
    u"the"_s,       u"a"_s,           u"an"_s,
    u"all"_s,       u"any"_s,         u"each"_s,
    u"every"_s,     u"their"_s,       u"its"_s,
    u"his"_s,       u"her"_s,         u"them"_s,
    u"it"_s,        u"this"_s,        u"these"_s,
    u"those"_s,     u"other"_s,       u"new"_s,
    u"necessary"_s, u"appropriate"_s, u"proper"_s,
    u"required"_s,  u"such"_s,        u"up"_s,
    u"out"_s,       u"off"_s,         u"down"_s,
    u"back"_s,      u"away"_s,        u"over"_s,
    u"together"_s,  u"additional"_s,  u"existing"_s,
    u"specific"_s,  u"various"_s,     u"customers"_s,
    u"clients"_s,   u"patients"_s,    u"students"_s,
    u"staff"_s,     u"workers"_s,     u"employees"_s,
    u"others"_s,    u"records"_s,     u"reports"_s,
    u"equipment"_s, u"materials"_s,   u"information"_s,
    u"data"_s,      u"findings"_s,    u"recommendations"_s,
    u"changes"_s,   u"problems"_s,    u"results"_s,
    u"documents"_s, u"work"_s,        u"products"_s,
    u"parts"_s,     u"machines"_s,    u"supplies"_s,
};

// Words that open a clause or phrase whose verbs are not the bullet's own.
const QSet<QString> kSubordinators = {
    u"that"_s,     u"which"_s, u"who"_s,     u"whom"_s,  u"whose"_s,  u"where"_s,   u"when"_s,
    u"whenever"_s, u"if"_s,    u"whether"_s, u"until"_s, u"unless"_s, u"while"_s,   u"because"_s,
    u"than"_s,     u"how"_s,   u"what"_s,    u"once"_s,  u"so"_s,     u"whereby"_s, u"whereas"_s,
};

// Words that open a list of examples.
const QSet<QString> kListOpeners = {u"such"_s, u"including"_s, u"e.g."_s, u"like"_s};

// Prepositions after which an "-ing" word opens a phrase ("by using").
// ("on polishing machines" is a noun phrase, so "on" and "for" are not here).
const QSet<QString> kGerundPrepositions = {
    u"by"_s,      u"after"_s,   u"before"_s, u"when"_s,    u"while"_s,
    u"without"_s, u"through"_s, u"upon"_s,   u"besides"_s, u"including"_s,
};

// "-ing" words that always open a participle phrase.
const QSet<QString> kParticiples = {u"using"_s, u"ensuring"_s, u"noting"_s, u"utilizing"_s,
                                    u"employing"_s};

const QSet<QString> kParticles = {u"up"_s,   u"out"_s,  u"down"_s, u"off"_s, u"back"_s,
                                  u"away"_s, u"over"_s, u"on"_s,   u"in"_s};

bool IsWordChar(QChar ch)
{
    return ch.isLetterOrNumber() || ch == u'-' || ch == u'\'' || ch == u'/' || ch == u'&';
}

// "operational", "electronic", "protective": endings that adjectives have.
bool LooksLikeAdjective(const QString& strLower)
{
    static const QRegularExpression ending(u"(al|ic|ive|ous|ful|able|ible)$"_s);
    return strLower.size() > 4 && ending.match(strLower).hasMatch();
}

bool IsCoordinator(const Token& token)
{
    const QString strLower = token.Lower();
    return token.strLead.isEmpty() && token.strTrail.isEmpty() &&
           (strLower == u"and" || strLower == u"or" || strLower == u"and/or");
}

class CStatementRewriter
{
public:
    CStatementRewriter(const QString& strStatement, EVerbForm form, const CVerbLexicon& lexicon)
        : m_tokens(SplitStatementWords(strStatement)), m_form(form), m_lexicon(lexicon)
    {
    }

    QString Run();
    // Whether the rewriting had to decide whether a word after "and", "or"
    // or a comma is a verb, and one of the bullet's own ("and record
    // results", "and repair work").
    bool Guessed() const { return m_bGuessed; }

private:
    void Inflect(size_t i)
    {
        Token& token = m_tokens[i];
        // A statement that already reads "Inspected ...": start from "inspect".
        const QString strLower = token.Lower();
        if (!m_lexicon.IsVerb(strLower) && strLower.endsWith(u"ed"))
            for (const QString& strBase :
                 {strLower.chopped(2), strLower.chopped(1), strLower.chopped(3)})
                if (m_lexicon.IsVerb(strBase) && English::PastTense(strBase) == strLower)
                {
                    token.strCore = token.strCore.left(1) + strBase.mid(1);
                    break;
                }
        token.strCore = m_form == EVerbForm::Past ? English::PastTense(token.strCore)
                                                  : English::Gerund(token.strCore);
    }
    // A plain lower-case word before its object, right after "Verb and": a
    // verb the statements name only once in a while ("Place and detonate
    // explosives", "Protect and police railroad property").
    bool IsUnknownVerbAt(size_t i) const
    {
        const Token& token = m_tokens[i];
        const QString strLower = token.Lower();
        return token.strLead.isEmpty() && token.strTrail.isEmpty() && !strLower.isEmpty() &&
               strLower == token.strCore && !m_lexicon.IsVerb(strLower) &&
               i + 1 < m_tokens.size() && m_tokens[i + 1].strLead.isEmpty() &&
               !kPhraseBreaks.contains(m_tokens[i + 1].Lower()) &&
               !kObjectStarts.contains(strLower) && !kParticles.contains(strLower) &&
               !kSubordinators.contains(strLower) && strLower != u"may"_s &&
               !strLower.endsWith(u"ed") && !strLower.endsWith(u"ing");
    }
    // Whether the word at i is an adjective that describes a noun together
    // with the word after the next "or": "operational or research data",
    // "financial and account records"; not "the public and make", "material
    // and pass".
    bool ModifiesWithNext(size_t i) const
    {
        const QString strLower = m_tokens[i].Lower();
        const QString strBefore = m_tokens[i - 1].Lower();
        return m_tokens[i].strTrail.isEmpty() && m_tokens[i].strLead.isEmpty() &&
               LooksLikeAdjective(strLower) && !m_lexicon.IsVerb(strLower) &&
               !m_lexicon.IsCountNoun(strLower) && !kNounMarkers.contains(strBefore) &&
               !LooksLikeAdjective(strBefore);
    }
    // Whether the verb at i, also a noun, takes the plain noun after it as
    // its object, not as a noun phrase with it: "to fund operations" (not
    // "to design layouts").
    bool TakesBareObject(size_t i) const
    {
        const Token& token = m_tokens[i];
        const Token& next = m_tokens[i + 1];
        return token.strTrail.isEmpty() && !token.Lower().endsWith(u's') &&
               next.strLead.isEmpty() && next.strCore == next.Lower() &&
               !kPhraseBreaks.contains(next.Lower()) &&
               !m_lexicon.IsNounPhrase(token.Lower(), next.Lower());
    }
    bool IsVerbAt(size_t i) const
    {
        return i < m_tokens.size() && m_tokens[i].strLead.isEmpty() &&
               m_lexicon.IsVerb(m_tokens[i].Lower());
    }
    // Whether the word at i, a verb of the lexicon after "and", "or" or a
    // comma, reads as a verb here rather than as a noun.
    bool ReadsAsVerb(size_t i, bool bUnambiguousOnly) const;
    size_t RewriteLeadingSeries(size_t i);
    // The number of bare verbs of a series that starts at i, "order, perform,
    // and interpret", or 0 when none starts there.
    size_t SeriesLength(size_t i) const
    {
        size_t n = 0;
        size_t k = i;
        while (IsVerbAt(k) && m_tokens[k].strTrail == u",")
        {
            ++n;
            ++k;
            if (k < m_tokens.size() && IsCoordinator(m_tokens[k]))
            {
                ++k;
                break;
            }
        }
        if (n == 0 || !IsVerbAt(k) || !m_tokens[k].strTrail.isEmpty() || k + 1 >= m_tokens.size())
            return 0;
        const bool bAfterCoordinator = IsCoordinator(m_tokens[k - 1]);
        return bAfterCoordinator ? n + 1 : 0;
    }
    // Whether the verb at i, after ", and" or ", or", joins a series of verb
    // phrases: the stretch before opened with a verb, or the word is never
    // a noun, or its object follows ("..., or other activities, and guide
    // students").
    bool ContinuesSeries(size_t i, bool bLastStretchOpenedWithVerb) const
    {
        return bLastStretchOpenedWithVerb || !m_lexicon.IsEverNoun(m_tokens[i].Lower()) ||
               (i + 1 < m_tokens.size() && kObjectStarts.contains(m_tokens[i + 1].Lower()));
    }
    // Whether the stretch after the next comma opens with a verb, with or
    // without "and" or "or": "monitor mine integrity, or advise crews".
    bool NextStretchOpensWithVerb(size_t i) const
    {
        for (size_t j = i; j + 1 < m_tokens.size(); ++j)
        {
            if (!m_tokens[j].strLead.isEmpty() || m_tokens[j].strTrail.contains(u')'))
                return false;
            if (m_tokens[j].strTrail == u",")
            {
                const size_t k = IsCoordinator(m_tokens[j + 1]) ? j + 2 : j + 1;
                return k < m_tokens.size() && IsVerbAt(k) &&
                       !m_lexicon.IsNounToo(m_tokens[k].Lower());
            }
            if (!m_tokens[j].strTrail.isEmpty())
                return false;
        }
        return false;
    }
    void RewriteCoordinatedVerbs(size_t i);

    std::vector<Token> m_tokens;
    EVerbForm m_form;
    const CVerbLexicon& m_lexicon;
    bool m_bGuessed = false;
};

bool CStatementRewriter::ReadsAsVerb(size_t i, bool bUnambiguousOnly) const
{
    if (!IsVerbAt(i) || i + 1 >= m_tokens.size())
        return false;
    const Token& token = m_tokens[i];
    const Token& next = m_tokens[i + 1];
    // "the maintenance and repair of machinery": a verb is not followed by
    // "of"; "paint, ink, or lacquer," ends a list of nouns.
    if (!token.strTrail.isEmpty() || next.Lower() == u"of")
        return false;
    // "operational or research data": after an adjective and "or", a word
    // describes the same noun.
    if (i >= 3 && IsCoordinator(m_tokens[i - 1]) && ModifiesWithNext(i - 2) &&
        !kPhraseBreaks.contains(next.Lower()))
        return false;
    // "maintenance and repair activities", "integration or test engineers":
    // after a noun of action and "and", a word that is also a noun goes with
    // the plural noun after it, unless statements open with the pair
    // ("purchase supplies").
    static const QRegularExpression actionNoun(u"(ance|ence|ment|tion|sion)$"_s);
    if (i >= 2 && IsCoordinator(m_tokens[i - 1]) && m_tokens[i - 2].strTrail.isEmpty() &&
        actionNoun.match(m_tokens[i - 2].Lower()).hasMatch() &&
        m_lexicon.IsEverNoun(token.Lower()) && next.strLead.isEmpty() &&
        next.strCore == next.Lower() && next.strCore.endsWith(u's') &&
        !next.strCore.endsWith(u"ss") && !kObjectStarts.contains(next.Lower()) &&
        !m_lexicon.IsVerbPhrase(token.Lower(), next.Lower()))
        return false;
    // "maintenance or repair work", "pest management and control measures":
    // the texts use the pair as a noun ("the control measures").
    if (m_lexicon.IsNounPhrase(token.Lower(), next.Lower()))
        return false;
    if (!m_lexicon.IsNounToo(token.Lower()))
        return true;
    // "order or requisition supplies": a partner that can only be a verb.
    if (IsCoordinator(next) && IsVerbAt(i + 2) && !m_lexicon.IsNounToo(m_tokens[i + 2].Lower()))
        return true;
    // "and use software": "use" is the noun only before "of" or at a stop.
    if (token.Lower() == u"use" && token.strTrail.isEmpty())
        return true;
    if (bUnambiguousOnly || !token.strTrail.isEmpty())
        return false;
    // "and form specified sections": a participle before a noun opens an
    // object.
    const bool bParticipleObject = next.strTrail.isEmpty() && next.Lower().endsWith(u"ed") &&
                                   !next.strCore.contains(u'-') && i + 2 < m_tokens.size() &&
                                   m_tokens[i + 2].strLead.isEmpty() &&
                                   !kPhraseBreaks.contains(m_tokens[i + 2].Lower());
    return next.strLead.isEmpty() && (kObjectStarts.contains(next.Lower()) || bParticipleObject);
}

// The first verb, after a dropped "May" and any adverb, and the verbs of a
// series that follows it directly: "Plan, direct, or coordinate", "Set up and
// operate". Returns the index after the series.
size_t CStatementRewriter::RewriteLeadingSeries(size_t i)
{
    // "Manually or mechanically load": adverbs, joined or not, before the verb.
    while (i < m_tokens.size() &&
           (CVerbLexicon::IsLeadingAdverb(m_tokens[i].Lower()) ||
            (i > 0 && IsCoordinator(m_tokens[i]) && i + 1 < m_tokens.size() &&
             CVerbLexicon::IsLeadingAdverb(m_tokens[i + 1].Lower()))))
        ++i;
    if (i >= m_tokens.size())
        return i;
    const size_t nFirst = i;
    Inflect(i++);
    while (i < m_tokens.size())
    {
        const Token& previous = m_tokens[i - 1];
        // A particle of a phrasal verb that the series goes on after: "Set up,".
        if (kParticles.contains(m_tokens[i].Lower()) && m_tokens[i].strLead.isEmpty() &&
            previous.strTrail.isEmpty() &&
            (m_tokens[i].strTrail == u"," ||
             (i + 1 < m_tokens.size() && IsCoordinator(m_tokens[i + 1]))))
        {
            ++i;
            continue;
        }
        const bool bAfterComma = previous.strTrail == u",";
        // "Install, set-up, rearrange, or remove": in the series that opens
        // the statement, a bare word between commas is a verb too.
        const bool bSeriesWord = bAfterComma && m_tokens[i].strLead.isEmpty() &&
                                 m_tokens[i].strCore == m_tokens[i].Lower() &&
                                 !kObjectStarts.contains(m_tokens[i].Lower()) &&
                                 !kNounMarkers.contains(m_tokens[i].Lower());
        // "set up," goes on with its particle.
        const bool bWithParticle = i + 1 < m_tokens.size() && m_tokens[i].strTrail.isEmpty() &&
                                   kParticles.contains(m_tokens[i + 1].Lower()) &&
                                   m_tokens[i + 1].strTrail == u",";
        if (bAfterComma && (IsVerbAt(i) || bSeriesWord) &&
            (m_tokens[i].strTrail == u"," || bWithParticle ||
             (i + 1 < m_tokens.size() && IsCoordinator(m_tokens[i + 1]))))
        {
            Inflect(i++);
            continue;
        }
        // "Read and effectively interpret": an adverb may stand before the verb.
        const size_t nVerb = i + 1 < m_tokens.size() && m_tokens[i + 1].strTrail.isEmpty() &&
                                     CVerbLexicon::IsLeadingAdverb(m_tokens[i + 1].Lower())
                                 ? i + 2
                                 : i + 1;
        // Right after the first verb, "and" joins another verb even where
        // the data never opens a statement with it: "Place and detonate".
        const bool bRightAfterFirst = i == nFirst + 1 && nVerb == i + 1 &&
                                      nVerb + 1 < m_tokens.size() && IsCoordinator(m_tokens[i]) &&
                                      IsUnknownVerbAt(nVerb);
        if ((previous.strTrail.isEmpty() || bAfterComma) && IsCoordinator(m_tokens[i]) &&
            (IsVerbAt(nVerb) || bRightAfterFirst))
        {
            Inflect(nVerb);
            i = nVerb + 1;
            continue;
        }
        break;
    }
    return i;
}

// Verbs joined to the main verb later in the sentence: "Inspect facilities,
// and perform maintenance", "Develop plans and take actions". A verb after a
// comma must continue a series of verb phrases: the stretch before that comma
// opened with a verb too, so that a list of nouns ("batch records,
// data sheets, or test methods") stays as it is. A phrase that opens
// with "to", a relative word or a participle has verbs of its own; a comma
// before "and" or "or" ends it, unless it holds a series of verbs ("to meet
// people, exchange views, and develop relationships").
void CStatementRewriter::RewriteCoordinatedVerbs(size_t i)
{
    enum class EState
    {
        Main,
        Subordinate,
        List,
    };
    EState state = EState::Main;
    bool bOpenedAfterComma = false;
    bool bHasSeries = false;
    int nParentheses = 0;
    // Whether the stretch between commas that is under way, and the last one
    // of the main clause before it, opened with one of the bullet's verbs.
    bool bStretchOpenedWithVerb = true;
    bool bLastStretchOpenedWithVerb = true;
    bool bStretchIsPhrase = false; // the stretch opened a participle or list phrase
    bool bStretchOpenedWithCoordinator = false;
    bool bVerbBeforeList = true;
    bool bStretchBeganInMain = true;

    auto open = [&](EState newState, size_t nAt)
    {
        // A phrase inside a phrase ("that estimate values, outline methods by
        // which ...") belongs to the outer one.
        if (state != EState::Main)
        {
            if (newState == EState::List)
                state = newState;
            return;
        }
        state = newState;
        bOpenedAfterComma = nAt > 0 && m_tokens[nAt - 1].EndsClause();
        bHasSeries = false;
        if (bOpenedAfterComma)
            bStretchIsPhrase = true;
    };

    for (; i < m_tokens.size(); ++i)
    {
        const Token& token = m_tokens[i];
        const Token* pPrevious = i > 0 ? &m_tokens[i - 1] : nullptr;
        if (pPrevious && pPrevious->EndsClause() && nParentheses == 0)
        {
            if (!bStretchIsPhrase && bStretchBeganInMain)
            {
                // A list of nouns, "engine, machinery, or equipment indicators",
                // is one object: after its last item the series of verb
                // phrases goes on from the stretch before the list.
                if (bStretchOpenedWithVerb)
                    bVerbBeforeList = bLastStretchOpenedWithVerb = true;
                else if (bStretchOpenedWithCoordinator)
                    bLastStretchOpenedWithVerb = bVerbBeforeList;
                else
                    bLastStretchOpenedWithVerb = false;
            }
            bStretchOpenedWithVerb = false;
            bStretchIsPhrase = false;
            bStretchOpenedWithCoordinator = IsCoordinator(token);
            bStretchBeganInMain = state == EState::Main;
        }
        const int nOpened = static_cast<int>(token.strLead.count(u'('));
        const int nClosed = static_cast<int>(token.strTrail.count(u')'));
        if (nParentheses > 0 || nOpened > 0)
        {
            nParentheses += nOpened - nClosed;
            continue;
        }
        const QString strLower = token.Lower();
        if (pPrevious && pPrevious->strTrail.contains(u';'))
            state = EState::Main;

        // A verb after "and", "or", or straight after a comma; an adverb
        // may stand between ("or manually roll surfaces").
        const bool bAfterCoordinator = pPrevious && IsCoordinator(*pPrevious);
        const bool bAfterComma = pPrevious && pPrevious->strTrail == u",";
        const bool bCommaCoordinator =
            bAfterCoordinator && i >= 2 && m_tokens[i - 2].strTrail == u",";
        size_t v = i;
        if (token.strTrail.isEmpty() && CVerbLexicon::IsLeadingAdverb(strLower) && IsVerbAt(i + 1))
            v = i + 1;
        if ((bAfterCoordinator || bAfterComma) && IsVerbAt(v))
        {
            // Whether the word is a verb, and whose, is a guess from here on.
            m_bGuessed = true;
            bool bRewrite = false;
            if (bAfterComma)
            {
                // Only a verb with its object or its partner verb continues
                // a series: "..., sterilize or disinfect instruments, set up trays".
                // A word alone between commas ("paint, stain, varnish") is a
                // noun of a list: a verb would have its object before the comma.
                const Token* pNext = v + 1 < m_tokens.size() ? &m_tokens[v + 1] : nullptr;
                const bool bPartnerVerb = pNext && IsCoordinator(*pNext) && IsVerbAt(v + 2) &&
                                          !m_lexicon.IsNounToo(m_tokens[v + 2].Lower());
                const bool bLeadsPhrase =
                    pNext && (kObjectStarts.contains(pNext->Lower()) ||
                              kParticles.contains(pNext->Lower()) || NextStretchOpensWithVerb(v));
                const bool bVerbPhrase = m_tokens[v].strTrail.isEmpty() &&
                                         (bPartnerVerb || (bLeadsPhrase && ReadsAsVerb(v, true)));
                // "to preserve, protect, or restore": a series of bare verbs.
                const bool bBareSeries =
                    m_tokens[v].strTrail == u"," && !m_lexicon.IsNounToo(m_tokens[v].Lower());
                if (state == EState::Main)
                    bRewrite = bLastStretchOpenedWithVerb && bVerbPhrase;
                else if (bVerbPhrase || bBareSeries || IsVerbAt(v))
                    bHasSeries = true;
            }
            else if (state == EState::Main && SeriesLength(v) >= 2)
            {
                // "Examine patients or order, perform, and interpret tests".
                for (size_t n = SeriesLength(v), k = v; n > 0; --n)
                {
                    Inflect(k);
                    k += IsCoordinator(m_tokens[k + 1]) ? 2 : 1;
                    if (n > 1 && IsCoordinator(m_tokens[k]))
                        ++k;
                    i = k - 1;
                }
                continue;
            }
            else if (state == EState::Main && bCommaCoordinator && bLastStretchOpenedWithVerb)
                // After a stretch that opened with a verb, "and" opens the
                // next verb phrase even with a word that is also a noun:
                // "Interview individuals, and research public databases".
                bRewrite = m_tokens[v].strTrail.isEmpty() && v + 1 < m_tokens.size() &&
                           m_tokens[v + 1].strLead.isEmpty() && m_tokens[v + 1].Lower() != u"of" &&
                           (!IsCoordinator(m_tokens[v + 1]) || IsVerbAt(v + 2));
            else if (state == EState::Main)
                bRewrite = (!bCommaCoordinator || ContinuesSeries(v, bLastStretchOpenedWithVerb)) &&
                           ReadsAsVerb(v, false);
            else if (bCommaCoordinator && ContinuesSeries(v, bLastStretchOpenedWithVerb) &&
                     (bOpenedAfterComma || !bHasSeries))
                bRewrite = ReadsAsVerb(v, state == EState::List);
            if (bRewrite)
            {
                Inflect(v);
                i = v;
                state = EState::Main;
                if (bAfterComma || bCommaCoordinator)
                    bStretchOpenedWithVerb = true;
                // A partner verb after the one just rewritten: "sterilize or disinfect".
                if (i + 2 < m_tokens.size() && IsCoordinator(m_tokens[i + 1]) &&
                    m_tokens[i].strTrail.isEmpty() && IsVerbAt(i + 2))
                {
                    Inflect(i + 2);
                    i += 2;
                }
                continue;
            }
        }

        if (strLower == u"to" && IsVerbAt(i + 1) &&
            (!m_lexicon.IsNounToo(m_tokens[i + 1].Lower()) || m_tokens[i + 1].strTrail == u","))
        {
            const bool bWasMain = state == EState::Main;
            open(EState::Subordinate, i);
            if (bWasMain)
                bHasSeries = m_tokens[i + 1].strTrail == u",";
        }
        else if (strLower == u"to" && IsVerbAt(i + 1) && i + 2 < m_tokens.size() &&
                 (kObjectStarts.contains(m_tokens[i + 2].Lower()) || TakesBareObject(i + 1)))
            open(EState::Subordinate, i);
        else if (kSubordinators.contains(strLower) && token.strLead.isEmpty())
            open(EState::Subordinate, i);
        else if (kListOpeners.contains(strLower) && state != EState::List)
            open(EState::List, i);
        else if (kParticiples.contains(strLower) ||
                 (strLower.endsWith(u"ing") && token.strTrail.isEmpty() &&
                  (bAfterComma ||
                   (pPrevious && kGerundPrepositions.contains(pPrevious->Lower()))) &&
                  !English::BaseOfGerund(strLower,
                                         [this](const QString& s) { return m_lexicon.IsVerb(s); })
                       .isEmpty()))
            open(EState::Subordinate, i);
    }
}

QString CStatementRewriter::Run()
{
    if (m_tokens.empty())
        return {};
    size_t i = 0;
    if (m_tokens[0].strCore == u"May")
    {
        i = 1;
        if (i < m_tokens.size() && m_tokens[i].strCore == u"also")
            ++i;
        m_tokens.erase(m_tokens.begin(), m_tokens.begin() + static_cast<qsizetype>(i));
        i = 0;
    }
    i = RewriteLeadingSeries(i);
    RewriteCoordinatedVerbs(i);

    QStringList words;
    for (const Token& token : m_tokens)
        words.append(token.Text());
    return English::CapitalizeFirst(words.join(u' '));
}
} // namespace

CVerbLexicon::CVerbLexicon(const Onet::Database& database)
{
    // The verbs: the first word of each task statement and work activity
    // (after "May" and adverbs).
    QStringList imperatives;
    QStringList texts;
    for (const Onet::Occupation& occupation : database.occupations)
    {
        for (const Onet::Task& task : occupation.tasks)
            imperatives.append(task.strText);
        texts.append(occupation.strDescription);
    }
    for (const QString& strTitle : database.dwaTitles)
        imperatives.append(strTitle);
    texts.append(imperatives);

    auto bareWord = [](QString strWord)
    {
        strWord = strWord.toLower();
        while (!strWord.isEmpty() && !IsWordChar(strWord.back()))
            strWord.chop(1);
        return strWord;
    };
    for (const QString& strStatement : imperatives)
    {
        const QStringList words = strStatement.split(u' ', Qt::SkipEmptyParts);
        qsizetype i = 0;
        if (!words.isEmpty() && words[0] == u"May")
            i = words.size() > 1 && words[1] == u"also" ? 2 : 1;
        while (i < words.size() && IsLeadingAdverb(words[i].toLower()))
            ++i;
        if (i < words.size())
        {
            const QString strWord = bareWord(words[i]);
            if (!strWord.isEmpty() && strWord[0].isLetter())
            {
                m_verbs.insert(strWord);
                ++m_verbCounts[strWord];
                if (i + 1 < words.size() && strWord == words[i].toLower())
                    m_verbPhrases.insert(strWord + u' ' + bareWord(words[i + 1]));
                // The object right after the opening verb: "Write grant proposals".
                if (i + 2 < words.size() && strWord == words[i].toLower() &&
                    words[i + 1] == words[i + 1].toLower() &&
                    bareWord(words[i + 1]) == words[i + 1] && !kPhraseBreaks.contains(words[i + 1]))
                    m_objectPhrases.insert(words[i + 1] + u' ' + bareWord(words[i + 2]));
            }
        }
    }
    // The verbs of a series after the first: "Plan, direct, or coordinate",
    // "Massage, shampoo, and condition".
    for (const QString& strStatement : imperatives)
    {
        const QStringList words = strStatement.split(u' ', Qt::SkipEmptyParts);
        if (words.size() < 3 ||
            (!words[0].endsWith(u',') && words[1] != u"and" && words[1] != u"or"))
            continue;
        for (qsizetype i = 1; i < words.size(); ++i)
        {
            const bool bLastOfSeries = words[i - 1] == u"and" || words[i - 1] == u"or";
            const QString strWord = bareWord(words[i]);
            if (strWord == u"and" || strWord == u"or" || IsLeadingAdverb(strWord))
                continue;
            const bool bBare = strWord == words[i] || strWord + u',' == words[i];
            if (!bBare || kParticles.contains(strWord) || strWord.isEmpty())
                break;
            m_verbs.insert(strWord);
            if (bLastOfSeries || !words[i].endsWith(u','))
                break;
        }
    }
    // How often each word serves as a noun: after an article, a possessive
    // or a preposition anywhere in the texts.
    for (const QString& strText : texts)
    {
        const QStringList words = strText.split(u' ', Qt::SkipEmptyParts);
        for (qsizetype j = 0; j < words.size(); ++j)
        {
            const QString strWord = bareWord(words[j]);
            if (j > 0 && !strWord.isEmpty() && strWord[0] == words[j][0])
            {
                m_lowerWords.insert(strWord);
                ++m_lowerCounts[strWord];
            }
            if (j > 0 && kNounMarkers.contains(words[j - 1].toLower()))
            {
                ++m_nounCounts[strWord];
                if (j + 1 < words.size() && strWord == words[j].toLower() &&
                    !kPhraseBreaks.contains(bareWord(words[j + 1])))
                    m_nounPhrases.insert(strWord + u' ' + bareWord(words[j + 1]));
            }
        }
    }
    // Compounds that the texts never put after an article: "first aid or
    // rescue assistance".
    m_nounPhrases.insert(u"rescue assistance"_s);
    // Verbs that the statements use only in the middle of a sentence.
    for (const QString& strVerb :
         {u"reassure"_s,   u"exchange"_s,   u"publish"_s,    u"submit"_s,   u"notify"_s,
          u"obtain"_s,     u"ensure"_s,     u"testify"_s,    u"enforce"_s,  u"refer"_s,
          u"reconcile"_s,  u"undock"_s,     u"tack"_s,       u"dilute"_s,   u"uncover"_s,
          u"fertilize"_s,  u"achieve"_s,    u"accomplish"_s, u"retain"_s,   u"sustain"_s,
          u"satisfy"_s,    u"purify"_s,     u"certify"_s,    u"maximize"_s, u"minimize"_s,
          u"reevaluate"_s, u"counteract"_s, u"decrypt"_s,    u"wait"_s,     u"retouch"_s,
          u"petition"_s,   u"unwrap"_s,     u"vibrate"_s,    u"crush"_s})
        m_verbs.insert(strVerb);
    // A statement that opens with a past tense ("Inspected printed materials")
    // does not make it a verb of its own.
    const QSet<QString> verbs = m_verbs;
    for (const QString& strWord : verbs)
        if (strWord.endsWith(u"ed"))
            for (const QString& strBase :
                 {strWord.chopped(2), strWord.chopped(1), strWord.chopped(3)})
                if (verbs.contains(strBase) && English::PastTense(strBase) == strWord)
                    m_verbs.remove(strWord);
    // Conjunctions, articles and prepositions are never verbs, even where a
    // statement happens to start with one.
    for (const QString& strWord : {u"and"_s, u"or"_s, u"the"_s, u"a"_s, u"an"_s, u"to"_s, u"in"_s,
                                   u"of"_s, u"for"_s, u"with"_s, u"as"_s, u"all"_s, u"other"_s})
        m_verbs.remove(strWord);
}

bool CVerbLexicon::IsNounToo(const QString& strLowerWord) const
{
    const int nAsNoun = m_nounCounts.value(strLowerWord);
    return nAsNoun >= 2 && nAsNoun * 3 >= m_verbCounts.value(strLowerWord);
}

bool CVerbLexicon::IsVerbPhrase(const QString& strLowerWord, const QString& strLowerNext) const
{
    return m_verbPhrases.contains(strLowerWord + u' ' + strLowerNext);
}

bool CVerbLexicon::IsNounPhrase(const QString& strLowerWord, const QString& strLowerNext) const
{
    const QString strPair = strLowerWord + u' ' + strLowerNext;
    if (m_verbPhrases.contains(strPair) || kPhraseBreaks.contains(strLowerNext))
        return false;
    return m_nounPhrases.contains(strPair) ||
           (m_objectPhrases.contains(strPair) && IsCountNoun(strLowerWord));
}

bool CVerbLexicon::IsCountNoun(const QString& strLowerWord) const
{
    QString strPlural = strLowerWord + u's';
    static const QRegularExpression sibilant(u"(s|x|z|ch|sh)$"_s);
    if (strLowerWord.endsWith(u'y') && strLowerWord.size() > 2 &&
        !QStringLiteral("aeiou").contains(strLowerWord[strLowerWord.size() - 2]))
        strPlural = strLowerWord.chopped(1) + u"ies"_s;
    else if (sibilant.match(strLowerWord).hasMatch())
        strPlural = strLowerWord + u"es"_s;
    return m_lowerCounts.value(strPlural) >= 3;
}

bool CVerbLexicon::IsLeadingAdverb(const QString& strLowerWord)
{
    return strLowerWord == u"otherwise" ||
           (strLowerWord.size() > 4 && strLowerWord.endsWith(u"ly") &&
            !kLyVerbs.contains(strLowerWord));
}

bool OpensVerbObject(const QString& strLowerWord)
{
    return kObjectStarts.contains(strLowerWord);
}

bool OpensOwnClause(const QString& strLowerWord)
{
    return kSubordinators.contains(strLowerWord) || kListOpeners.contains(strLowerWord);
}

// The statements speak of the worker as "they"; a résumé speaks for its
// writer and leaves the pronoun out: "in their field" -> "in the field".
// ("Their" that stands for others, "patients and their families", stays.)
const std::pair<QString, QString> kWorkersPronoun[] = {
    {u"their own or their group's"_s, u"solo or group"_s},
    {u"their field"_s, u"the field"_s},
    {u"their department"_s, u"the department"_s},
    {u"represent their employers"_s, u"represent employers"_s},
    {u"their parties in negotiations"_s, u"the party in negotiations"_s},
};

std::vector<StatementWord> SplitStatementWords(const QString& strText)
{
    std::vector<StatementWord> words;
    for (const QString& strPiece : strText.split(u' ', Qt::SkipEmptyParts))
    {
        qsizetype nStart = 0;
        while (nStart < strPiece.size() && !IsWordChar(strPiece[nStart]))
            ++nStart;
        qsizetype nEnd = strPiece.size();
        while (nEnd > nStart && !IsWordChar(strPiece[nEnd - 1]))
            --nEnd;
        // "e.g." and "U.S." keep their dots.
        if (nEnd < strPiece.size() && strPiece[nEnd] == u'.' &&
            strPiece.mid(nStart).count(u'.') > 1)
            nEnd = strPiece.lastIndexOf(u'.') + 1;
        words.push_back(StatementWord{strPiece.left(nStart), strPiece.mid(nStart, nEnd - nStart),
                                      strPiece.mid(nEnd)});
    }
    return words;
}

// The activity titles drop an article that a sentence needs: "Research
// topics in area of expertise".
const std::pair<QString, QString> kBareAreas[] = {
    {u"in area of expertise"_s, u"in the field"_s},
    {u"in area of specialization"_s, u"in the specialty"_s},
    {u"in area of interest"_s, u"in an area of interest"_s},
};

QString WithoutWorkersPronoun(QString strText)
{
    for (const auto& [strPhrase, strPlain] : kWorkersPronoun)
        strText.replace(strPhrase, strPlain);
    for (const auto& [strPhrase, strPlain] : kBareAreas)
        strText.replace(strPhrase, strPlain);
    // "Act as advisers to student organizations": the workers are many, the
    // writer is one.
    static const QRegularExpression roleOfMany(
        u"\\b(Acted|Served|acting|serving) as ((?:[a-z]+ )?[a-z]+s)\\b"_s);
    for (QRegularExpressionMatch match = roleOfMany.match(strText); match.hasMatch();
         match = roleOfMany.match(strText, match.capturedStart() + 1))
    {
        const QString strRole = match.captured(2);
        const QString strOne = strRole.section(u' ', 0, -2, QString::SectionIncludeTrailingSep) +
                               English::Singular(strRole.section(u' ', -1));
        strText.replace(match.capturedStart(2), strRole.size(), English::WithArticle(strOne));
    }
    return strText;
}

bool SpeaksOfWorkerAsThey(const QString& strText)
{
    return std::any_of(std::begin(kWorkersPronoun), std::end(kWorkersPronoun),
                       [&strText](const auto& phrase) { return strText.contains(phrase.first); });
}

QString RewriteStatement(const QString& strStatement, EVerbForm form, const CVerbLexicon& lexicon,
                         bool* pbGuessed)
{
    CStatementRewriter rewriter(strStatement, form, lexicon);
    const QString strText = WithoutWorkersPronoun(rewriter.Run());
    if (pbGuessed)
        *pbGuessed = rewriter.Guessed();
    return strText;
}
