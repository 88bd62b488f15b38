#pragma once

#include <QRect>

class QComboBox;
class QLabel;
class QWidget;

// Places a page's "Section Title:" label and its combo box where the page's
// layout puts them, the label widened to the width its text needs in the
// font at hand and the combo box moved along to start after it, so that no
// font clips the label.
void PlaceTitleRow(QLabel* pLabel, QComboBox* pCombo, const QRect& rcLabel, const QRect& rcCombo);

// Creates a page's "Section Title:" label ("titleLabel") and its editable
// combo box ("titleCombo"), the label naming the box as its buddy, and puts
// them where every page of the résumé has them, so that switching pages
// never moves the row.
void CreateSectionTitleRow(QWidget* pPage, QLabel*& pLabel, QComboBox*& pCombo);
