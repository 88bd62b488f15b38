#pragma once

class QPlainTextEdit;
class QTextEdit;

// Spell checks the editor: misspelled words get the red wavy underline, and
// the context menu offers suggestions and "Add to Dictionary". Does nothing
// when spell check is off (no dictionary). The underlines belong to the
// editor's current document: call again after replacing it with
// setDocument(); further calls on the same document change nothing.
void AttachSpellCheck(QTextEdit* pEdit);
void AttachSpellCheck(QPlainTextEdit* pEdit);
