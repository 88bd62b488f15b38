#pragma once

class QComboBox;
class QString;

// Selects the first item that begins with strText, ignoring case, as a
// list's own search finds it. An empty text, or one that no item begins
// with, leaves the selection as it is.
void SelectByPrefix(QComboBox* pCombo, const QString& strText);
