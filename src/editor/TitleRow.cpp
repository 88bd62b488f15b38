#include "editor/TitleRow.h"

#include "product/Strings.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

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

void CreateSectionTitleRow(QWidget* pPage, QLabel*& pLabel, QComboBox*& pCombo)
{
    pLabel = new QLabel(LoadText(EText::SectionTitleLabel), pPage);
    pLabel->setObjectName(u"titleLabel"_s);
    pCombo = new QComboBox(pPage);
    pCombo->setObjectName(u"titleCombo"_s);
    pCombo->setEditable(true);
    pCombo->setInsertPolicy(QComboBox::NoInsert);
    pLabel->setBuddy(pCombo);
    // A title left blank (a stray Space after Tab selected it) goes back to
    // the section's default title, the first the list offers, as the résumé
    // would print it anyway.
    QObject::connect(pCombo->lineEdit(), &QLineEdit::editingFinished, pCombo,
                     [pCombo]
                     {
                         if (pCombo->currentText().trimmed().isEmpty() && pCombo->count() > 0)
                             pCombo->setEditText(pCombo->itemText(0));
                     });
    const QRect rcLabel(10, 14, 90, 20);
    const QRect rcCombo(100, 10, 300, std::max(24, pCombo->sizeHint().height()));
    PlaceTitleRow(pLabel, pCombo, rcLabel, rcCombo);
}
