// The editor view's output commands: save the résumé as RTF, print it, show
// its print preview, and export it as PDF, OpenDocument, Word, plain text
// or JSON Resume.

#include "document/VitaforgeDoc.h"
#include "editor/PreviewPage.h"
#include "editor/VitaforgePropertySheet.h"
#include "editor/VitaforgeView.h"
#include "interchange/JsonResumeWriter.h"
#include "output/ResumeComposer.h"
#include "output/ResumeFileName.h"
#include "output/ResumePrinting.h"
#include "platform/Clock.h"
#include "product/OutputApproval.h"
#include "product/Settings.h"
#include "product/UserInterface.h"

#include <QDir>

using namespace Qt::Literals::StringLiterals;

namespace
{
// Dialog settings for one output format: title, file filter and default extension without the dot.
struct CExportDialog
{
    EText title;
    EText filter;
    const char16_t* pszExtension;
};

CExportDialog ExportDialogFor(EResumeFormat format)
{
    // Each format but Rtf returns its own settings; Rtf, and any value outside the listed
    // enumerators, falls through to the save-résumé dialog with the RTF filter.
    switch (format)
    {
    case EResumeFormat::Pdf:
        return {EText::ExportPdfTitle, EText::PdfFilter, u"pdf"};
    case EResumeFormat::Odt:
        return {EText::ExportOdtTitle, EText::OdtFilter, u"odt"};
    case EResumeFormat::Text:
        return {EText::ExportTextTitle, EText::TextFilter, u"txt"};
    case EResumeFormat::Json:
        return {EText::ExportJsonResumeTitle, EText::JsonResumeFilter, u"json"};
    case EResumeFormat::Docx:
        return {EText::ExportDocxTitle, EText::DocxFilter, u"docx"};
    case EResumeFormat::Rtf:
        break;
    }
    return {EText::SaveResumeTitle, EText::RtfFilter, u"rtf"};
}
} // namespace

void CVitaforgeView::WithResume(const std::function<void(const QTextDocument&)>& use)
{
    // With Preview in front its document is used as shown, edits included. Otherwise a local
    // composer builds the résumé from the document's data, valid only during use.
    if (m_pSheet->GetActivePage() == m_pPreviewPage)
    {
        use(m_pPreviewPage->GetDocument());
        return;
    }
    CResumeComposer composer;
    composer.Compose(m_doc);
    use(composer.Document());
}

bool CVitaforgeView::AskResumePath(EText title, EText filter, const QString& strExtension,
                                   QString& strPath)
{
    // The suggested name comes from the contact and the current time, placed in the résumé folder
    // from the settings.
    const QString strName = DefaultResumeFileName(m_doc.GetContact(), CurrentDateTime());
    CFileDialogRequest request;
    request.strTitle = LoadText(title);
    request.strFilter = LoadText(filter);
    request.strDefaultExt = strExtension;
    request.strInitialPath = QDir(CSettings::Instance().GetResumeFolder()).filePath(strName);
    return UserInterface().GetSaveFileName(request, strPath);
}

void CVitaforgeView::SetTemplatePath(std::function<QString()> templatePath)
{
    m_templatePath = std::move(templatePath);
}

void CVitaforgeView::OnSaveResume()
{
    // Saving is the RTF export, so it shares the dialog, approval and error handling.
    OnExport(EResumeFormat::Rtf);
}

void CVitaforgeView::OnExport(EResumeFormat format)
{
    const CExportDialog dialog = ExportDialogFor(format);
    QString strPath;
    if (!AskResumePath(dialog.title, dialog.filter, QString::fromUtf16(dialog.pszExtension),
                       strPath))
        return;
    // Fetched at export time, so a template path set since SetTemplatePath still counts; an unset
    // callback passes an empty path.
    const QString strTemplate = m_templatePath ? m_templatePath() : QString();
    if (!ApproveOutputPath(strPath, {strTemplate}, EReadOnlyOutput::Ask))
        return;
    bool bSaved = false;
    // JSON is written straight from the document's data, so preview edits never reach it; other
    // formats go through WithResume.
    if (format == EResumeFormat::Json)
        bSaved = SaveJsonResume(m_doc, strPath);
    else
        WithResume([&](const QTextDocument& resume)
                   { bSaved = ExportResume(resume, strPath, format); });
    // A cancelled dialog or refused approval returned earlier without any message; only a failed
    // write reports an error here.
    if (!bSaved)
        UserInterface().ShowMessage(IDS_RESUME_WRITE_ERROR, EMessageIcon::Error);
    else
        UserInterface().ShowFileSaved(strPath);
}

void CVitaforgeView::OnPrint()
{
    // Like the exports, printing takes the preview's edited text only while the Preview page is in
    // front.
    WithResume([](const QTextDocument& resume) { PrintRichText(resume); });
}

void CVitaforgeView::OnPrintPreview()
{
    WithResume([](const QTextDocument& resume) { PreviewPrint(resume); });
}
