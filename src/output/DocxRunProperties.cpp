/*
 * Turns a Qt character format into Word run properties measured against the document's default
 * font. LookOf resolves the format against that font into a CRunLook that records only what
 * differs from the default or is switched on. Differs asks whether that look is plain. Write emits
 * it in schema order and adds each non-default family it names to m_fontFamilies, which starts
 * with the default family.
 */
#include "output/DocxRunProperties.h"

#include "output/DocxXmlWriter.h"

#include <QTextCharFormat>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace
{
// What a run sets, as Word names it.
struct CRunLook
{
    QString strFamily;   // empty: the default family
    int nHalfPoints = 0; // 0: the default size
    bool bBold = false;
    bool bItalic = false;
    bool bCaps = false;
    bool bSmallCaps = false;
    QString strColor; // RRGGBB; empty: none set
    bool bUnderline = false;

    bool IsPlain() const
    {
        return strFamily.isEmpty() && nHalfPoints == 0 && !bBold && !bItalic && !bCaps &&
               !bSmallCaps && strColor.isEmpty() && !bUnderline;
    }
};

std::optional<QColor> ForegroundColor(const QTextCharFormat& format)
{
    // A format that sets no foreground, or sets one with no brush, gives no colour, and the run
    // keeps Word's default colour.
    if (!format.hasProperty(QTextFormat::ForegroundBrush) ||
        format.foreground().style() == Qt::NoBrush)
        return std::nullopt;
    return format.foreground().color();
}

CRunLook LookOf(const QTextCharFormat& format, const QFont& defaultFont)
{
    // resolve fills whatever the format leaves unset from the default font, so an unset family
    // equals the default one and is not written.
    const QFont font = format.font().resolve(defaultFont);
    CRunLook look;
    if (font.family() != defaultFont.family())
        look.strFamily = font.family();
    // Sizes within qFuzzyCompare of the default are left out; 11 pt against a 10 pt default gives
    // 22 half-points.
    if (font.pointSizeF() > 0 && !qFuzzyCompare(font.pointSizeF(), defaultFont.pointSizeF()))
        look.nHalfPoints = qRound(font.pointSizeF() * 2);
    look.bBold = font.bold();
    look.bItalic = font.italic();
    // capitalization holds one value, so at most one of caps and smallCaps is set.
    look.bCaps = font.capitalization() == QFont::AllUppercase;
    look.bSmallCaps = font.capitalization() == QFont::SmallCaps;
    if (const std::optional<QColor> color = ForegroundColor(format))
        look.strColor = color->name(QColor::HexRgb).mid(1).toUpper();
    look.bUnderline = font.underline();
    return look;
}

// A toggle property and its complex-script twin.
void Toggle(CDocxXmlWriter& xml, bool bOn, QStringView name, QStringView complexName)
{
    if (!bOn)
        return;
    xml.Empty(name);
    xml.Empty(complexName);
}
} // namespace

CDocxRunProperties::CDocxRunProperties(const QFont& defaultFont)
    : m_defaultFont(defaultFont), m_fontFamilies{defaultFont.family()}
{
}

bool CDocxRunProperties::Differs(const QTextCharFormat& format) const
{
    return !LookOf(format, m_defaultFont).IsPlain();
}

// In the order the schema gives them.
void CDocxRunProperties::Write(CDocxXmlWriter& xml, const QTextCharFormat& format)
{
    const CRunLook look = LookOf(format, m_defaultFont);
    if (look.IsPlain())
        return;
    xml.Start(u"rPr");
    if (!look.strFamily.isEmpty())
    {
        xml.Empty(
            u"rFonts",
            {{u"ascii", look.strFamily}, {u"hAnsi", look.strFamily}, {u"cs", look.strFamily}});
        // Only Write adds families, and each one only once, in order of first use after the
        // default.
        if (!m_fontFamilies.contains(look.strFamily))
            m_fontFamilies.append(look.strFamily);
    }
    Toggle(xml, look.bBold, u"b", u"bCs");
    Toggle(xml, look.bItalic, u"i", u"iCs");
    if (look.bCaps)
        xml.Empty(u"caps");
    if (look.bSmallCaps)
        xml.Empty(u"smallCaps");
    if (!look.strColor.isEmpty())
        xml.Value(u"color", look.strColor);
    if (look.nHalfPoints > 0)
    {
        xml.Value(u"sz", QString::number(look.nHalfPoints));
        xml.Value(u"szCs", QString::number(look.nHalfPoints));
    }
    if (look.bUnderline)
        xml.Value(u"u", u"single"_s);
    xml.End();
}
