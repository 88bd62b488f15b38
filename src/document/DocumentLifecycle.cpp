/*
 * Runs new, open and save for the one résumé through CVitaforgeDoc, keeping its path, window title
 * and recent-file list in step. Each step that would replace the résumé first goes through
 * SaveModified, then calls the document, and only on success sets the path with SetPathName, which
 * emits TitleChanged. Both save commands end in SaveTo, which tells the user why a write failed.
 */
#include "document/DocumentLifecycle.h"

#include "document/VitaforgeDoc.h"
#include "platform/FileNames.h"
#include "platform/Paths.h"
#include "product/OutputApproval.h"
#include "product/Settings.h"
#include "product/Strings.h"
#include "product/UserInterface.h"

#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace
{
const QString kOpenTitle = u"Open Template"_s;
const QString kSaveAsTitle = u"Save Template As"_s;

// The parts of the document template string: title, document name, new-file
// name, filter name, extension, file type id, file type name.
QString TemplateStringPart(int nPart)
{
    // A part beyond the string's end comes back empty from value(), not as an error.
    return LoadString(IDR_MAINFRAME).split(u'\n').value(nPart);
}
} // namespace

CDocumentLifecycle::CDocumentLifecycle(CVitaforgeDoc& doc) : m_doc(doc)
{
    // The '*' in the window title follows the modified flag, so its changes are passed on as title
    // changes.
    connect(&m_doc, &CVitaforgeDoc::ModifiedChanged, this, &CDocumentLifecycle::TitleChanged);
}

CDocumentLifecycle::EResult CDocumentLifecycle::NewDocument()
{
    if (!SaveModified())
        return EResult::Cancelled;
    if (!m_doc.OnNewDocument())
        return EResult::Failed; // cancelled or not, the open résumé stays
    // Cleared only after success, so a failed new résumé keeps the old title and path.
    SetPathName(QString());
    return EResult::Done;
}

CDocumentLifecycle::EResult CDocumentLifecycle::NewDocumentFrom(CResumeParts parts)
{
    if (!m_doc.OnNewDocument(std::move(parts)))
        return EResult::Failed;
    SetPathName(QString());
    return EResult::Done;
}

CDocumentLifecycle::EResult CDocumentLifecycle::OpenDocument(const QString& strPath)
{
    if (!SaveModified())
        return EResult::Cancelled;
    QString strChosen = strPath;
    if (strChosen.isEmpty())
    {
        // The dialog's default suffix is the extension without its leading character.
        const CFileDialogRequest request{kOpenTitle, TemplateFilter(), TemplateStringPart(4).mid(1),
                                         DialogFolder(), QString()};
        if (!UserInterface().GetOpenFileName(request, strChosen))
            return EResult::Cancelled;
    }
    return Open(strChosen);
}

CDocumentLifecycle::EResult CDocumentLifecycle::OpenRecentFile(int nIndex)
{
    // An index outside the list gives an empty path, which fails before the user is asked
    // anything.
    const QString strPath = GetRecentFiles().value(nIndex);
    if (strPath.isEmpty())
        return EResult::Failed;
    if (!SaveModified())
        return EResult::Cancelled;
    const EResult result = Open(strPath);
    // Only a failed open drops the entry; Remove matches the exact string the list itself
    // returned.
    if (result == EResult::Failed)
    {
        m_recentFiles.Remove(strPath); // it cannot be opened any more
        emit RecentFilesChanged();
    }
    return result;
}

CDocumentLifecycle::EResult CDocumentLifecycle::OpenRecovered(const QString& strRecoveryPath,
                                                              const QString& strOriginalPath)
{
    if (!SaveModified())
        return EResult::Cancelled;
    if (!m_doc.OpenDocument(strRecoveryPath))
        return EResult::Failed;
    // The recovery template is read, but the original path becomes the résumé's path, so Save
    // writes there; the recovered file is not added to the recent files.
    SetPathName(strOriginalPath);
    m_doc.SetModifiedFlag(true);
    return EResult::Done;
}

CDocumentLifecycle::EResult CDocumentLifecycle::Open(const QString& strPath)
{
    if (!m_doc.OpenDocument(strPath))
        return EResult::Failed;
    SetPathName(strPath);
    m_recentFiles.Add(strPath);
    emit RecentFilesChanged();
    return EResult::Done;
}

CDocumentLifecycle::EResult CDocumentLifecycle::SaveDocument()
{
    return m_strPath.isEmpty() ? SaveDocumentAs() : SaveTo(m_strPath);
}

