#include "output/PagedResume.h"

#include "output/ResumePageLayout.h"
#include "output/ResumePrintCopy.h"
#include "output/ResumeStyle.h"
#include "product/Strings.h"

#include <QAbstractTextDocumentLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

using namespace Qt::Literals::StringLiterals;

namespace
{
// Layout positions are fixed-point numbers; a line that ends this close after
// a page boundary still ends on that page.
constexpr qreal kBoundaryTolerance = 0.5;
// A paragraph that keeps together and is longer than this may be split.
constexpr int kMostLinesKeptTogether = 8;
constexpr qreal kHeaderPointSize = 8;

// The text area of a document with a page of its own: its margins measured
// from the paper's edges, on a device whose printable area may start inside
// the paper.
QRectF PageMarginsArea(const QTextDocument& doc, const QPaintDevice& device)
{
    const QMarginsF margins = ResumePageOf(doc).margins;
    const qreal rScaleX = device.logicalDpiX() / 72.0;
    const qreal rScaleY = device.logicalDpiY() / 72.0;
    QPointF offset;
    QSizeF paper(device.width(), device.height());
    if (const auto* pPaged = dynamic_cast<const QPagedPaintDevice*>(&device))
    {
        const QPageLayout layout = pPaged->pageLayout();
        const QRectF full = layout.fullRectPoints();
        const QRectF paint = layout.paintRectPoints();
        offset =
            QPointF((paint.left() - full.left()) * rScaleX, (paint.top() - full.top()) * rScaleY);
        paper = QSizeF(full.width() * rScaleX, full.height() * rScaleY);
    }
    const QRectF text(QPointF(margins.left() * rScaleX, margins.top() * rScaleY),
                      QPointF(paper.width() - margins.right() * rScaleX,
                              paper.height() - margins.bottom() * rScaleY));
    return text.translated(-offset);
}

QRectF TextAreaOn(const QTextDocument& doc, const QPaintDevice& device)
{
    const QRectF classic =
        ResumeTextArea(device.width(), device.height(), device.logicalDpiX(), device.logicalDpiY());
    if (!HasResumePage(doc) || classic.isEmpty())
        return classic;
    const QRectF own = PageMarginsArea(doc, device);
    return own.isEmpty() ? classic : own;
}

QFont HeaderFont(const QTextDocument& doc, QPaintDevice& device)
{
    QFont font(doc.defaultFont().family());
    font.setPointSizeF(kHeaderPointSize);
    font.setStyleStrategy(QFont::PreferNoShaping);
    return QFont(font, &device);
}
} // namespace

struct CPagedResume::CLineBox
{
    qreal rTop;
    qreal rBottom;
    int nBlock;
    int nLine;
    int nLines;
    bool bBlank;
    bool bKeepWithNext;
    bool bKeepTogether;
    QString strText;
};

CPagedResume::CPagedResume(const QTextDocument& doc, QPaintDevice& device)
    : m_textArea(TextAreaOn(doc, device)), m_pDoc(ResumePrintCopy(doc, device)),
      m_nDpiY(device.logicalDpiY())
{
    if (m_textArea.isEmpty())
        return;
    const QFontMetricsF metrics(HeaderFont(*m_pDoc, device), &device);
    m_rHeaderHeight = metrics.height();
    // The header sits in the top margin when there is room for it and a gap;
    // otherwise page 2 and later give it room above their text.
    m_rHeaderRoom = m_textArea.top() >= 2.5 * m_rHeaderHeight ? 0 : 1.5 * m_rHeaderHeight;
    m_pDoc->setPageSize(m_textArea.size());
    Paginate(LineBoxes());
}

CPagedResume::~CPagedResume() = default;

QList<CPagedResume::CLineBox> CPagedResume::LineBoxes() const
{
    QList<CLineBox> lines;
    // Asking for the size lays the whole document out.
    m_pDoc->documentLayout()->documentSize();
    int nBlock = 0;
    for (QTextBlock block = m_pDoc->begin(); block.isValid(); block = block.next(), ++nBlock)
    {
        const QTextLayout* pLayout = block.layout();
        const qreal rLayoutTop = pLayout->position().y();
        const bool bBlank = block.text().trimmed().isEmpty();
        for (int i = 0; i < pLayout->lineCount(); ++i)
        {
            const QTextLine line = pLayout->lineAt(i);
            lines.append({rLayoutTop + line.y(), rLayoutTop + line.y() + line.height(), nBlock, i,
                          pLayout->lineCount(), bBlank, KeepsWithNext(block), KeepsTogether(block),
                          block.text().mid(line.textStart(), line.textLength())});
        }
    }
    return lines;
}

qreal CPagedResume::HeaderReserve(qsizetype nPage) const
{
    return nPage > 0 ? m_rHeaderRoom : 0;
}

qreal CPagedResume::Capacity(qsizetype nPage) const
{
    return qMax(m_textArea.height() - HeaderReserve(nPage), qreal(1));
}

bool CPagedResume::CanBreakBefore(const QList<CLineBox>& lines, qsizetype nLine) const
{
    const CLineBox& next = lines.at(nLine);
    const CLineBox& previous = lines.at(nLine - 1);
    if (previous.nBlock == next.nBlock)
    {
        if (next.bKeepTogether && next.nLines <= kMostLinesKeptTogether)
            return false;
        // No single first line at a page's foot, no single last line at a head.
        return previous.nLine > 0 && next.nLine < next.nLines - 1;
    }
    // Between paragraphs the last one with text decides.
    qsizetype nText = nLine - 1;
    while (nText > 0 && lines.at(nText).bBlank)
        --nText;
    return !lines.at(nText).bKeepWithNext;
}

