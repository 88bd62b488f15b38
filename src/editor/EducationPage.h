#pragma once

#include "document/EducationSection.h"
#include "editor/ItemPage.h"
#include "editor/UndoBaseline.h"

#include <functional>

class CAddEditEducationDlg;
class CExListBox;

// The page that edits the résumé's education: the section title and the
// entries, one line each, in résumé order. Entries are added and edited in
// CAddEditEducationDlg, deleted, and moved up and down; Enter in the list
// edits the selected entry. Every change marks the résumé modified.
//
// The page takes the section over from the document at its first activation;
// from then on m_items (line i shows m_items[i]) and the title combo box are
// the section, read back by ReadSection.
class CEducationPage : public CItemPage
{
    Q_OBJECT

public:
    // Runs a prepared dialog modally; true when the user pressed OK. Tests
    // replace it so that no modal loop runs.
    using DialogRunner = std::function<bool(CAddEditEducationDlg&)>;

    explicit CEducationPage(QWidget* pParent = nullptr);

    bool OnSetActive() override;
    // The title and a copy of the entries; false, outputs untouched, while
    // the page is not loaded.
    bool ReadSection(QString& strTitle, QList<CEducationItem>& items) const;
    // "YEAR DEGREE, SCHOOL, CITY, STATE ZIP, COUNTRY"; without the state and
    // its blank when the state is "--".
    static QString FormatEducationItem(const CEducationItem& item);

    void SetDialogRunner(DialogRunner runner) { m_runDialog = std::move(runner); }

public slots:
    void OnAddItem();
    void OnEditItem();
    void OnDeleteItem();
    void OnMoveUp();
    void OnMoveDown();

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    void CreateControls();
    void Connect();
    void Load();
    void UpdateButtons();
    void MoveSelected(int nStep);
    void ShowItems();
    CEducationSection CaptureState() const;
    void RestoreState(const CEducationSection& state);
    void CommitChange(EText step, const void* pMergeKey = nullptr) override;
    bool RunDialog(CAddEditEducationDlg& dlg, const CEducationItem& item, bool bAdd);
    static CEducationItem ItemFromDialog(const CAddEditEducationDlg& dlg);

    QList<CEducationItem> m_items;
    DialogRunner m_runDialog;
    CUndoBaseline<CEducationSection> m_baseline;
    CExListBox* m_pList = nullptr;
};
