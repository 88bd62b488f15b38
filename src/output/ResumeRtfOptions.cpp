/*
 * Turns the style properties a design stored on a résumé into the RTF writer's options. The page
 * size and margins are converted from points to twips, and the title, author, running header and
 * page-number text are filled in. A per-paragraph callback reports each block's keeps, heading
 * rule and bullet hang as the writer reaches it.
 */
#include "output/ResumeRtfOptions.h"

#include "output/ResumeStyle.h"
#include "product/Strings.h"

#include <QTextList>
#include <cmath>

namespace
{
constexpr qreal kTwipsPerPoint = 20.0;

int Twips(qreal rPoints)
{
    // Rounds to the nearest twip: 10.5 pt gives 210, and 0.75 pt gives 15.
    return static_cast<int>(std::lround(rPoints * kTwipsPerPoint));
}

// The paper's size as its definition states it: A4's 210 × 297 mm would be
// a few twips off from its size in whole points.
QSize PaperTwips(const QPageSize& paper)
{
    const QSizeF size = paper.definitionSize();
    switch (paper.definitionUnits())
    {
    case QPageSize::Millimeter:
        // Millimetres go to twips through points. A4's 210 × 297 mm becomes about 11905.5 ×
        // 16837.8, which toSize rounds to 11906 × 16838.
        return (size * kTwipsPerPoint * 72.0 / 25.4).toSize();
    case QPageSize::Inch:
        return (size * kTwipsPerPoint * 72.0).toSize();
    default:
        // Any other unit falls back to the size Qt reports in points.
        return (paper.size(QPageSize::Point) * kTwipsPerPoint).toSize();
    }
}

CRtfPageSetup PageSetupOf(const CResumePage& page)
{
    const QMarginsF& margins = page.margins;
    return {PaperTwips(page.paper), QMargins(Twips(margins.left()), Twips(margins.top()),
                                             Twips(margins.right()), Twips(margins.bottom()))};
}

CRtfParagraphExtras ParagraphExtrasOf(const QTextBlock& block)
{
    CRtfParagraphExtras extras;
    extras.m_bKeepWithNext = KeepsWithNext(block);
    extras.m_bKeepTogether = KeepsTogether(block);
    if (const std::optional<QColor> rule = RuleBelow(block))
        extras.m_ruleBelow = CRtfRuleBelow{*rule, Twips(kRuleWidthPt)};
    if (block.textList())
        extras.m_rBulletHang = BulletHangOf(block);
    return extras;
}
} // namespace

CRtfWriteOptions ResumeRtfOptions(const QTextDocument& resume)
{
    CRtfWriteOptions options;
    options.m_page = PageSetupOf(ResumePageOf(resume));
    options.m_strTitle = ResumeFileTitle(resume);
    options.m_strAuthor = ResumePersonName(resume).trimmed();
    options.m_strHeaderName = options.m_strAuthor;
    options.m_strPageNumber = LoadText(EText::RunningPageNumber);
    // ParagraphExtrasOf reads only the block it is handed, so the callback holds no reference to
    // resume.
    options.m_fnParagraphExtras = &ParagraphExtrasOf;
    return options;
}
