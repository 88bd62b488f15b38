// A program to be killed while it saves: it writes the template and the
// library given, again and again, each time with the next generation number,
// until it is killed. After each pair it prints "saved", so that the test
// knows how long a pair takes here.
//
// Arguments: the template's path, the library's path, the first generation.

#include "SaveKillFiles.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 4)
        return 2;
    for (int nGeneration = arguments[3].toInt();; ++nGeneration)
    {
        if (!SaveKill::SaveTemplate(arguments[1], nGeneration) ||
            !SaveKill::SaveLibrary(arguments[2], nGeneration))
            return 1;
        std::puts("saved");
        std::fflush(stdout);
    }
}
