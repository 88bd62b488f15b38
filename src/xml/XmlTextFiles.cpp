#include "xml/XmlTextFiles.h"

#include "platform/AnsiText.h"
#include "platform/ReadFile.h"
#include "platform/SaveFile.h"
#include "xml/XmlNode.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <algorithm>
#include <cstring>

namespace
{
using EKind = CXmlFileFault::EKind;

EKind FaultOf(EReadFileResult result)
{
    switch (result)
    {
    case EReadFileResult::Read:
        return EKind::None;
    case EReadFileResult::Missing:
        return EKind::Missing;
    case EReadFileResult::NotRegular:
        return EKind::NotRegular;
    case EReadFileResult::TooLarge:
        return EKind::TooLarge;
    case EReadFileResult::Failed:
        break;
    }
    return EKind::Unreadable;
}

// Files are kept with "\r\n" line ends; the tree holds "\n" alone.
void RemoveCarriageReturns(QString& text)
{
    if (text.contains(u'\r'))
        text.remove(u'\r');
}

// Moves the units of source before its first zero unit to dest, without
// their carriage returns, and gives the number moved. dest may be source or
// lie before it. One pass without branches, as files are large.
qsizetype KeepTextBeforeZero(QChar* dest, const QChar* source, qsizetype nUnits)
{
    const qsizetype nZero = QStringView(source, nUnits).indexOf(QChar(0));
    const QChar* end = source + (nZero < 0 ? nUnits : nZero);
    QChar* out = dest;
    for (const QChar* in = source; in < end; ++in)
    {
        *out = *in;
        out += *in != u'\r';
    }
    return out - dest;
}

bool IsUnicodeMark(QByteArrayView bytes, bool& bBigEndian)
{
    const auto byteAt = [&bytes](qsizetype i)
    { return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0xFF; };
    bBigEndian = byteAt(0) == 0xFE && byteAt(1) == 0xFF;
    return bBigEndian || (byteAt(0) == 0xFF && byteAt(1) == 0xFE);
}

QString AnsiTextFromBytes(QByteArrayView bytes)
{
    const qsizetype zero = bytes.indexOf('\0');
    QString strText = AnsiToUnicode(QByteArrayView(bytes).first(zero < 0 ? bytes.size() : zero));
    RemoveCarriageReturns(strText);
    return strText;
}

// The code units after the two mark bytes; an odd last byte has no partner.
QString UnicodeTextFromBytes(QByteArrayView bytes, bool bBigEndian)
{
    // A lone 0xFE byte counts as a mark whose second byte is missing: no text.
    if (bytes.size() < 2)
        return QString();
    QString text = Utf16ToUnicode(bytes.sliced(2), bBigEndian);
    text.truncate(KeepTextBeforeZero(text.data(), text.constData(), text.size()));
    return text;
}

// The same for a file read into the units of text as it stands, mark
// included: the text is made in place, with no second buffer of the file's
// size.
void MakeUnicodeTextInPlace(QString& text, qint64 nBytes, bool bBigEndian)
{
    const qsizetype nUnits = qsizetype(nBytes / 2);
    QChar* pUnits = text.data();
    if (bBigEndian)
        qFromBigEndian<char16_t>(pUnits, nUnits, pUnits);
    else
        qFromLittleEndian<char16_t>(pUnits, nUnits, pUnits);
    text.truncate(nUnits < 1 ? 0 : KeepTextBeforeZero(pUnits, pUnits + 1, nUnits - 1));
}

// Where something other than white space, a comment or a processing
// instruction follows the root element; -1 when nothing does.
qsizetype ContentAfterRoot(QStringView text, qsizetype nRootEnd)
{
    qsizetype nPos = std::max<qsizetype>(0, nRootEnd);
    for (;;)
    {
        while (nPos < text.size() && text[nPos].isSpace())
            ++nPos;
        if (nPos == text.size())
            return -1;
        const QStringView rest = text.sliced(nPos);
        const auto skipTo = [&](QStringView end, qsizetype nFrom)
        {
            const qsizetype nEnd = rest.indexOf(end, nFrom);
            return nEnd < 0 ? qsizetype(-1) : nPos + nEnd + end.size();
        };
        qsizetype nNext = -1;
        if (rest.startsWith(u"<!--"))
            nNext = skipTo(u"-->", 4);
        else if (rest.startsWith(u"<?"))
            nNext = skipTo(u"?>", 2);
        if (nNext < 0)
            return nPos;
        nPos = nNext;
    }
}

// The line of position nPos in text, counting from 1.
int LineAt(const QString& strText, qsizetype nPos)
{
    const qsizetype nEnd = std::clamp<qsizetype>(nPos, 0, strText.size());
    return int(QStringView(strText).first(nEnd).count(u'\n')) + 1;
}
} // namespace

