/*
 * Creates one list-pair tool button: a style icon, one text as both accessible name and tooltip,
 * and a fixed 24 × 22 size.
 */
#include "editor/ListPairButton.h"

#include "editor/controls/StandardIcon.h"

#include <QToolButton>

QToolButton* NewListPairButton(QWidget* pParent, const QString& strName,
                               QStyle::StandardPixmap icon, const QString& strTitle)
{
    auto* pButton = new QToolButton(pParent);
    pButton->setObjectName(strName);
    pButton->setAccessibleName(strTitle);
    pButton->setToolTip(strTitle);
    pButton->setIcon(StandardIcon(pParent->style(), icon));
    pButton->setAutoRaise(true);
    pButton->setEnabled(false);
    pButton->setFixedSize(24, 22);
    // With TabFocus, clicking the button leaves the focus where it was, while Tab still reaches
    // it.
    pButton->setFocusPolicy(Qt::TabFocus);
    return pButton;
}
