/*
 * Runs the resume-from-json verb. It parses the words, loads the settings with the optional
 * library, approves the output path and reads the JSON Resume. It then starts a document for the
 * profession with the résumé's parts and saves it as a template. Parts the résumé had no place for
 * are reported afterwards as information, and only after a successful save.
 */
#include "cli/ResumeFromJsonCommand.h"

#include "cli/CommandOptions.h"
#include "cli/LibraryCommand.h"
#include "document/VitaforgeDoc.h"
#include "interchange/JsonResumeReader.h"
#include "product/OutputApproval.h"
#include "product/Strings.h"
#include "product/UserInterface.h"

#include <QFileInfo>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace
{
struct CResumeFromJsonArguments
{
    QString strSource;
    QString strOutput;
    QString strProfession;
    QString strLibrary;
};

std::optional<CResumeFromJsonArguments> ParseArguments(const QStringList& args)
{
    CResumeFromJsonArguments parsed;
    // Follows the same pattern as export: -o, --profession and --library each take one value,
    // once; a single bare word is the source.
    for (qsizetype i = 0; i < args.size(); ++i)
    {
        const QString& strArg = args.at(i);
        bool bOk = true;
        if (strArg == u"-o")
            bOk = TakeOptionValue(args, i, parsed.strOutput);
        else if (strArg == u"--profession")
            bOk = TakeOptionValue(args, i, parsed.strProfession);
        else if (strArg == u"--library")
            bOk = TakeOptionValue(args, i, parsed.strLibrary);
        else if (strArg.startsWith(u'-') || !parsed.strSource.isEmpty())
            bOk = false;
        else
            parsed.strSource = strArg;
        if (!bOk)
            return std::nullopt;
    }
    // Source, output and profession are all required; the library is optional.
    if (parsed.strSource.isEmpty() || parsed.strOutput.isEmpty() || parsed.strProfession.isEmpty())
        return std::nullopt;
    return parsed;
}

void ShowError(const QString& strMessage)
{
    UserInterface().ShowText(strMessage, EMessageIcon::Error);
}
} // namespace

int RunResumeFromJsonCommand(const QStringList& args)
{
    const std::optional<CResumeFromJsonArguments> parsed = ParseArguments(args);
    if (!parsed)
        return CliUsage;
    if (!LoadSettingsWithLibrary(parsed->strLibrary))
        return CliFailure;
    // The source is listed as an input, so the template cannot be written over it.
    if (!ApproveOutputPath(parsed->strOutput, {parsed->strSource}, EReadOnlyOutput::Refuse))
        return CliFailure; // the approval showed why

    CJsonResumeContent content;
    CJsonResumeError error;
    if (!ReadJsonResumeFile(parsed->strSource, content, error))
    {
        ShowError(JsonResumeErrorText(parsed->strSource, error));
        return CliFailure;
    }
    CVitaforgeDoc doc;
    // The parts are moved into the document; after this only content.notImported is still read.
    switch (doc.StartForProfession(parsed->strProfession, std::move(content.parts)))
    {
    case CVitaforgeDoc::EStartResult::Started:
        break;
    case CVitaforgeDoc::EStartResult::LibraryFailed:
        return CliFailure; // the library showed why
    case CVitaforgeDoc::EStartResult::UnknownProfession:
        ShowError(LoadText(EText::JsonResumeNoProfession).arg(parsed->strProfession));
        return CliFailure;
    }
    QString strReason;
    if (!doc.SaveDocument(parsed->strOutput, &strReason))
    {
        // A save refused by a template limit gets its own message, naming the file and the limit
        // it broke; any other failed save shows the library write message followed by the reason.
        if (doc.LastSaveBreach())
        {
            ShowError(LoadText(EText::TemplateOverLimit)
                          .arg(QFileInfo(parsed->strOutput).fileName(),
                               TemplateLimitText(doc.LastSaveBreach())));
            return CliFailure;
        }
        // The message a failed save of a template shows in the window.
        ShowError(FormatMessage(IDS_LIBRARY_WRITE_ERROR, {parsed->strOutput}) + u"\n\n"_s +
                  strReason);
        return CliFailure;
    }
    // Shown only when something was left out; the exit code stays success.
    if (!content.notImported.isEmpty())
        UserInterface().ShowText(
            LoadText(EText::JsonResumeNotImported)
                .arg(QFileInfo(parsed->strSource).fileName(), content.notImported.join(u'\n')),
            EMessageIcon::Information);
    return CliSuccess;
}
