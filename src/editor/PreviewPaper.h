#pragma once

#include "output/ResumeStyle.h"

#include <QTextEdit>

// A length in points as the editor lays text out: layout units of 1/96 inch.
qreal LayoutUnitsFromPoints(qreal rPoints);
// The width the page gives its text, in layout units: the paper's width less
// the left and right margins.
qreal PageTextWidth(const CResumePage& page);

// How a page goes into a view nAvailable pixels wide: the text column of
// nText pixels, the page's white margins beside it and the grey around the
// page, which is centred. A view too narrow for the whole page loses the grey
// first, then the white margins, each side in its share; the text column never
// narrows (the view scrolls instead).
struct CPaperPlacement
{
    int nSurround = 0;    // grey left of the page
    int nMarginLeft = 0;  // white left of the text column
    int nMarginRight = 0; // white right of it
    bool operator==(const CPaperPlacement&) const = default;
};
CPaperPlacement PlacePaper(int nAvailable, int nText, int nMarginLeft, int nMarginRight);

// The Preview page's editor: the résumé on white paper, its text laid out at
// the width the page prints it at whatever the window's width, the page
// centred on a grey surround. The text stays editable.
class CPreviewPaper : public QTextEdit
{
    Q_OBJECT

public:
    explicit CPreviewPaper(QWidget* pParent = nullptr);

    // Lays the current document out for its page (ResumePageOf): call after
    // each setDocument.
    void FitToPage();

protected:
    bool event(QEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    void Place();

    int m_nText = 0;       // the wrap width: the text and the document's own margins
    int m_nMarginLeft = 0; // white beside it: the page's margins less the document's
    int m_nMarginRight = 0;
    CPaperPlacement m_placement;
};
