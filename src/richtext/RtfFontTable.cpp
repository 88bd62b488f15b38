/*
 * Collects an RTF font table as the reader feeds it: BeginFont opens an entry by number,
 * SetCharset stores its charset, and AppendName gathers name text, which may come in pieces or
 * hold several entries, until a semicolon stores the trimmed name.
 */
#include "richtext/RtfFontTable.h"

namespace
{
// Longer names are not fonts; the cap bounds what a broken table can hold.
constexpr qsizetype kMaxNameLength = 256;
} // namespace

void CRtfFontTable::BeginFont(int nFont)
{
    m_nDefining = nFont;
    m_strName.clear();
}

void CRtfFontTable::SetCharset(int nCharset)
{
    if (m_nDefining >= 0)
        m_mapCharsets.insert(m_nDefining, nCharset);
}

void CRtfFontTable::AppendName(QStringView text)
{
    while (!text.isEmpty())
    {
        const qsizetype nEnd = text.indexOf(u';');
        const QStringView part = nEnd < 0 ? text : text.first(nEnd);
        // Past the cap, name text is dropped, but a semicolon still ends the entry.
        if (m_strName.size() < kMaxNameLength)
            m_strName += part.first(qMin(part.size(), kMaxNameLength - m_strName.size()));
        if (nEnd < 0)
            return;
        EndFont();
        text = text.sliced(nEnd + 1);
    }
}

void CRtfFontTable::EndFont()
{
    const QString strFamily = m_strName.trimmed();
    // A blank name stores nothing; a repeated font number replaces the earlier family.
    if (m_nDefining >= 0 && !strFamily.isEmpty())
        m_mapFamilies.insert(m_nDefining, strFamily);
    m_strName.clear();
}
