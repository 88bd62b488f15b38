#pragma once

// Character formatting the way RTF states it: the font and the colour as
// indexes into the file's tables (colour 0 is "automatic"), the size in
// half-points, and the styles a résumé uses. The reader keeps one per group
// (and leaves small capitals alone); the writer compares them to emit only
// what changes.
struct CRtfCharProps
{
    int m_nFont = 0;
    int m_nHalfPoints = 24;
    int m_nColour = 0;
    bool m_bBold = false;
    bool m_bItalic = false;
    bool m_bUnderline = false;
    bool m_bSmallCaps = false;

    bool operator==(const CRtfCharProps&) const = default;
};
