#pragma once

#include <QRect>

class QComboBox;
class QLabel;

// Places a page's "Section Title:" label and its combo box where the page's
// layout puts them, the label widened to the width its text needs in the
// font at hand and the combo box moved along to start after it, so that no
// font clips the label.
void PlaceTitleRow(QLabel* pLabel, QComboBox* pCombo, const QRect& rcLabel, const QRect& rcCombo);

// Places a page's "Section Title:" row where every page of the résumé has
// it, so that switching pages never moves it.
void PlaceSectionTitleRow(QLabel* pLabel, QComboBox* pCombo);
