/*
 * Holds the option handling the command-line verbs share: taking an option's value, and loading
 * the settings with an optional library in place of the stored one.
 */
#include "cli/CommandOptions.h"

#include "product/Settings.h"

#include <QFileInfo>

bool TakeOptionValue(const QStringList& args, qsizetype& nIndex, QString& strValue)
{
    // A repeated option fails: with "-o a -o b" the second -o is refused because strValue already
    // holds "a".
    if (nIndex + 1 >= args.size() || !strValue.isEmpty())
        return false;
    strValue = args.at(++nIndex);
    return !strValue.isEmpty();
}

bool LoadSettingsWithLibrary(const QString& strLibrary)
{
    CSettings& settings = CSettings::Instance();
    // The library path is made absolute against the current folder before the settings take it.
    return strLibrary.isEmpty()
               ? settings.Load()
               : settings.LoadWithLibrary(QFileInfo(strLibrary).absoluteFilePath());
}
