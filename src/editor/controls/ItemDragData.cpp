/*
 * Converts an item's text to and from the drag payload: Encode writes each UTF-16 unit low byte
 * first plus a zero unit, Decode reads units back up to that zero, and CreateMimeData and Read
 * wrap them under the type MimeType builds from FormatName.
 */
#include "editor/controls/ItemDragData.h"

#include <QMimeData>

using namespace Qt::Literals::StringLiterals;

namespace
{
constexpr qsizetype kUnitSize = 2;

char16_t UnitAt(const QByteArray& baPayload, qsizetype nUnit)
{
    // The casts to unsigned char keep a byte above 0x7F from filling the high half with sign bits.
    const auto nLow = static_cast<unsigned char>(baPayload.at(nUnit * kUnitSize));
    const auto nHigh = static_cast<unsigned char>(baPayload.at(nUnit * kUnitSize + 1));
    return static_cast<char16_t>(nLow | (nHigh << 8));
}
} // namespace

QString CItemDragData::FormatName()
{
    return u"{2FCA1C31-D8F1-4f20-8051-B0CCF7B6FD0D}"_s;
}

QString CItemDragData::MimeType()
{
    return u"application/x-qt-windows-mime;value=\""_s + FormatName() + u"\""_s;
}

QByteArray CItemDragData::Encode(const QString& strText)
{
    QByteArray baPayload;
    // The extra unit is the terminator: "ab" takes 6 bytes.
    baPayload.reserve((strText.size() + 1) * kUnitSize);
    for (const QChar ch : strText)
    {
        baPayload.append(static_cast<char>(ch.unicode() & 0xFF));
        baPayload.append(static_cast<char>(ch.unicode() >> 8));
    }
    baPayload.append(kUnitSize, '\0');
    return baPayload;
}

std::optional<QString> CItemDragData::Decode(const QByteArray& baPayload)
{
    QString strText;
    // An odd trailing byte is never read: a 5-byte payload gives two units.
    const qsizetype nUnits = baPayload.size() / kUnitSize;
    for (qsizetype nUnit = 0; nUnit < nUnits; ++nUnit)
    {
        const char16_t unit = UnitAt(baPayload, nUnit);
        if (unit == 0)
            return strText;
        strText.append(QChar(unit));
    }
    return std::nullopt;
}

std::unique_ptr<QMimeData> CItemDragData::CreateMimeData(const QString& strText)
{
    auto pData = std::make_unique<QMimeData>();
    pData->setData(MimeType(), Encode(strText));
    return pData;
}

std::optional<QString> CItemDragData::Read(const QMimeData* pData)
{
    if (!pData || !pData->hasFormat(MimeType()))
        return std::nullopt;
    return Decode(pData->data(MimeType()));
}
