#pragma once

#include "LibraryTree.h"
#include "TenseCheck.h"

#include <QString>
#include <vector>

// One item that a reader would have to rewrite, and why.
struct ItemFault
{
    QString strProfession;
    QString strSection;
    QString strItem;
    QString strReason;
};

// The final check of what the generator makes, run before the library is
// written: an item that stops on a word that needs more ("analyzing risks
// related to."), or an objective or a summary that names one activity twice
// ("examining financial records and examining financial records and
// processes"), fails the run.
// With the verbs of the source data, a bullet that mixes tenses in a series
// of verbs fails too.
std::vector<ItemFault> CheckLibrary(const LibraryContent& content,
                                    const CTenseVocabulary* pVocabulary);

// Puts right the verbs that the rewriting left in the wrong tense in the
// bullets ("Told jokes, perform comic dances" -> "..., performed comic
// dances"); a bullet that cannot be put right is left out.
void MendBulletTenses(LibraryContent& content, const CTenseVocabulary& vocabulary);

// Whether a text stops on a word that needs more after it ("analyzing
// risks related to.", "relationships between departments and"); "easy to
// work with" is an idiom, not a cut.
bool EndsOnOpenWord(const QString& strText);

// The professions of a library file, for checking a file made elsewhere.
// False when the file cannot be read as a library.
bool ReadLibraryProfessions(const QString& strPath, std::vector<LibraryProfession>& professions);
