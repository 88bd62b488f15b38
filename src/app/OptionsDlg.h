#pragma once

#include <QDialog>

class QLineEdit;

// Options: the résumé folder, shown read-only, changed through the folder
// browser ("Change...") or reset to the default folder ("Use Default"). The
// dialog's folder takes the edit's text only at OK, which refuses an empty
// folder; Cancel leaves it as it was set.
class COptionsDlg : public QDialog
{
    Q_OBJECT

public:
    explicit COptionsDlg(QWidget* pParent = nullptr);

    void SetFolder(const QString& strFolder);
    QString GetFolder() const { return m_strFolder; }

public slots:
    void accept() override;

private slots:
    void OnChange();
    void OnUseDefault();

private:
    void CreateControls();

    QLineEdit* m_pFolderEdit = nullptr;
    QString m_strFolder;
};
