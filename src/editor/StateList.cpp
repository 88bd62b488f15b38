/*
 * Splits the state codes at spaces, adds the no-selection text, sorts ignoring case and selects
 * entry 0.
 */
#include "editor/StateList.h"

#include "product/Strings.h"

#include <QComboBox>

void FillStateList(QComboBox* pCombo)
{
    QStringList states = LoadText(EText::StateCodes).split(u' ');
    states.append(LoadText(EText::NoSelection));
    states.sort(Qt::CaseInsensitive);
    pCombo->clear();
    pCombo->addItems(states);
    pCombo->setCurrentIndex(0);
}
