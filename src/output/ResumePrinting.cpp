/*
 * Both entry points build a high-resolution QPrinter carrying the job name and hand it to the user
 * interface, which paints the résumé's pages only after the dialog is accepted or when the preview
 * asks for them.
 */
#include "output/ResumePrinting.h"

#include "output/ResumePagePainter.h"
#include "product/Strings.h"
#include "product/UserInterface.h"

#include <QPrinter>

namespace
{
void PreparePrinter(QPrinter& printer)
{
    printer.setDocName(LoadText(EText::PrintDocumentName));
}
} // namespace

void PrintRichText(const QTextDocument& doc)
{
    QPrinter printer(QPrinter::HighResolution);
    PreparePrinter(printer);
    // A cancelled dialog returns false, so nothing is painted.
    if (UserInterface().ShowPrintDialog(printer))
        PaintResumePages(doc, printer);
}

void PreviewPrint(const QTextDocument& doc)
{
    QPrinter printer(QPrinter::HighResolution);
    PreparePrinter(printer);
    UserInterface().ShowPrintPreview(printer, [&doc](QPrinter* pPrinter)
                                     { PaintResumePages(doc, *pPrinter); });
}
