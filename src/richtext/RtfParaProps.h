#pragma once

enum class ERtfAlignment
{
    Left,
    Centre,
    Right,
    Justify,
};

// Paragraph formatting the way RTF states it, lengths in twips. m_bBullet
// marks a bulleted paragraph.
struct CRtfParaProps
{
    ERtfAlignment m_eAlign = ERtfAlignment::Left;
    int m_nLeftTwips = 0;
    int m_nFirstTwips = 0;
    int m_nRightTwips = 0;
    int m_nBeforeTwips = 0;
    int m_nAfterTwips = 0;
    bool m_bBullet = false;

    bool operator==(const CRtfParaProps&) const = default;
};
