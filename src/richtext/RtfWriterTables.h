#pragma once

#include "richtext/RtfOutput.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// The font and colour tables of an RTF file being written. Fonts and colours
// get their numbers as the body first uses them; the header, written last,
// lists them. Font 0 is the document's default font.
class CRtfWriterTables
{
public:
    explicit CRtfWriterTables(const QString& strDefaultFamily);

    int FontIndex(const QString& strFamily);
    // A colour's number; 0 stays "automatic".
    int ColourIndex(const QColor& colour);

    void WriteFontTable(CRtfOutput& out) const;
    // Nothing when no text has a colour.
    void WriteColourTable(CRtfOutput& out) const;

private:
    int AddFont(const QString& strFamily);

    QStringList m_lstFamilies;
    QHash<QString, int> m_mapFontIndex;
    QList<QColor> m_lstColours;
    QHash<QRgb, int> m_mapColourIndex;
};
