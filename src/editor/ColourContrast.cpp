#include "editor/ColourContrast.h"

#include <algorithm>
#include <cmath>

namespace
{
// An sRGB channel (0 to 1) in linear light.
double LinearChannel(double dChannel)
{
    return dChannel <= 0.04045 ? dChannel / 12.92 : std::pow((dChannel + 0.055) / 1.055, 2.4);
}

bool IsReadableOn(const QColor& colour, const QList<QColor>& backgrounds)
{
    return std::all_of(backgrounds.begin(), backgrounds.end(),
                       [&colour](const QColor& background)
                       { return ContrastRatio(colour, background) >= kReadableContrast; });
}
} // namespace

double RelativeLuminance(const QColor& colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * LinearChannel(rgb.redF()) + 0.7152 * LinearChannel(rgb.greenF()) +
           0.0722 * LinearChannel(rgb.blueF());
}

double ContrastRatio(const QColor& first, const QColor& second)
{
    const double dFirst = RelativeLuminance(first);
    const double dSecond = RelativeLuminance(second);
    return (std::max(dFirst, dSecond) + 0.05) / (std::min(dFirst, dSecond) + 0.05);
}

// A background lighter than pure red gets a darker red (less red, no green
// or blue); a darker one gets a lighter red (equal green and blue added). The
// steps stop at the first red that reads, so the hue stays as red as it can.
QColor RequiredMarkColour(const QList<QColor>& backgrounds)
{
    const QColor red(255, 0, 0);
    if (backgrounds.isEmpty() || IsReadableOn(red, backgrounds))
        return red;
    const bool bDarken = RelativeLuminance(backgrounds.first()) > RelativeLuminance(red);
    for (int nStep = 1; nStep <= 255; ++nStep)
    {
        const QColor candidate = bDarken ? QColor(255 - nStep, 0, 0) : QColor(255, nStep, nStep);
        if (IsReadableOn(candidate, backgrounds))
            return candidate;
    }
    return bDarken ? QColor(Qt::black) : QColor(Qt::white);
}
