#include "editor/VitaforgePropertySheet.h"

#include "editor/VitaforgePage.h"
#include "product/Strings.h"

#include <QScopedValueRollback>
#include <QShortcut>

using namespace Qt::Literals::StringLiterals;

CVitaforgePropertySheet::CVitaforgePropertySheet(QWidget* pParent) : QTabWidget(pParent)
{
    setObjectName(u"pageSheet"_s);
    // The tab widget takes the focus for its tab bar; screen readers name it.
    setAccessibleName(LoadText(EText::PagesName));
    connect(this, &QTabWidget::currentChanged, this, &CVitaforgePropertySheet::OnCurrentChanged);
    BindTabKeys();
}

// The tab widget reads these keys only when the focused control passes them
// on, and a list or combo box takes them as text to search for; shortcuts on
// the sheet come first.
void CVitaforgePropertySheet::BindTabKeys()
{
    const auto bind = [this](QList<QKeySequence> keys, int nStep)
    {
        std::sort(keys.begin(), keys.end());
        keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
        for (const QKeySequence& key : keys)
        {
            auto* pShortcut = new QShortcut(key, this, [this, nStep] { StepPage(nStep); });
            pShortcut->setContext(Qt::WidgetWithChildrenShortcut);
        }
    };
    bind(QKeySequence::keyBindings(QKeySequence::NextChild) +
             QList<QKeySequence>{Qt::CTRL | Qt::Key_Tab, Qt::CTRL | Qt::Key_PageDown},
         1);
    bind(QKeySequence::keyBindings(QKeySequence::PreviousChild) +
             QList<QKeySequence>{Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, Qt::CTRL | Qt::Key_PageUp},
         -1);
}

void CVitaforgePropertySheet::StepPage(int nStep)
{
    if (count() > 0)
        setCurrentIndex((currentIndex() + nStep + count()) % count());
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
