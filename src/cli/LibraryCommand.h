#pragma once

#include <QStringList>

class QTextStream;

// Exit codes of vitaforge-cli.
enum ECliExit
{
    CliSuccess = 0,
    CliFailure = 1, // the operation failed; its message went to the user interface
    CliUsage = 2,   // the arguments are not a known command
};

// "library VERB LIB [PROFESSION [SECTION]]": answers one question about a
// professions library file, one item a line on out. args holds the words after
// "library". Failures show the message the program would show.
int RunLibraryCommand(const QStringList& args, QTextStream& out);
