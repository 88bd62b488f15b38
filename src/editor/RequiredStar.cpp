#include "editor/RequiredStar.h"

#include "editor/ColourContrast.h"
#include "product/Strings.h"

#include <QEvent>

CRequiredStar::CRequiredStar(QWidget* pParent) : QLabel(LoadText(EText::RequiredStar), pParent)
{
    UpdateColour();
}

void CRequiredStar::changeEvent(QEvent* pEvent)
{
    QLabel::changeEvent(pEvent);
    // Setting the colour below changes the palette again, to the same
    // colour; the palette then stays as it is and no further event follows.
    if (pEvent->type() == QEvent::PaletteChange)
        UpdateColour();
}

// Stars sit on windows and on tab pages, which styles draw up to about a
// third lighter than the window (Fusion does); the red must read on both.
void CRequiredStar::UpdateColour()
{
    QPalette starPalette = palette();
    const QColor window = starPalette.color(QPalette::Window);
    starPalette.setColor(QPalette::WindowText, RequiredMarkColour({window, window.lighter(135)}));
    setPalette(starPalette);
}
