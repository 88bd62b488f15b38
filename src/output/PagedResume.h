#pragma once

#include <QList>
#include <QRectF>
#include <QStringList>
#include <memory>

class QPainter;
class QPaintDevice;
class QTextDocument;

// The résumé broken into pages for one paint device. A copy of the document
// (see ResumePrintCopy) is laid out as that device measures fonts (its
// resolution, not the screen's) at the width of the text area, and cut into
// pages between lines, never through one:
// - a paragraph that keeps with the next (a heading, a job's header lines)
//   stays on the page of the next one's first line;
// - a paragraph that keeps together (a duty of a few lines) is not split;
// - no page starts or ends with a single line of a longer paragraph;
// - blank lines never open a page.
// When no break keeps every rule, the page is filled as far as it goes. A line
// taller than the whole text area runs on over the following pages. Page 2
// and later carry the person's name and "Page N of M" in a small header above
// the text. The device must outlive the pages made for it.
class CPagedResume
{
public:
    CPagedResume(const QTextDocument& doc, QPaintDevice& device);
    ~CPagedResume();
    CPagedResume(const CPagedResume&) = delete;
    CPagedResume& operator=(const CPagedResume&) = delete;

    // Where the text goes on the device, in its pixels: the classic print
    // rectangle (ResumeTextArea), or the margins of the document's own page.
    QRectF TextArea() const { return m_textArea; }
    // None when the device has no area to paint in.
    int PageCount() const { return int(m_pages.size()); }
    // Paints page nPage (from 0) through the painter of the device that the
    // pages were made for.
    void PaintPage(QPainter& painter, int nPage) const;
    // The text of each line that page nPage shows, in order (blank lines
    // included).
    QStringList LinesOnPage(int nPage) const;
    // The running header of page nPage: empty for the first page.
    QString HeaderOfPage(int nPage) const;

private:
    struct CLineBox;
    // A stretch of the laid-out document, in its coordinates.
    struct CSlice
    {
        qreal rTop;
        qreal rBottom;
    };

    QList<CLineBox> LineBoxes() const;
    void Paginate(const QList<CLineBox>& lines);
    bool CanBreakBefore(const QList<CLineBox>& lines, qsizetype nLine) const;
    qreal Capacity(qsizetype nPage) const;
    qreal HeaderReserve(qsizetype nPage) const;
    void PaintHeader(QPainter& painter, int nPage) const;
    void PaintRules(QPainter& painter, const CSlice& slice) const;

    QRectF m_textArea;
    std::unique_ptr<QTextDocument> m_pDoc;
    QList<CSlice> m_pages;
    qreal m_rHeaderHeight = 0;
    qreal m_rHeaderRoom = 0;
    int m_nDpiY = 96;
};
