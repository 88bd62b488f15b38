/*
 * Carries out the in-place edit through the delegate calls: createEditor makes a plain-text box,
 * setEditorData loads the item's text, updateEditorGeometry sizes the box to the wrapped text and
 * setModelData writes back the trimmed result. eventFilter turns Enter and Escape into commit and
 * close requests, and ItemEdited fires only when the text really changed.
 */
#include "editor/controls/ItemEditDelegate.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextBlock>

using namespace Qt::Literals::StringLiterals;

namespace
{
// The editor grows with its text up to this many lines, then scrolls.
constexpr int kMaxEditorLines = 6;
} // namespace

CItemEditDelegate::CItemEditDelegate(QListWidget* pList) : CWrappedItemDelegate(pList)
{
}

QWidget* CItemEditDelegate::createEditor(QWidget* pParent, const QStyleOptionViewItem& option,
                                         const QModelIndex& /*index*/) const
{
    auto* pEditor = new QPlainTextEdit(pParent);
    pEditor->setObjectName(u"itemEditor"_s);
    pEditor->setFont(option.font);
    // Tab moves focus on instead of typing a tab character.
    pEditor->setTabChangesFocus(true);
    pEditor->setFrameShape(QFrame::Box);
    emit EditorCreated(pEditor);
    return pEditor;
}

void CItemEditDelegate::setEditorData(QWidget* pEditor, const QModelIndex& index) const
{
    auto* pText = static_cast<QPlainTextEdit*>(pEditor);
    pText->setPlainText(index.data(Qt::EditRole).toString());
    // All text starts selected, so typing replaces the item.
    pText->selectAll();
}

void CItemEditDelegate::setModelData(QWidget* pEditor, QAbstractItemModel* pModel,
                                     const QModelIndex& index) const
{
    // Only spaces and line breaks at both ends are dropped; breaks inside the text stay.
    const QString strText = static_cast<QPlainTextEdit*>(pEditor)->toPlainText().trimmed();
    if (strText.isEmpty() || strText == index.data(Qt::EditRole).toString())
        return;
    pModel->setData(index, strText, Qt::EditRole);
    emit ItemEdited(index.row());
}

void CItemEditDelegate::updateEditorGeometry(QWidget* pEditor, const QStyleOptionViewItem& option,
                                             const QModelIndex& /*index*/) const
{
    const auto* pText = static_cast<QPlainTextEdit*>(pEditor);
    const QFontMetrics metrics(option.font);
    const int nFrame =
        2 * pText->frameWidth() + 2 * static_cast<int>(pText->document()->documentMargin());
    // Lines the item takes at this width, a line more for typing, within
    // what the list shows.
    const QRect rcText = metrics.boundingRect(QRect(0, 0, option.rect.width() - nFrame, 1 << 20),
                                              Qt::TextWordWrap, pText->toPlainText());
    // With a 15-pixel line spacing, text wrapping to 3 lines gives 45 / 15 + 1 = 4 lines, and 8
    // lines still give only 6.
    const int nLines =
        std::min(rcText.height() / std::max(1, metrics.lineSpacing()) + 1, kMaxEditorLines);
    QRect rcEditor = option.rect;
    // The box is never shorter than the item's own row.
    rcEditor.setHeight(std::max(option.rect.height(), nLines * metrics.lineSpacing() + nFrame));
    pEditor->setGeometry(rcEditor);
}

bool CItemEditDelegate::eventFilter(QObject* pObject, QEvent* pEvent)
{
    auto* pEditor = qobject_cast<QPlainTextEdit*>(pObject);
    if (pEditor && pEvent->type() == QEvent::KeyPress)
    {
        const auto* pKey = static_cast<QKeyEvent*>(pEvent);
        const bool bEnter = pKey->key() == Qt::Key_Return || pKey->key() == Qt::Key_Enter;
        if (bEnter && !(pKey->modifiers() & Qt::ShiftModifier))
        {
            // commitData goes first, so setModelData reads the box before it closes; returning
            // true keeps the Enter key out of the box.
            emit commitData(pEditor);
            emit closeEditor(pEditor, QAbstractItemDelegate::NoHint);
            return true;
        }
        if (pKey->key() == Qt::Key_Escape)
        {
            // Without commitData, setModelData never runs and the item keeps its text.
            emit closeEditor(pEditor, QAbstractItemDelegate::RevertModelCache);
            return true;
        }
    }
    return CWrappedItemDelegate::eventFilter(pObject, pEvent);
}
