#pragma once

#include <QDialog>

class QTextEdit;

// A help text: an RTF file shown read-only under a large title, which is also
// the window's caption. A file that cannot be opened or read leaves the text
// empty, without a message.
class CHelpDlg : public QDialog
{
    Q_OBJECT

public:
    CHelpDlg(const QString& strTitle, const QString& strPath, QWidget* pParent = nullptr);

private:
    QWidget* CreatePicture();
    QWidget* CreateTitle(const QString& strTitle);
    QTextEdit* CreateText(const QString& strPath);
    QLayout* CreateButtons();
};
