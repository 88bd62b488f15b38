// vitaforge-cli: the Vitaforge core without a window, for scripts and batch
// work. Output is UTF-8, one item a line; messages go to standard error.

#include "cli/ExportCommand.h"
#include "cli/ImportCommand.h"
#include "cli/LibraryCommand.h"
#include "cli/ResumeFromJsonCommand.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTextStream>
#include <cstdio>
#include <cstring>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace
{
const char* const kUsage =
    "usage:\n"
    "  vitaforge-cli library professions LIB\n"
    "  vitaforge-cli library sections LIB PROFESSION\n"
    "  vitaforge-cli library items LIB PROFESSION SECTION\n"
    "  vitaforge-cli library references|degrees|schools LIB\n"
    "  vitaforge-cli library titles LIB\n"
    "  vitaforge-cli export TEMPLATE -o OUT [--format rtf|pdf|odt|docx|txt|json] "
    "[--library LIB]\n"
    "                [--design classic|modern|elegant|compact]\n"
    "  vitaforge-cli import SOURCE [--library LIB]\n"
    "  vitaforge-cli resume-from-json RESUME.json -o TEMPLATE.vft "
    "--profession NAME [--library LIB]\n";

// Standard error carries the program's own messages, which scripts read;
// Qt's notes about the environment (a missing runtime folder, say) would mix
// into them, so only its critical messages pass.
void QtMessages(QtMsgType type, const QMessageLogContext&, const QString& strMessage)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qUtf8Printable(strMessage));
}

// Composing a résumé lays out text, which needs fonts and so a GUI
// application; it never opens a window, so it needs no display either.
std::unique_ptr<QCoreApplication> MakeApplication(int& argc, char* argv[])
{
    qInstallMessageHandler(QtMessages);
    if (argc > 1 && std::strcmp(argv[1], "export") == 0)
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return std::make_unique<QGuiApplication>(argc, argv);
    }
    return std::make_unique<QCoreApplication>(argc, argv);
}
} // namespace

int main(int argc, char* argv[])
{
    const std::unique_ptr<QCoreApplication> app = MakeApplication(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);

    QTextStream out(stdout);
    out.setEncoding(QStringConverter::Utf8);
    if (args.size() == 1 && (args.first() == u"--help" || args.first() == u"-h"))
    {
        std::fputs(kUsage, stdout);
        return CliSuccess;
    }
    int nExit = CliUsage;
    if (!args.isEmpty() && args.first() == u"library")
        nExit = RunLibraryCommand(args.mid(1), out);
    else if (!args.isEmpty() && args.first() == u"export")
        nExit = RunExportCommand(args.mid(1));
    else if (!args.isEmpty() && args.first() == u"import")
        nExit = RunImportCommand(args.mid(1), out);
    else if (!args.isEmpty() && args.first() == u"resume-from-json")
        nExit = RunResumeFromJsonCommand(args.mid(1));
    out.flush();
    if (nExit == CliUsage)
        std::fputs(kUsage, stderr);
    return nExit;
}
