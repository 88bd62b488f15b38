#pragma once

#include "editor/VitaforgeViewPage.h"

#include <QWidget>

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

protected:
    // Every user change marks the résumé modified.
    void SetModified();
};
