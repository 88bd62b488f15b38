#pragma once

#include <Qt>

// The arithmetic of moving an item by drag and drop, kept apart from the
// widget so that it can be checked case by case: whether a list takes a drop,
// which item leaves and where the dropped one lands, whether the source list
// removes its item when the drag ends, and how fast a list scrolls while an
// item is held near its edges.
class CDragDropRules
{
public:
    struct DropRequest
    {
        int nCount = 0;        // items in the receiving list
        int nSourceIndex = -1; // the dragged item when it comes from this list, else -1
        int nHitIndex = -1;    // the item under the pointer; -1 below the last item
        bool bSingleItem = false;
        bool bHasItemData = false; // the data holds an item in the private format
    };

    struct DropPlan
    {
        bool bAccepted = false; // false: the list refuses the drop
        bool bMoves = false;    // false: nothing changes (refused, or dropped on itself)
        int nRemoveIndex = -1;  // removed first, -1 for none
        int nInsertIndex = -1;  // where the item lands once the removal is done
        int nSelectIndex = -1;  // the item selected afterwards
    };

    enum class ScrollDirection
    {
        None,
        Down,
        Up
    };

    struct AutoScroll
    {
        ScrollDirection eDirection = ScrollDirection::None;
        int nIntervalMs = 0;
    };

    // A single-item list that already holds an item refuses everything, and
    // no list takes data that is not an item.
    static bool Accepts(int nCount, bool bSingleItem, bool bHasItemData);
    static DropPlan PlanDrop(const DropRequest& request);
    // Whether the list a drag started from deletes its item when the drag
    // ends: only after a move, and only while the drop did not already move
    // the item within the same list (which clears the source index).
    static bool SourceRemovesItem(Qt::DropAction result, int nSourceIndex, int nCount);
    // Within 10 pixels of the bottom the list scrolls down, within 10 pixels
    // of the top it scrolls up, every 250 ms, faster the further the pointer
    // is past the edge (one step of speed per item height).
    static AutoScroll AutoScrollFor(int nY, int nClientHeight, int nItemHeight);

private:
    static DropPlan MoveWithinList(int nSource, int nTarget);
};
