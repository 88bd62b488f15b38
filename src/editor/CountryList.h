#pragma once

class QComboBox;

// Fills a country list: the "--" placeholder, then the countries in their
// fixed order ("United States" first, and again in its alphabetical place),
// and selects the placeholder. Shared by the item dialogs.
void FillCountryList(QComboBox* pCombo);
