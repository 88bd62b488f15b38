#pragma once

class QPagedPaintDevice;
class QTextDocument;

// Prints the résumé onto the device page by page: each page's text inside the
// print rectangle (ResumeTextArea), each page continuing where the one before
// it ended, a new page between pages. Returns the number of pages painted;
// none when the device cannot be painted on. The document itself is left as
// it was. See CPagedResume for what happens on a page too small for text.
int PaintResumePages(const QTextDocument& doc, QPagedPaintDevice& device);
