#pragma once

#include <QDialog>

// The about box: the program's icon, name and version, its maker, and the
// credit for the professions data.
class CAboutDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CAboutDlg(QWidget* pParent = nullptr);

private:
    QWidget* CreateIcon();
    QWidget* CreateText(const QString& strText, const QString& strObjectName);
};
