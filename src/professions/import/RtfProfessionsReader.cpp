#include "professions/import/RtfProfessionsReader.h"

#include "platform/ReadFile.h"
#include "professions/import/ImportLimits.h"
#include "richtext/RtfReader.h"

#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>
#include <cctype>

namespace
{
// Rich text ends by closing its outermost group; a file cut short does not,
// and would give only part of its professions.
bool IsWhole(const QByteArray& bytes)
{
    QByteArrayView text(bytes);
    while (!text.isEmpty() && (text.back() == '\0' || std::isspace(uchar(text.back()))))
        text.chop(1);
    return text.endsWith('}');
}

// Counts what the rich text document would build before it builds it: the
// nesting of groups and the control words that start a paragraph (par, sect,
// page, row, cell), against the import limits. None when within them.
CSourceFault CountRtf(QByteArrayView rtf)
{
    using ELimit = CSourceFault::ELimit;
    qint64 nDepth = 0;
    qint64 nParagraphs = 0;
    const qint64 nMaxParagraphs = ImportLimits::RtfParagraphLimit(rtf.size());
    for (qsizetype i = 0; i < rtf.size(); ++i)
    {
        const char c = rtf[i];
        if (c == '{' && ++nDepth > ImportLimits::kMaxRtfNesting)
            return CSourceFault::Over(ELimit::Nesting, ImportLimits::kMaxRtfNesting);
        if (c == '}')
            nDepth = std::max<qint64>(0, nDepth - 1);
        if (c != '\\')
            continue;
        qsizetype nEnd = i + 1;
        while (nEnd < rtf.size() && std::isalpha(uchar(rtf[nEnd])))
            ++nEnd;
        const QByteArrayView word = rtf.sliced(i + 1, nEnd - i - 1);
        if ((word == "par" || word == "sect" || word == "page" || word == "row" ||
             word == "cell") &&
            ++nParagraphs > nMaxParagraphs)
            return CSourceFault::Over(ELimit::Lines, nMaxParagraphs);
        // An escaped symbol (a backslash, a brace) is skipped with its backslash.
        i = std::max(i, nEnd - 1) + (nEnd == i + 1 ? 1 : 0);
    }
    return {};
}
} // namespace

bool CRtfProfessionsReader::Open(const QString& strPath)
{
    Close();
    QByteArray bytes;
    QTextDocument document;
    if (const EReadFileResult result = ReadRegularFile(strPath, bytes);
        result != EReadFileResult::Read)
    {
        SetSourceFault(SourceFaultOfRead(result));
        return false;
    }
    // Cut short, or no rich text at all.
    if (!IsWhole(bytes) || !bytes.startsWith("{\\rtf"))
    {
        SetSourceFault(CSourceFault::Of(CSourceFault::EKind::Damaged));
        return false;
    }
    // Rich text past the limits opens as one without lines, as a text source
    // of binary lines does: it holds no professions, and the fault says why.
    if (const CSourceFault fault = CountRtf(bytes); fault.kind != CSourceFault::EKind::None)
    {
        SetLines({});
        SetSourceFault(fault);
        return true;
    }
    if (!ReadRtf(bytes, document))
    {
        SetSourceFault(CSourceFault::Of(CSourceFault::EKind::Damaged));
        return false;
    }
    bytes.clear();
    QStringList lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        lines.append(block.text().replace(QChar::LineSeparator, u' '));
    lines.append(QString());
    return SetLines(lines);
}
