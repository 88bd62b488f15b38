#include "output/PdfExport.h"

#include "output/ResumePageLayout.h"
#include "output/ResumePagePainter.h"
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
        writer.setTitle(LoadText(EText::PrintDocumentName));
        writer.setCreator(LoadString(IDS_APP_TITLE));
        writer.setPageLayout(QPageLayout(LocalResumePaper(), QPageLayout::Portrait, QMarginsF()));
        if (PaintResumePages(doc, writer) == 0)
            return QByteArray();
    }
    return buffer.data();
}
} // namespace

bool ExportPdf(const QTextDocument& doc, const QString& strPath)
{
    const QByteArray pdf = PaintPdf(doc);
    return !pdf.isEmpty() && WriteFileAtomically(strPath, pdf);
}
