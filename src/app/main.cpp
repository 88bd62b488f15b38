// vitaforge: the résumé builder's window.

#include "app/DrawnIcons.h"
#include "app/QtUserInterface.h"
#include "app/StartupProbe.h"
#include "app/VitaforgeApp.h"
#include "platform/Paths.h"
#include "product/Settings.h"
#include "product/Strings.h"

#include <QApplication>
#include <QFontMetrics>

int main(int argc, char* argv[])
{
    // The library is parsed while Qt connects to the display and loads its
    // fonts; the settings take the parsed tree when they load.
    CSettings::ReadLibraryAhead(ExecutableFolder());
    QApplication app(argc, argv);
    ReportFirstShownWhenAsked();
    QApplication::setApplicationName(LoadString(IDS_APP_TITLE));
    QApplication::setApplicationVersion(QStringLiteral("1.0"));
    QApplication::setWindowIcon(ApplicationIcon());
    // The first window needs the user-interface font; finding and loading it
    // now keeps this thread busy while the worker still parses the library.
    QFontMetrics(QApplication::font()).height();

    CQtUserInterface userInterface;
    SetUserInterface(&userInterface);

    CVitaforgeApp vitaforge;
    if (!vitaforge.InitInstance(QApplication::arguments()))
        return 1;
    return QApplication::exec();
}
