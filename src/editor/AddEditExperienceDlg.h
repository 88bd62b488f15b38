#pragma once

#include "editor/SuggestionListPair.h"

#include <QDialog>
#include <QStringList>
#include <map>

class COLEDragAndDropListBox;
class COwnWordsBox;
struct CXmlFileFault;
class QCheckBox;
class QComboBox;
class QKeyEvent;
class QLineEdit;
class QPushButton;
class QToolButton;

// The modal dialog that adds or edits one job: start and end date (or the
// current-employer mark), the profession the job belongs to, position,
// company, place, and the duties, chosen from the library's "Experience"
// items of the selected profession, or written by the user under the chosen
// list (and, when asked, added to that profession in the library); F2 or the
// chosen list's context menu edits a duty in place. Enter in either list
// moves the selected duty to the other, as on the list pages. The user may
// switch the profession; the duties chosen for each profession are
// remembered while the dialog runs, and the job keeps those of the
// profession selected at OK.
//
// The caller sets the members, runs the dialog (InitDialog, then the modal
// loop) and reads the members back after OK. When the library cannot be read
// the dialog shows message 138 or 139 and ends as cancelled.
class CAddEditExperienceDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CAddEditExperienceDlg(QWidget* pParent = nullptr);

    // Fills the lists, reads the professions and the selected profession's
    // duties from the library and shows the members. False when the library
    // failed: the message is shown and the dialog is done as cancelled.
    bool InitDialog();
    // InitDialog, then the modal loop; the dialog's result.
    int DoModal();
    // The duties chosen for the profession selected at OK; none when that
    // profession has no entry.
    QStringList ChosenDuties() const;

    // Checks the required fields; when all are there, takes the controls
    // into the members and closes with OK, otherwise lists what is missing.
    void OnOK();

    QString m_okText;
    QString m_caption;
    QString m_startMonth;
    QString m_startYear;
    QString m_endMonth;
    QString m_endYear;
    QString m_position;
    QString m_company;
    bool m_bCurrent = false;
    std::map<QString, QStringList> m_dutiesByProfession; // ordinal, case-sensitive keys
    QStringList m_initialDuties;
    QString m_selectedProfession;
    QString m_city;
    QString m_state;
    QString m_zip;
    QString m_country;

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    void CreateControls();
    QWidget* CreateDatesAndPlace();
    QWidget* CreateDuties();
    QLayout* CreateButtonRow();
    void Connect();
    QComboBox* NewList(const QString& strName, int nMinWidth);
    QLineEdit* NewEdit(const QString& strName, int nMinWidth);

    bool LoadProfessions();
    bool LoadDutySuggestions();
    void LoadMembers();
    void SaveMembers();
    void OnCurrentClicked();
    void OnProfessionChanged();
    void ShowChosenDuties();
    void UpdateAddButton();
    void OnAddOwnDuty();
    void OnChosenMenuRequested(const QPoint& ptWhere);
    // Whether a key pressed in a duty list was one of the lists' own.
    bool HandleListKey(QObject* pList, const QKeyEvent& event);
    bool FailAndCancel(int nMessageId);
    // Tells why the library could not be opened, then ends as cancelled.
    bool FailOnLibrary(const CXmlFileFault& fault);

    QComboBox* m_pStartMonth = nullptr;
    QComboBox* m_pStartYear = nullptr;
    QCheckBox* m_pCurrentCheck = nullptr;
    QComboBox* m_pEndMonth = nullptr;
    QComboBox* m_pEndYear = nullptr;
    QComboBox* m_pProfession = nullptr;
    QLineEdit* m_pPositionEdit = nullptr;
    QLineEdit* m_pCompanyEdit = nullptr;
    QLineEdit* m_pCityEdit = nullptr;
    QComboBox* m_pStateCombo = nullptr;
    QLineEdit* m_pZipEdit = nullptr;
    QComboBox* m_pCountryCombo = nullptr;
    QWidget* m_pDutyPanel = nullptr;
    COLEDragAndDropListBox* m_pSuggestions = nullptr;
    COLEDragAndDropListBox* m_pChosen = nullptr;
    QToolButton* m_pAddButton = nullptr;
    QToolButton* m_pRemoveButton = nullptr;
    QToolButton* m_pUpButton = nullptr;
    QToolButton* m_pDownButton = nullptr;
    COwnWordsBox* m_pOwnWords = nullptr;
    QPushButton* m_pOkButton = nullptr;
    QPushButton* m_pCancelButton = nullptr;
    CSuggestionListPair m_dutyPair;
};
