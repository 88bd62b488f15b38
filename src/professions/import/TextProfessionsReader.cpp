#include "professions/import/TextProfessionsReader.h"

#include "platform/AnsiText.h"
#include "platform/ReadFile.h"
#include "professions/import/ImportLimits.h"

using namespace Qt::Literals::StringLiterals;

bool CTextProfessionsReader::Open(const QString& strPath)
{
    Close();
    QByteArray bytes;
    if (const EReadFileResult result = ReadRegularFile(strPath, bytes);
        result != EReadFileResult::Read)
    {
        SetSourceFault(SourceFaultOfRead(result));
        return false;
    }
    ClearLines();
    const bool bLittle = bytes.startsWith("\xFF\xFE");
    const bool bBig = bytes.startsWith("\xFE\xFF");
    bool bWithin = true;
    if (bLittle || bBig)
    {
        // UTF-16 lines of code units, each up to a line feed; a last line
        // without a line feed is a line.
        const QString strText = Utf16ToUnicode(QByteArrayView(bytes).sliced(2), bBig);
        bytes.clear();
        const QStringView text(strText);
        for (qsizetype nStart = 0; bWithin && nStart < text.size();)
        {
            qsizetype nEnd = text.indexOf(u'\n', nStart);
            if (nEnd < 0)
                nEnd = text.size();
            bWithin = AddLine(text.sliced(nStart, nEnd - nStart));
            nStart = nEnd + 1;
        }
    }
    else
    {
        // Each line of bytes up to a line feed, converted on its own.
        const QByteArrayView view(bytes);
        for (qsizetype nStart = 0; bWithin && nStart < view.size();)
        {
            qsizetype nEnd = view.indexOf('\n', nStart);
            if (nEnd < 0)
                nEnd = view.size();
            bWithin = AddLine(AnsiToUnicode(view.sliced(nStart, nEnd - nStart)));
            nStart = nEnd + 1;
        }
    }
    return bWithin && Finish();
}

bool CTextProfessionsReader::SetLines(const QStringList& lines)
{
    ClearLines();
    for (const QString& strLine : lines)
        if (!AddLine(strLine))
            return false;
    return Finish();
}

void CTextProfessionsReader::ClearLines()
{
    Close();
    SetSourceFault({});
}

bool CTextProfessionsReader::AddLine(QStringView line)
{
    using namespace ImportLimits;
    // Carriage returns anywhere in a line are dropped, then the white space
    // around it.
    QString strLine;
    if (line.contains(u'\r'))
    {
        strLine = line.toString();
        strLine.remove(u'\r');
        line = strLine;
    }
    line = line.trimmed();
    // Binary lines make the whole source unreadable: the text before them
    // would import as professions that nobody wrote. The rest is not kept.
    if (m_bBinary || HoldsBinaryControl(line))
    {
        m_bBinary = true;
        return true;
    }
    if (line.isEmpty() && ++m_nBlankRun > 3)
        return true;
    if (!line.isEmpty())
        m_nBlankRun = 0;
    if (line.size() > kMaxLineCharacters)
    {
        SetSourceFault(
            CSourceFault::Over(CSourceFault::ELimit::ItemCharacters, kMaxLineCharacters));
        return false;
    }
    if (m_text.size() + line.size() > kMaxTotalCharacters)
    {
        SetSourceFault(
            CSourceFault::Over(CSourceFault::ELimit::TotalCharacters, kMaxTotalCharacters));
        return false;
    }
    if (qint64(m_lines.size()) >= kMaxLines)
    {
        SetSourceFault(CSourceFault::Over(CSourceFault::ELimit::Lines, kMaxLines));
        return false;
    }
    m_lines.push_back({qint32(m_text.size()), qint32(line.size())});
    m_text += line;
    return true;
}

bool CTextProfessionsReader::Finish()
{
    if (m_bBinary)
    {
        m_text.clear();
        m_lines.clear();
        SetSourceFault(CSourceFault::Of(CSourceFault::EKind::Damaged));
    }
    m_text.squeeze();
    m_lines.shrink_to_fit();
    if (!Index())
    {
        Close();
        return false;
    }
    m_bOpen = true;
    return true;
}

bool CTextProfessionsReader::Close()
{
    m_text.clear();
    m_lines.clear();
    m_firstLine.clear();
    m_professionLines.clear();
    m_nIndexedProfession = -1;
    m_nBlankRun = 0;
    m_bBinary = false;
    m_nSharedStart = 0;
    m_bOpen = false;
    return true;
}

