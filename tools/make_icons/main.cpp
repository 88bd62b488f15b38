// make_icons FOLDER: writes the program's icon at the icon theme's usual
// sizes as FOLDER/hicolor/NxN/apps/vitaforge.png, for installing. The build
// runs it, so the files are always the icon the windows show.

#include "app/DrawnIcons.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: make_icons FOLDER\n");
        return 2;
    }
    const QString strRoot = QString::fromLocal8Bit(argv[1]);
    for (const int nSize : kApplicationIconSizes)
    {
        const QString strFolder = QStringLiteral("%1/hicolor/%2x%2/apps").arg(strRoot).arg(nSize);
        if (!QDir().mkpath(strFolder) ||
            !ApplicationIconImage(nSize).save(strFolder + QStringLiteral("/vitaforge.png")))
        {
            std::fprintf(stderr, "make_icons: cannot write %s\n", qPrintable(strFolder));
            return 1;
        }
    }
    return 0;
}
