#pragma once

#include "output/OdtXmlWriter.h"

#include <QFont>
#include <QList>
#include <QString>
#include <QTextFormat>
#include <QTextOption>

// Qt's text and block formats as OpenDocument properties. Every function
// gives its attributes in a fixed order, so that equal formats give equal
// lists, which name one style.

// Lengths in block and list formats are layout units of 1/96 inch.
inline constexpr qreal kPointsPerLayoutUnit = 0.75;
// The space between a paragraph's text and the rule under it (RuleBelow).
inline constexpr qreal kRulePaddingPt = 2;

// A length in points as the parts write it: "12pt", "0.75pt", "-9.75pt",
// rounded to a thousandth of a point.
QString OdtPoints(qreal rPoints);
// A length in layout units, in points.
QString OdtLayoutLength(qreal rLayoutUnits);

// How text looks, as far as the résumé's files carry it.
struct COdtTextLook
{
    QString strFamily;
    QString strSize; // OdtPoints; empty: none given
    int nWeight = QFont::Normal;
    bool bItalic = false;
    bool bUnderline = false;
    bool bStrikeOut = false;
    QFont::Capitalization capitalization = QFont::MixedCase;
    QString strColor; // "#rrggbb"; empty: the automatic colour (black)
    QTextCharFormat::VerticalAlignment position = QTextCharFormat::AlignNormal;
};

// The look of text in format; what the format leaves unset is defaultFont's.
COdtTextLook TextLook(const QTextCharFormat& format, const QFont& defaultFont);
// The style:text-properties attributes that make text that looks like base
// look like look: each of font, size, weight and slant for the Western,
// Asian and complex scripts alike. The default base is OpenDocument's own
// (no font, no size, upright, normal weight, automatic colour).
COdtAttributes TextProperties(const COdtTextLook& look, const COdtTextLook& base = {});

// Where a paragraph stands, in layout units, besides its block format.
struct COdtParagraphPlace
{
    // The space above it: its top margin less what the paragraph before it
    // leaves below itself, since Qt's layout keeps the larger of the two
    // margins between paragraphs and OpenDocument adds both.
    qreal rTop = 0;
    // Where its text starts: the left margin with the block's and its list's
    // indent.
    qreal rLeft = 0;
    // An item of a bullet list, whose list style places the text and bullet.
    bool bListItem = false;
};

// The style:paragraph-properties attributes of a block: its margins and
// first-line indent, alignment, line height, keeps (KeepTogether,
// KeepWithNext) and its rule (RuleBelow).
COdtAttributes ParagraphProperties(const QTextBlockFormat& format, const COdtParagraphPlace& place);

// The attributes of each style:tab-stop. Qt measures tab positions from
// where a line starts, the first line's indent included; OpenDocument from the
// paragraph's left margin: rShift (layout units) is the difference for the
// first line, where tabs stand.
QList<COdtAttributes> TabStops(const QList<QTextOption::Tab>& tabs, qreal rShift);
