#pragma once

#include "output/DocxNumbering.h"

class CDocxRunProperties;
class CDocxXmlWriter;
class QTextBlock;

// The twips (1/1440 inch) of a length in layout units (1/96 inch).
inline constexpr int kDocxTwipsPerLayoutUnit = 15;

// True when the block is an item of a bulleted (disc-style) list.
bool IsDocxBulleted(const QTextBlock& block);
// Where a bulleted block's text starts and its bullet hangs, as Qt lays
// them out: the list's indent (with the block's own margin and indent) and
// BulletHangOf.
CDocxBulletIndent DocxBulletIndentOf(const QTextBlock& block);

// The paragraph properties (w:pPr) of a block, nothing for a plain one:
//  - KeepWithNext and KeepTogether as w:keepNext and w:keepLines;
//  - a bulleted block as an item of numbering instance nNumId (0: none);
//  - RuleBelow as a single bottom border of kRuleWidthPt in its colour;
//  - the tab stops where Qt puts them on the first line: Qt measures them
//    from the start of the line (the left indent, and on the first line the
//    first-line indent too), Word from the text area's edge;
//  - the top and bottom margins as spacing before and after; Qt collapses
//    the bottom margin of a block and the top margin of the next into the
//    larger one where Word adds them, so the spacing before is what the top
//    margin adds to the previous block's bottom margin, and the first
//    block's top margin (which Qt lets the page's margin take in) is none;
//  - a proportional line height as auto line spacing;
//  - the left and right margins and first-line indent (a negative one
//    hangs) of a block that is no list item, whose indent the numbering gives;
//  - the alignment;
//  - for a bulleted block, the paragraph mark in the block's character
//    format, which Word draws the bullet in as Qt does.
void WriteDocxParagraphProperties(CDocxXmlWriter& xml, const QTextBlock& block, int nNumId,
                                  CDocxRunProperties& runs);
