#pragma once

#include <QUndoCommand>
#include <functional>

// One step of the résumé's undo history: a change that a page has already
// made, with the way back and the way forward again. The first redo, which
// QUndoStack::push runs, does nothing, since the change is done. Steps that
// share a merge key (typing into one field) merge into one while they follow
// each other.
class CPageChangeCommand : public QUndoCommand
{
public:
    CPageChangeCommand(const QString& strText, std::function<void()> undo,
                       std::function<void()> redo, const void* pMergeKey = nullptr);

    void undo() override;
    void redo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand* pOther) override;

private:
    std::function<void()> m_undo;
    std::function<void()> m_redo;
    const void* m_pMergeKey = nullptr;
    bool m_bDone = true;
};
