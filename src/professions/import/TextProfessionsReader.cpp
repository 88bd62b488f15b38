#include "professions/import/TextProfessionsReader.h"

#include "platform/AnsiText.h"
#include "platform/ReadFile.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace
{
// The lines of UTF-16 code units, each up to a line feed, without carriage
// returns; a last line without a line feed is a line.
QStringList SplitLines(const QString& strText)
{
    QStringList lines = strText.split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QString& strLine : lines)
        strLine.remove(u'\r');
    return lines;
}

// Each line of bytes up to a line feed, converted on its own.
QStringList AnsiLines(QByteArrayView bytes)
{
    QStringList lines;
    qsizetype nStart = 0;
    while (nStart < bytes.size())
    {
        qsizetype nEnd = bytes.indexOf('\n', nStart);
        if (nEnd < 0)
            nEnd = bytes.size();
        QString strLine = AnsiToUnicode(bytes.sliced(nStart, nEnd - nStart));
        strLine.remove(u'\r');
        lines.append(strLine);
        nStart = nEnd + 1;
    }
    return lines;
}

} // namespace

bool CTextProfessionsReader::Open(const QString& strPath)
{
    Close();
    QByteArray bytes;
    if (ReadRegularFile(strPath, bytes) != EReadFileResult::Read)
        return false;
    const bool bLittle = bytes.startsWith("\xFF\xFE");
    const bool bBig = bytes.startsWith("\xFE\xFF");
    SetLines(bLittle || bBig ? SplitLines(Utf16ToUnicode(QByteArrayView(bytes).sliced(2), bBig))
                             : AnsiLines(bytes));
    return true;
}

void CTextProfessionsReader::SetLines(const QStringList& lines)
{
    m_lines.clear();
    m_lines.reserve(lines.size());
    // Binary lines make the whole source unreadable: the text before them
    // would import as professions that nobody wrote.
    const auto isBinary = [](const QString& strLine) { return HoldsBinaryControl(strLine); };
    if (std::none_of(lines.cbegin(), lines.cend(), isBinary))
        for (const QString& strLine : lines)
            m_lines.append(strLine.trimmed());
    m_bOpen = true;
    Index();
}

bool CTextProfessionsReader::Close()
{
    m_lines.clear();
    m_firstLine.clear();
    m_nSharedStart = 0;
    m_bOpen = false;
    return true;
}

void CTextProfessionsReader::Index()
{
    m_firstLine.clear();
    int nBlanks = 0;
    m_nSharedStart = m_lines.size();
    for (qsizetype i = 0; i < m_lines.size(); ++i)
    {
        if (nBlanks >= 3)
        {
            m_nSharedStart = i;
            return;
        }
        if (m_lines[i].isEmpty())
            ++nBlanks;
        else
        {
            nBlanks = 0;
            if (!m_firstLine.contains(m_lines[i]))
                m_firstLine.insert(m_lines[i], i);
        }
    }
}

bool CTextProfessionsReader::GetProfessions(QStringList& professions)
{
    if (m_lines.isEmpty() || m_lines.front().isEmpty())
        return false;
    QStringList names{m_lines.front()};
    int nBlanks = 0;
    for (qsizetype i = 1; i < m_nSharedStart; ++i)
    {
        if (m_lines[i].isEmpty())
        {
            ++nBlanks;
            continue;
        }
        if (nBlanks == 2)
            names.append(m_lines[i]);
        nBlanks = 0;
    }
    professions = names;
    return true;
}

std::optional<qsizetype> CTextProfessionsReader::FindProfession(const QString& strProfession) const
{
    const auto it = m_firstLine.find(strProfession);
    if (it == m_firstLine.end())
        return std::nullopt;
    return it.value();
}

bool CTextProfessionsReader::GetSections(const QString& strProfession, QStringList& sections)
{
    const std::optional<qsizetype> nLine = FindProfession(strProfession);
    if (!nLine)
        return false;
    QStringList names;
    int nBlanks = 0;
    for (qsizetype i = *nLine + 1; i < m_lines.size() && nBlanks < 2; ++i)
    {
        if (m_lines[i].isEmpty())
        {
            ++nBlanks;
            continue;
        }
        if (nBlanks == 1)
            names.append(m_lines[i]);
        nBlanks = 0;
    }
    sections = names;
    return true;
}

// The line after the last item of a list that starts at nFirst: the first
// blank line, or the end.
qsizetype CTextProfessionsReader::ItemsEnd(qsizetype nFirst) const
{
    qsizetype nEnd = nFirst;
    while (nEnd < m_lines.size() && !m_lines[nEnd].isEmpty())
        ++nEnd;
    return nEnd;
}

bool CTextProfessionsReader::GetItems(const QString& strProfession, const QString& strSection,
                                      QStringList& items)
{
    const std::optional<qsizetype> nLine = FindProfession(strProfession);
    if (!nLine)
        return false;
    // The section is searched from the profession's line on, up to two
    // blank lines in a row.
    int nBlanks = 0;
    for (qsizetype i = *nLine; i < m_lines.size(); ++i)
    {
        if (m_lines[i].isEmpty())
        {
            if (++nBlanks >= 2)
                return false;
            continue;
        }
        nBlanks = 0;
        if (m_lines[i] == strSection)
        {
            items = m_lines.mid(i + 1, ItemsEnd(i + 1) - (i + 1));
            return true;
        }
    }
    return false;
}

bool CTextProfessionsReader::GetSharedList(const QString& strHeader, QStringList& texts) const
{
    if (m_nSharedStart >= m_lines.size())
        return false;
    // A block starts at each non-blank line after a blank one (or at the
    // start of the shared part).
    bool bAtBlockStart = true;
    for (qsizetype i = m_nSharedStart; i < m_lines.size(); ++i)
    {
        if (m_lines[i].isEmpty())
        {
            bAtBlockStart = true;
            continue;
        }
        if (bAtBlockStart && m_lines[i].compare(strHeader, Qt::CaseInsensitive) == 0)
        {
            texts = m_lines.mid(i + 1, ItemsEnd(i + 1) - (i + 1));
            return true;
        }
        bAtBlockStart = false;
    }
    return false;
}

bool CTextProfessionsReader::GetReferences(QStringList& references)
{
    return GetSharedList(u"References"_s, references);
}

bool CTextProfessionsReader::GetDegrees(QStringList& degrees)
{
    return GetSharedList(u"Degrees"_s, degrees);
}

bool CTextProfessionsReader::GetSchools(QStringList& schools)
{
    return GetSharedList(u"Schools"_s, schools);
}
