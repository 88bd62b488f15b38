#pragma once

#include <QDialog>
#include <QStringList>

class QComboBox;
class QLineEdit;
class QPushButton;

// The choice of the profession a new résumé is written for: a drop-down list
// of the library's professions in alphabetical order (repeats kept), the first
// one preselected. A filter box above it narrows the list to the names that
// hold the typed text anywhere, ignoring case and accents, and selects the
// first of them, so that Enter takes it. "Continue" takes the chosen entry;
// after "Cancel" the selection is left as it was and the caller ignores it.
class CSelectProfessionDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CSelectProfessionDialog(const QStringList& professions, QWidget* pParent = nullptr);

    QString GetSelectedProfession() const { return m_strSelectedProfession; }

    // The order the list shows: alphabetical, ignoring case; equal names keep
    // the order they were given in.
    static QStringList SortedProfessions(QStringList professions);
    // Whether strName holds strFilter, ignoring case and accents ("nurse"
    // is in "Registered Nurse", "cafe" in "Café Manager").
    static bool MatchesFilter(const QString& strName, const QString& strFilter);

public slots:
    void accept() override;

private:
    void CreateControls();
    void FitListToNames();
    void ApplyFilter(const QString& strFilter);

    QStringList m_professions;
    QLineEdit* m_pFilterEdit = nullptr;
    QComboBox* m_pProfessionCombo = nullptr;
    QPushButton* m_pContinueButton = nullptr;
    QString m_strSelectedProfession;
};
