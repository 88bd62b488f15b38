#include "xml/XmlTextFiles.h"

#include "platform/AnsiText.h"
#include "platform/SaveFile.h"
#include "xml/XmlNode.h"

#include <QFile>
#include <QtEndian>

namespace
{
bool ReadWholeFile(const QString& strPath, QByteArray& bytes)
{
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bytes = file.readAll();
    return file.error() == QFileDevice::NoError;
}

// Files are kept with "\r\n" line ends; the tree holds "\n" alone.
void RemoveCarriageReturns(QString& text)
{
    if (text.contains(u'\r'))
        text.remove(u'\r');
}

// Drops carriage returns from the units before the first zero unit, in place,
// and gives the number of units kept. One pass, as files are large.
qsizetype KeepTextBeforeZero(QChar* units, qsizetype nUnits)
{
    qsizetype nKept = 0;
    for (qsizetype i = 0; i < nUnits; ++i)
    {
        const QChar unit = units[i];
        if (unit.unicode() == 0)
            break;
        units[nKept] = unit;
        nKept += unit != u'\r';
    }
    return nKept;
}
} // namespace

bool DetectTextEncoding(const QString& strPath, bool& bIsUnicode, bool& bIsBigEndian)
{
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    unsigned char mark[2] = {0xFF, 0xFF};
    file.read(reinterpret_cast<char*>(mark), 2);
    bIsUnicode = (mark[0] == 0xFF && mark[1] == 0xFE) || (mark[0] == 0xFE && mark[1] == 0xFF);
    bIsBigEndian = mark[0] == 0xFE && mark[1] == 0xFF;
    return true;
}

bool ReadAnsiTextFile(QString& strText, const QString& strPath)
{
    QByteArray bytes;
    if (!ReadWholeFile(strPath, bytes))
        return false;
    const qsizetype zero = bytes.indexOf('\0');
    strText = AnsiToUnicode(QByteArrayView(bytes).first(zero < 0 ? bytes.size() : zero));
    RemoveCarriageReturns(strText);
    return true;
}

bool ReadUnicodeTextFile(QString& strText, const QString& strPath, bool bBigEndian)
{
    QByteArray bytes;
    if (!ReadWholeFile(strPath, bytes) || bytes.size() < 2)
        return false;
    // Whole code units after the mark; an odd last byte has no partner.
    const qsizetype units = (bytes.size() - 2) / 2;
    QString text(units, Qt::Uninitialized);
    const char* src = bytes.constData() + 2;
    if (bBigEndian)
        qFromBigEndian<char16_t>(src, units, text.data());
    else
        qFromLittleEndian<char16_t>(src, units, text.data());
    text.truncate(KeepTextBeforeZero(text.data(), units));
    strText = std::move(text);
    return true;
}

bool WriteUnicodeTextFile(const QString& strText, const QString& strPath)
{
    QByteArray bytes(2 + 2 * strText.size(), Qt::Uninitialized);
    bytes[0] = char(0xFF);
    bytes[1] = char(0xFE);
    qToLittleEndian<char16_t>(strText.utf16(), strText.size(), bytes.data() + 2);

    return WriteFileAtomically(strPath, bytes);
}

bool LoadXmlFile(const QString& strPath, CXmlNode& root, bool& bLoaded, QString& strLoadedPath)
{
    bool bIsUnicode = false;
    bool bIsBigEndian = false;
    if (!DetectTextEncoding(strPath, bIsUnicode, bIsBigEndian))
        return false;
    QString strText;
    const bool bRead = bIsUnicode ? ReadUnicodeTextFile(strText, strPath, bIsBigEndian)
                                  : ReadAnsiTextFile(strText, strPath);
    if (!bRead || !root.Load(strText, g_xmlParseDefaults))
        return false;
    bLoaded = true;
    strLoadedPath = strPath;
    return true;
}
