#pragma once

#include <QColor>
#include <QList>
#include <QStringView>

// The colour table of an RTF file being read: "\redR\greenG\blueB;" entries,
// an empty one standing for "automatic". Colour numbers count from 0.
class CRtfColourTable
{
public:
    void SetRed(int nValue) { m_nRed = nValue; }
    void SetGreen(int nValue) { m_nGreen = nValue; }
    void SetBlue(int nValue) { m_nBlue = nValue; }
    // Table text: each semicolon ends an entry.
    void AppendText(QStringView text);

    // Invalid for "automatic" and for numbers the table does not define.
    QColor At(int nColour) const;

private:
    QList<QColor> m_lstColours;
    int m_nRed = -1;
    int m_nGreen = -1;
    int m_nBlue = -1;
};
