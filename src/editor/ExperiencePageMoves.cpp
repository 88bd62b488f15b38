// Deleting and moving jobs and duties in the experience page's tree. Each
// change is made to the tree and to the page's jobs alike.
#include "editor/ExperiencePage.h"

#include <QTreeWidget>

namespace
{
QTreeWidgetItem* NextSibling(QTreeWidget* pTree, QTreeWidgetItem* pItem)
{
    QTreeWidgetItem* pParent = pItem->parent();
    return pParent ? pParent->child(pParent->indexOfChild(pItem) + 1)
                   : pTree->topLevelItem(pTree->indexOfTopLevelItem(pItem) + 1);
}

bool IsWithin(const QTreeWidgetItem* pItem, const QTreeWidgetItem* pAncestor)
{
    for (; pItem; pItem = pItem->parent())
        if (pItem == pAncestor)
            return true;
    return false;
}
} // namespace

// No confirmation. Afterwards the item that followed the deleted one is
// selected, or, for the last of its level, the item that was shown at the top
// of the tree; nothing when that item went with the deleted one.
void CExperiencePage::OnDelete()
{
    QTreeWidgetItem* pItem = Selected();
    if (!pItem)
        return;
    QTreeWidgetItem* pNext = NextSibling(m_pTree, pItem);
    if (!pNext)
        pNext = m_pTree->itemAt(0, 0);
    if (IsWithin(pNext, pItem))
        pNext = nullptr;
    if (QTreeWidgetItem* pJob = pItem->parent())
        m_items[JobIndex(pJob)].Duties.removeAt(pJob->indexOfChild(pItem));
    else
        m_items.removeAt(JobIndex(pItem));
    delete pItem;
    CommitChange(EText::StepDeleteEntry);
    Select(pNext);
    UpdateButtons();
}

void CExperiencePage::OnMoveUp()
{
    QTreeWidgetItem* pItem = Selected();
    if (!pItem)
        return;
    if (pItem->parent())
        MoveDuty(pItem, -1);
    else
        MoveJob(pItem, -1);
    CommitChange(EText::StepMoveEntry);
    UpdateButtons();
}

void CExperiencePage::OnMoveDown()
{
    QTreeWidgetItem* pItem = Selected();
    if (!pItem)
        return;
    if (pItem->parent())
        MoveDuty(pItem, +1);
    else
        MoveJob(pItem, +1);
    CommitChange(EText::StepMoveEntry);
    UpdateButtons();
}

// Up: the previous duty is made again below the selected one, which stays
// selected. Down: the selected duty is made again below the next one, and the
// new item is selected.
void CExperiencePage::MoveDuty(QTreeWidgetItem* pDuty, int nStep)
{
    QTreeWidgetItem* pJob = pDuty->parent();
    QStringList& duties = m_items[JobIndex(pJob)].Duties;
    const int nDuty = pJob->indexOfChild(pDuty);
    const int nOther = nDuty + nStep;
    if (nOther < 0 || nOther >= pJob->childCount())
        return;
    const int nRemade = nStep < 0 ? nOther : nDuty;
    auto* pRemade = new QTreeWidgetItem(QStringList{duties[nRemade]});
    delete pJob->child(nRemade);
    // After the deletion the item that stayed is at nRemade.
    pJob->insertChild(nRemade + 1, pRemade);
    duties.swapItemsAt(nDuty, nOther);
    if (nStep > 0)
        Select(pRemade);
}

// Likewise for jobs; the job made again comes back collapsed, with its duties.
void CExperiencePage::MoveJob(QTreeWidgetItem* pJob, int nStep)
{
    const int nJob = JobIndex(pJob);
    const int nOther = nJob + nStep;
    if (nOther < 0 || nOther >= m_pTree->topLevelItemCount())
        return;
    const int nRemade = nStep < 0 ? nOther : nJob;
    delete m_pTree->topLevelItem(nRemade);
    InsertExperienceItem(m_items[nRemade], m_pTree->topLevelItem(nRemade));
    m_items.swapItemsAt(nJob, nOther);
    if (nStep > 0)
        Select(m_pTree->topLevelItem(nRemade + 1));
}
