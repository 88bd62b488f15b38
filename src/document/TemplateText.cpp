#include "document/TemplateText.h"

#include <QtEndian>

QString TemplateTextFromBytes(const QByteArray& bytes)
{
    const qsizetype nUnits = bytes.size() / 2; // an odd last byte has no partner
    QString strUnits(nUnits, Qt::Uninitialized);
    qFromLittleEndian<char16_t>(bytes.constData(), nUnits, strUnits.data());
    if (strUnits.startsWith(QChar(0xFEFF))) // a mark written by another program
        strUnits.remove(0, 1);

    QString strText;
    strText.reserve(strUnits.size() + strUnits.size() / 16);
    qsizetype nStart = 0;
    while (nStart < strUnits.size())
    {
        qsizetype nEnd = strUnits.indexOf(u'\n', nStart);
        const qsizetype nNext = nEnd < 0 ? strUnits.size() : nEnd + 1;
        if (nEnd < 0)
            nEnd = strUnits.size();
        if (nEnd > nStart && strUnits.at(nEnd - 1) == u'\r')
            --nEnd;
        strText += u'\n';
        strText += QStringView(strUnits).sliced(nStart, nEnd - nStart);
        nStart = nNext;
    }
    return strText;
}

QByteArray TemplateBytesFromText(const QString& strText)
{
    QByteArray bytes(2 * strText.size(), Qt::Uninitialized);
    qToLittleEndian<char16_t>(strText.utf16(), strText.size(), bytes.data());
    return bytes;
}
