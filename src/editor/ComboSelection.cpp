/*
 * Selects a combo box's first item that begins with the given text.
 */
#include "editor/ComboSelection.h"

#include <QComboBox>

void SelectByPrefix(QComboBox* pCombo, const QString& strText)
{
    if (strText.isEmpty())
        return;
    const int nFound = pCombo->findText(strText, Qt::MatchStartsWith);
    if (nFound >= 0)
        pCombo->setCurrentIndex(nFound);
}
