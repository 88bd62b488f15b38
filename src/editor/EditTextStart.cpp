/*
 * Sets a field's text, or shows an editable combo box's text, with the cursor before its first
 * character so the text is shown from its start.
 */
#include "editor/EditTextStart.h"

#include <QComboBox>
#include <QLineEdit>

void SetTextFromStart(QLineEdit* pEdit, const QString& strText)
{
    pEdit->setText(strText);
    pEdit->setCursorPosition(0);
}

void ShowEditTextFromStart(QComboBox* pCombo)
{
    // lineEdit() exists only for an editable combo box; any other is left as it is.
    if (QLineEdit* pEdit = pCombo->lineEdit())
        pEdit->setCursorPosition(0);
}

void SetEditTextFromStart(QComboBox* pCombo, const QString& strText)
{
    pCombo->setEditText(strText);
    ShowEditTextFromStart(pCombo);
}
