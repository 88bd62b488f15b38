#pragma once

#include <QFont>
#include <QStringList>

class CDocxXmlWriter;
class QTextCharFormat;

// Writes the run properties (w:rPr) of the résumé's runs: what a character
// format sets beyond the document's default font, which the styles part
// declares as the default run font. Remembers the font families it names.
class CDocxRunProperties
{
public:
    explicit CDocxRunProperties(const QFont& defaultFont);

    // True when a run in the format looks other than default text.
    bool Differs(const QTextCharFormat& format) const;
    // The format's w:rPr: family and size where they differ from the default,
    // bold, italic, capitals, small capitals, colour and underline where set;
    // nothing when the run is plain.
    void Write(CDocxXmlWriter& xml, const QTextCharFormat& format);
    // The families the runs name: the default family first, each family once.
    const QStringList& FontFamilies() const { return m_fontFamilies; }

private:
    QFont m_defaultFont;
    QStringList m_fontFamilies;
};
