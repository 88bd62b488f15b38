#pragma once

#include <QStyle>

class QToolButton;
class QWidget;

// One of the four image buttons of a suggestion-list pair (add, remove, up,
// down): raised on hover, disabled until the lists' selection allows it, and
// reachable with the Tab key so that the lists can be edited without a mouse.
// Its picture says nothing to a screen reader: strTitle names it, and is its
// tooltip too.
QToolButton* NewListPairButton(QWidget* pParent, const QString& strName,
                               QStyle::StandardPixmap icon, const QString& strTitle);
