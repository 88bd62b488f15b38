#include "richtext/RtfParaFormat.h"

#include <QTextDocument>
#include <algorithm>
#include <cmath>

namespace
{
ERtfAlignment AlignmentOf(Qt::Alignment alignment)
{
    const Qt::Alignment horizontal = alignment & Qt::AlignHorizontal_Mask;
    if (horizontal & Qt::AlignHCenter)
        return ERtfAlignment::Centre;
    if (horizontal & Qt::AlignJustify)
        return ERtfAlignment::Justify;
    if (horizontal & Qt::AlignRight)
        return ERtfAlignment::Right;
    return ERtfAlignment::Left;
}

Qt::Alignment QtAlignmentOf(ERtfAlignment eAlign)
{
    switch (eAlign)
    {
    case ERtfAlignment::Centre:
        return Qt::AlignHCenter;
    case ERtfAlignment::Right:
        return Qt::AlignRight;
    case ERtfAlignment::Justify:
        return Qt::AlignJustify;
    case ERtfAlignment::Left:
        break;
    }
    return Qt::AlignLeft;
}

qreal TwipsToUnits(int nTwips)
{
    return nTwips / kTwipsPerUnit;
}
} // namespace

int UnitsToTwips(qreal rUnits)
{
    if (!std::isfinite(rUnits))
        return 0;
    return static_cast<int>(
        std::lround(std::clamp(rUnits * kTwipsPerUnit, -1.0 * kMaxTwips, 1.0 * kMaxTwips)));
}

bool IsBulletList(const QTextList* pList)
{
    if (!pList)
        return false;
    const QTextListFormat::Style eStyle = pList->format().style();
    return eStyle == QTextListFormat::ListDisc || eStyle == QTextListFormat::ListCircle ||
           eStyle == QTextListFormat::ListSquare;
}

CRtfParaProps ParaPropsOfBlock(const QTextBlock& block, qreal rBulletHang)
{
    const QTextBlockFormat format = block.blockFormat();
    CRtfParaProps props;
    props.m_eAlign = AlignmentOf(format.alignment());
    props.m_nRightTwips = UnitsToTwips(format.rightMargin());
    props.m_nBeforeTwips = UnitsToTwips(format.topMargin());
    props.m_nAfterTwips = UnitsToTwips(format.bottomMargin());
    const qreal rIndentWidth = block.document() ? block.document()->indentWidth() : 0.0;
    qreal rIndent = format.indent();
    if (const QTextList* pList = block.textList())
    {
        // The layout adds the list's indent to the block's, and draws the
        // number or bullet before the text.
        rIndent += pList->format().indent();
        props.m_bBullet = IsBulletList(pList);
        props.m_nLeftTwips = UnitsToTwips(format.leftMargin() + rIndent * rIndentWidth);
        props.m_nFirstTwips = -UnitsToTwips(rBulletHang);
        return props;
    }
    props.m_nLeftTwips = UnitsToTwips(format.leftMargin() + rIndent * rIndentWidth);
    props.m_nFirstTwips = UnitsToTwips(format.textIndent());
    return props;
}

QTextBlockFormat BlockFormatOfParaProps(const CRtfParaProps& props)
{
    QTextBlockFormat format;
    format.setAlignment(QtAlignmentOf(props.m_eAlign));
    // A list indents its own blocks; RTF's indents of a bullet paragraph would
    // add to that.
    if (!props.m_bBullet && props.m_nLeftTwips != 0)
        format.setLeftMargin(TwipsToUnits(props.m_nLeftTwips));
    if (!props.m_bBullet && props.m_nFirstTwips != 0)
        format.setTextIndent(TwipsToUnits(props.m_nFirstTwips));
    // A hanging first line (a bullet typed by hand, then a tab) tabs to the
    // left indent, as word processors do, so that its text lines up with the
    // lines wrapped below it. The layout measures tab stops from where the
    // first line starts, the hanging width before the left indent.
    if (!props.m_bBullet && props.m_nFirstTwips < 0 && props.m_nLeftTwips > 0)
        format.setTabPositions(
            {QTextOption::Tab(TwipsToUnits(-props.m_nFirstTwips), QTextOption::LeftTab)});
    if (props.m_nRightTwips != 0)
        format.setRightMargin(TwipsToUnits(props.m_nRightTwips));
    if (props.m_nBeforeTwips != 0)
        format.setTopMargin(TwipsToUnits(props.m_nBeforeTwips));
    if (props.m_nAfterTwips != 0)
        format.setBottomMargin(TwipsToUnits(props.m_nAfterTwips));
    return format;
}
