#pragma once

class COptionsDlg;
class QWidget;

// Tools > Options: the dialog starts at the stored résumé folder and runs
// modally; whatever closes it, its folder is then stored and the settings
// saved. Since the dialog's folder changes only at OK, Cancel stores the
// folder it was given.
void RunOptionsDialog(QWidget* pParent);

// The part after the dialog has closed.
void StoreOptions(const COptionsDlg& dialog);
