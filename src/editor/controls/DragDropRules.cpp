/*
 * Returns drop and auto-scroll decisions as plain values: PlanDrop filters through Accepts and
 * passes drops from the same list to MoveWithinList; AutoScrollFor picks a direction and lets
 * IntervalFor set the speed.
 */
#include "editor/controls/DragDropRules.h"

#include <algorithm>
#include <cstdlib>

namespace
{
constexpr int kEdgeZone = 10;
constexpr int kSlowestIntervalMs = 250;

// Each full item height past the edge adds one to the divisor: with 20-pixel items, 19 pixels past
// gives 250 ms and 40 pixels gives 250 / 3 = 83 ms.
int IntervalFor(int nDistance, int nItemHeight)
{
    // The distance is negative inside the list's bottom zone; a tiny item
    // height must not bring the divisor to zero there.
    const int nDivisor = std::max(1, nDistance / std::max(1, nItemHeight) + 1);
    return kSlowestIntervalMs / nDivisor;
}
} // namespace

bool CDragDropRules::Accepts(int nCount, bool bSingleItem, bool bHasItemData)
{
    if (bSingleItem && nCount > 0)
        return false;
    return bHasItemData;
}

CDragDropRules::DropPlan CDragDropRules::PlanDrop(const DropRequest& request)
{
    if (!Accepts(request.nCount, request.bSingleItem, request.bHasItemData))
        return {};
    const bool bOverItem = request.nHitIndex >= 0 && request.nHitIndex < request.nCount;
    // Below the last item the target is the end: with 3 items and no hit, nTarget is 3.
    const int nTarget = bOverItem ? request.nHitIndex : request.nCount;
    const bool bOwnItem = request.nSourceIndex >= 0 && request.nSourceIndex < request.nCount;
    if (bOwnItem)
        return MoveWithinList(request.nSourceIndex, nTarget);
    return {true, true, -1, nTarget, nTarget};
}

CDragDropRules::DropPlan CDragDropRules::MoveWithinList(int nSource, int nTarget)
{
    if (nTarget == nSource)
        return {true, false, -1, -1, nSource};
    // Dropped before a later item: once the item has left, that place is one
    // lower.
    const int nInsert = nSource < nTarget ? nTarget - 1 : nTarget;
    // Moving row 1 before row 3 of 4 inserts at 2, just ahead of the item that was row 3.
    return {true, true, nSource, nInsert, nInsert};
}

bool CDragDropRules::SourceRemovesItem(Qt::DropAction result, int nSourceIndex, int nCount)
{
    return result == Qt::MoveAction && nSourceIndex >= 0 && nSourceIndex < nCount;
}

CDragDropRules::AutoScroll CDragDropRules::AutoScrollFor(int nY, int nClientHeight, int nItemHeight)
{
    if (nY > nClientHeight - kEdgeZone)
        return {ScrollDirection::Down, IntervalFor(nY - nClientHeight, nItemHeight)};
    if (nY < kEdgeZone)
        return {ScrollDirection::Up, IntervalFor(std::abs(nY), nItemHeight)};
    return {};
}
