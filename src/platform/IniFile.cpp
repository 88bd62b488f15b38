/*
 * Reads an ini file whole into section names and their trimmed, non-blank lines. Bytes are decoded
 * once: UTF-16 when there is a byte-order mark, ANSI otherwise. Load then scans the text line by
 * line under the caller's limits. Fail empties every table, so after a false result SectionNames
 * and SectionLines answer nothing. A case-folded index maps each name to its slot in the list of
 * sections.
 */
#include "platform/IniFile.h"

#include "platform/AnsiText.h"

namespace
{
QString FileText(const QByteArray& bytes)
{
    // FF FE marks little-endian UTF-16 and FE FF big-endian. Without either mark the bytes are
    // read as ANSI.
    const bool bLittle = bytes.startsWith("\xFF\xFE");
    const bool bBig = bytes.startsWith("\xFE\xFF");
    if (!bLittle && !bBig)
        return AnsiToUnicode(bytes);
    // The two mark bytes are dropped before decoding.
    return Utf16ToUnicode(QByteArrayView(bytes).sliced(2), bBig);
}
} // namespace

// All three tables are cleared together, so a partly read file never remains visible.
bool CIniFile::Fail(EResult result)
{
    m_names.clear();
    m_sections.clear();
    m_nameIndex.clear();
    m_result = result;
    return false;
}

bool CIniFile::Load(const QString& strPath, const CIniLimits& limits)
{
    // Clearing at the start lets one object be loaded again without keeping an earlier file's
    // sections.
    m_names.clear();
    m_sections.clear();
    m_nameIndex.clear();
    m_result = EResult::Loaded;
    QByteArray bytes;
    m_readResult = ReadRegularFile(strPath, bytes);
    if (m_readResult != EReadFileResult::Read)
        return Fail(EResult::Unreadable);
    QStringList* pCurrent = nullptr;
    QStringList ignored; // stands for a repeated section, whose lines are not kept
    qint64 nLines = 0;
    const QString strText = FileText(bytes);
    // The raw bytes are released once decoded, so only the text stays in memory during the scan.
    bytes.clear();
    const QStringView text(strText);
    // The scan splits on line feeds only. trimmed removes a carriage return, so CRLF files read
    // the same, and a missing final line feed still yields the last line.
    for (qsizetype nStart = 0, nEnd = 0; nStart < text.size(); nStart = nEnd + 1)
    {
        nEnd = text.indexOf(u'\n', nStart);
        if (nEnd < 0)
            nEnd = text.size();
        const QStringView line = text.sliced(nStart, nEnd - nStart).trimmed();
        if (line.isEmpty())
            continue;
        if (line.size() > limits.nMaxLineCharacters)
            return Fail(EResult::LineTooLong);
        if (line.startsWith(u'['))
        {
            // A header without ']' takes the rest of the line as its name. For example "[Fonts"
            // gives Fonts, and "[ A ]x" gives A.
            const qsizetype nClose = line.indexOf(u']');
            const QString strName =
                (nClose < 0 ? line.sliced(1) : line.sliced(1, nClose - 1)).trimmed().toString();
            if (HoldsBinaryControl(strName))
                return Fail(EResult::Binary);
            const QString strKey = strName.toCaseFolded();
            const bool bSeen = m_nameIndex.contains(strKey);
            if (!bSeen)
            {
                // The section limit applies only to new names. A repeated header never fails it.
                if (m_names.size() >= limits.nMaxSections)
                    return Fail(EResult::TooManySections);
                m_nameIndex.insert(strKey, m_names.size());
                m_names.append(strName);
                m_sections.append(QStringList());
            }
            pCurrent = bSeen ? &ignored : &m_sections.last();
            continue;
        }
        // Lines before the first section, or of a repeated one, count for nothing.
        if (pCurrent == &ignored || !pCurrent)
            continue;
        // Only kept lines count toward the limit, so lines before the first header or in a
        // repeated section never do.
        if (++nLines > limits.nMaxLines)
            return Fail(EResult::TooManyLines);
        if (HoldsBinaryControl(line))
            return Fail(EResult::Binary);
        pCurrent->append(line.toString());
    }
    return true;
}

QStringList CIniFile::SectionLines(const QString& strSection) const
{
    const auto it = m_nameIndex.constFind(strSection.toCaseFolded());
    // The lines are returned by value, and the name is looked up case-folded as in Load.
    return it == m_nameIndex.cend() ? QStringList() : m_sections[it.value()];
}
