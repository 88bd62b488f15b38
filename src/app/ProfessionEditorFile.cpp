// The profession editor's files: loading, saving, the save question, the
// File commands, closing, and the window size it remembers.

#include "app/ProfessionEditorDlg.h"
#include "platform/FileLock.h"
#include "platform/ProfileStore.h"
#include "product/Settings.h"
#include "product/Strings.h"
#include "product/UserInterface.h"
#include "product/WriteLock.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStandardPaths>

using namespace Qt::Literals::StringLiterals;

namespace
{
const QString kSizeKey = u"ProfessionEditor/Size"_s;

CFileDialogRequest LibraryFileRequest(EText title, const QString& strInitialPath)
{
    return {LoadText(title), LoadText(EText::LibraryFilter), LoadText(EText::LibraryExtension),
            strInitialPath, QString()};
}
} // namespace

bool CProfessionEditorDlg::LoadLibrary()
{
    const QString strPath =
        m_nMode == kResumeLibraryMode ? CSettings::Instance().GetDatabasePath() : m_strPath;
    if (!ReadLibraryCopy(strPath, m_library))
        return false;
    m_baseline = m_library;
    m_strBaselinePath = strPath;
    return true;
}

CProfessionLibraryCopy CProfessionEditorDlg::LibraryToWrite(const QString& strPath) const
{
    const QFileInfo target(strPath);
    CProfessionLibraryCopy current;
    if (m_strBaselinePath.isEmpty() || target != QFileInfo(m_strBaselinePath) ||
        !ReadLibraryCopy(strPath, current))
        return m_library; // a file gone since it was read gets the editor's copy whole
    return MergeLibraryCopy(m_baseline, m_library, std::move(current));
}

// An editor whose library could not be read stays open, empty and minimized.
void CProfessionEditorDlg::ShowLoadFailure()
{
    UserInterface().ShowMessage(IDS_LIBRARY_READ_ERROR, EMessageIcon::Error, EMessageButtons::Ok,
                                {m_strFileName});
    // The lists still showed the library that was open before.
    RefreshAll();
    if (isVisible())
        showMinimized();
}

bool CProfessionEditorDlg::SaveLibrary(const QString& strPath)
{
    // The items box's content is stored first, and shown again as stored;
    // the caret and the scrolling stay where the user left them.
    const int nCaret = m_pItemsEdit->textCursor().position();
    const int nScroll = m_pItemsEdit->verticalScrollBar()->value();
    OnSectionChanged();
    QTextCursor caret = m_pItemsEdit->textCursor();
    caret.setPosition(qMin(nCaret, m_pItemsEdit->document()->characterCount() - 1));
    m_pItemsEdit->setTextCursor(caret);
    m_pItemsEdit->verticalScrollBar()->setValue(nScroll);
    // Read, merge and write under the file's lock, so that professions
    // another window or an import added since the editor read it stay.
    CFileWriteLock lock(strPath);
    const QString strReason = LockForWriting(lock, strPath);
    const CProfessionLibraryCopy written =
        strReason.isEmpty() ? LibraryToWrite(strPath) : CProfessionLibraryCopy();
    if (!strReason.isEmpty() || !WriteLibraryCopy(strPath, written))
    {
        if (strReason.isEmpty())
            UserInterface().ShowMessage(IDS_LIBRARY_WRITE_ERROR, EMessageIcon::Error,
                                        EMessageButtons::Ok, {strPath});
        else
            UserInterface().ShowText(FormatMessage(IDS_LIBRARY_WRITE_ERROR, {strPath}) + u"\n\n"_s +
                                         strReason,
                                     EMessageIcon::Error);
        return false;
    }
    lock.Unlock();
    m_baseline = written;
    m_strBaselinePath = strPath;
    if (written != m_library)
    {
        // Professions another window added join the list; the one shown,
        // written as the user left it, stays shown.
        m_library = written;
        FillProfessionCombo();
        SelectProfession(m_strProfession);
    }
    SetFilePath(strPath);
    SetModified(false);
    UpdateTitle(); // the name may have changed even when nothing was modified
    return true;
}

bool CProfessionEditorDlg::SaveAs()
{
    QString strPath;
    // A library never saved starts in the user's documents.
    const QString strInitial =
        m_strPath.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
                                  u'/' + DisplayFileName()
                            : m_strPath;
    if (!UserInterface().GetSaveFileName(LibraryFileRequest(EText::SaveAsTitle, strInitial),
                                         strPath))
        return false;
    return SaveLibrary(strPath);
}

bool CProfessionEditorDlg::SaveCurrent()
{
    const bool bSaved = m_strFileName.isEmpty() ? SaveAs() : SaveLibrary(m_strPath);
    if (bSaved && m_nMode == kResumeLibraryMode)
        emit ProfessionsUpdated();
    return bSaved;
}

bool CProfessionEditorDlg::PromptSave()
{
    if (!m_bModified)
        return true;
    switch (UserInterface().ShowMessage(IDS_SAVE_CHANGES, EMessageIcon::Warning,
                                        EMessageButtons::YesNoCancel, {DisplayFileName()}))
    {
    case EMessageAnswer::Yes:
        return SaveCurrent();
    case EMessageAnswer::No:
        return true;
    default:
        return false;
    }
}

void CProfessionEditorDlg::OnFileNew()
{
    if (!PromptSave())
        return;
    ResetData();
    m_nMode = kNewFileMode;
    SetFilePath(QString());
    RefreshAll();
}

void CProfessionEditorDlg::OnFileOpen()
{
    QString strPath;
    const QString strInitial =
        m_strPath.isEmpty() ? QString() : QFileInfo(m_strPath).absolutePath();
    if (!UserInterface().GetOpenFileName(LibraryFileRequest(EText::OpenTitle, strInitial), strPath))
        return;
    if (!PromptSave())
        return;
    ResetData();
    m_nMode = kOpenedFileMode;
    SetFilePath(strPath);
    if (!LoadLibrary())
    {
        ShowLoadFailure();
        return;
    }
    SetModified(false);
    RefreshAll();
}

void CProfessionEditorDlg::reject()
{
    close();
}

void CProfessionEditorDlg::closeEvent(QCloseEvent* pEvent)
{
    if (!PromptSave())
    {
        pEvent->ignore();
        return;
    }
    SaveSize();
    // Not QDialog's handler: it would reject, which closes again.
    pEvent->accept();
}

void CProfessionEditorDlg::RestoreSize()
{
    const QSize stored = OpenProfileStore()->value(kSizeKey).toSize();
    resize(stored.isValid() ? stored.expandedTo(minimumSizeHint()) : DefaultSize());
}

// A maximized or minimized window keeps the size it had before.
void CProfessionEditorDlg::SaveSize() const
{
    if (isMaximized() || isMinimized() || isFullScreen())
        return;
    OpenProfileStore()->setValue(kSizeKey, size());
}
