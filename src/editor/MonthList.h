#pragma once

class QComboBox;

// Fills a month list: the "--" placeholder, then "January" to "December" in
// calendar order, and selects the placeholder.
void FillMonthList(QComboBox* pCombo);
