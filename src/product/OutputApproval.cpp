/*
 * Decides whether an output may go to a path, and tells the user why when it may not. The library
 * in use is checked as one more source, after the given ones.
 */
#include "product/OutputApproval.h"

#include "platform/OutputPath.h"
#include "product/Settings.h"
#include "product/Strings.h"
#include "product/UserInterface.h"

bool ApproveOutputPath(const QString& strPath, const QStringList& sources, EReadOnlyOutput readOnly)
{
    const COutputTarget target =
        CheckOutputPath(strPath, sources + QStringList{CSettings::Instance().GetDatabasePath()});
    const auto refuse = [&](EText text)
    {
        UserInterface().ShowText(LoadText(text).arg(target.strTarget), EMessageIcon::Error);
        return false;
    };
    switch (target.kind)
    {
    case EOutputPath::NewFile:
    case EOutputPath::File:
        return true;
    case EOutputPath::ReadOnly:
        if (readOnly == EReadOnlyOutput::Refuse)
            return refuse(EText::OutputReadOnly);
        // Only an answer of Yes approves replacing the read-only file.
        return UserInterface().ShowText(
                   LoadText(EText::OutputReplaceReadOnly).arg(target.strTarget),
                   EMessageIcon::Warning, EMessageButtons::YesNo) == EMessageAnswer::Yes;
    case EOutputPath::Directory:
        return refuse(EText::OutputIsFolder);
    case EOutputPath::Special:
        return refuse(EText::OutputIsSpecial);
    case EOutputPath::LinkLoop:
        return refuse(EText::OutputLinkLoop);
    case EOutputPath::SourceFile:
        // The library was appended after the sources, so its index is sources.size(): with two
        // sources, index 2 names the library.
        return refuse(target.nSource < sources.size() ? EText::OutputIsSource
                                                      : EText::OutputIsLibrary);
    }
    return false;
}
