/*
 * Finds the affix and dictionary file pair of a Hunspell dictionary for a locale.
 * DictionaryFolders lists the folders to search, in order. FindDictionary tries rules from the
 * most to the least exact through FirstMatch, which walks every folder and each folder's sorted
 * names before giving up on a rule. A name counts only when both its .aff and .dic files are
 * regular files, so a lone affix file is passed over.
 */
#include "product/DictionaryFiles.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace
{
std::optional<CDictionaryFiles> FilesIn(const QString& strFolder, const QString& strName)
{
    const QString strBase = QDir(strFolder).filePath(strName);
    CDictionaryFiles files{strBase + u".aff"_s, strBase + u".dic"_s};
    if (QFileInfo(files.strAffPath).isFile() && QFileInfo(files.strDicPath).isFile())
        return files;
    return std::nullopt;
}

// The dictionary names in a folder (the affix files' base names), sorted.
QStringList NamesIn(const QString& strFolder)
{
    QStringList names;
    const QStringList affixFiles =
        QDir(strFolder).entryList({u"*.aff"_s}, QDir::Files | QDir::Readable, QDir::Name);
    for (const QString& strFile : affixFiles)
        names.append(QFileInfo(strFile).completeBaseName());
    return names;
}

// The first dictionary whose name isWanted accepts, folder by folder.
template <class TAccept>
std::optional<CDictionaryFiles> FirstMatch(const QStringList& folders, TAccept isWanted)
{
    for (const QString& strFolder : folders)
        for (const QString& strName : NamesIn(strFolder))
            if (isWanted(strName))
                if (auto files = FilesIn(strFolder, strName))
                    return files;
    return std::nullopt;
}
} // namespace

QStringList DictionaryFolders()
{
    QStringList folders;
    const QString strDicPath = qEnvironmentVariable("DICPATH");
    // DICPATH folders come first, in their given order; empty entries, as in "a::b", are skipped.
    folders.append(strDicPath.split(QDir::listSeparator(), Qt::SkipEmptyParts));
    folders.append(QDir::homePath() + u"/.local/share/hunspell"_s);
    folders.append(u"/usr/share/hunspell"_s);
    folders.append(u"/usr/share/myspell/dicts"_s);
    folders.append(u"/usr/share/myspell"_s);
    return folders;
}

std::optional<CDictionaryFiles> FindDictionary(const QStringList& folders,
                                               const QString& strLocaleName)
{
    // "C" and "POSIX" name no language; a region-less name matches its own.
    const QString strLanguage = strLocaleName.section(u'_', 0, 0);
    const bool bHasLanguage =
        !strLanguage.isEmpty() && strLanguage != u"C"_s && strLanguage != u"POSIX"_s;
    if (bHasLanguage)
    {
        if (auto files = FirstMatch(folders, [&](const QString& strName)
                                    { return strName == strLocaleName; }))
            return files;
        if (auto files = FirstMatch(folders, [&](const QString& strName)
                                    { return strName.section(u'_', 0, 0) == strLanguage; }))
            return files;
    }
    // Without a match for the language, en_US is preferred, and failing that the first complete
    // pair in any folder. The result is nullopt only when no folder holds a complete pair.
    if (auto files =
            FirstMatch(folders, [](const QString& strName) { return strName == u"en_US"_s; }))
        return files;
    return FirstMatch(folders, [](const QString&) { return true; });
}
