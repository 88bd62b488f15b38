/*
 * Numbers fonts and colours on first use and writes the RTF font and colour tables that list them.
 * Each table pairs a list in number order with a hash from family or RGB value to number, so a
 * repeated lookup returns the number already given. Fonts count from 0 and colours from 1, since
 * the colour table opens with an empty automatic entry.
 */
#include "richtext/RtfWriterTables.h"

CRtfWriterTables::CRtfWriterTables(const QString& strDefaultFamily)
{
    FontIndex(strDefaultFamily);
}

int CRtfWriterTables::FontIndex(const QString& strFamily)
{
    const auto it = m_mapFontIndex.constFind(strFamily);
    if (it != m_mapFontIndex.cend())
        return it.value();
    const int nIndex = AddFont(strFamily);
    m_mapFontIndex.insert(strFamily, nIndex);
    return nIndex;
}

int CRtfWriterTables::ColourIndex(const QColor& colour)
{
    // Keyed by rgb(), which ignores alpha, so colours that differ only in alpha share a number.
    const QRgb rgb = colour.rgb();
    const auto it = m_mapColourIndex.constFind(rgb);
    if (it != m_mapColourIndex.cend())
        return it.value();
    m_lstColours.append(colour);
    // The size after appending: the first colour gets 1, matching its place after the empty entry.
    const int nIndex = static_cast<int>(m_lstColours.size());
    m_mapColourIndex.insert(rgb, nIndex);
    return nIndex;
}

int CRtfWriterTables::AddFont(const QString& strFamily)
{
    m_lstFamilies.append(strFamily);
    return static_cast<int>(m_lstFamilies.size() - 1);
}

void CRtfWriterTables::WriteFontTable(CRtfOutput& out) const
{
    out.OpenGroup();
    out.Word("fonttbl");
    for (int nIndex = 0; nIndex < m_lstFamilies.size(); ++nIndex)
    {
        out.OpenGroup();
        out.Word("f", nIndex);
        out.Word("fnil");
        out.Word("fcharset", 0);
        // A semicolon ends the name in the table, so one inside it is dropped.
        QString strName = m_lstFamilies.at(nIndex);
        out.Text(strName.remove(u';'));
        out.Text(u";");
        out.CloseGroup();
    }
    out.CloseGroup();
}

void CRtfWriterTables::WriteColourTable(CRtfOutput& out) const
{
    if (m_lstColours.isEmpty())
        return;
    out.OpenGroup();
    out.Word("colortbl");
    out.Text(u";");
    for (const QColor& colour : m_lstColours)
    {
        out.Word("red", colour.red());
        out.Word("green", colour.green());
        out.Word("blue", colour.blue());
        out.Text(u";");
    }
    out.CloseGroup();
    out.NewLine();
}
