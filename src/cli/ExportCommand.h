#pragma once

#include <QStringList>

// "export TEMPLATE -o OUT [--format rtf|pdf|odt|docx|txt|json] [--library LIB]
// [--design NAME]": composes the résumé of a template, with the section titles
// of the library (the one the settings name unless LIB is given), in the
// template's design or the one NAME gives (any case; a name that is no design
// is a usage error whose message lists the designs), and writes it to OUT in
// the format given, or the one OUT's extension names; "json" writes JSON
// Resume from the template's parts. args holds the words
// after "export". Returns an ECliExit; on failure no output file is left.
// OUT must name a regular file, or a new one (links are followed to their
// end); a folder, a device, a pipe or a socket, the template itself, the
// library in use and a read-only file are refused.
int RunExportCommand(const QStringList& args);
