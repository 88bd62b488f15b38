// The looks of the single-column designs. Each keeps the body at 10 to 11
// points, the name at two to three times the body, bold headings at 1.2 to
// 1.4 times the body, and equal side margins of 12.7 to 19 mm.

#include "output/StyledDesign.h"

using namespace Qt::Literals::StringLiterals;

namespace
{
// A clean sans-serif, a large name, headings in capitals in a deep blue
// with a thin rule.
CDesignStyle ModernStyle()
{
    CDesignStyle style;
    style.strBodyFamily = u"Lato"_s;
    style.rBodySize = 10.5;
    style.rNameSize = 24;
    style.rHeadingSize = 13;
    style.rContactSize = 10;
    style.accent = QColor(0x1F, 0x4E, 0x79);
    style.rule = QColor(0x9D, 0xB4, 0xC8);
    style.bHeadingCapitals = true;
    style.nLineHeightPercent = 110;
    style.rSpaceBeforeHeading = 11;
    style.rSpaceAfterHeading = 3;
    style.rSpaceBetweenEntries = 7;
    style.rSpaceAfterItem = 1.5;
    style.marginsMm = QMarginsF(16, 15, 16, 15);
    return style;
}

// A book serif, a centred header and generous spacing.
CDesignStyle ElegantStyle()
{
    CDesignStyle style;
    style.strBodyFamily = u"TeX Gyre Pagella"_s;
    style.rBodySize = 11;
    style.rNameSize = 26;
    style.rHeadingSize = 14;
    style.rContactSize = 10.5;
    style.accent = QColor(0x2B, 0x2B, 0x2B);
    style.rule = QColor(0x8C, 0x8C, 0x8C);
    style.bCentredHeader = true;
    style.bEmployerItalic = true;
    style.nLineHeightPercent = 118;
    style.rSpaceBeforeHeading = 15;
    style.rSpaceAfterHeading = 4;
    style.rSpaceBetweenEntries = 9;
    style.rSpaceAfterItem = 2;
    style.rBulletTextIndent = 16;
    style.rBulletHang = 11;
    style.marginsMm = QMarginsF(19, 18, 19, 18);
    return style;
}

// Ten points, tight spacing and half-inch margins, to fit more on a page.
CDesignStyle CompactStyle()
{
    CDesignStyle style;
    style.strBodyFamily = u"Carlito"_s;
    style.rBodySize = 10;
    style.rNameSize = 20;
    style.rHeadingSize = 12;
    style.rContactSize = 9.5;
    style.accent = QColor(Qt::black);
    style.rule = QColor(0x59, 0x59, 0x59);
    style.bHeadingCapitals = true;
    style.nLineHeightPercent = 100;
    style.rSpaceBeforeHeading = 6;
    style.rSpaceAfterHeading = 2;
    style.rSpaceBetweenEntries = 4;
    style.rSpaceAfterItem = 0;
    style.rBulletTextIndent = 12;
    style.rBulletHang = 8;
    style.marginsMm = QMarginsF(12.7, 12.7, 12.7, 12.7);
    return style;
}
} // namespace

CDesignStyle DesignStyle(EResumeDesign design)
{
    switch (design)
    {
    case EResumeDesign::Elegant:
        return ElegantStyle();
    case EResumeDesign::Compact:
        return CompactStyle();
    case EResumeDesign::Modern:
    case EResumeDesign::Classic:
        break;
    }
    return ModernStyle();
}
