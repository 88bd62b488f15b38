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

qreal TwipsToPoints(int nTwips)
{
    return nTwips / 20.0;
}
} // namespace

int PointsToTwips(qreal rPoints)
{
    if (!std::isfinite(rPoints))
        return 0;
    return static_cast<int>(
        std::lround(std::clamp(rPoints * 20.0, -1.0 * kMaxTwips, 1.0 * kMaxTwips)));
}

bool IsBulletList(const QTextList* pList)
{
    if (!pList)
        return false;
    const QTextListFormat::Style eStyle = pList->format().style();
    return eStyle == QTextListFormat::ListDisc || eStyle == QTextListFormat::ListCircle ||
           eStyle == QTextListFormat::ListSquare;
}

CRtfParaProps ParaPropsOfBlock(const QTextBlock& block)
{
    const QTextBlockFormat format = block.blockFormat();
    CRtfParaProps props;
    props.m_eAlign = AlignmentOf(format.alignment());
    props.m_nRightTwips = PointsToTwips(format.rightMargin());
    props.m_nBeforeTwips = PointsToTwips(format.topMargin());
    props.m_nAfterTwips = PointsToTwips(format.bottomMargin());
    if (const QTextList* pList = block.textList())
    {
        props.m_bBullet = IsBulletList(pList);
        props.m_nLeftTwips = kBulletTextTwips;
        props.m_nFirstTwips = -kBulletHangTwips;
        return props;
    }
    const qreal rIndentWidth = block.document() ? block.document()->indentWidth() : 0.0;
    props.m_nLeftTwips = PointsToTwips(format.leftMargin() + format.indent() * rIndentWidth);
    props.m_nFirstTwips = PointsToTwips(format.textIndent());
    return props;
}

QTextBlockFormat BlockFormatOfParaProps(const CRtfParaProps& props)
{
    QTextBlockFormat format;
    format.setAlignment(QtAlignmentOf(props.m_eAlign));
    // A list indents its own blocks; RTF's indents of a bullet paragraph would
    // add to that.
    if (!props.m_bBullet && props.m_nLeftTwips != 0)
        format.setLeftMargin(TwipsToPoints(props.m_nLeftTwips));
    if (!props.m_bBullet && props.m_nFirstTwips != 0)
        format.setTextIndent(TwipsToPoints(props.m_nFirstTwips));
    if (props.m_nRightTwips != 0)
        format.setRightMargin(TwipsToPoints(props.m_nRightTwips));
    if (props.m_nBeforeTwips != 0)
        format.setTopMargin(TwipsToPoints(props.m_nBeforeTwips));
    if (props.m_nAfterTwips != 0)
        format.setBottomMargin(TwipsToPoints(props.m_nAfterTwips));
    return format;
}
