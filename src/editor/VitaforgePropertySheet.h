#pragma once

#include <QTabWidget>

class CVitaforgePage;

// The tabs of the résumé's pages. Leaving a page asks it first
// (OnKillActive): a page that refuses keeps the front, and the page that was
// asked for never shows. The page that comes to the front is told so
// (OnSetActive), which is when a page loads its section. Ctrl+Tab and
// Ctrl+Page Down go to the next page, with Shift or Page Up to the previous
// one, wherever the focus is inside the sheet.
class CVitaforgePropertySheet : public QTabWidget
{
    Q_OBJECT

public:
    explicit CVitaforgePropertySheet(QWidget* pParent = nullptr);

    void AddPage(CVitaforgePage* pPage, const QString& strCaption);
    CVitaforgePage* GetPage(int nIndex) const;
    CVitaforgePage* GetActivePage() const { return GetPage(m_nActive); }
    int GetActiveIndex() const { return m_nActive; }
    // Brings a page to the front without asking the page in front: used when
    // the document behind all pages was replaced.
    void ActivatePage(int nIndex);

private:
    void BindTabKeys();
    void StepPage(int nStep);
    void OnCurrentChanged(int nIndex);
    void ShowPage(int nIndex);

    int m_nActive = -1;
    bool m_bSwitching = false;
};
