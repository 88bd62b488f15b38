/*
 * Keeps the undo stack's clean point and the document's modified flag mirroring each other. When
 * the flag turns off, the stack is marked clean. A modification that leaves the stack clean makes
 * that point unreachable. Reaching or leaving the clean point through undo or redo sets the flag.
 */
#include "editor/UndoHistory.h"

#include "document/VitaforgeDoc.h"

#include <QUndoStack>

CUndoHistory::CUndoHistory(CVitaforgeDoc& doc, QObject* pParent)
    : QObject(pParent), m_doc(doc), m_pStack(new QUndoStack(this))
{
    connect(&m_doc, &CVitaforgeDoc::DocumentReset, this, &CUndoHistory::OnDocumentReset);
    connect(&m_doc, &CVitaforgeDoc::ModifiedChanged, this, &CUndoHistory::OnModifiedChanged);
    connect(m_pStack, &QUndoStack::cleanChanged, this, &CUndoHistory::OnCleanChanged);
}

void CUndoHistory::OnDocumentReset()
{
    // The steps belong to the résumé that was open; the new one's modified
    // flag is its own.
    m_bClearing = true;
    // clear() can report the stack clean; the guard keeps that from clearing the flag of the
    // document just loaded.
    m_pStack->clear();
    m_bClearing = false;
    if (m_doc.IsModified())
        m_pStack->resetClean();
}

void CUndoHistory::OnModifiedChanged(bool bModified)
{
    if (!bModified)
        m_pStack->setClean();
    else if (m_pStack->isClean())
        m_pStack->resetClean();
}

void CUndoHistory::OnCleanChanged(bool bClean)
{
    if (!m_bClearing)
        m_doc.SetModifiedFlag(!bClean);
}
