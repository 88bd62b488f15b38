/*
 * A résumé page that stores its section key and marks its attached document modified.
 */
#include "editor/VitaforgePage.h"

#include "document/VitaforgeDoc.h"

CVitaforgePage::CVitaforgePage(const QString& strSectionKey, QWidget* pParent)
    : QWidget(pParent), IVitaforgeViewPage(strSectionKey)
{
}

void CVitaforgePage::SetModified()
{
    if (m_pDoc)
        m_pDoc->SetModifiedFlag();
}