// Only the mark is read; a pipe or device is refused before it is opened.
bool DetectTextEncoding(const QString& strPath, bool& bIsUnicode, bool& bIsBigEndian)
{
    QFile file(strPath);
    if (!QFileInfo(strPath).isFile() || !file.open(QIODevice::ReadOnly))
        return false;
    bIsUnicode = IsUnicodeMark(file.read(2), bIsBigEndian);
    return true;
}

bool ReadAnsiTextFile(QString& strText, const QString& strPath)
{
    QByteArray bytes;
    if (ReadRegularFile(strPath, bytes) != EReadFileResult::Read)
        return false;
    strText = AnsiTextFromBytes(bytes);
    return true;
}

bool ReadUnicodeTextFile(QString& strText, const QString& strPath, bool bBigEndian)
{
    QByteArray bytes;
    if (ReadRegularFile(strPath, bytes) != EReadFileResult::Read || bytes.size() < 2)
        return false;
    strText = UnicodeTextFromBytes(bytes, bBigEndian);
    return true;
}

bool WriteUnicodeTextFile(const QString& strText, const QString& strPath, QString* pstrError)
{
    QByteArray bytes(2 + 2 * strText.size(), Qt::Uninitialized);
    bytes[0] = char(0xFF);
    bytes[1] = char(0xFE);
    qToLittleEndian<char16_t>(strText.utf16(), strText.size(), bytes.data() + 2);

    return WriteFileAtomically(strPath, bytes, pstrError);
}

bool ReadXmlText(const QString& strPath, QString& strText, CXmlFileFault& fault)
{
    fault = {};
    // Libraries and templates are kept as UTF-16, so the file is read into
    // the units of a string, where it mostly stays.
    QString read;
    qint64 nBytes = 0;
    fault.kind = FaultOf(ReadRegularFileInto(
        strPath,
        [&read](qint64 nRoom)
        {
            read.resize(qsizetype((nRoom + 1) / 2));
            return reinterpret_cast<char*>(read.data());
        },
        nBytes));
    if (fault.kind != EKind::None)
        return false;
    const QByteArrayView bytes(reinterpret_cast<const char*>(read.constData()), nBytes);
    bool bBigEndian = false;
    if (IsUnicodeMark(bytes, bBigEndian))
    {
        MakeUnicodeTextInPlace(read, nBytes, bBigEndian);
        strText = std::move(read);
    }
    else
        strText = AnsiTextFromBytes(bytes);
    return true;
}

bool ParseXmlText(const QString& strText, CXmlNode& root, CXmlFileFault& fault,
                  std::size_t nMinTreeBytes, bool bWholeDocument)
{
    fault = {};
    // The shared options keep their first error for ever; this parse gets a
    // record of its own, so that the line shown is this file's.
    CXmlParseOptions options = g_xmlParseDefaults;
    options.ClearError();
    if (nMinTreeBytes > 0)
        options.nMinTreeBytes = nMinTreeBytes;
    if (!root.Load(strText, options))
    {
        fault.kind = EKind::Malformed;
        if (options.bError)
        {
            fault.nLine = LineAt(strText, options.nErrorPos);
            g_xmlParseDefaults.SetError(options.nErrorCode, options.nErrorPos,
                                        options.strErrorMessage);
        }
        return false;
    }
    if (!options.bRootClosed)
    {
        fault.kind = EKind::Unfinished;
        return false;
    }
    if (bWholeDocument)
    {
        const qsizetype nExtra = ContentAfterRoot(strText, options.nRootEndPos);
        if (nExtra >= 0)
        {
            fault.kind = EKind::Malformed;
            fault.nLine = LineAt(strText, nExtra);
            return false;
        }
    }
    return true;
}

bool LoadXmlFile(const QString& strPath, CXmlNode& root, bool& bLoaded, QString& strLoadedPath,
                 CXmlFileFault* pFault)
{
    CXmlFileFault fault;
    QString strText;
    const bool bOk = ReadXmlText(strPath, strText, fault) && ParseXmlText(strText, root, fault);
    if (pFault)
        *pFault = fault;
    if (!bOk)
        return false;
    bLoaded = true;
    strLoadedPath = strPath;
    return true;
}
