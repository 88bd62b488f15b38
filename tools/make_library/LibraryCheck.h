#pragma once

#include "LibraryTree.h"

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
std::vector<ItemFault> CheckLibrary(const LibraryContent& content);

// Whether a text stops on a word that needs more after it ("analyzing
// risks related to.", "relationships between departments and"); "easy to
// work with" is an idiom, not a cut.
bool EndsOnOpenWord(const QString& strText);

// The professions of a library file, for checking a file made elsewhere.
// False when the file cannot be read as a library.
bool ReadLibraryProfessions(const QString& strPath, std::vector<LibraryProfession>& professions);
