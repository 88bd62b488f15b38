#pragma once

#include <QDialog>
#include <QStringList>

class QComboBox;

// The choice of the profession a new résumé is written for: a drop-down list
// of the library's professions in alphabetical order (repeats kept), the first
// one preselected. "Continue" takes the chosen entry; after "Cancel" the
// selection is left as it was and the caller ignores it.
class CSelectProfessionDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CSelectProfessionDialog(const QStringList& professions, QWidget* pParent = nullptr);

    QString GetSelectedProfession() const { return m_strSelectedProfession; }

    // The order the list shows: alphabetical, ignoring case; equal names keep
    // the order they were given in.
    static QStringList SortedProfessions(QStringList professions);

public slots:
    void accept() override;

private:
    void CreateControls();

    QComboBox* m_pProfessionCombo = nullptr;
    QString m_strSelectedProfession;
};
