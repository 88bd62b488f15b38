#pragma once

class QComboBox;
class QLineEdit;
class QString;

// A field filled from the résumé or the library shows the start of its text,
// whatever its width: QLineEdit::setText leaves the cursor after the last
// character, and the field scrolls to keep the cursor in view, so a text
// longer than the field would open on its end ("tered Nurse, Medical-...").

// Sets the text of a line edit and puts the cursor before its first
// character.
void SetTextFromStart(QLineEdit* pEdit, const QString& strText);
// Puts the cursor of an editable combo box's text before its first character,
// after the text was set or an item selected; a combo box that is not
// editable shows its text from the start already and is left alone.
void ShowEditTextFromStart(QComboBox* pCombo);
// Sets an editable combo box's text and shows it from its start.
void SetEditTextFromStart(QComboBox* pCombo, const QString& strText);
