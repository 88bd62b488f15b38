#pragma once

#include "product/UserInterface.h"

// The services of a program without a window: messages go to standard error
// and every dialog counts as cancelled. Also what UserInterface() gives before
// the application installs its own.
class CConsoleUserInterface : public IUserInterfaceServices
{
public:
    EMessageAnswer ShowMessage(int nId, EMessageIcon icon, EMessageButtons buttons,
                               const QStringList& args) override;
    EMessageAnswer ShowText(const QString& strText, EMessageIcon icon,
                            EMessageButtons buttons) override;
    bool GetOpenFileName(const CFileDialogRequest&, QString&) override { return false; }
    bool GetSaveFileName(const CFileDialogRequest&, QString&) override { return false; }
    bool BrowseForFolder(const QString&, QString&) override { return false; }
    bool ShowPrintDialog(QPrinter&) override { return false; }
    void ShowPrintPreview(QPrinter&, const std::function<void(QPrinter*)>&) override {}
    // Writes each new note once to standard error.
    void ShowProgress(const QString& strText) override;
    bool ChooseProfession(const QStringList&, QString&) override { return false; }
    // Nobody can choose here; recovering loses nothing.
    ERecoveryChoice OfferRecovery(const QString& strText) override;

private:
    QString m_strProgress; // the note written last, not written again
};
