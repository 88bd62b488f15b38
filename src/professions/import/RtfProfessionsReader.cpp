#include "professions/import/RtfProfessionsReader.h"

#include "platform/ReadFile.h"
#include "richtext/RtfReader.h"

#include <QTextBlock>
#include <QTextDocument>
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
} // namespace

bool CRtfProfessionsReader::Open(const QString& strPath)
{
    Close();
    QByteArray bytes;
    QTextDocument document;
    if (ReadRegularFile(strPath, bytes) != EReadFileResult::Read || !IsWhole(bytes) ||
        !ReadRtf(bytes, document))
        return false;
    QStringList lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        lines.append(block.text().replace(QChar::LineSeparator, u' '));
    lines.append(QString());
    SetLines(lines);
    return true;
}
