#include "output/ResumePagePainter.h"

#include "output/PagedResume.h"

#include <QPagedPaintDevice>
#include <QPainter>

int PaintResumePages(const QTextDocument& doc, QPagedPaintDevice& device)
{
    const CPagedResume pages(doc, device);
    QPainter painter;
    if (pages.PageCount() == 0 || !painter.begin(&device))
        return 0;
    for (int nPage = 0; nPage < pages.PageCount(); ++nPage)
    {
        // A device that refuses a new page (a printer gone away) ends the
        // job; what it reports is not looked at further.
        if (nPage > 0 && !device.newPage())
            return nPage;
        pages.PaintPage(painter, nPage);
    }
    return pages.PageCount();
}
