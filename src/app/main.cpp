// vitaforge: the résumé builder's window.

#include "app/DrawnIcons.h"
#include "app/QtUserInterface.h"
#include "app/VitaforgeApp.h"
#include "product/Strings.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(LoadString(IDS_APP_TITLE));
    QApplication::setApplicationVersion(QStringLiteral("1.0"));
    QApplication::setWindowIcon(ApplicationIcon());

    CQtUserInterface userInterface;
    SetUserInterface(&userInterface);

    CVitaforgeApp vitaforge;
    if (!vitaforge.InitInstance(QApplication::arguments()))
        return 1;
    return QApplication::exec();
}
