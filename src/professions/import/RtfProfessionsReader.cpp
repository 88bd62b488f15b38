#include "professions/import/RtfProfessionsReader.h"

#include "platform/ReadFile.h"
#include "richtext/RtfReader.h"

#include <QTextBlock>
#include <QTextDocument>

bool CRtfProfessionsReader::Open(const QString& strPath)
{
    Close();
    QByteArray bytes;
    QTextDocument document;
    if (ReadRegularFile(strPath, bytes) != EReadFileResult::Read || !ReadRtf(bytes, document))
        return false;
    QStringList lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        lines.append(block.text().replace(QChar::LineSeparator, u' '));
    lines.append(QString());
    SetLines(lines);
    return true;
}
