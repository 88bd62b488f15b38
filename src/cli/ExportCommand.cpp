#include "cli/ExportCommand.h"

#include "cli/LibraryCommand.h"
#include "document/VitaforgeDoc.h"
#include "output/ResumeComposer.h"
#include "output/ResumeExport.h"
#include "product/Settings.h"
#include "product/Strings.h"
#include "product/UserInterface.h"

#include <QFileInfo>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace
{
struct CExportArguments
{
    QString strTemplate;
    QString strOutput;
    QString strLibrary;
    EResumeFormat format = EResumeFormat::Rtf;
};

// The value after an option; false when it is missing or given twice.
bool TakeValue(const QStringList& args, qsizetype& nIndex, QString& strValue)
{
    if (nIndex + 1 >= args.size() || !strValue.isEmpty())
        return false;
    strValue = args.at(++nIndex);
    return !strValue.isEmpty();
}

std::optional<CExportArguments> ParseArguments(const QStringList& args)
{
    CExportArguments parsed;
    QString strFormat;
    for (qsizetype i = 0; i < args.size(); ++i)
    {
        const QString& strArg = args.at(i);
        bool bOk = true;
        if (strArg == u"-o")
            bOk = TakeValue(args, i, parsed.strOutput);
        else if (strArg == u"--format")
            bOk = TakeValue(args, i, strFormat);
        else if (strArg == u"--library")
            bOk = TakeValue(args, i, parsed.strLibrary);
        else if (strArg.startsWith(u'-') || !parsed.strTemplate.isEmpty())
            bOk = false;
        else
            parsed.strTemplate = strArg;
        if (!bOk)
            return std::nullopt;
    }
    if (parsed.strTemplate.isEmpty() || parsed.strOutput.isEmpty())
        return std::nullopt;
    const std::optional<EResumeFormat> format = strFormat.isEmpty()
                                                    ? ResumeFormatForPath(parsed.strOutput)
                                                    : ResumeFormatForName(strFormat);
    if (!format)
        return std::nullopt;
    parsed.format = *format;
    return parsed;
}

// The settings as start-up loads them, with the library given on the command
// line (relative to the current folder) in place of the stored one.
bool LoadSettings(const QString& strLibrary)
{
    CSettings& settings = CSettings::Instance();
    // A library that cannot be used is reported by the loading itself.
    return strLibrary.isEmpty()
               ? settings.Load()
               : settings.LoadWithLibrary(QFileInfo(strLibrary).absoluteFilePath());
}
} // namespace

int RunExportCommand(const QStringList& args)
{
    const std::optional<CExportArguments> parsed = ParseArguments(args);
    if (!parsed)
        return CliUsage;
    if (!LoadSettings(parsed->strLibrary))
        return CliFailure;
    CVitaforgeDoc doc;
    if (!doc.OpenDocument(parsed->strTemplate))
        return CliFailure; // the document showed why
    CResumeComposer composer;
    composer.Compose(doc);
    if (!ExportResume(composer.Document(), parsed->strOutput, parsed->format))
    {
        UserInterface().ShowMessage(IDS_RESUME_WRITE_ERROR, EMessageIcon::Error);
        return CliFailure;
    }
    return CliSuccess;
}