void CPagedResume::Paginate(const QList<CLineBox>& lines)
{
    const qsizetype nCount = lines.size();
    qreal rStart = 0;
    qsizetype nFirst = 0;
    while (nFirst < nCount)
    {
        const qreal rLimit = rStart + Capacity(m_pages.size()) + kBoundaryTolerance;
        if (lines.at(nFirst).rBottom > rLimit)
        {
            // Taller than a whole page from here: a page of it, and the rest
            // of it opens the next page.
            m_pages.append({rStart, rLimit - kBoundaryTolerance});
            rStart = rLimit - kBoundaryTolerance;
            continue;
        }
        qsizetype nLast = nFirst;
        while (nLast + 1 < nCount && lines.at(nLast + 1).rBottom <= rLimit)
            ++nLast;
        if (nLast + 1 >= nCount)
        {
            m_pages.append({rStart, lines.at(nLast).rBottom});
            return;
        }
        qsizetype nBreak = nLast + 1;
        while (nBreak > nFirst + 1 && !CanBreakBefore(lines, nBreak))
            --nBreak;
        if (!CanBreakBefore(lines, nBreak))
            nBreak = nLast + 1;
        m_pages.append({rStart, lines.at(nBreak - 1).rBottom});
        while (nBreak < nCount && lines.at(nBreak).bBlank)
            ++nBreak;
        if (nBreak >= nCount)
            return;
        nFirst = nBreak;
        rStart = lines.at(nFirst).rTop;
    }
    if (m_pages.isEmpty())
        m_pages.append({0, 0});
}

void CPagedResume::PaintPage(QPainter& painter, int nPage) const
{
    if (nPage < 0 || nPage >= m_pages.size())
        return;
    const CSlice& slice = m_pages.at(nPage);
    const QRectF view(0, slice.rTop, m_textArea.width(), slice.rBottom - slice.rTop);
    painter.save();
    painter.translate(m_textArea.left(), m_textArea.top() + HeaderReserve(nPage) - slice.rTop);
    painter.setClipRect(view.adjusted(0, -kBoundaryTolerance, 0, kBoundaryTolerance));
    QAbstractTextDocumentLayout::PaintContext context;
    // Only the lines of this page: the layout draws every line that touches
    // the clip, and a clipped line would still be text in a PDF.
    context.clip = view.adjusted(0, kBoundaryTolerance, 0, -kBoundaryTolerance);
    // Paper is white whatever the screen's colours: text without a colour of
    // its own is black.
    context.palette.setColor(QPalette::Text, Qt::black);
    m_pDoc->documentLayout()->draw(&painter, context);
    PaintRules(painter, slice);
    painter.restore();
    PaintHeader(painter, nPage);
}

void CPagedResume::PaintRules(QPainter& painter, const CSlice& slice) const
{
    const qreal rPointToPixel = m_nDpiY / 72.0;
    for (QTextBlock block = m_pDoc->begin(); block.isValid(); block = block.next())
    {
        const std::optional<QColor> rule = RuleBelow(block);
        const QTextLayout* pLayout = block.layout();
        if (!rule || pLayout->lineCount() == 0)
            continue;
        const QTextLine last = pLayout->lineAt(pLayout->lineCount() - 1);
        const qreal rTextBottom = pLayout->position().y() + last.y() + last.height();
        if (rTextBottom <= slice.rTop || rTextBottom > slice.rBottom + kBoundaryTolerance)
            continue;
        const qreal rY = rTextBottom + 1.5 * rPointToPixel;
        painter.setPen(QPen(*rule, kRuleWidthPt * rPointToPixel));
        painter.drawLine(QPointF(0, rY), QPointF(m_textArea.width(), rY));
    }
}

QString CPagedResume::HeaderOfPage(int nPage) const
{
    if (nPage <= 0 || nPage >= m_pages.size())
        return QString();
    const QString strPage = LoadText(EText::RunningPageNumber).arg(nPage + 1).arg(m_pages.size());
    const QString strName = ResumePersonName(*m_pDoc).trimmed();
    return strName.isEmpty() ? strPage : strName + u"\t"_s + strPage;
}

void CPagedResume::PaintHeader(QPainter& painter, int nPage) const
{
    const QString strHeader = HeaderOfPage(nPage);
    if (strHeader.isEmpty())
        return;
    const QString strName = strHeader.section(u'\t', 0, 0);
    const QString strPage = strHeader.section(u'\t', -1);
    painter.save();
    painter.setFont(HeaderFont(*m_pDoc, *painter.device()));
    painter.setPen(QColor(0x55, 0x55, 0x55));
    const qreal rBottom =
        m_rHeaderRoom > 0 ? m_textArea.top() + m_rHeaderHeight : m_textArea.top() - m_rHeaderHeight;
    const QRectF line(m_textArea.left(), rBottom - m_rHeaderHeight, m_textArea.width(),
                      m_rHeaderHeight);
    if (strName != strPage)
        painter.drawText(line, Qt::AlignLeft | Qt::AlignBottom, strName);
    painter.drawText(line, Qt::AlignRight | Qt::AlignBottom, strPage);
    painter.restore();
}

QStringList CPagedResume::LinesOnPage(int nPage) const
{
    QStringList lines;
    if (nPage < 0 || nPage >= m_pages.size())
        return lines;
    const CSlice& slice = m_pages.at(nPage);
    for (const CLineBox& line : LineBoxes())
        if (line.rTop >= slice.rTop - kBoundaryTolerance &&
            line.rTop < slice.rBottom - kBoundaryTolerance)
            lines.append(line.strText);
    return lines;
}
