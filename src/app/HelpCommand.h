#pragma once

#include <memory>

class CHelpDlg;
class QWidget;

// Help > How To Use (ID_HELP_HOW_TO_USE) and Help > Contribute
// (ID_HELP_CONTRIBUTE): the help dialog with the caption the command gives and
// the help file that the settings name for it.
std::unique_ptr<CHelpDlg> MakeHelpDialog(int nCommand, QWidget* pParent);

// Makes that dialog and runs it modally.
void RunHelpDialog(int nCommand, QWidget* pParent);
