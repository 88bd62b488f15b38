/*
 * Collects colour-table entries: the Set calls hold the pending entry's components, and each
 * semicolon in AppendText closes it.
 */
#include "richtext/RtfColourTable.h"

#include <algorithm>

namespace
{
// A broken file cannot make the table grow past this.
constexpr qsizetype kMaxColours = 4096;

int Component(int nValue)
{
    return std::clamp(nValue, 0, 255);
}
} // namespace

void CRtfColourTable::AppendText(QStringView text)
{
    // An entry with no component set is automatic; a partial one clamps the unset -1 to 0, so
    // \red255 alone gives (255,0,0).
    for (qsizetype nCount = text.count(u';'); nCount > 0; --nCount)
    {
        const bool bAutomatic = m_nRed < 0 && m_nGreen < 0 && m_nBlue < 0;
        if (m_lstColours.size() < kMaxColours)
            m_lstColours.append(
                bAutomatic ? QColor()
                           : QColor(Component(m_nRed), Component(m_nGreen), Component(m_nBlue)));
        m_nRed = m_nGreen = m_nBlue = -1;
    }
}

QColor CRtfColourTable::At(int nColour) const
{
    return m_lstColours.value(nColour);
}
