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

void PlaceSectionTitleRow(QLabel* pLabel, QComboBox* pCombo)
{
    const QRect rcLabel(10, 14, 90, 20);
    const QRect rcCombo(100, 10, 300, std::max(24, pCombo->sizeHint().height()));
    PlaceTitleRow(pLabel, pCombo, rcLabel, rcCombo);
}
