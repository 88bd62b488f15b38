/*
 * Rebuilds the year combo box on each call, up to the clock's current year.
 */
#include "editor/YearList.h"

#include "platform/Clock.h"
#include "product/Strings.h"

#include <QComboBox>

namespace
{
constexpr int kFirstYear = 1930;
}

void FillYearList(QComboBox* pCombo)
{
    pCombo->clear();
    pCombo->addItem(LoadText(EText::NoSelection));
    const int nCurrentYear = CurrentDateTime().date().year();
    // Year nYear lands at row nYear - 1929, since the placeholder holds row 0.
    for (int nYear = kFirstYear; nYear <= nCurrentYear; ++nYear)
        pCombo->addItem(QString::number(nYear));
    pCombo->setCurrentIndex(0);
}
