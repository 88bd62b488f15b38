/*
 * Runs New from JSON Resume as one sequence that stops at the first step the user declines or that
 * fails. The open résumé is replaced only once the file has been read and the new document reports
 * Done.
 */
#include "app/NewFromJsonResume.h"

#include "document/DocumentLifecycle.h"
#include "interchange/JsonResumeReader.h"
#include "product/Settings.h"
#include "product/Strings.h"
#include "product/UserInterface.h"

#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

void NewFromJsonResume(CDocumentLifecycle& lifecycle)
{
    // A false answer from the save prompt ends the command before any file dialog appears.
    if (!lifecycle.SaveModified())
        return;
    CFileDialogRequest request;
    request.strTitle = LoadText(EText::NewFromJsonResumeTitle);
    request.strFilter = LoadText(EText::JsonResumeFilter);
    request.strDefaultExt = u"json"_s;
    request.strInitialPath = CSettings::Instance().GetResumeFolder();
    QString strPath;
    if (!UserInterface().GetOpenFileName(request, strPath))
        return;

    CJsonResumeContent content;
    CJsonResumeError error;
    if (!ReadJsonResumeFile(strPath, content, error))
    {
        UserInterface().ShowText(JsonResumeErrorText(strPath, error), EMessageIcon::Error);
        return;
    }
    // The parts are moved into the new document. Any result but Done ends the command before the
    // not-imported list, because no new résumé then holds the file's content.
    if (lifecycle.NewDocumentFrom(std::move(content.parts)) != CDocumentLifecycle::EResult::Done)
        return;
    if (!content.notImported.isEmpty())
        UserInterface().ShowText(
            LoadText(EText::JsonResumeNotImported)
                .arg(QFileInfo(strPath).fileName(), content.notImported.join(u'\n')),
            EMessageIcon::Information);
}
