#include "richtext/RtfParaStyle.h"

#include "richtext/RtfParaFormat.h"

#include <QTextBlockFormat>
#include <algorithm>
#include <cmath>

namespace
{
// \sl with \slmult1 counts 240 to a single line.
constexpr int kSingleLine = 240;
// Between the text and the rule under it.
constexpr int kRuleSpaceTwips = 20;

// The layout measures a block's tab stops from where its first line's text
// starts: the left indent moved by the first-line indent, or, in a list, the
// left indent (the bullet stands before it). Word processors measure them
// from the page's text margin.
QList<CRtfTabStop> TabsOf(const QTextBlock& block, const CRtfParaProps& props)
{
    const int nLineStart = props.m_nLeftTwips + (block.textList() ? 0 : props.m_nFirstTwips);
    QList<CRtfTabStop> lstTabs;
    for (const QTextOption::Tab& tab : block.blockFormat().tabPositions())
    {
        const int nTwips = std::clamp(nLineStart + UnitsToTwips(tab.position), 0, kMaxTwips);
        lstTabs.append({nTwips, tab.type});
    }
    return lstTabs;
}

void SetLineSpacing(const QTextBlockFormat& format, CRtfParaStyle& style)
{
    const qreal rHeight = format.lineHeight();
    if (!std::isfinite(rHeight) || rHeight <= 0)
        return;
    switch (format.lineHeightType())
    {
    case QTextBlockFormat::ProportionalHeight:
        style.m_nLineSpacing =
            static_cast<int>(std::lround(std::min(kSingleLine * rHeight / 100.0, 1.0 * kMaxTwips)));
        style.m_bLineMultiple = style.m_nLineSpacing != kSingleLine;
        if (!style.m_bLineMultiple)
            style.m_nLineSpacing = 0;
        break;
    case QTextBlockFormat::FixedHeight:
        style.m_nLineSpacing = -UnitsToTwips(rHeight);
        break;
    case QTextBlockFormat::MinimumHeight:
        style.m_nLineSpacing = UnitsToTwips(rHeight);
        break;
    default:
        // Single spacing, or a distance added between lines, which RTF
        // cannot state.
        break;
    }
}

// The paragraph numbering of older RTF, which both Word and LibreOffice read:
// {\*\pn\pnlvlblt\pnfN\pnindent0{\pntxtb\u8226?}}. It holds until the next
// \pard, so a run of bullet paragraphs states it once. The bullet is U+2022
// in the text's font, which every text export gives back as that character.
void WriteBulletDefinition(CRtfOutput& out, int nFont)
{
    out.OpenGroup();
    out.Symbol('*');
    out.Word("pn");
    out.Word("pnlvlblt");
    out.Word("pnf", nFont);
    out.Word("pnindent", 0);
    out.OpenGroup();
    out.Word("pntxtb");
    out.Text(u"\u2022");
    out.CloseGroup();
    out.CloseGroup();
}

void WriteAlignment(CRtfOutput& out, ERtfAlignment eAlign)
{
    switch (eAlign)
    {
    case ERtfAlignment::Centre:
        out.Word("qc");
        break;
    case ERtfAlignment::Right:
        out.Word("qr");
        break;
    case ERtfAlignment::Justify:
        out.Word("qj");
        break;
    case ERtfAlignment::Left:
        break;
    }
}

void WriteIndentsAndSpacing(CRtfOutput& out, const CRtfParaStyle& style)
{
    const CRtfParaProps& props = style.m_props;
    if (props.m_nFirstTwips != 0)
        out.Word("fi", props.m_nFirstTwips);
    if (props.m_nLeftTwips != 0)
        out.Word("li", props.m_nLeftTwips);
    if (props.m_nRightTwips != 0)
        out.Word("ri", props.m_nRightTwips);
    if (props.m_nBeforeTwips != 0)
        out.Word("sb", props.m_nBeforeTwips);
    if (props.m_nAfterTwips != 0)
        out.Word("sa", props.m_nAfterTwips);
    if (style.m_nLineSpacing != 0)
    {
        out.Word("sl", style.m_nLineSpacing);
        out.Word("slmult", style.m_bLineMultiple ? 1 : 0);
    }
}

void WriteTabs(CRtfOutput& out, const QList<CRtfTabStop>& lstTabs)
{
    for (const CRtfTabStop& tab : lstTabs)
    {
        if (tab.m_eType == QTextOption::RightTab)
            out.Word("tqr");
        else if (tab.m_eType == QTextOption::CenterTab)
            out.Word("tqc");
        else if (tab.m_eType == QTextOption::DelimiterTab)
            out.Word("tqdec");
        out.Word("tx", tab.m_nTwips);
    }
}

void WriteRuleBelow(CRtfOutput& out, const CRtfRuleBelow& rule, CRtfWriterTables& tables)
{
    out.Word("brdrb");
    out.Word("brdrs");
    out.Word("brdrw", rule.m_nWidthTwips);
    out.Word("brsp", kRuleSpaceTwips);
    out.Word("brdrcf", tables.ColourIndex(rule.m_colour));
}
} // namespace

CRtfParaStyle ParaStyleOfBlock(const QTextBlock& block, const CRtfParagraphExtras& extras)
{
    CRtfParaStyle style;
    style.m_props = extras.m_rBulletHang ? ParaPropsOfBlock(block, *extras.m_rBulletHang)
                                         : ParaPropsOfBlock(block);
    style.m_lstTabs = TabsOf(block, style.m_props);
    SetLineSpacing(block.blockFormat(), style);
    style.m_bKeepWithNext = extras.m_bKeepWithNext;
    style.m_bKeepTogether = extras.m_bKeepTogether;
    style.m_ruleBelow = extras.m_ruleBelow;
    return style;
}

void WriteParaStyle(CRtfOutput& out, const CRtfParaStyle& style, CRtfWriterTables& tables,
                    int nBulletFont)
{
    out.Word("pard");
    // No page starts or ends with a single line of the paragraph.
    out.Word("widctlpar");
    if (style.m_props.m_bBullet)
        WriteBulletDefinition(out, nBulletFont);
    WriteAlignment(out, style.m_props.m_eAlign);
    WriteIndentsAndSpacing(out, style);
    if (style.m_bKeepWithNext)
        out.Word("keepn");
    if (style.m_bKeepTogether)
        out.Word("keep");
    WriteTabs(out, style.m_lstTabs);
    if (style.m_ruleBelow)
        WriteRuleBelow(out, *style.m_ruleBelow, tables);
}
