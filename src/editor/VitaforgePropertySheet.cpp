#include "editor/VitaforgePropertySheet.h"

#include "editor/VitaforgePage.h"

#include <QScopedValueRollback>

using namespace Qt::Literals::StringLiterals;

CVitaforgePropertySheet::CVitaforgePropertySheet(QWidget* pParent) : QTabWidget(pParent)
{
    setObjectName(u"pageSheet"_s);
    connect(this, &QTabWidget::currentChanged, this, &CVitaforgePropertySheet::OnCurrentChanged);
}

void CVitaforgePropertySheet::AddPage(CVitaforgePage* pPage, const QString& strCaption)
{
    addTab(pPage, strCaption);
}

CVitaforgePage* CVitaforgePropertySheet::GetPage(int nIndex) const
{
    return qobject_cast<CVitaforgePage*>(widget(nIndex));
}

void CVitaforgePropertySheet::ActivatePage(int nIndex)
{
    if (nIndex == m_nActive || !GetPage(nIndex))
        return;
    ShowPage(nIndex);
    m_nActive = nIndex;
    GetPage(nIndex)->OnSetActive();
}

// The tab widget has already switched when it reports the change, so the page
// being left is put back in front while it decides; only when it agrees does
// the new page show. Nothing is painted in between.
void CVitaforgePropertySheet::OnCurrentChanged(int nIndex)
{
    if (m_bSwitching || nIndex == m_nActive)
        return;
    if (CVitaforgePage* pLeaving = GetActivePage())
    {
        ShowPage(m_nActive);
        if (!pLeaving->OnKillActive())
            return;
        ShowPage(nIndex);
    }
    m_nActive = nIndex;
    if (CVitaforgePage* pPage = GetPage(nIndex))
        pPage->OnSetActive();
}

void CVitaforgePropertySheet::ShowPage(int nIndex)
{
    const QScopedValueRollback guard(m_bSwitching, true);
    setCurrentIndex(nIndex);
}
