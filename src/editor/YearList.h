#pragma once

class QComboBox;

// Fills a year list: the "--" placeholder, then every year from 1930 to the
// current year of the program's clock, ascending, and selects the placeholder.
// The placeholder sorts before the digits, so the list is also in the order a
// sorted list would show it.
void FillYearList(QComboBox* pCombo);
