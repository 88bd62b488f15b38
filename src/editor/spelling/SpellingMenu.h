#pragma once

class QMenu;
class QPlainTextEdit;
class QPoint;
class QTextEdit;

// The context menu for a right-click at pos (in the editor's viewport). On a
// misspelled word of an editable text it starts with up to five suggestions,
// each replacing the word as one undoable edit, then "Add to Dictionary" and a
// separator; the editor's standard menu follows. The caller owns the menu.
QMenu* CreateSpellingMenu(QTextEdit* pEdit, const QPoint& pos);
QMenu* CreateSpellingMenu(QPlainTextEdit* pEdit, const QPoint& pos);
