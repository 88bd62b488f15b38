#pragma once

#include <QStyle>

class QToolButton;
class QWidget;

// One of the four image buttons of a suggestion-list pair (add, remove, up,
// down): raised on hover, disabled until the lists' selection allows it, and
// reachable with the Tab key so that the lists can be edited without a mouse.
QToolButton* NewListPairButton(QWidget* pParent, const QString& strName,
                               QStyle::StandardPixmap icon);
