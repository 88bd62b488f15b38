#include "editor/TitleRow.h"

#include <QComboBox>
#include <QLabel>
#include <algorithm>

namespace
{
constexpr int kGap = 4;
} // namespace

void PlaceTitleRow(QLabel* pLabel, QComboBox* pCombo, const QRect& rcLabel, const QRect& rcCombo)
{
    QRect rcFittedLabel = rcLabel;
    rcFittedLabel.setWidth(std::max(rcLabel.width(), pLabel->sizeHint().width()));
    pLabel->setGeometry(rcFittedLabel);
    QRect rcMovedCombo = rcCombo;
    rcMovedCombo.moveLeft(std::max(rcCombo.left(), rcFittedLabel.right() + 1 + kGap));
    pCombo->setGeometry(rcMovedCombo);
}
