#include "richtext/RtfDocumentWriter.h"

#include "richtext/RtfDocumentFormat.h"
#include "richtext/RtfParaFormat.h"

#include <QTextList>
#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace
{
constexpr int kMaxHalfPoints = 3276;
// Qt's distance between default tab stops, in layout units.
constexpr qreal kQtDefaultTabDistance = 80.0;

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

// The link of a run: Qt's anchor with its href.
QString LinkOf(const QTextCharFormat& format)
{
    return format.isAnchor() ? format.anchorHref() : QString();
}

// The href as the quoted argument of a HYPERLINK field: a quote would end
// it and a backslash start a switch, so both are percent-encoded, as an
// address may have them; control characters have no place in one.
QString FieldArgument(const QString& strHref)
{
    QString strArgument;
    strArgument.reserve(strHref.size());
    for (const QChar ch : strHref)
    {
        if (ch == u'"')
            strArgument += u"%22"_s;
        else if (ch == u'\\')
            strArgument += u"%5C"_s;
        else if (ch.unicode() >= 0x20)
            strArgument += ch;
    }
    return strArgument;
}
} // namespace

CRtfDocumentWriter::CRtfDocumentWriter(const QTextDocument& doc, const CRtfWriteOptions& options)
    : m_doc(doc), m_options(options), m_tables(doc.defaultFont().family())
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
    WriteRtfInfo(out, m_options);
    out.Word("viewkind", 4);
    out.Word("uc", 1);
    out.NewLine();
    WriteRtfDocumentFormat(out, m_options, DefaultTabTwips());
    WriteRtfSection(out, m_options);
    QByteArray bytes = out.TakeBytes();
    bytes += m_body.TakeBytes();
    bytes += "}\n";
    return bytes;
}

void CRtfDocumentWriter::WriteParagraph(const QTextBlock& block)
{
    QTextBlock::iterator it = block.begin();
    // The first run's formatting goes before the bullet, which takes its font
    // and size; an empty paragraph keeps the size of its mark.
    const CRtfCharProps firstRun =
        it.atEnd() ? CharPropsOf(block.charFormat()) : CharPropsOf(it.fragment());
    const CRtfParaStyle style = ParaStyleOfBlock(block, ExtrasOf(block));
    if (m_lastStyle != style)
    {
        WriteParaStyle(m_body, style, m_tables, firstRun.m_nFont);
        m_lastStyle = style;
    }
    SwitchChars(firstRun);
    WriteListMarker(block, style);
    for (; !it.atEnd(); ++it)
    {
        const QTextFragment fragment = it.fragment();
        SwitchLink(LinkOf(fragment.charFormat()));
        SwitchChars(CharPropsOf(fragment));
        m_body.Text(fragment.text());
    }
    SwitchLink(QString());
    m_body.Word("par");
    m_body.NewLine();
}

// What a reader that ignores the numbering shows in front of the text: the
// bullet, or a numbered list's number, and a tab.
void CRtfDocumentWriter::WriteListMarker(const QTextBlock& block, const CRtfParaStyle& style)
{
    if (style.m_props.m_bBullet)
    {
        m_body.OpenGroup();
        m_body.Word("pntext");
        m_body.Word("f", m_current.m_nFont);
        m_body.Text(u"\u2022");
        m_body.Word("tab");
        m_body.CloseGroup();
    }
    else if (const QTextList* pList = block.textList())
    {
        m_body.Text(pList->itemText(block));
        m_body.Word("tab");
    }
}

// {\field{\*\fldinst HYPERLINK "href"}{\fldrslt text}}: the field's result
// is the text, which readers without fields show as it is.
void CRtfDocumentWriter::SwitchLink(const QString& strHref)
{
    if (strHref == m_strLink)
        return;
    if (!m_strLink.isEmpty())
    {
        m_body.CloseGroup();
        m_body.CloseGroup();
        m_current = m_outsideLink;
        m_bFontWritten = m_bFontWrittenOutsideLink;
    }
    m_strLink = strHref;
    if (strHref.isEmpty())
        return;
    m_body.OpenGroup();
    m_body.Word("field");
    m_body.OpenGroup();
    m_body.Symbol('*');
    m_body.Word("fldinst");
    m_body.Text(u"HYPERLINK \"%1\""_s.arg(FieldArgument(strHref)));
    m_body.CloseGroup();
    m_body.OpenGroup();
    m_body.Word("fldrslt");
    m_outsideLink = m_current;
    m_bFontWrittenOutsideLink = m_bFontWritten;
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
    if (props.m_bSmallCaps != m_current.m_bSmallCaps)
        m_body.Word(props.m_bSmallCaps ? "scaps" : "scaps0");
    m_current = props;
    m_bFontWritten = true;
}

CRtfParagraphExtras CRtfDocumentWriter::ExtrasOf(const QTextBlock& block) const
{
    return m_options.m_fnParagraphExtras ? m_options.m_fnParagraphExtras(block)
                                         : CRtfParagraphExtras();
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
    const QFont::Capitalization eCaps = format.hasProperty(QTextFormat::FontCapitalization)
                                            ? format.fontCapitalization()
                                            : defaultFont.capitalization();
    props.m_bSmallCaps = eCaps == QFont::SmallCaps;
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

// The document's distance between default tab stops, which the layout uses
// in every block without tab stops of its own.
int CRtfDocumentWriter::DefaultTabTwips() const
{
    const qreal rDistance = m_doc.defaultTextOption().tabStopDistance();
    const int nTwips = UnitsToTwips(rDistance > 0 ? rDistance : kQtDefaultTabDistance);
    return nTwips > 0 ? nTwips : UnitsToTwips(kQtDefaultTabDistance);
}
