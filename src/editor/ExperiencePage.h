#pragma once

#include "document/ExperienceSection.h"
#include "editor/ItemPage.h"
#include "editor/UndoBaseline.h"

#include <functional>

class CAddEditExperienceDlg;
class QTreeWidget;
class QTreeWidgetItem;

// The Experience page: the section title and the jobs as a two-level tree,
// one top-level item per job with its duties as children. Jobs are added and
// edited in CAddEditExperienceDlg; jobs and single duties are deleted and
// moved up and down in the tree. Every change marks the résumé modified.
//
// Invariant: top-level item i shows m_items[i], and its children are the
// texts of m_items[i].Duties in order.
class CExperiencePage : public CItemPage
{
    Q_OBJECT

public:
    // Runs a prepared dialog modally; true when it ended with OK.
    using DialogRunner = std::function<bool(CAddEditExperienceDlg&)>;

    explicit CExperiencePage(QWidget* pParent = nullptr);

    // The first activation loads the section from the document.
    bool OnSetActive() override;
    // The title and a copy of the jobs; false, outputs untouched, while the
    // page is not loaded.
    bool ReadSection(QString& strTitle, QList<CExperienceItem>& items) const;

    // "MONTH YEAR - MONTH YEAR, POSITION, COMPANY, CITY, STATE ZIP, COUNTRY";
    // "Present" ends a current job; the state "--" is left out with its blank.
    static QString FormatExperienceItem(const CExperienceItem& item);
    // Adds a job's tree item after pInsertAfter (a job; null: at the end),
    // collapsed, with its duties as children in order.
    void InsertExperienceItem(const CExperienceItem& item, QTreeWidgetItem* pInsertAfter = nullptr);

    // How the add and edit flows run their dialog; tests replace it.
    DialogRunner m_runDialog;

private:
    void CreateControls();
    void Connect();
    void Load();
    void UpdateButtons();
    QTreeWidgetItem* Selected() const;
    void Select(QTreeWidgetItem* pItem);
    int JobIndex(const QTreeWidgetItem* pJob) const;
    void SetDuties(QTreeWidgetItem* pJob, const QStringList& duties);

    void OnAdd();
    void OnEdit();
    void OnDelete();
    void OnMoveUp();
    void OnMoveDown();
    void MoveDuty(QTreeWidgetItem* pDuty, int nStep);
    void MoveJob(QTreeWidgetItem* pJob, int nStep);
    void ShowItems();
    CExperienceSection CaptureState() const;
    void RestoreState(const CExperienceSection& state);
    void CommitChange(EText step, const void* pMergeKey = nullptr) override;

    QTreeWidget* m_pTree = nullptr;
    QList<CExperienceItem> m_items;
    CUndoBaseline<CExperienceSection> m_baseline;
};
