/*
 * Translates Qt character and block formats into OpenDocument attribute lists and length strings.
 * Every length goes through OdtPoints, so the same value is always spelled the same way. Every
 * function appends its attributes in a fixed order and leaves out values equal to the default or
 * base. As a result, formats that look the same give equal lists, and so share one automatic
 * style. TextLook captures a format's resolved font and colour, TextProperties diffs two looks,
 * and ParagraphProperties and TabStops describe a block.
 */
#include "output/OdtFormats.h"

#include "output/ResumeStyle.h"

#include <QBrush>
#include <QColor>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace
{
// The Western, Asian and complex-script forms of a text property.
void ForEveryScript(COdtAttributes& attributes, QStringView western, QStringView styleName,
                    const QString& strValue)
{
    // For example, "fo:font-size" and "font-size" give fo:font-size, style:font-size-asian and
    // style:font-size-complex, all with the same value.
    attributes.append({western.toString(), strValue});
    attributes.append({u"style:"_s + styleName.toString() + u"-asian"_s, strValue});
    attributes.append({u"style:"_s + styleName.toString() + u"-complex"_s, strValue});
}

QString Weight(int nWeight)
{
    if (nWeight == QFont::Normal)
        return u"normal"_s;
    if (nWeight == QFont::Bold)
        return u"bold"_s;
    // Other weights are rounded to the nearest hundred and held between 100 and 900. A weight of
    // 450 gives 500, and 1000 gives 900. TextProperties compares these strings, so two weights
    // that round alike count as equal.
    return QString::number(qBound(1, qRound(nWeight / 100.0), 9) * 100);
}

QString Variant(QFont::Capitalization capitalization)
{
    // Small caps is a font variant, while the other capitalizations are text transforms. One Qt
    // setting can therefore change either attribute, which is why TextProperties compares each one
    // on its own.
    return capitalization == QFont::SmallCaps ? u"small-caps"_s : u"normal"_s;
}

QString Transform(QFont::Capitalization capitalization)
{
    switch (capitalization)
    {
    case QFont::AllUppercase:
        return u"uppercase"_s;
    case QFont::AllLowercase:
        return u"lowercase"_s;
    case QFont::Capitalize:
        return u"capitalize"_s;
    case QFont::MixedCase:
    case QFont::SmallCaps:
        break;
    }
    return u"none"_s;
}

QString Position(QTextCharFormat::VerticalAlignment position)
{
    if (position == QTextCharFormat::AlignSuperScript)
        return u"super 58%"_s;
    if (position == QTextCharFormat::AlignSubScript)
        return u"sub 58%"_s;
    // No raise and full size, the written form of normal text, so that it compares unequal to the
    // two shifted forms.
    return u"0% 100%"_s;
}

QString SizeOf(const QFont& font)
{
    // A point size is preferred. A pixel size is taken as layout units of 1/96 inch, so 16 pixels
    // gives 12pt. Empty when neither is set.
    if (font.pointSizeF() > 0)
        return OdtPoints(font.pointSizeF());
    if (font.pixelSize() > 0)
        return OdtLayoutLength(font.pixelSize());
    return QString();
}

// OpenDocument's name for an alignment; empty for the default, the start.
QString Alignment(Qt::Alignment alignment)
{
    const Qt::Alignment horizontal = alignment & Qt::AlignHorizontal_Mask;
    if (horizontal & Qt::AlignHCenter)
        return u"center"_s;
    if (horizontal & Qt::AlignJustify)
        return u"justify"_s;
    // Right alignment without AlignAbsolute follows the text direction, so it becomes "end". Left
    // alignment, absolute or not, falls through to the empty default.
    if (horizontal & Qt::AlignRight)
        return horizontal & Qt::AlignAbsolute ? u"right"_s : u"end"_s;
    return QString();
}

void AddLength(COdtAttributes& attributes, const QString& strName, qreal rLayoutUnits)
{
    // Zero lengths are left out, so a block without margins adds no margin attributes.
    if (!qFuzzyIsNull(rLayoutUnits))
        attributes.append({strName, OdtLayoutLength(rLayoutUnits)});
}

void AddLineHeight(COdtAttributes& attributes, const QTextBlockFormat& format)
{
    const qreal rHeight = format.lineHeight();
    switch (QTextBlockFormat::LineHeightTypes(format.lineHeightType()))
    {
    case QTextBlockFormat::ProportionalHeight:
        // A proportional height is written as a rounded percentage: 150 gives "150%". A value that
        // rounds to 100, such as 99.6, is single spacing and is left out.
        if (rHeight > 0 && qRound(rHeight) != 100)
            attributes.append({u"fo:line-height"_s, QString::number(qRound(rHeight)) + u'%'});
        break;
    case QTextBlockFormat::FixedHeight:
        attributes.append({u"fo:line-height"_s, OdtLayoutLength(rHeight)});
        break;
    case QTextBlockFormat::MinimumHeight:
        attributes.append({u"style:line-height-at-least"_s, OdtLayoutLength(rHeight)});
        break;
    case QTextBlockFormat::LineDistanceHeight:
        attributes.append({u"style:line-spacing"_s, OdtLayoutLength(rHeight)});
        break;
    case QTextBlockFormat::SingleHeight:
        break;
    }
}

QString TabType(QTextOption::TabType type)
{
    switch (type)
    {
    case QTextOption::RightTab:
        return u"right"_s;
    case QTextOption::CenterTab:
        return u"center"_s;
    case QTextOption::DelimiterTab:
        return u"char"_s;
    case QTextOption::LeftTab:
        break;
    }
    return u"left"_s;
}
} // namespace

