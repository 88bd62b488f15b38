/*
 * Checks the generated library content before it is written, repairs the tense of Experience
 * bullets, and reads a written library file back into professions. CheckLibrary walks every item
 * of every profession section and records at most one fault per item. MendBulletTenses rewrites
 * the Experience lists in place. ReadLibraryProfessions fills the same LibraryProfession shape
 * from a file.
 */
#include "LibraryCheck.h"

#include "Rewriter.h"
#include "TenseCheck.h"
#include "professions/XmlProfessionsReader.h"

#include <QRegularExpression>
#include <QSet>

using namespace Qt::Literals::StringLiterals;

namespace
{
// An activity named twice in one sentence: a phrase that opens with a verb
// in "-ing" and its next two words, found twice.
bool NamesActivityTwice(const QString& strItem)
{
    // Only all-lowercase words match, so a capitalized first word is never counted, and matches do
    // not overlap. removeDuplicates returns how many copies it dropped, so any repeat gives true.
    static const QRegularExpression activityHead(uR"(\b[a-z]+ing [a-z]+ [a-z]+\b)"_s);
    QStringList heads;
    for (const QRegularExpressionMatch& match : activityHead.globalMatch(strItem))
        heads.append(match.captured());
    return heads.removeDuplicates() > 0;
}
} // namespace

bool EndsOnOpenWord(const QString& strItem)
{
    static const QSet<QString> kOpenWords = {
        u"of"_s,   u"to"_s,   u"for"_s,  u"in"_s,   u"on"_s,      u"at"_s,
        u"by"_s,   u"with"_s, u"from"_s, u"and"_s,  u"or"_s,      u"related"_s,
        u"the"_s,  u"a"_s,    u"an"_s,   u"into"_s, u"between"_s, u"including"_s,
        u"than"_s, u"as"_s,   u"that"_s, u"such"_s, u"about"_s,   u"accordance"_s};
    // Every trailing period and comma is dropped before the last word is read, so "related to."
    // ends on "to". An empty text has no last word and gives false.
    QString strText = strItem.trimmed();
    while (!strText.isEmpty() && (strText.endsWith(u'.') || strText.endsWith(u',')))
        strText.chop(1);
    // Idiom, not a cut: "Pleasant and easy to work with".
    if (strText.endsWith(u"to work with"))
        return false;
    return kOpenWords.contains(strText.section(u' ', -1).toLower());
}

void MendBulletTenses(LibraryContent& content, const CTenseVocabulary& vocabulary)
{
    for (LibraryProfession& profession : content.professions)
        for (auto& [strSection, items] : profession.sections)
            if (strSection == u"Experience")
            {
                // Items are mended into a new list that replaces the section only after the loop.
                // An empty result from MendTenses drops the item, and a mended item equal to an
                // earlier one is dropped too, keeping first order.
                QStringList mended;
                for (const QString& strItem : std::as_const(items))
                {
                    const QString strMended = MendTenses(strItem, vocabulary);
                    if (!strMended.isEmpty() && !mended.contains(strMended))
                        mended.append(strMended);
                }
                items = mended;
            }
}

std::vector<ItemFault> CheckLibrary(const LibraryContent& content,
                                    const CTenseVocabulary* pVocabulary)
{
    std::vector<ItemFault> faults;
    for (const LibraryProfession& profession : content.professions)
        for (const auto& [strSection, items] : profession.sections)
        {
            const bool bSentences = strSection == u"Objective" || strSection == u"Summary";
            for (const QString& strItem : items)
            {
                // The profession's own name may repeat words, as in "training
                // and development manager skilled in ... training and
                // development".
                const QString strWithoutName =
                    QString(strItem).replace(profession.strName.toLower(), u"#"_s);
                // The checks stop at the first hit, so each item gets at most one fault. The name
                // is masked only in its lower-case form because replace is case-sensitive, and the
                // masked text feeds only the repeat check. The tense check runs only for
                // Experience items and only with a vocabulary; slip->nWord picks the
                // space-separated word quoted in the reason.
                if (EndsOnOpenWord(strItem))
                    faults.push_back({profession.strName, strSection, strItem,
                                      u"ends on a word that needs more"_s});
                else if (bSentences && NamesActivityTwice(strWithoutName))
                    faults.push_back(
                        {profession.strName, strSection, strItem, u"names one activity twice"_s});
                else if (SpeaksOfWorkerAsThey(strItem))
                    faults.push_back({profession.strName, strSection, strItem,
                                      u"speaks of the writer as \"they\""_s});
                else if (const auto slip = strSection == u"Experience" && pVocabulary
                                               ? FindTenseSlip(strItem, *pVocabulary)
                                               : std::nullopt)
                    faults.push_back({profession.strName, strSection, strItem,
                                      u"mixes tenses in a series of verbs (\"%1\")"_s.arg(
                                          strItem.section(u' ', slip->nWord, slip->nWord))});
            }
        }
    return faults;
}

bool ReadLibraryProfessions(const QString& strPath, std::vector<LibraryProfession>& professions)
{
    CXmlProfessionsReader reader;
    QStringList names;
    // Any failed read returns false at once. Professions read before the failure stay in the
    // vector, which is appended to, not cleared.
    if (!reader.Open(strPath) || !reader.GetProfessions(names))
        return false;
    for (const QString& strName : names)
    {
        LibraryProfession profession{strName, {}};
        QStringList sections;
        if (!reader.GetSections(strName, sections))
            return false;
        for (const QString& strSection : sections)
        {
            QStringList items;
            if (!reader.GetItems(strName, strSection, items))
                return false;
            profession.sections.emplace_back(strSection, items);
        }
        professions.push_back(std::move(profession));
    }
    return true;
}
