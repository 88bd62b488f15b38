// vitaforge-cli: the Vitaforge core without a window, for scripts and batch
// work. Output is UTF-8, one item a line; messages go to standard error.

#include "cli/LibraryCommand.h"

#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace
{
const char* const kUsage = "usage:\n"
                           "  vitaforge-cli library professions LIB\n"
                           "  vitaforge-cli library sections LIB PROFESSION\n"
                           "  vitaforge-cli library items LIB PROFESSION SECTION\n"
                           "  vitaforge-cli library references|degrees|schools LIB\n"
                           "  vitaforge-cli library titles LIB\n";
} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);

    QTextStream out(stdout);
    out.setEncoding(QStringConverter::Utf8);
    int nExit = CliUsage;
    if (!args.isEmpty() && args.first() == u"library")
        nExit = RunLibraryCommand(args.mid(1), out);
    out.flush();
    if (nExit == CliUsage)
        std::fputs(kUsage, stderr);
    return nExit;
}
