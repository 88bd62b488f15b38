#pragma once

#include <QString>

// The folder browser: offers file-system folders only, titled "Change", and
// opens at the initial folder. DoModal gives QDialog::Accepted with the chosen
// folder in GetFolderPath(), or QDialog::Rejected when the user cancels.
class CFolderDialog
{
public:
    explicit CFolderDialog(const QString& strInitialFolder = {});

    int DoModal();
    QString GetFolderPath() const { return m_strFolderPath; }

private:
    QString m_strInitialFolder;
    QString m_strFolderPath;
};
