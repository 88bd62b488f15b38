#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

// Small pieces of English grammar that the library's texts need: verb forms,
// singular nouns, articles and capitals.
namespace English
{
// "prepare" -> "prepared", "set" -> "set", "confer" -> "conferred",
// "steam-clean" -> "steam-cleaned". The case of the first letter is kept.
QString PastTense(const QString& strVerb);
// "prepare" -> "preparing", "plan" -> "planning", "tie" -> "tying".
QString Gerund(const QString& strVerb);
// The base form of an "-ing" word when it is the gerund of a verb that
// bIsVerb accepts, else an empty text ("planning" -> "plan").
template <typename IsVerb> QString BaseOfGerund(const QString& strWord, IsVerb bIsVerb);

// "Managers" -> "Manager", "Secretaries" -> "Secretary", "Coaches" -> "Coach".
QString Singular(const QString& strNoun);

// "a" or "an" for the phrase, by the sound of its first word ("an MRI
// technologist", "a unit clerk", "an hour").
QString Article(const QString& strPhrase);
QString WithArticle(const QString& strPhrase);

QString CapitalizeFirst(const QString& strText);
QString LowercaseFirst(const QString& strText);
// Lower-cases the words of a title for use inside a sentence, keeping
// acronyms, words with inner capitals and proper names ("Registered Nurse"
// -> "registered nurse", "MRI Technologist" -> "MRI technologist").
QString TitleInSentence(const QString& strTitle);

// "a, b and c" (a comma series without the serial comma before the last
// "and", as the library's sentences write it); "a and b"; "a".
QString JoinSeries(const QStringList& items, const QString& strConjunction = QStringLiteral("and"));

// Stable across runs and platforms (FNV-1a over the UTF-16 code units), so
// that choices made from it keep the generated file byte for byte the same.
quint32 StableHash(const QString& strText);
} // namespace English

template <typename IsVerb> QString English::BaseOfGerund(const QString& strWord, IsVerb bIsVerb)
{
    if (!strWord.endsWith(u"ing") || strWord.size() < 5)
        return {};
    const QString strStem = strWord.chopped(3);
    if (strStem.endsWith(u'y') && bIsVerb(strStem.chopped(1) + QStringLiteral("ie")) &&
        Gerund(strStem.chopped(1) + QStringLiteral("ie")) == strWord)
        return strStem.chopped(1) + QStringLiteral("ie");
    for (const QString& strBase : {strStem, strStem + u'e', strStem.chopped(1)})
        if (!strBase.isEmpty() && bIsVerb(strBase) && Gerund(strBase) == strWord)
            return strBase;
    return {};
}
