#include "richtext/RtfDocumentWriter.h"

#include "richtext/RtfParaFormat.h"

#include <QTextList>
#include <algorithm>
#include <cmath>

namespace
{
constexpr unsigned char kSymbolBullet = 0xB7;
constexpr int kMaxHalfPoints = 3276;

QString FirstFamily(const QTextCharFormat& format)
{
    const QStringList lstFamilies = format.fontFamilies().toStringList();
    return lstFamilies.isEmpty() ? QString() : lstFamilies.first();
}

int HalfPoints(qreal rPoints)
{
    if (!std::isfinite(rPoints))
        return 24;
    return static_cast<int>(std::clamp(std::lround(rPoints * 2.0), 1L, long{kMaxHalfPoints}));
}
} // namespace

CRtfDocumentWriter::CRtfDocumentWriter(const QTextDocument& doc)
    : m_doc(doc), m_tables(doc.defaultFont().family())
{
}

QByteArray CRtfDocumentWriter::Write()
{
    for (QTextBlock block = m_doc.begin(); block.isValid(); block = block.next())
        WriteParagraph(block);

    CRtfOutput out;
    out.OpenGroup();
    out.Word("rtf1");
    out.Word("ansi");
    out.Word("ansicpg", 1252);
    out.Word("deff", 0);
    m_tables.WriteFontTable(out);
    out.NewLine();
    m_tables.WriteColourTable(out);
    out.Word("viewkind", 4);
    out.Word("uc", 1);
    out.NewLine();
    QByteArray bytes = out.TakeBytes();
    bytes += m_body.TakeBytes();
    bytes += "}\n";
    return bytes;
}

void CRtfDocumentWriter::WriteParagraph(const QTextBlock& block)
{
    const CRtfParaProps props = ParaPropsOfBlock(block);
    if (m_lastPara != props)
    {
        WriteParaProps(props);
        m_lastPara = props;
    }
    QTextBlock::iterator it = block.begin();
    // The first run's formatting goes before the bullet, which takes its size;
    // an empty paragraph keeps the size of its mark.
    SwitchChars(it.atEnd() ? CharPropsOf(block.charFormat()) : CharPropsOf(it.fragment()));
    WriteListMarker(block, props);
    for (; !it.atEnd(); ++it)
    {
        const QTextFragment fragment = it.fragment();
        SwitchChars(CharPropsOf(fragment));
        m_body.Text(fragment.text());
    }
    m_body.Word("par");
    m_body.NewLine();
}

void CRtfDocumentWriter::WriteParaProps(const CRtfParaProps& props)
{
    m_body.Word("pard");
    if (props.m_bBullet)
        WriteBulletDefinition();
    switch (props.m_eAlign)
    {
    case ERtfAlignment::Centre:
        m_body.Word("qc");
        break;
    case ERtfAlignment::Right:
        m_body.Word("qr");
        break;
    case ERtfAlignment::Justify:
        m_body.Word("qj");
        break;
    case ERtfAlignment::Left:
        break;
    }
    if (props.m_nFirstTwips != 0)
        m_body.Word("fi", props.m_nFirstTwips);
    if (props.m_nLeftTwips != 0)
        m_body.Word("li", props.m_nLeftTwips);
    if (props.m_nRightTwips != 0)
        m_body.Word("ri", props.m_nRightTwips);
    if (props.m_nBeforeTwips != 0)
        m_body.Word("sb", props.m_nBeforeTwips);
    if (props.m_nAfterTwips != 0)
        m_body.Word("sa", props.m_nAfterTwips);
}

// The paragraph numbering of older RTF, which both Word and LibreOffice read:
// {\*\pn\pnlvlblt\pnf<symbol>\pnindent0{\pntxtb\'B7}}. It holds until the
// next \pard, so a run of bullet paragraphs states it once.
void CRtfDocumentWriter::WriteBulletDefinition()
{
    m_body.OpenGroup();
    m_body.Symbol('*');
    m_body.Word("pn");
    m_body.Word("pnlvlblt");
    m_body.Word("pnf", m_tables.SymbolFontIndex());
    m_body.Word("pnindent", 0);
    m_body.OpenGroup();
    m_body.Word("pntxtb");
    m_body.HexByte(kSymbolBullet);
    m_body.CloseGroup();
    m_body.CloseGroup();
}

