#pragma once

#include "OnetData.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <vector>

// Turns the imperative statements of the database ("Prepare budgets and
// monitor expenses.") into résumé bullets ("Prepared budgets and monitored
// expenses.") or gerund phrases ("Preparing budgets and monitoring expenses.").
class CVerbLexicon
{
public:
    // Learns the verbs from the first words of the task statements and work
    // activities, and which of them also serve as nouns ("the repair", "by
    // hand") from the words that follow articles and prepositions.
    explicit CVerbLexicon(const Onet::Database& database);

    bool IsVerb(const QString& strLowerWord) const { return m_verbs.contains(strLowerWord); }
    const QSet<QString>& Verbs() const { return m_verbs; }
    // Whether the texts use the verb as a noun often enough that "and
    // repair" may be the noun: at least a third as often as they open a
    // statement with it.
    bool IsNounToo(const QString& strLowerWord) const;
    // Whether the texts ever use the word as a noun.
    bool IsEverNoun(const QString& strLowerWord) const
    {
        return m_nounCounts.contains(strLowerWord);
    }
    // Whether the texts use the word's plural ("tests", "pilots") a few
    // times: a noun, whatever else it may be.
    bool IsCountNoun(const QString& strLowerWord) const;
    // Whether the texts use the two words as a noun phrase, after an article
    // or a preposition ("the control systems", "of repair work") or as the
    // object of a statement's verb where the first is a noun ("Write grant
    // proposals"), and never open a statement with them ("Clean work areas").
    bool IsNounPhrase(const QString& strLowerWord, const QString& strLowerNext) const;
    // Whether statements open with the two words: "Purchase supplies".
    bool IsVerbPhrase(const QString& strLowerWord, const QString& strLowerNext) const;
    // Whether the word appears in lower case in the texts, as ordinary words do.
    bool IsCommonWord(const QString& strLowerWord) const
    {
        return m_lowerWords.contains(strLowerWord);
    }
    // "Visually", "Manually": words that may stand before the first verb.
    static bool IsLeadingAdverb(const QString& strLowerWord);

private:
    QSet<QString> m_verbs;
    QHash<QString, int> m_verbCounts; // statements that open with the verb
    QHash<QString, int> m_nounCounts; // times the word follows an article or preposition
    QSet<QString> m_lowerWords;
    QHash<QString, int> m_lowerCounts;
    QSet<QString> m_nounPhrases;   // "control systems"
    QSet<QString> m_verbPhrases;   // "clean work": how statements open
    QSet<QString> m_objectPhrases; // "grant proposals": objects of the opening verb
};

enum class EVerbForm
{
    Past,
    Gerund,
};

// A word of a statement with the punctuation around it: "(tools," ->
// "(", "tools", ",". Hyphens, apostrophes, slashes and ampersands belong to
// the word; "e.g." and "U.S." keep their dots.
struct StatementWord
{
    QString strLead;  // punctuation before the word: "("
    QString strCore;  // the word
    QString strTrail; // punctuation after it: ",", ".", ")"
    QString Lower() const { return strCore.toLower(); }
    bool EndsClause() const { return strTrail.contains(u',') || strTrail.contains(u';'); }
    QString Text() const { return strLead + strCore + strTrail; }
};

// The words of a text, split at spaces.
std::vector<StatementWord> SplitStatementWords(const QString& strText);

// Whether the word opens the object of a verb ("the", "all", "records"), so
// that a word before it that can be a noun or a verb reads as the verb.
bool OpensVerbObject(const QString& strLowerWord);
// Whether the word opens a clause or a list whose verbs are not the
// bullet's own: "that", "when", "such", "including".
bool OpensOwnClause(const QString& strLowerWord);

// The text without the pronoun that the statements use for the worker
// ("Kept abreast of developments in their field" -> "... in the field"),
// and with the writer's role in the singular ("Acted as advisers" -> "Acted
// as an adviser").
QString WithoutWorkersPronoun(QString strText);
// Whether the text still speaks of the worker as "they".
bool SpeaksOfWorkerAsThey(const QString& strText);

// Rewrites the statement's main verbs: the first verb or series of verbs
// ("Plan, direct, or coordinate") and verbs coordinated with them later in
// the main clause ("..., and examine parts"). Verbs of infinitives, relative
// clauses and lists ("to plan, schedule, or conduct", "that estimate", "such
// as ...") and words in parentheses stay. A leading "May" or "May also" is
// dropped; the first letter is made a capital. "Their" that stands for the
// worker goes (see WithoutWorkersPronoun).
// pbGuessed, when given, tells whether a word after "and", "or" or a comma
// could be read as a verb or not ("and record results"), so that the
// rewriting of it is a guess.
QString RewriteStatement(const QString& strStatement, EVerbForm form, const CVerbLexicon& lexicon,
                         bool* pbGuessed = nullptr);