QStringList CTextProfessionsReader::Lines(qsizetype nFirst, qsizetype nEnd) const
{
    QStringList lines;
    lines.reserve(nEnd - nFirst);
    for (qsizetype i = nFirst; i < nEnd; ++i)
        lines.append(Line(i).toString());
    return lines;
}

// Finds where the shared part starts and indexes the professions' names:
// each maps to the first line before the shared part that equals it, which
// may be an item of an earlier profession, as a reader that searched from the
// top would find.
bool CTextProfessionsReader::Index()
{
    m_firstLine.clear();
    int nBlanks = 0;
    m_nSharedStart = LineCount();
    qint64 nProfessions = 0;
    for (qsizetype i = 0; i < LineCount(); ++i)
    {
        if (nBlanks >= 3)
        {
            m_nSharedStart = i;
            break;
        }
        if (IsBlank(i))
        {
            ++nBlanks;
            continue;
        }
        if ((i == 0 || nBlanks == 2) && !m_firstLine.contains(Line(i)))
        {
            if (++nProfessions > ImportLimits::kMaxProfessions)
            {
                SetSourceFault(CSourceFault::Over(CSourceFault::ELimit::Professions,
                                                  ImportLimits::kMaxProfessions));
                m_firstLine.clear();
                return false;
            }
            m_firstLine.insert(Line(i), -1);
        }
        nBlanks = 0;
    }
    for (qsizetype i = 0; i < m_nSharedStart; ++i)
    {
        if (IsBlank(i))
            continue;
        const auto it = m_firstLine.find(Line(i));
        if (it != m_firstLine.end() && it.value() < 0)
            it.value() = i;
    }
    return true;
}

bool CTextProfessionsReader::GetProfessions(QStringList& professions)
{
    if (m_lines.empty() || IsBlank(0))
        return false;
    QStringList names{Line(0).toString()};
    int nBlanks = 0;
    for (qsizetype i = 1; i < m_nSharedStart; ++i)
    {
        if (IsBlank(i))
        {
            ++nBlanks;
            continue;
        }
        if (nBlanks == 2)
            names.append(Line(i).toString());
        nBlanks = 0;
    }
    professions = names;
    return true;
}

std::optional<qsizetype> CTextProfessionsReader::FindProfession(const QString& strProfession) const
{
    const auto it = m_firstLine.find(strProfession);
    if (it != m_firstLine.end())
        return it.value();
    // A name that is no profession's: searched line by line.
    for (qsizetype i = 0; i < m_nSharedStart; ++i)
        if (!IsBlank(i) && Line(i) == strProfession)
            return i;
    return std::nullopt;
}

bool CTextProfessionsReader::GetSections(const QString& strProfession, QStringList& sections)
{
    const std::optional<qsizetype> nLine = FindProfession(strProfession);
    if (!nLine)
        return false;
    QStringList names;
    int nBlanks = 0;
    for (qsizetype i = *nLine + 1; i < LineCount() && nBlanks < 2; ++i)
    {
        if (IsBlank(i))
        {
            ++nBlanks;
            continue;
        }
        if (nBlanks == 1)
            names.append(Line(i).toString());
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
    while (nEnd < LineCount() && !IsBlank(nEnd))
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
    // blank lines in a row: the first line there that equals its name. An
    // import asks for every section of a profession in turn, so the lines of
    // the profession asked for last are indexed once.
    if (*nLine != m_nIndexedProfession)
    {
        m_professionLines.clear();
        int nBlanks = 0;
        for (qsizetype i = *nLine; i < LineCount() && nBlanks < 2; ++i)
        {
            if (IsBlank(i))
            {
                ++nBlanks;
                continue;
            }
            nBlanks = 0;
            if (!m_professionLines.contains(Line(i))) // the first of a name counts
                m_professionLines.insert(Line(i), i);
        }
        m_nIndexedProfession = *nLine;
    }
    const auto it = m_professionLines.constFind(strSection);
    if (it == m_professionLines.cend())
        return false;
    items = Lines(it.value() + 1, ItemsEnd(it.value() + 1));
    return true;
}

bool CTextProfessionsReader::GetSharedList(const QString& strHeader, QStringList& texts) const
{
    if (m_nSharedStart >= LineCount())
        return false;
    // A block starts at each non-blank line after a blank one (or at the
    // start of the shared part).
    bool bAtBlockStart = true;
    for (qsizetype i = m_nSharedStart; i < LineCount(); ++i)
    {
        if (IsBlank(i))
        {
            bAtBlockStart = true;
            continue;
        }
        if (bAtBlockStart && Line(i).compare(strHeader, Qt::CaseInsensitive) == 0)
        {
            texts = Lines(i + 1, ItemsEnd(i + 1));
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
