/*
 * Defines the five predefined XML entities and the table that encodes and decodes texts with them.
 * The constructor cuts each reference to nine characters, caps its length and fills ASCII lookup
 * arrays: which entry a character has and which characters may start a reference. Encode looks
 * each character up through those arrays. Decode jumps from one possible reference start to the
 * next and tries every entry's reference there in table order, so the first match wins.
 */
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
        // A length beyond the cut reference is capped here, so the later first(nRefLen) calls stay
        // inside strRef.
        entry.nRefLen = std::min(entry.nRefLen, entry.strRef.size());
        const char16_t c = entry.cChar.unicode();
        if (c >= 128)
            m_bNonAsciiEntries = true;
        else if (m_asciiEntry[c] == 0) // the first entry for a character wins
            m_asciiEntry[c] = static_cast<unsigned char>(i + 1);
        // An entry with an empty reference encodes its character as nothing and is never matched
        // while decoding.
        if (entry.nRefLen == 0)
            continue;
        const QChar first = entry.strRef.at(0);
        if (!m_strRefStarts.contains(first))
            m_strRefStarts.append(first);
        if (first.unicode() < 128)
            m_asciiStartsRef[first.unicode()] = true;
        else
            m_bNonAsciiRefStarts = true;
    }
}

const CXmlEntity* CXmlEntityTable::NonAsciiEntryFor(QChar c) const
{
    for (const CXmlEntity& entry : m_entries)
        if (entry.cChar == c)
            return &entry;
    return nullptr;
}

const CXmlEntity* CXmlEntityTable::ReferenceAt(QStringView rest) const
{
    for (const CXmlEntity& entry : m_entries)
        if (entry.nRefLen > 0 && rest.startsWith(QStringView(entry.strRef).first(entry.nRefLen)))
            return &entry;
    return nullptr;
}

qsizetype CXmlEntityTable::NextReferenceStart(QStringView text, qsizetype nFrom) const
{
    // With a single start character, as in the predefined table, indexOf does the search.
    if (m_strRefStarts.size() == 1)
        return text.indexOf(m_strRefStarts.front(), nFrom);
    for (qsizetype i = nFrom; i < text.size(); ++i)
        if (m_strRefStarts.contains(text[i]))
            return i;
    return -1;
}

QString CXmlEntityTable::Decode(const QString& text) const
{
    QString out;
    qsizetype nCopied = 0; // text before this is in out already
    for (qsizetype i = NextReferenceStart(text, 0); i >= 0; i = NextReferenceStart(text, i))
    {
        const CXmlEntity* entry = ReferenceAt(QStringView(text).sliced(i));
        if (!entry)
        {
            // No known reference starts here, so step past this character; otherwise the next
            // search would find it again.
            ++i;
            continue;
        }
        // out stays null until the first match, which is how a text without references comes back
        // as the same QString.
        if (out.isNull())
            out.reserve(text.size());
        out.append(QStringView(text).sliced(nCopied, i - nCopied));
        out.append(entry->cChar);
        i += entry->nRefLen;
        nCopied = i;
    }
    if (out.isNull())
        return text;
    out.append(QStringView(text).sliced(nCopied));
    return out;
}

QString CXmlEntityTable::Encode(const QString& text) const
{
    const QChar* const begin = text.constData();
    const QChar* const end = begin + text.size();
    const QChar* p = begin;
    // Nothing is allocated until a character that needs a reference appears.
    while (p < end && !EntryFor(*p))
        ++p;
    if (p == end)
        return text;

    QString out;
    out.reserve(text.size() + 16);
    const QChar* copied = begin; // text before this is in out already
    for (; p < end; ++p)
    {
        if (const CXmlEntity* entry = EntryFor(*p))
        {
            out.append(copied, p - copied);
            out.append(QStringView(entry->strRef).first(entry->nRefLen));
            copied = p + 1;
        }
    }
    out.append(copied, end - copied);
    return out;
}
