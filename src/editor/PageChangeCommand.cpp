#include "editor/PageChangeCommand.h"

namespace
{
// Every mergeable step has the same id; the merge key tells the fields apart.
constexpr int kMergeableId = 0x7669;
} // namespace

CPageChangeCommand::CPageChangeCommand(const QString& strText, std::function<void()> undo,
                                       std::function<void()> redo, const void* pMergeKey)
    : QUndoCommand(strText), m_undo(std::move(undo)), m_redo(std::move(redo)),
      m_pMergeKey(pMergeKey)
{
}

void CPageChangeCommand::undo()
{
    m_undo();
    m_bDone = false;
}

void CPageChangeCommand::redo()
{
    if (!m_bDone)
        m_redo();
    m_bDone = true;
}

int CPageChangeCommand::id() const
{
    return m_pMergeKey ? kMergeableId : -1;
}

bool CPageChangeCommand::mergeWith(const QUndoCommand* pOther)
{
    const auto* pChange = static_cast<const CPageChangeCommand*>(pOther);
    if (pChange->m_pMergeKey != m_pMergeKey)
        return false;
    // This step's way back stays; the way forward is the later step's.
    m_redo = pChange->m_redo;
    return true;
}
