// The yardstick for the program's start-up: a bare Qt program of the same
// shape as Vitaforge's first window, a dialog with a filter field and a list
// of 923 professions, and nothing else. startup_bench starts it beside
// vitaforge and compares the times until each window is on the screen.

#include "app/StartupProbe.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    ReportFirstShownWhenAsked();

    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Select Profession"));
    auto* pLayout = new QVBoxLayout(&dialog);
    pLayout->addWidget(new QLabel(QStringLiteral("Profession:"), &dialog));
    pLayout->addWidget(new QLineEdit(&dialog));
    auto* pList = new QComboBox(&dialog);
    QStringList names;
    for (int i = 1; i <= 923; ++i)
        names << QStringLiteral("Profession %1").arg(i);
    pList->addItems(names);
    pLayout->addWidget(pList);
    pLayout->addWidget(
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog));
    return dialog.exec() == QDialog::Accepted ? 0 : 1;
}
