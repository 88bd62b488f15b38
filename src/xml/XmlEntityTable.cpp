#include "xml/XmlEntityTable.h"

using namespace Qt::Literals::StringLiterals;

CXmlEntityTable g_xmlEntities({
    {u'&', u"&amp;"_s, 5},
    {u'"', u"&quot;"_s, 6},
    {u'\'', u"&apos;"_s, 6},
    {u'<', u"&lt;"_s, 4},
    {u'>', u"&gt;"_s, 4},
});

CXmlEntityTable::CXmlEntityTable(std::vector<CXmlEntity> entries) : m_entries(std::move(entries))
{
    for (size_t i = 0; i < m_entries.size(); ++i)
    {
        CXmlEntity& entry = m_entries[i];
        entry.strRef.truncate(9);
        entry.nRefLen = std::min(entry.nRefLen, entry.strRef.size());
        const char16_t c = entry.cChar.unicode();
        if (c < 128)
        {
            if (m_asciiEntry[c] == 0) // the first entry for a character wins
                m_asciiEntry[c] = static_cast<unsigned char>(i + 1);
        }
        else
            m_bNonAsciiEntries = true;
        if (entry.nRefLen > 0)
        {
            const char16_t first = entry.strRef.at(0).unicode();
            if (first < 128)
                m_asciiStartsRef[first] = true;
            else
                m_bNonAsciiEntries = true;
        }
    }
}

const CXmlEntity* CXmlEntityTable::EntryFor(QChar c) const
{
    const char16_t u = c.unicode();
    if (u < 128)
        return m_asciiEntry[u] ? &m_entries[m_asciiEntry[u] - 1] : nullptr;
    if (!m_bNonAsciiEntries)
        return nullptr;
    for (const CXmlEntity& entry : m_entries)
        if (entry.cChar == c)
            return &entry;
    return nullptr;
}

bool CXmlEntityTable::StartsReference(QChar c) const
{
    const char16_t u = c.unicode();
    return u < 128 ? m_asciiStartsRef[u] : m_bNonAsciiEntries;
}

const CXmlEntity* CXmlEntityTable::ReferenceAt(const QChar* p, const QChar* end) const
{
    if (!StartsReference(*p))
        return nullptr;
    const QStringView rest(p, end);
    for (const CXmlEntity& entry : m_entries)
        if (entry.nRefLen > 0 && rest.startsWith(QStringView(entry.strRef).first(entry.nRefLen)))
            return &entry;
    return nullptr;
}

QString CXmlEntityTable::Decode(const QString& text) const
{
    const QChar* p = text.constData();
    const QChar* const end = p + text.size();
    while (p < end && !ReferenceAt(p, end))
        ++p;
    if (p == end)
        return text;

    QString out;
    out.reserve(text.size());
    const QChar* copied = text.constData(); // start of the run not yet copied to out
    while (p < end)
    {
        const CXmlEntity* entry = ReferenceAt(p, end);
        if (!entry)
        {
            ++p;
            continue;
        }
        out.append(copied, p - copied);
        out.append(entry->cChar);
        p += entry->nRefLen;
        copied = p;
    }
    out.append(copied, end - copied);
    return out;
}

QString CXmlEntityTable::Encode(const QString& text) const
{
    const QChar* p = text.constData();
    const QChar* const end = p + text.size();
    const QChar* first = p;
    while (first < end && !EntryFor(*first))
        ++first;
    if (first == end)
        return text;

    QString out;
    out.reserve(text.size() + 16);
    out.append(p, first - p);
    for (p = first; p < end; ++p)
    {
        if (const CXmlEntity* entry = EntryFor(*p))
            out.append(QStringView(entry->strRef).first(entry->nRefLen));
        else
            out.append(*p);
    }
    return out;
}
