#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

class QMimeData;

// The data of one item dragged between item lists. It travels under a private
// format whose name is the same in every copy of the program, so lists in
// different windows and different processes can exchange items and nothing
// else is mistaken for one. The payload is the item's text as UTF-16
// (little-endian) followed by one zero unit, nothing else.
class CItemDragData
{
public:
    // The registered format name of a dragged item.
    static QString FormatName();
    // The MIME type that carries the format. Qt maps this form of type onto a
    // native clipboard format of that name on Windows; elsewhere it is used
    // as it stands.
    static QString MimeType();

    static QByteArray Encode(const QString& strText);
    // The text before the first zero unit; nothing when the payload holds no
    // zero unit (a block that is not an item).
    static std::optional<QString> Decode(const QByteArray& baPayload);

    static std::unique_ptr<QMimeData> CreateMimeData(const QString& strText);
    // The item that the data carries; nothing when the data has no item
    // format or the payload is malformed.
    static std::optional<QString> Read(const QMimeData* pData);
};
