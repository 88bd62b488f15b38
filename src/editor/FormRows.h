#pragma once

#include <QList>
#include <QString>

class QGridLayout;
class QLabel;
class QWidget;

// The red star that marks a required field, in a red readable on the look's
// background.
QLabel* NewRequiredStar(QWidget* pParent, const QString& strName);

// A label's text as a screen reader should say it: without the mnemonic's
// "&" and the trailing colon.
QString AccessibleLabelText(const QString& strLabel);

// One row of a form: the star (if any) and the label right-aligned in the
// first column, the fields left-aligned in the second; the label's mnemonic
// goes to the first field. Fields without an accessible name take the
// label's; a star makes screen readers say that each field is required.
void AddFormRow(QGridLayout* pGrid, int nRow, QLabel* pStar, QLabel* pLabel,
                const QList<QWidget*>& fields);