QString OdtPoints(qreal rPoints)
{
    // Rounding to a thousandth can give -0, for example from -0.0004, which the next step turns
    // into 0.
    qreal rRounded = std::round(rPoints * 1000) / 1000;
    if (rRounded == 0)
        rRounded = 0; // no "-0pt"
    QString strNumber = QString::number(rRounded, 'f', 3);
    // The fixed three decimals are trimmed: 12 gives "12.000", then "12.", then "12pt", and 9.75
    // gives "9.75pt". The point stops the trimming, so "10." keeps its zero.
    while (strNumber.endsWith(u'0'))
        strNumber.chop(1);
    if (strNumber.endsWith(u'.'))
        strNumber.chop(1);
    return strNumber + u"pt"_s;
}

QString OdtLayoutLength(qreal rLayoutUnits)
{
    // 96 layout units, one inch, give 72pt.
    return OdtPoints(rLayoutUnits * kPointsPerLayoutUnit);
}

COdtTextLook TextLook(const QTextCharFormat& format, const QFont& defaultFont)
{
    // Whatever the format leaves unset comes from defaultFont.
    const QFont font = format.font().resolve(defaultFont);
    COdtTextLook look;
    look.strFamily = font.family();
    look.strSize = SizeOf(font);
    look.nWeight = font.weight();
    look.bItalic = font.italic();
    look.bUnderline = font.underline();
    look.bStrikeOut = font.strikeOut();
    look.capitalization = font.capitalization();
    // Colour is recorded only when a foreground brush is set and drawn. Otherwise strColor stays
    // empty, the automatic colour.
    if (format.hasProperty(QTextFormat::ForegroundBrush) &&
        format.foreground().style() != Qt::NoBrush)
        look.strColor = format.foreground().color().name();
    look.position = format.verticalAlignment();
    return look;
}

