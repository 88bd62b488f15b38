#pragma once

#include <QObject>

class CVitaforgeDoc;
class QUndoStack;

// The résumé's undo history and the document's modified flag kept in step:
// a new or opened résumé starts an empty history, a save marks where the
// history is clean, and undoing or redoing back to that point clears the
// modified flag again. A change that marks the résumé modified without a
// step of its own (a recovered résumé, for one) makes the clean point
// unreachable, so no undo can hide that the résumé differs from its file.
class CUndoHistory : public QObject
{
    Q_OBJECT

public:
    explicit CUndoHistory(CVitaforgeDoc& doc, QObject* pParent = nullptr);

    QUndoStack* Stack() const { return m_pStack; }

private:
    void OnDocumentReset();
    void OnModifiedChanged(bool bModified);
    void OnCleanChanged(bool bClean);

    CVitaforgeDoc& m_doc;
    QUndoStack* m_pStack = nullptr;
    bool m_bClearing = false;
};
