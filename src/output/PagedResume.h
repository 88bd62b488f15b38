#pragma once

#include <QRectF>
#include <QStringList>
#include <memory>

class QPainter;
class QPaintDevice;
class QTextDocument;

// The résumé broken into pages for one paint device. A copy of the document is
// laid out as that device measures fonts (its resolution, not the screen's)
// and cut into pages the size of the text area (ResumeTextArea). Lines are
// never split between pages: a line that would cross a page's bottom starts
// the next page, so each page continues where the one before it ended. A line
// taller than the whole text area (a huge font on a tiny page) runs on over
// the following pages. The page count is the laid-out height over the page
// height, rounded up: it never exceeds what the text needs, and it is at
// least one. The device must outlive the pages made for it.
class CPagedResume
{
public:
    CPagedResume(const QTextDocument& doc, QPaintDevice& device);
    ~CPagedResume();
    CPagedResume(const CPagedResume&) = delete;
    CPagedResume& operator=(const CPagedResume&) = delete;

    // Where the text goes on the device, in its pixels.
    QRectF TextArea() const { return m_textArea; }
    // None when the device has no area to paint in.
    int PageCount() const { return m_nPageCount; }
    // Paints page nPage (from 0) into the text area, through the painter of
    // the device that the pages were made for.
    void PaintPage(QPainter& painter, int nPage) const;
    // The text of each line that starts on page nPage, in order.
    QStringList LinesOnPage(int nPage) const;

private:
    void CountPages();
    int PageOfY(qreal rY) const;

    QRectF m_textArea;
    std::unique_ptr<QTextDocument> m_pDoc;
    int m_nPageCount = 0;
};
