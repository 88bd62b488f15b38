/*
 * Runs the export verb. It parses the words, resolves an optional design name, loads the settings
 * and library, approves the output path and opens the template. It then writes JSON Resume
 * directly, or composes the résumé and writes it in the chosen format. Each step reports its own
 * failure to the user interface, so this code only maps outcomes to exit codes. Usage errors come
 * before any file is touched; failures come after.
 */
#include "cli/ExportCommand.h"

#include "cli/CommandOptions.h"
#include "cli/LibraryCommand.h"
#include "document/VitaforgeDoc.h"
#include "interchange/JsonResumeWriter.h"
#include "output/ResumeComposer.h"
#include "output/ResumeDesign.h"
#include "output/ResumeExport.h"
#include "product/OutputApproval.h"
#include "product/Settings.h"
#include "product/Strings.h"
#include "product/UserInterface.h"

#include <QFileInfo>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace
{
// The export's parsed words; an empty string stands for an option that was not given.
struct CExportArguments
{
    QString strTemplate;
    QString strOutput;
    QString strLibrary;
    QString strDesign; // as given; empty: the template's own
    EResumeFormat format = EResumeFormat::Rtf;
};

std::optional<CExportArguments> ParseArguments(const QStringList& args)
{
    CExportArguments parsed;
    QString strFormat;
    // Each word is either an option, whose value TakeOptionValue consumes by moving i onto it, or
    // the single template; a second bare word or an unknown dash word is a usage error.
    for (qsizetype i = 0; i < args.size(); ++i)
    {
        const QString& strArg = args.at(i);
        bool bOk = true;
        if (strArg == u"-o")
            bOk = TakeOptionValue(args, i, parsed.strOutput);
        else if (strArg == u"--format")
            bOk = TakeOptionValue(args, i, strFormat);
        else if (strArg == u"--library")
            bOk = TakeOptionValue(args, i, parsed.strLibrary);
        else if (strArg == u"--design")
            bOk = TakeOptionValue(args, i, parsed.strDesign);
        else if (strArg.startsWith(u'-') || !parsed.strTemplate.isEmpty())
            bOk = false;
        else
            parsed.strTemplate = strArg;
        if (!bOk)
            return std::nullopt;
    }
    if (parsed.strTemplate.isEmpty() || parsed.strOutput.isEmpty())
        return std::nullopt;
    // An explicit --format wins over the output's extension, so "-o cv.pdf --format txt" writes
    // text; a name or extension that gives no format is a usage error.
    const std::optional<EResumeFormat> format = strFormat.isEmpty()
                                                    ? ResumeFormatForPath(parsed.strOutput)
                                                    : ResumeFormatForName(strFormat);
    if (!format)
        return std::nullopt;
    parsed.format = *format;
    return parsed;
}

// The design --design names; none when it names no design, which is a usage
// error whose message lists the designs there are.
std::optional<EResumeDesign> ChosenDesign(const QString& strName)
{
    const std::optional<EResumeDesign> design = DesignFromName(strName);
    if (!design)
    {
        QStringList names;
        // The list of known design names is built only for the error message.
        for (const EResumeDesign known : AllResumeDesigns())
            names.append(DesignName(known));
        UserInterface().ShowText(
            LoadText(EText::CliUnknownDesign).arg(strName, names.join(u", "_s)),
            EMessageIcon::Error);
    }
    return design;
}
} // namespace

int RunExportCommand(const QStringList& args)
{
    const std::optional<CExportArguments> parsed = ParseArguments(args);
    if (!parsed)
        return CliUsage;
    std::optional<EResumeDesign> design;
    // The assignment inside the condition keeps a design only when a name was given and it
    // resolves; without --design, design stays empty and the template's own design is used.
    if (!parsed->strDesign.isEmpty() && !(design = ChosenDesign(parsed->strDesign)))
        return CliUsage;
    // Arguments are checked before the settings load, so wrong words end with exit 2 without
    // reading the library.
    if (!LoadSettingsWithLibrary(parsed->strLibrary))
        return CliFailure;
    // The template is listed as an input, so the output may not be the template itself.
    if (!ApproveOutputPath(parsed->strOutput, {parsed->strTemplate}, EReadOnlyOutput::Refuse))
        return CliFailure; // the approval showed why
    CVitaforgeDoc doc;
    if (!doc.OpenDocument(parsed->strTemplate))
        return CliFailure; // the document showed why
    if (design)            // for this export only: the template is not written
        doc.SetDesign(*design);
    bool bWritten = false;
    // JSON is written straight from the document's parts; every other format goes through the
    // composed document.
    if (parsed->format == EResumeFormat::Json)
        bWritten = SaveJsonResume(doc, parsed->strOutput);
    else
    {
        CResumeComposer composer;
        composer.Compose(doc);
        bWritten = ExportResume(composer.Document(), parsed->strOutput, parsed->format);
    }
    if (!bWritten)
    {
        UserInterface().ShowMessage(IDS_RESUME_WRITE_ERROR, EMessageIcon::Error);
        return CliFailure;
    }
    return CliSuccess;
}
