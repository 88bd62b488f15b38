#include "document/TemplateText.h"

#include <QtEndian>

using namespace Qt::StringLiterals;

QString TemplateTextFromBytes(const QByteArray& bytes)
{
    const qsizetype nUnits = bytes.size() / 2; // an odd last byte has no partner
    QString strUnits(nUnits, Qt::Uninitialized);
    qFromLittleEndian<char16_t>(bytes.constData(), nUnits, strUnits.data());
    if (strUnits.startsWith(QChar(0xFEFF))) // a mark written by another program
        strUnits.remove(0, 1);
    // A carriage return alone ends a line as well, as in files from old Macs.
    // Were one kept in a text, the next save would write it before a line
    // feed, where it reads back as part of that line end: the text would
    // change from one save to the next.
    strUnits.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n');

    // Each line is put back after a line feed; the line feed that ends the
    // last line starts no line of its own.
    if (strUnits.isEmpty())
        return strUnits;
    if (strUnits.endsWith(u'\n'))
        strUnits.chop(1);
    return u'\n' + strUnits;
}

QByteArray TemplateBytesFromText(const QString& strText)
{
    QByteArray bytes(2 * strText.size(), Qt::Uninitialized);
    qToLittleEndian<char16_t>(strText.utf16(), strText.size(), bytes.data());
    return bytes;
}
