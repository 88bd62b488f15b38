#pragma once

#include "richtext/RtfParaProps.h"

#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextList>

// How paragraphs map between a QTextDocument and RTF. Block margins and text
// indents count in the layout's units, pixels at 96 to the inch that the
// layout scales to the device (1 unit = 15 twips). A bulleted paragraph is a block of
// a QTextList whose style is a disc, circle or square; the list, not the block,
// indents it. In RTF its indents are fixed: the bullet at 520 twips, the text
// and its wrapped lines at 780.

inline constexpr int kBulletTextTwips = 780;
inline constexpr int kBulletHangTwips = 260;
// Lengths beyond 22 inches are clamped: no page is wider.
inline constexpr int kMaxTwips = 31680;

inline constexpr qreal kTwipsPerUnit = 1440.0 / 96.0;

int UnitsToTwips(qreal rUnits);
bool IsBulletList(const QTextList* pList);
CRtfParaProps ParaPropsOfBlock(const QTextBlock& block);
QTextBlockFormat BlockFormatOfParaProps(const CRtfParaProps& props);
