#pragma once

class QComboBox;

// Fills a state list: the "--" placeholder and the fifty state codes, sorted
// as a sorted list would show them ("--" first), and selects the placeholder.
// The contact page and the education and experience dialogs share it.
void FillStateList(QComboBox* pCombo);
