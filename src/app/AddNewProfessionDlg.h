#pragma once

#include <QDialog>

class QLineEdit;

// "Add New": asks for the name of a new profession. The name is taken as
// typed; the profession editor decides what to do with it.
class CAddNewProfessionDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CAddNewProfessionDlg(QWidget* pParent = nullptr);

    QString m_strName;

public slots:
    void accept() override;

protected:
    void showEvent(QShowEvent* pEvent) override;

private:
    QLineEdit* m_pNameEdit = nullptr;
};