// What a reader that ignores the numbering shows in front of the text: the
// bullet, or a numbered list's number, and a tab.
void CRtfDocumentWriter::WriteListMarker(const QTextBlock& block, const CRtfParaProps& props)
{
    if (props.m_bBullet)
    {
        m_body.OpenGroup();
        m_body.Word("pntext");
        m_body.Word("f", m_tables.SymbolFontIndex());
        m_body.HexByte(kSymbolBullet);
        m_body.Word("tab");
        m_body.CloseGroup();
    }
    else if (const QTextList* pList = block.textList())
    {
        m_body.Text(pList->itemText(block));
        m_body.Word("tab");
    }
}

void CRtfDocumentWriter::SwitchChars(const CRtfCharProps& props)
{
    // The first run names its font and size, although RTF's defaults (font 0,
    // 12 points) might match, so that no reader has to know those defaults.
    if (props.m_nFont != m_current.m_nFont || !m_bFontWritten)
        m_body.Word("f", props.m_nFont);
    if (props.m_nHalfPoints != m_current.m_nHalfPoints || !m_bFontWritten)
        m_body.Word("fs", props.m_nHalfPoints);
    if (props.m_nColour != m_current.m_nColour)
        m_body.Word("cf", props.m_nColour);
    if (props.m_bBold != m_current.m_bBold)
        m_body.Word(props.m_bBold ? "b" : "b0");
    if (props.m_bItalic != m_current.m_bItalic)
        m_body.Word(props.m_bItalic ? "i" : "i0");
    if (props.m_bUnderline != m_current.m_bUnderline)
        m_body.Word(props.m_bUnderline ? "ul" : "ulnone");
    m_current = props;
    m_bFontWritten = true;
}

const CRtfCharProps& CRtfDocumentWriter::CharPropsOf(const QTextFragment& fragment)
{
    const int nFormat = fragment.charFormatIndex();
    auto it = m_mapPropsByFormat.find(nFormat);
    if (it == m_mapPropsByFormat.end())
        it = m_mapPropsByFormat.insert(nFormat, CharPropsOf(fragment.charFormat()));
    return it.value();
}

// Whatever the format leaves unset comes from the document's default font.
CRtfCharProps CRtfDocumentWriter::CharPropsOf(const QTextCharFormat& format)
{
    const QFont& defaultFont = m_doc.defaultFont();
    CRtfCharProps props;
    const QString strFamily = FirstFamily(format);
    props.m_nFont = m_tables.FontIndex(strFamily.isEmpty() ? defaultFont.family() : strFamily);
    if (format.hasProperty(QTextFormat::FontPointSize))
        props.m_nHalfPoints = HalfPoints(format.fontPointSize());
    else if (format.hasProperty(QTextFormat::FontPixelSize))
        props.m_nHalfPoints = HalfPoints(format.intProperty(QTextFormat::FontPixelSize) * 0.75);
    else
        props.m_nHalfPoints = HalfPoints(DefaultPointSize());
    props.m_bBold = format.hasProperty(QTextFormat::FontWeight)
                        ? format.fontWeight() > QFont::Medium
                        : defaultFont.bold();
    props.m_bItalic =
        format.hasProperty(QTextFormat::FontItalic) ? format.fontItalic() : defaultFont.italic();
    const bool bUnderlineSet = format.hasProperty(QTextFormat::TextUnderlineStyle) ||
                               format.hasProperty(QTextFormat::FontUnderline);
    props.m_bUnderline = bUnderlineSet ? format.fontUnderline() : defaultFont.underline();
    if (format.foreground().style() != Qt::NoBrush)
        props.m_nColour = m_tables.ColourIndex(format.foreground().color());
    return props;
}

// In points; a font sized in pixels counts 96 to the inch.
qreal CRtfDocumentWriter::DefaultPointSize() const
{
    const QFont& defaultFont = m_doc.defaultFont();
    if (defaultFont.pointSizeF() > 0)
        return defaultFont.pointSizeF();
    if (defaultFont.pixelSize() > 0)
        return defaultFont.pixelSize() * 0.75;
    return 12.0;
}