CDocumentLifecycle::EResult CDocumentLifecycle::SaveDocumentAs()
{
    const QString strExtension = TemplateStringPart(4); // ".vft"
    // With no file yet the suggestion is the save folder, '/', the person's name such as 'Ann
    // Lee', then the extension; otherwise the current path.
    const QString strSuggested =
        m_strPath.isEmpty() ? SaveFolder() + u'/' + SuggestedName() + strExtension : m_strPath;
    const CFileDialogRequest request{kSaveAsTitle, TemplateFilter(), strExtension.mid(1),
                                     strSuggested, QString()};
    QString strPath;
    if (!UserInterface().GetSaveFileName(request, strPath))
        return EResult::Cancelled;
    // A name typed without any suffix gets the template extension, so 'cv' becomes 'cv' plus the
    // extension while 'cv.txt' keeps its own suffix.
    if (QFileInfo(strPath).suffix().isEmpty())
        strPath += strExtension;
    const EResult result = SaveTo(strPath);
    if (result == EResult::Done)
    {
        m_recentFiles.Add(strPath);
        // The folder is remembered only after the file was written, so SaveFolder offers it next
        // time.
        CSettings::Instance().SetTemplateFolder(QFileInfo(strPath).absolutePath());
        emit RecentFilesChanged();
    }
    return result;
}

CDocumentLifecycle::EResult CDocumentLifecycle::SaveTo(const QString& strPath)
{
    // A template goes only into a regular file, never over the library; a
    // read-only one is replaced only when the user says so.
    if (!ApproveOutputPath(strPath, {}, EReadOnlyOutput::Ask))
        return EResult::Failed;
    QString strReason;
    if (!m_doc.SaveDocument(strPath, &strReason))
    {
        // A résumé past what a template holds is not written: the message
        // names the limit, since saving again would not help. Otherwise the
        // described message, and on the next line why.
        if (m_doc.LastSaveBreach())
            UserInterface().ShowText(
                LoadText(EText::TemplateOverLimit)
                    .arg(QFileInfo(strPath).fileName(), TemplateLimitText(m_doc.LastSaveBreach())),
                EMessageIcon::Error);
        else
            UserInterface().ShowText(FormatMessage(IDS_LIBRARY_WRITE_ERROR, {strPath}) +
                                         QStringLiteral("\n\n") + strReason,
                                     EMessageIcon::Error);
        return EResult::Failed;
    }
    SetPathName(strPath);
    return EResult::Done;
}

bool CDocumentLifecycle::SaveModified()
{
    if (!m_doc.IsModified())
        return true;
    // A Yes may still end in a cancelled Save As dialog or a failed write, which returns false so
    // the caller stops; any answer other than Yes or No counts as cancel.
    switch (UserInterface().ShowMessage(IDS_SAVE_CHANGES, EMessageIcon::Warning,
                                        EMessageButtons::YesNoCancel, {GetTitle()}))
    {
    case EMessageAnswer::Yes:
        return SaveDocument() == EResult::Done;
    case EMessageAnswer::No:
        return true;
    default:
        return false;
    }
}

QString CDocumentLifecycle::GetTitle() const
{
    return m_strPath.isEmpty() ? LoadText(EText::Untitled) : QFileInfo(m_strPath).fileName();
}

QString CDocumentLifecycle::GetWindowTitle() const
{
    // E.g. an unsaved untitled résumé gives the Untitled text, '*', ' - ' and the application
    // title.
    return GetTitle() + (m_doc.IsModified() ? u"*"_s : QString()) + u" - "_s +
           LoadString(IDS_APP_TITLE);
}

QString CDocumentLifecycle::TemplateFilter() const
{
    return TemplateStringPart(3); // "Vitaforge Template (*.vft)"
}

// Dialogs start in the folder of the résumé's file, or the résumé folder.
// A new résumé is saved where the last template went (the documents folder
// before the first), under the person's name.
QString CDocumentLifecycle::SaveFolder() const
{
    const QString strLast = CSettings::Instance().GetTemplateFolder();
    // A remembered folder that no longer exists falls back to the documents folder.
    return !strLast.isEmpty() && QFileInfo(strLast).isDir() ? strLast : DocumentsFolder();
}

QString CDocumentLifecycle::SuggestedName() const
{
    const CContactInfo contact = m_doc.GetContact();
    QString strName = contact.FirstName;
    if (!contact.MiddleName.isEmpty())
        strName += u' ' + contact.MiddleName;
    // The middle name is skipped when empty, so 'Ann' and 'Lee' give 'Ann Lee' before FileNameFrom
    // makes a file name of it; an empty result falls back to the title.
    strName = FileNameFrom(strName + u' ' + contact.LastName);
    return strName.isEmpty() ? GetTitle() : strName;
}

QString CDocumentLifecycle::DialogFolder() const
{
    // Without a file the dialog starts in the résumé folder from the settings.
    return m_strPath.isEmpty() ? CSettings::Instance().GetResumeFolder()
                               : QFileInfo(m_strPath).absolutePath();
}

void CDocumentLifecycle::SetPathName(const QString& strPath)
{
    m_strPath = strPath;
    emit TitleChanged();
}
