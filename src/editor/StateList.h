#pragma once

class QComboBox;

// Fills a state list: the "--" placeholder, the fifty state codes and "DC",
// sorted as a sorted list would show them ("--" first, "DC" between "CT" and
// "DE"), and selects the placeholder.
// The contact page and the education and experience dialogs share it.
void FillStateList(QComboBox* pCombo);
