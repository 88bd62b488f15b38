#include "app/QtUserInterface.h"

#include "app/AddNewProfessionDlg.h"
#include "app/MessageBoxMapping.h"
#include "app/SavedFileNote.h"
#include "app/SelectProfessionDialog.h"
#include "product/Strings.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMainWindow>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>

EMessageAnswer CQtUserInterface::ShowMessage(int nId, EMessageIcon icon, EMessageButtons buttons,
                                             const QStringList& args)
{
    return ShowText(FormatMessage(nId, args), icon, buttons);
}

EMessageAnswer CQtUserInterface::ShowText(const QString& strText, EMessageIcon icon,
                                          EMessageButtons buttons)
{
    QMessageBox box(MessageBoxMapping::Icon(icon), LoadString(IDS_APP_TITLE), strText,
                    MessageBoxMapping::Buttons(buttons), Owner());
    return MessageBoxMapping::Answer(box.exec());
}

bool CQtUserInterface::GetOpenFileName(const CFileDialogRequest& request, QString& strPath)
{
    QFileDialog dialog(Owner());
    Prepare(dialog, request);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return RunFileDialog(dialog, strPath);
}

bool CQtUserInterface::GetSaveFileName(const CFileDialogRequest& request, QString& strPath)
{
    QFileDialog dialog(Owner());
    Prepare(dialog, request);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    return RunFileDialog(dialog, strPath);
}

bool CQtUserInterface::BrowseForFolder(const QString& strTitle, QString& strFolder)
{
    const QString strChosen = QFileDialog::getExistingDirectory(
        Owner(), strTitle, strFolder, QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    if (strChosen.isEmpty())
        return false;
    strFolder = strChosen;
    return true;
}

bool CQtUserInterface::ShowPrintDialog(QPrinter& printer)
{
    QPrintDialog dialog(&printer, Owner());
    PreparePrintDialog(dialog);
    return dialog.exec() == QDialog::Accepted;
}

// The whole résumé prints, so there is no page range, selection or current
// page to choose; copies and collation are the printer's. The dialog's "Print
// to File (PDF)" printer stays: on a machine without a printer it is the only
// one, and it is how a résumé becomes a PDF from the print dialog.
void CQtUserInterface::PreparePrintDialog(QPrintDialog& dialog)
{
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setPrintRange(QAbstractPrintDialog::AllPages);
}

void CQtUserInterface::ShowPrintPreview(QPrinter& printer,
                                        const std::function<void(QPrinter*)>& paint)
{
    QPrintPreviewDialog dialog(&printer, Owner());
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, paint);
    // Room for a whole page at a readable size, within the screen.
    const QSize available = dialog.screen()->availableSize();
    dialog.resize(QSize(available.width() * 2 / 3, available.height() * 9 / 10));
    dialog.exec();
}

bool CQtUserInterface::ChooseProfession(const QStringList& professions, QString& strChosen)
{
    CSelectProfessionDialog dialog(professions, Owner());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    strChosen = dialog.GetSelectedProfession();
    return true;
}

ERecoveryChoice CQtUserInterface::OfferRecovery(const QString& strText)
{
    QMessageBox box(QMessageBox::Question, LoadString(IDS_APP_TITLE), strText,
                    QMessageBox::NoButton, Owner());
    QPushButton* pRecover = box.addButton(LoadText(EText::RecoverButton), QMessageBox::AcceptRole);
    QPushButton* pDiscard =
        box.addButton(LoadText(EText::DiscardButton), QMessageBox::DestructiveRole);
    box.setDefaultButton(pRecover);
    box.setEscapeButton(pRecover); // closing the box throws nothing away
    box.exec();
    return box.clickedButton() == pDiscard ? ERecoveryChoice::Discard : ERecoveryChoice::Recover;
}

bool CQtUserInterface::AskProfessionName(QString& strName)
{
    CAddNewProfessionDlg dialog(Owner());
    dialog.m_strName = strName;
    if (dialog.exec() != QDialog::Accepted)
        return false;
    strName = dialog.m_strName;
    return true;
}

void CQtUserInterface::ShowProgress(const QString& strText)
{
    for (QWidget* pWidget : QApplication::topLevelWidgets())
    {
        auto* pFrame = qobject_cast<QMainWindow*>(pWidget);
        if (!pFrame || !pFrame->statusBar())
            continue;
        if (strText.isEmpty())
            pFrame->statusBar()->clearMessage();
        else
            pFrame->statusBar()->showMessage(strText);
    }
    // The note is shown while the caller still waits; what the user does
    // meanwhile waits too, so no command starts in the middle of another.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void CQtUserInterface::ShowFileSaved(const QString& strPath)
{
    // The window that asked for the file; when none is active (the file
    // dialog has just closed and no window has the focus back yet), the
    // program's visible main window.
    auto* pFrame = qobject_cast<QMainWindow*>(Owner());
    for (QWidget* pWidget : QApplication::topLevelWidgets())
        if (!pFrame && pWidget->isVisible())
            pFrame = qobject_cast<QMainWindow*>(pWidget);
    if (pFrame)
        ShowSavedFileNote(*pFrame->statusBar(), strPath);
}

QWidget* CQtUserInterface::Owner()
{
    return QApplication::activeWindow();
}

void CQtUserInterface::Prepare(QFileDialog& dialog, const CFileDialogRequest& request)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setWindowTitle(request.strTitle);
    // The dialog reads the patterns in parentheses as separated by blanks.
    const auto patterns = [](QString strFilter)
    { return strFilter.replace(QStringLiteral("; *"), QStringLiteral(" *")); };
    if (!request.strFilter.isEmpty())
        dialog.setNameFilter(patterns(request.strFilter));
    if (!request.strSelectedFilter.isEmpty())
        dialog.selectNameFilter(patterns(request.strSelectedFilter));
    QString strSuffix = request.strDefaultExt;
    if (strSuffix.startsWith(u'.'))
        strSuffix.remove(0, 1);
    dialog.setDefaultSuffix(strSuffix);
    if (request.strInitialPath.isEmpty())
        return;
    const QFileInfo initial(request.strInitialPath);
    if (initial.isDir())
    {
        dialog.setDirectory(ExistingFolder(initial.absoluteFilePath()));
        return;
    }
    // The folder may not exist (yet): start in the nearest one that does,
    // with the proposed name typed in.
    dialog.setDirectory(ExistingFolder(initial.absolutePath()));
    dialog.selectFile(initial.fileName());
}

QString CQtUserInterface::ExistingFolder(QString strFolder)
{
    while (!QFileInfo(strFolder).isDir())
    {
        const QString strParent = QFileInfo(strFolder).absolutePath();
        if (strParent == strFolder)
            return QDir::homePath();
        strFolder = strParent;
    }
    return strFolder;
}

bool CQtUserInterface::RunFileDialog(QFileDialog& dialog, QString& strPath)
{
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    strPath = dialog.selectedFiles().constFirst();
    return true;
}
