/*
 * Paints the résumé into an in-memory PDF, then patches the bytes: tab codes in the text maps
 * become spaces, and an author entry is added when the person has a name. ExportPdf writes the
 * result atomically and refuses an empty one.
 */
#include "output/PdfExport.h"

#include "output/PdfTextMap.h"
#include "output/ResumePagePainter.h"
#include "output/ResumeStyle.h"
#include "platform/SaveFile.h"
#include "product/Strings.h"

#include <QBuffer>
#include <QPdfWriter>

namespace
{
// The PDF's bytes; empty when nothing could be painted.
QByteArray PaintPdf(const QTextDocument& doc)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(ResumeFileTitle(doc));
        writer.setCreator(LoadString(IDS_APP_TITLE));
        writer.setPageLayout(
            QPageLayout(ResumePageOf(doc).paper, QPageLayout::Portrait, QMarginsF()));
        // When no page is painted, an empty array comes back, and ExportPdf takes that as failure.
        if (PaintResumePages(doc, writer) == 0)
            return QByteArray();
    }
    QByteArray pdf = buffer.data();
    MendSpaceInTextMaps(pdf);
    const QString strAuthor = ResumePersonName(doc);
    if (!strAuthor.isEmpty())
        AddPdfAuthor(pdf, strAuthor);
    return pdf;
}
} // namespace

bool ExportPdf(const QTextDocument& doc, const QString& strPath)
{
    const QByteArray pdf = PaintPdf(doc);
    return !pdf.isEmpty() && WriteFileAtomically(strPath, pdf);
}
