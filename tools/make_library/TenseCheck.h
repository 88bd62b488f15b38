#pragma once

#include "Rewriter.h"

#include <QHash>
#include <QString>
#include <optional>

// The verbs that the tense check knows, in both forms, from the verbs of
// the source data.
class CTenseVocabulary
{
public:
    explicit CTenseVocabulary(const CVerbLexicon& lexicon);

    // A past form that is not a verb's base form too ("told"; not "set").
    bool IsPast(const QString& strLowerWord) const { return m_pastForms.contains(strLowerWord); }
    // A verb whose past form is the same ("set", "read").
    bool IsSameInPast(const QString& strLowerWord) const
    {
        return m_lexicon.IsVerb(strLowerWord) && !m_baseForms.contains(strLowerWord);
    }
    // A base form that differs from its past form ("tell"; not "set").
    bool IsBase(const QString& strLowerWord) const { return m_baseForms.contains(strLowerWord); }
    bool IsNoun(const QString& strLowerWord) const
    {
        return m_lexicon.IsEverNoun(strLowerWord) || m_lexicon.IsCountNoun(strLowerWord);
    }
    // "told" -> "tell"; empty when no verb has that past form.
    QString BaseOf(const QString& strLowerPast) const { return m_baseOfPast.value(strLowerPast); }

private:
    const CVerbLexicon& m_lexicon;
    QSet<QString> m_pastForms;
    QSet<QString> m_baseForms;
    QHash<QString, QString> m_baseOfPast;
};

// A verb of a past-tense bullet in the wrong form: a base form where the
// bullet's series of past verbs goes on ("Told jokes, perform comic
// dances"), or one form among the other in a series of bare verbs ("to
// entertain, inform, or instructed").
struct TenseSlip
{
    qsizetype nWord = 0; // index among the bullet's words split at spaces
    bool bWantsPast = true;
    // False where the right form is a guess ("Slit open, eviscerate, and
    // trimmed"): the bullet cannot be mended.
    bool bSure = true;
};

std::optional<TenseSlip> FindTenseSlip(const QString& strBullet,
                                       const CTenseVocabulary& vocabulary);

// The bullet with every slip put into the form its series needs, or an
// empty text when a slip cannot be mended.
QString MendTenses(const QString& strBullet, const CTenseVocabulary& vocabulary);
