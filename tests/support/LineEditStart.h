#pragma once

#include <QLineEdit>
#include <QString>

// Why a line edit filled with a text longer than itself does not show the
// start of that text; empty when it does. It does when its cursor stands
// before the first character and is drawn at the field's left edge, that is,
// the field is not scrolled. The scrolling is worked out as the field
// paints: show its window (QTest::qWaitForWindowExposed) before asking.
inline QString WhyStartHidden(const QLineEdit& edit)
{
    const QWidget* pNamed =
        edit.objectName().isEmpty() && edit.parentWidget() ? edit.parentWidget() : &edit;
    const QString strName = pNamed->objectName();
    if (edit.fontMetrics().horizontalAdvance(edit.text()) <= edit.width())
        return QStringLiteral("%1: the text fits the field, which proves nothing").arg(strName);
    if (edit.cursorPosition() != 0)
        return QStringLiteral("%1: the cursor is at %2 of %3")
            .arg(strName)
            .arg(edit.cursorPosition())
            .arg(edit.text().size());
    // The cursor's rectangle as the field reports it to input methods, in
    // the field's coordinates after its scrolling.
    const int nLeft = edit.inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
    if (nLeft > edit.width() / 4)
        return QStringLiteral("%1: the first character is drawn at x %2 of a field %3 wide")
            .arg(strName)
            .arg(nLeft)
            .arg(edit.width());
    return {};
}
