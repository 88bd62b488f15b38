/*
 * Fills a month combo from the product's strings, placeholder first and selected.
 */
#include "editor/MonthList.h"

#include "product/Strings.h"

#include <QComboBox>

void FillMonthList(QComboBox* pCombo)
{
    // Clearing first means a refill never duplicates entries.
    pCombo->clear();
    pCombo->addItem(LoadText(EText::NoSelection));
    pCombo->addItems(LoadText(EText::MonthNames).split(u'\n'));
    pCombo->setCurrentIndex(0);
}
