#pragma once

#include "richtext/RtfParaProps.h"

#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextList>

// How paragraphs map between a QTextDocument and RTF. Block margins and text
// indents count in the layout's units, pixels at 96 to the inch that the
// layout scales to the device (1 unit = 15 twips). A bulleted paragraph is a block of
// a QTextList whose style is a disc, circle or square; the list, not the block,
// indents it. The writer puts its text and wrapped lines where the layout
// does, at the list's indent times the document's indent width, and its
// bullet a hang before them (260 twips unless the caller names another). The
// reader gives every bulleted paragraph a list of indent 1.

inline constexpr int kBulletHangTwips = 260;
// Lengths beyond 22 inches are clamped: no page is wider.
inline constexpr int kMaxTwips = 31680;

inline constexpr qreal kTwipsPerUnit = 1440.0 / 96.0;

int UnitsToTwips(qreal rUnits);
bool IsBulletList(const QTextList* pList);
// rBulletHang: of a list's paragraph, the bullet's distance before the text
// in layout units.
CRtfParaProps ParaPropsOfBlock(const QTextBlock& block,
                               qreal rBulletHang = kBulletHangTwips / kTwipsPerUnit);
QTextBlockFormat BlockFormatOfParaProps(const CRtfParaProps& props);
