#pragma once

#include "editor/VitaforgeViewPage.h"

#include <QWidget>

class QUndoStack;

// A page of the résumé's tab sheet. The sheet calls OnSetActive when the page
// is about to show and OnKillActive before another page replaces it; a page
// that returns false from OnKillActive keeps the focus (the switch is undone).
class CVitaforgePage : public QWidget, public IVitaforgeViewPage
{
    Q_OBJECT

public:
    explicit CVitaforgePage(const QString& strSectionKey = QString(), QWidget* pParent = nullptr);

    virtual bool OnSetActive() { return true; }
    virtual bool OnKillActive() { return true; }

    // The résumé's undo history, where the page records its changes; none
    // where the page stands alone.
    void SetUndoStack(QUndoStack* pStack) { m_pUndoStack = pStack; }

protected:
    // Every user change marks the résumé modified.
    void SetModified();

    QUndoStack* m_pUndoStack = nullptr;
};