COdtAttributes TextProperties(const COdtTextLook& look, const COdtTextLook& base)
{
    COdtAttributes attributes;
    // An empty family or size is never written, even when base has one.
    if (look.strFamily != base.strFamily && !look.strFamily.isEmpty())
        ForEveryScript(attributes, u"style:font-name", u"font-name", look.strFamily);
    if (look.strSize != base.strSize && !look.strSize.isEmpty())
        ForEveryScript(attributes, u"fo:font-size", u"font-size", look.strSize);
    if (Weight(look.nWeight) != Weight(base.nWeight))
        ForEveryScript(attributes, u"fo:font-weight", u"font-weight", Weight(look.nWeight));
    if (look.bItalic != base.bItalic)
        ForEveryScript(attributes, u"fo:font-style", u"font-style",
                       look.bItalic ? u"italic"_s : u"normal"_s);
    if (Variant(look.capitalization) != Variant(base.capitalization))
        attributes.append({u"fo:font-variant"_s, Variant(look.capitalization)});
    if (Transform(look.capitalization) != Transform(base.capitalization))
        attributes.append({u"fo:text-transform"_s, Transform(look.capitalization)});
    // When the look has no colour but base has one, black is written explicitly, since leaving the
    // attribute out would keep the base's colour.
    if (look.strColor != base.strColor)
        attributes.append(
            {u"fo:color"_s, look.strColor.isEmpty() ? QColor(Qt::black).name() : look.strColor});
    // Width and colour are added only when an underline is turned on. Turning it off writes only
    // the "none" style.
    if (look.bUnderline != base.bUnderline)
    {
        attributes.append(
            {u"style:text-underline-style"_s, look.bUnderline ? u"solid"_s : u"none"_s});
        if (look.bUnderline)
        {
            attributes.append({u"style:text-underline-width"_s, u"auto"_s});
            attributes.append({u"style:text-underline-color"_s, u"font-color"_s});
        }
    }
    if (look.bStrikeOut != base.bStrikeOut)
        attributes.append(
            {u"style:text-line-through-style"_s, look.bStrikeOut ? u"solid"_s : u"none"_s});
    if (Position(look.position) != Position(base.position))
        attributes.append({u"style:text-position"_s, Position(look.position)});
    return attributes;
}

COdtAttributes ParagraphProperties(const QTextBlockFormat& format, const COdtParagraphPlace& place)
{
    COdtAttributes attributes;
    // A bullet item's left margin and first-line indent are set by its list style, so its
    // paragraph style leaves them out.
    if (!place.bListItem)
        AddLength(attributes, u"fo:margin-left"_s, place.rLeft);
    AddLength(attributes, u"fo:margin-right"_s, format.rightMargin());
    AddLength(attributes, u"fo:margin-top"_s, place.rTop);
    AddLength(attributes, u"fo:margin-bottom"_s, format.bottomMargin());
    if (!place.bListItem)
        AddLength(attributes, u"fo:text-indent"_s, format.textIndent());
    const QString strAlignment = Alignment(format.alignment());
    if (!strAlignment.isEmpty())
        attributes.append({u"fo:text-align"_s, strAlignment});
    AddLineHeight(attributes, format);
    if (format.boolProperty(ResumeProperty::KeepTogether))
        attributes.append({u"fo:keep-together"_s, u"always"_s});
    if (format.boolProperty(ResumeProperty::KeepWithNext))
        attributes.append({u"fo:keep-with-next"_s, u"always"_s});
    if (format.hasProperty(ResumeProperty::RuleBelow))
    {
        const QColor color = format.colorProperty(ResumeProperty::RuleBelow);
        // The rule's colour comes from the RuleBelow property, and the padding keeps it
        // kRulePaddingPt below the text.
        attributes.append(
            {u"fo:border-bottom"_s, OdtPoints(kRuleWidthPt) + u" solid "_s + color.name()});
        attributes.append({u"fo:padding-bottom"_s, OdtPoints(kRulePaddingPt)});
        // Two ruled paragraphs in a row keep a rule each.
        attributes.append({u"style:join-border"_s, u"false"_s});
    }
    return attributes;
}

QList<COdtAttributes> TabStops(const QList<QTextOption::Tab>& tabs, qreal rShift)
{
    QList<COdtAttributes> stops;
    for (const QTextOption::Tab& tab : tabs)
    {
        // A tab aligning on a character needs the character.
        const QTextOption::TabType type =
            tab.type == QTextOption::DelimiterTab && tab.delimiter.isNull() ? QTextOption::LeftTab
                                                                            : tab.type;
        // A Qt tab at 100 layout units with a first-line indent of -20 stands at 80 units from the
        // margin, written as 60pt.
        COdtAttributes stop{{u"style:position"_s, OdtLayoutLength(tab.position + rShift)},
                            {u"style:type"_s, TabType(type)}};
        if (type == QTextOption::DelimiterTab)
            stop.append({u"style:char"_s, QString(tab.delimiter)});
        stops.append(stop);
    }
    return stops;
}
