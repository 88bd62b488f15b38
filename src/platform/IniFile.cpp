#include "platform/IniFile.h"

#include "platform/AnsiText.h"
#include "platform/ReadFile.h"

namespace
{
QString FileText(const QByteArray& bytes)
{
    const bool bLittle = bytes.startsWith("\xFF\xFE");
    const bool bBig = bytes.startsWith("\xFE\xFF");
    if (!bLittle && !bBig)
        return AnsiToUnicode(bytes);
    return Utf16ToUnicode(QByteArrayView(bytes).sliced(2), bBig);
}
} // namespace

bool CIniFile::Load(const QString& strPath)
{
    m_names.clear();
    m_sections.clear();
    QByteArray bytes;
    if (ReadRegularFile(strPath, bytes) != EReadFileResult::Read)
        return false;
    QStringList* pCurrent = nullptr;
    QStringList ignored; // lines before the first section, or of a repeated one
    const QString strText = FileText(bytes);
    for (QStringView line : QStringView(strText).split(u'\n'))
    {
        line = line.trimmed();
        if (line.isEmpty())
            continue;
        if (line.startsWith(u'['))
        {
            const qsizetype nClose = line.indexOf(u']');
            const QString strName =
                (nClose < 0 ? line.sliced(1) : line.sliced(1, nClose - 1)).trimmed().toString();
            const bool bSeen = m_names.contains(strName, Qt::CaseInsensitive);
            if (!bSeen)
            {
                m_names.append(strName);
                m_sections.append(QStringList());
            }
            pCurrent = bSeen ? &ignored : &m_sections.last();
            continue;
        }
        if (pCurrent)
            pCurrent->append(line.toString());
    }
    return true;
}

QStringList CIniFile::SectionLines(const QString& strSection) const
{
    for (qsizetype i = 0; i < m_names.size(); ++i)
        if (m_names[i].compare(strSection, Qt::CaseInsensitive) == 0)
            return m_sections[i];
    return {};
}
