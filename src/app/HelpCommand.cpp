/*
 * Pairs a help command with its caption and the help file path that the settings hold for it, and
 * builds the help dialog from them.
 */
#include "app/HelpCommand.h"

#include "app/HelpDlg.h"
#include "product/Settings.h"
#include "product/Strings.h"

namespace
{
QString HelpFilePath(int nCommand)
{
    const CSettings& settings = CSettings::Instance();
    switch (nCommand)
    {
    case ID_HELP_HOW_TO_USE:
        return settings.GetHowToUsePath();
    case ID_HELP_CONTRIBUTE:
        return settings.GetContributePath();
    default:
        // Any other command gets an empty path, and the dialog then shows an empty text.
        return QString();
    }
}
} // namespace

std::unique_ptr<CHelpDlg> MakeHelpDialog(int nCommand, QWidget* pParent)
{
    return std::make_unique<CHelpDlg>(LoadCaption(nCommand), HelpFilePath(nCommand), pParent);
}

void RunHelpDialog(int nCommand, QWidget* pParent)
{
    // The temporary owner deletes the dialog as soon as exec returns.
    MakeHelpDialog(nCommand, pParent)->exec();
}
