/*
 * Runs the import verb. It reads a source and an optional --library, falls back to the library the
 * settings name, imports, and prints the count inside the formatted message.
 */
#include "cli/ImportCommand.h"

#include "cli/LibraryCommand.h"
#include "product/ProfessionImport.h"
#include "product/Settings.h"
#include "product/Strings.h"
#include "product/UserInterface.h"

#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

int RunImportCommand(const QStringList& args, QTextStream& out)
{
    QString strSource;
    QString strLibrary;
    for (qsizetype i = 0; i < args.size(); ++i)
    {
        // The words are parsed by hand: --library needs a following word and may be given once. A
        // second bare word, any other word starting with "--", or a repeated --library is a usage
        // error. A word with a single dash is taken as the source.
        if (args[i] == u"--library" && i + 1 < args.size() && strLibrary.isEmpty())
            strLibrary = args[++i];
        else if (!args[i].startsWith(u"--") && strSource.isEmpty())
            strSource = args[i];
        else
            return CliUsage;
    }
    if (strSource.isEmpty())
        return CliUsage;
    if (strLibrary.isEmpty())
    {
        // The library of the settings, as the program uses it.
        if (!CSettings::Instance().Load())
            return CliFailure;
        strLibrary = CSettings::Instance().GetDatabasePath();
    }
    int nImported = 0;
    // The path is made absolute, so the import works on the same file whatever the current folder.
    if (!ImportProfessions(strSource, QFileInfo(strLibrary).absoluteFilePath(), nImported))
        return CliFailure; // the import showed why
    out << FormatMessage(IDS_PROFESSIONS_IMPORTED, {QString::number(nImported)}) << u'\n';
    return CliSuccess;
}
