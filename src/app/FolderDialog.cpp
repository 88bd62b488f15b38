/*
 * Runs the folder browser through UserInterface() and reports the outcome as a dialog result.
 */
#include "app/FolderDialog.h"

#include "product/UserInterface.h"

#include <QDialog>

using namespace Qt::Literals::StringLiterals;

CFolderDialog::CFolderDialog(const QString& strInitialFolder) : m_strInitialFolder(strInitialFolder)
{
}

int CFolderDialog::DoModal()
{
    QString strFolder = m_strInitialFolder;
    // The browser changes strFolder in place; on a cancel, m_strFolderPath keeps its earlier
    // value.
    if (!UserInterface().BrowseForFolder(u"Change"_s, strFolder))
        return QDialog::Rejected;
    m_strFolderPath = strFolder;
    return QDialog::Accepted;
}
