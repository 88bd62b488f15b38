/*
 * Builds the country list from the placeholder and the newline-separated country text resource.
 */
#include "editor/CountryList.h"

#include "product/Strings.h"

#include <QComboBox>

void FillCountryList(QComboBox* pCombo)
{
    QStringList countries{LoadText(EText::NoSelection)};
    countries.append(LoadText(EText::CountryNames).split(u'\n'));
    // Clearing first lets a list be filled again without doubling its items.
    pCombo->clear();
    pCombo->addItems(countries);
    pCombo->setCurrentIndex(0);
}
