/*
 * Converts legacy text bytes to QString. AnsiToUnicode tries strict UTF-8 first and, on any error,
 * rereads every byte as Windows-1252 through a table for the range where that code page differs
 * from Latin-1. Utf16ToUnicode reads code units in the given byte order. HoldsBinaryControl flags
 * the C0 controls that plain text does not hold.
 */
#include "platform/AnsiText.h"

#include <QStringDecoder>
#include <QStringView>
#include <QtEndian>
#include <algorithm>

namespace
{
// Windows-1252 differs from Latin-1 only in 0x80 to 0x9F. The five codes it
// leaves undefined map to the C1 control of the same value, as Windows does.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98-9F
};
} // namespace

QString Windows1252ToUnicode(QByteArrayView bytes)
{
    // Each byte yields exactly one UTF-16 unit, so the string's length is known before the loop.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes)
    {
        const auto b = static_cast<unsigned char>(byte);
        *out++ = QChar(b >= 0x80 && b < 0xA0 ? kCp1252High[b - 0x80] : char16_t(b));
    }
    return text;
}

QString Utf16ToUnicode(QByteArrayView bytes, bool bBigEndian)
{
    // Integer division drops an odd final byte, so 5 bytes give 2 units.
    const qsizetype nUnits = bytes.size() / 2;
    QString text(nUnits, Qt::Uninitialized);
    if (bBigEndian)
        qFromBigEndian<char16_t>(bytes.data(), nUnits, text.data());
    else
        qFromLittleEndian<char16_t>(bytes.data(), nUnits, text.data());
    return text;
}

bool HoldsBinaryControl(QStringView text)
{
    return std::any_of(text.begin(), text.end(),
                       [](QChar ch)
                       { return ch.unicode() < 0x20 && !(ch >= u'\t' && ch <= u'\r'); });
}

QString AnsiToUnicode(QByteArrayView bytes)
{
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8.decode(bytes);
    // With the stateless flag, any invalid or truncated sequence sets the error. In that case the
    // whole input is reread as Windows-1252, and no part of the UTF-8 result is kept.
    if (!utf8.hasError())
        return text;
    return Windows1252ToUnicode(bytes);
}
