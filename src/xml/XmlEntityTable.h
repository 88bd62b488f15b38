#pragma once

#include <QString>
#include <QStringView>
#include <vector>

// One character that XML text cannot hold as it stands, with the reference
// that replaces it ("&amp;" for '&').
struct CXmlEntity
{
    QChar cChar;
    QString strRef; // at most nine characters
    qsizetype nRefLen = 0;
};

// Ordered list of entities used to encode texts for writing and decode them
// after reading. Only whole references from the table are recognised: numeric
// references and named ones outside the table stay as they are.
class CXmlEntityTable
{
public:
    explicit CXmlEntityTable(std::vector<CXmlEntity> entries);

    const std::vector<CXmlEntity>& Entries() const { return m_entries; }

    // Replaces each reference by its character; the output is not scanned again,
    // so "&amp;lt;" becomes "&lt;". A text with no reference comes back unchanged
    // (and shares its data).
    QString Decode(const QString& text) const;
    // Replaces each character that has an entry by its reference. A text with no
    // such character comes back unchanged (and shares its data).
    QString Encode(const QString& text) const;
    // Whether a reference may begin with c.
    bool StartsReference(QChar c) const
    {
        const char16_t u = c.unicode();
        return u < 128 ? m_asciiStartsRef[u] : m_bNonAsciiRefStarts;
    }

private:
    const CXmlEntity* EntryFor(QChar c) const
    {
        const char16_t u = c.unicode();
        if (u < 128)
            return m_asciiEntry[u] ? &m_entries[m_asciiEntry[u] - 1] : nullptr;
        return m_bNonAsciiEntries ? NonAsciiEntryFor(c) : nullptr;
    }
    const CXmlEntity* NonAsciiEntryFor(QChar c) const;
    const CXmlEntity* ReferenceAt(QStringView rest) const;
    // Where the next reference may start in text at or after nFrom; -1 if nowhere.
    qsizetype NextReferenceStart(QStringView text, qsizetype nFrom) const;

    std::vector<CXmlEntity> m_entries;
    // Fast answers for the ASCII range: which entry a character has (index + 1,
    // 0 for none) and which characters can begin a reference.
    unsigned char m_asciiEntry[128] = {};
    bool m_bNonAsciiEntries = false;
    bool m_asciiStartsRef[128] = {};
    bool m_bNonAsciiRefStarts = false;
    // The characters references begin with ('&' for the predefined ones).
    QString m_strRefStarts;
};

// The five predefined XML entities: & " ' < >, in that order.
extern CXmlEntityTable g_xmlEntities;
