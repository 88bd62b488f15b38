#include "output/PagedResume.h"

#include "output/ResumePageLayout.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QtMath>

namespace
{
// Layout positions are fixed-point numbers; a line that ends this close after
// a page boundary still ends on that page.
constexpr qreal kBoundaryTolerance = 0.5;

std::unique_ptr<QTextDocument> LayoutCopy(const QTextDocument& doc, QPaintDevice& device)
{
    std::unique_ptr<QTextDocument> pCopy(doc.clone());
    // clone() leaves out the formats laid over the text without being part of
    // it (what a highlighter adds): copied, they print as they show.
    for (QTextBlock source = doc.begin(), copy = pCopy->begin(); source.isValid() && copy.isValid();
         source = source.next(), copy = copy.next())
        copy.layout()->setFormats(source.layout()->formats());
    // The text area already holds the margins: the copy has none of its own.
    QTextFrameFormat root = pCopy->rootFrame()->frameFormat();
    root.setMargin(0);
    root.setLeftMargin(0);
    root.setTopMargin(0);
    root.setRightMargin(0);
    root.setBottomMargin(0);
    root.setPadding(0);
    pCopy->rootFrame()->setFrameFormat(root);
    pCopy->documentLayout()->setPaintDevice(&device);
    return pCopy;
}
} // namespace

CPagedResume::CPagedResume(const QTextDocument& doc, QPaintDevice& device)
    : m_textArea(ResumeTextArea(device.width(), device.height(), device.logicalDpiX(),
                                device.logicalDpiY())),
      m_pDoc(LayoutCopy(doc, device))
{
    if (m_textArea.isEmpty())
        return;
    m_pDoc->setPageSize(m_textArea.size());
    CountPages();
}

CPagedResume::~CPagedResume() = default;

void CPagedResume::CountPages()
{
    const qreal rHeight = m_pDoc->documentLayout()->documentSize().height();
    m_nPageCount = qMax(1, PageOfY(rHeight - kBoundaryTolerance) + 1);
}

int CPagedResume::PageOfY(qreal rY) const
{
    return qFloor(qMax(rY, qreal(0)) / m_textArea.height());
}

void CPagedResume::PaintPage(QPainter& painter, int nPage) const
{
    const qreal rPageTop = nPage * m_textArea.height();
    const QRectF view(0, rPageTop, m_textArea.width(), m_textArea.height());
    painter.save();
    painter.translate(m_textArea.left(), m_textArea.top() - rPageTop);
    painter.setClipRect(view);
    QAbstractTextDocumentLayout::PaintContext context;
    // The layout draws every line that touches the clip, also the one that
    // starts just where the page ends (clipped away, yet there as text in a
    // PDF): the lines of this page are those inside its edges.
    context.clip = view.adjusted(0, kBoundaryTolerance, 0, -kBoundaryTolerance);
    // Paper is white whatever the screen's colours: text without a colour of
    // its own is black.
    context.palette.setColor(QPalette::Text, Qt::black);
    m_pDoc->documentLayout()->draw(&painter, context);
    painter.restore();
}

QStringList CPagedResume::LinesOnPage(int nPage) const
{
    QStringList lines;
    if (m_textArea.isEmpty())
        return lines;
    const QAbstractTextDocumentLayout* pLayout = m_pDoc->documentLayout();
    for (QTextBlock block = m_pDoc->begin(); block.isValid(); block = block.next())
    {
        const qreal rBlockTop = pLayout->blockBoundingRect(block).top();
        const QTextLayout* pLines = block.layout();
        for (int i = 0; i < pLines->lineCount(); ++i)
        {
            const QTextLine line = pLines->lineAt(i);
            if (PageOfY(rBlockTop + line.y() + kBoundaryTolerance) == nPage)
                lines.append(block.text().mid(line.textStart(), line.textLength()));
        }
    }
    return lines;
}
