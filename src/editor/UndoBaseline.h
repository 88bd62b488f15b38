#pragma once

#include "editor/PageChangeCommand.h"

#include <QUndoStack>
#include <functional>

// What a page last recorded of its data, so that the next change becomes one
// undo step from there: Record compares the page's data now with the
// baseline and, when they differ, pushes a step that restores either one.
// TState is a plain value with operator== (the page's title and items).
template <typename TState> class CUndoBaseline
{
public:
    using Restore = std::function<void(const TState&)>;

    // The page loaded or restored its data: the baseline is that data.
    void Reset(const TState& state) { m_state = state; }
    const TState& State() const { return m_state; }

    // Pushes the change from the baseline to now onto pStack (when there is
    // one) as a step named strText; restore shows a state on the page and
    // must Reset the baseline to it. False when nothing changed.
    bool Record(QUndoStack* pStack, const QString& strText, const TState& now,
                const Restore& restore, const void* pMergeKey = nullptr)
    {
        if (now == m_state)
            return false;
        if (pStack)
            pStack->push(new CPageChangeCommand(
                strText, [restore, before = m_state] { restore(before); },
                [restore, now] { restore(now); }, pMergeKey));
        m_state = now;
        return true;
    }

private:
    TState m_state;
};
