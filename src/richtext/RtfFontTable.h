#pragma once

#include <QHash>
#include <QString>
#include <QStringView>

// The font table of an RTF file being read: each font number's family name
// and \fcharset. Entries come as "\fN ... \fcharsetC ... Name;", with or
// without a group of their own.
class CRtfFontTable
{
public:
    void BeginFont(int nFont);
    void SetCharset(int nCharset);
    // Name text of the font being defined; a semicolon ends the entry.
    void AppendName(QStringView text);

    // Empty for a font the table does not define.
    QString Family(int nFont) const { return m_mapFamilies.value(nFont); }
    // 0 (ANSI) for a font the table does not define.
    int Charset(int nFont) const { return m_mapCharsets.value(nFont); }
    // The charset of the font being defined, which its name is written in.
    int DefiningCharset() const { return Charset(m_nDefining); }

private:
    void EndFont();

    QHash<int, QString> m_mapFamilies;
    QHash<int, int> m_mapCharsets;
    int m_nDefining = -1;
    QString m_strName;
};
