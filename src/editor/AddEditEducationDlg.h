#pragma once

#include <QDialog>
#include <QStringList>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

// The modal dialog that adds or edits one education entry: year of
// graduation, degree, school, city, state, ZIP code and country. The degrees
// and schools of the professions library are offered as choices (completed as
// the user types any part of a name); a degree or school the library does not
// know can be typed and is learned by the library afterwards.
//
// The caller sets the members, runs the dialog (DoModal, or OnInitDialog and
// then the OK slot in tests) and reads the members back after OK.
class CAddEditEducationDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CAddEditEducationDlg(QWidget* pParent = nullptr);

    // Fills the lists (years, the library's degrees and schools, states,
    // countries), loads the members into the controls, and sets the caption
    // and the OK button's text from m_caption and m_okText.
    void OnInitDialog();
    // OnInitDialog, then the modal run; QDialog::Accepted after OK.
    int DoModal();

    // m_degree, or empty when the library's degrees hold it already (case
    // and surrounding blanks aside).
    QString GetNewDegree() const;
    // The same for m_school and the library's schools.
    QString GetNewSchool() const;
    // Adds the new degree and school to the library's shared lists. Shows
    // message 138 when the library cannot be opened and 139 when it cannot be
    // saved; the entry itself is the caller's and stays unaffected.
    void LearnDegreeAndSchool();

    QStringList m_degrees; // the library's degrees, as loaded
    QStringList m_schools; // the library's schools, as loaded
    QString m_degree;
    QString m_school;
    QString m_year;    // "--" for none
    QString m_caption; // "Add Item", or "Edit Item"
    QString m_okText;  // "Add", or "Save"
    QString m_city;
    QString m_state; // "--" for none
    QString m_zip;
    QString m_country; // "--" for none

public slots:
    // Closes the dialog with OK when every required field is filled in;
    // otherwise lists the missing ones in one message and stays open.
    void OnOK();

private:
    void CreateControls();
    void AddFieldRow(QGridLayout* pGrid, const QString& strStarName, const QString& strLabel,
                     const QList<QWidget*>& fields);
    QComboBox* NewCombo(const QString& strName, int nWidthUnits, bool bEditable);
    void LoadLibraryLists();
    void LoadMembers();
    void SaveMembers();
    QString MissingFields() const;
    int UnitsToPixels(int nUnits) const;

    QComboBox* m_pYearCombo = nullptr;
    QComboBox* m_pDegreeCombo = nullptr;
    QComboBox* m_pSchoolCombo = nullptr;
    QLineEdit* m_pCityEdit = nullptr;
    QComboBox* m_pStateCombo = nullptr;
    QLineEdit* m_pZipEdit = nullptr;
    QComboBox* m_pCountryCombo = nullptr;
    QPushButton* m_pOkButton = nullptr;
    QPushButton* m_pCancelButton = nullptr;
};
