#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The two files of a Hunspell dictionary: the affix rules and the word list.
struct CDictionaryFiles
{
    QString strAffPath;
    QString strDicPath;
};

// The folders where dictionaries are installed, in the order they are
// searched: the entries of $DICPATH, the user's own, then the system's.
QStringList DictionaryFolders();

// The dictionary for strLocaleName (e.g. "en_GB") in the first folder that has
// it; failing that one of the same language, then en_US, then any dictionary.
std::optional<CDictionaryFiles> FindDictionary(const QStringList& folders,
                                               const QString& strLocaleName);
