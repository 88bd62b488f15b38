#pragma once

#include <QStringList>
#include <QTextStream>

// "import SOURCE [--library LIB]": adds the professions of SOURCE (chosen by
// its extension) to LIB, or to the library the settings name, and prints
// message 136 with their number. LIB is created when it does not exist yet;
// after a failure it is exactly as it was (or still absent). args holds the
// words after "import". Returns an ECliExit.
int RunImportCommand(const QStringList& args, QTextStream& out);
