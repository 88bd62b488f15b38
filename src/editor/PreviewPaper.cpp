#include "editor/PreviewPaper.h"

#include <QPainter>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextFrame>
#include <algorithm>

namespace
{
constexpr qreal kLayoutUnitsPerPoint = 96.0 / 72.0;
const QColor kSurround(128, 128, 128);
} // namespace

qreal LayoutUnitsFromPoints(qreal rPoints)
{
    return rPoints * kLayoutUnitsPerPoint;
}

qreal PageTextWidth(const CResumePage& page)
{
    const qreal rPaper = page.paper.size(QPageSize::Point).width();
    return LayoutUnitsFromPoints(rPaper - page.margins.left() - page.margins.right());
}

CPaperPlacement PlacePaper(int nAvailable, int nText, int nMarginLeft, int nMarginRight)
{
    const int nSpare = nAvailable - nText;
    if (nSpare <= 0)
        return {};
    const int nMargins = nMarginLeft + nMarginRight;
    if (nSpare >= nMargins)
        return {(nSpare - nMargins) / 2, nMarginLeft, nMarginRight};
    const int nLeft = nSpare * nMarginLeft / nMargins;
    return {0, nLeft, nSpare - nLeft};
}

CPreviewPaper::CPreviewPaper(QWidget* pParent) : QTextEdit(pParent)
{
    setLineWrapMode(QTextEdit::FixedPixelWidth);
    // Always there, so that the page stays put when the text grows past the
    // window's height.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Paper is white whatever the screen's colours; text without a colour of
    // its own is black, as it prints.
    QPalette paper = viewport()->palette();
    paper.setColor(QPalette::Base, Qt::white);
    paper.setColor(QPalette::Text, Qt::black);
    viewport()->setPalette(paper);
    setPalette(paper); // the editor draws its text with its own palette
}

void CPreviewPaper::FitToPage()
{
    const QTextDocument& doc = *document();
    const CResumePage page = ResumePageOf(doc);
    const QTextFrameFormat root = doc.rootFrame()->frameFormat();
    const qreal rInsideLeft = root.leftMargin() + root.padding() + root.border();
    const qreal rInsideRight = root.rightMargin() + root.padding() + root.border();
    m_nText = qRound(PageTextWidth(page) + rInsideLeft + rInsideRight);
    m_nMarginLeft = std::max(0, qRound(LayoutUnitsFromPoints(page.margins.left()) - rInsideLeft));
    m_nMarginRight =
        std::max(0, qRound(LayoutUnitsFromPoints(page.margins.right()) - rInsideRight));
    setLineWrapColumnOrWidth(m_nText);
    Place();
}

void CPreviewPaper::resizeEvent(QResizeEvent* pEvent)
{
    QTextEdit::resizeEvent(pEvent);
    Place();
}

// The viewport is the text column; the page's margins and the grey are the
// viewport's margins, painted in event().
void CPreviewPaper::Place()
{
    const QScrollBar* pBar = verticalScrollBar();
    const int nBar = pBar->isVisibleTo(this) ? pBar->width() : 0;
    const int nAvailable = contentsRect().width() - nBar;
    m_placement = PlacePaper(nAvailable, m_nText, m_nMarginLeft, m_nMarginRight);
    const int nLeft = m_placement.nSurround + m_placement.nMarginLeft;
    setViewportMargins(nLeft, 0, std::max(0, nAvailable - m_nText - nLeft), 0);
    update();
}

bool CPreviewPaper::event(QEvent* pEvent)
{
    if (pEvent->type() == QEvent::Paint)
    {
        QPainter painter(this);
        painter.fillRect(contentsRect(), kSurround);
        painter.fillRect(viewport()->geometry().adjusted(-m_placement.nMarginLeft, 0,
                                                         m_placement.nMarginRight, 0),
                         Qt::white);
    }
    return QTextEdit::event(pEvent);
}
