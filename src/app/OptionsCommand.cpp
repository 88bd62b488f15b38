/*
 * Opens the options dialog on the stored résumé folder, then stores the dialog's folder and saves
 * the settings however the dialog closed.
 */
#include "app/OptionsCommand.h"

#include "app/OptionsDlg.h"
#include "product/Settings.h"

void RunOptionsDialog(QWidget* pParent)
{
    COptionsDlg dialog(pParent);
    dialog.SetFolder(CSettings::Instance().GetResumeFolder());
    dialog.exec();
    StoreOptions(dialog);
}

void StoreOptions(const COptionsDlg& dialog)
{
    CSettings& settings = CSettings::Instance();
    settings.SetResumeFolder(dialog.GetFolder());
    settings.Save();
}
