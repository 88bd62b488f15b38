#pragma once

#include "product/UserInterface.h"

class QFileDialog;
class QPrintDialog;
class QWidget;

// The user-interface services of the running program: Qt message boxes, file,
// folder and print dialogs, and the profession choice. Every window is owned by
// the active window and titled with the program's name where it has no title
// of its own. The application installs one with SetUserInterface at start-up.
class CQtUserInterface : public IUserInterfaceServices
{
public:
    EMessageAnswer ShowMessage(int nId, EMessageIcon icon, EMessageButtons buttons,
                               const QStringList& args) override;
    EMessageAnswer ShowText(const QString& strText, EMessageIcon icon,
                            EMessageButtons buttons) override;
    bool GetOpenFileName(const CFileDialogRequest& request, QString& strPath) override;
    bool GetSaveFileName(const CFileDialogRequest& request, QString& strPath) override;
    bool BrowseForFolder(const QString& strTitle, QString& strFolder) override;
    bool ShowPrintDialog(QPrinter& printer) override;
    void ShowPrintPreview(QPrinter& printer, const std::function<void(QPrinter*)>& paint) override;
    bool ChooseProfession(const QStringList& professions, QString& strChosen) override;
    ERecoveryChoice OfferRecovery(const QString& strText) override;
    bool AskProfessionName(QString& strName) override;
    void ShowProgress(const QString& strText) override;
    void ShowFileSaved(const QString& strPath) override;

    // What the print dialog offers: the whole résumé, nothing to choose of it.
    static void PreparePrintDialog(QPrintDialog& dialog);

private:
    static QWidget* Owner();
    // strFolder, or its nearest parent that exists.
    static QString ExistingFolder(QString strFolder);
    static void Prepare(QFileDialog& dialog, const CFileDialogRequest& request);
    static bool RunFileDialog(QFileDialog& dialog, QString& strPath);
};
