#pragma once

#include <QString>
#include <QStringList>

// What a path named for the program's output leads to, and whether a file may
// be written there. Only regular files are outputs: writing "over" a device,
// a pipe or a socket would replace the system's node by a file (or, written
// into, never end), and a folder is no file at all.
enum class EOutputPath
{
    NewFile,    // nothing there yet; a new file is made (where a dangling link points)
    File,       // a regular file the user may replace
    ReadOnly,   // a regular file without permission to write it (see CheckOutputPath)
    Directory,  // a folder, or links that end at one
    Special,    // a device, a FIFO or a socket
    LinkLoop,   // links that never end at anything
    SourceFile, // one of the files the output is made from (nSource says which)
};

struct COutputTarget
{
    EOutputPath kind = EOutputPath::NewFile;
    // The file the output replaces or makes: the path with all its links
    // followed, its folder canonical when it exists.
    QString strTarget;
    // With SourceFile, the index of the source in the list given.
    qsizetype nSource = -1;
};

// The end of the chain of links that strPath starts (strPath itself when it
// is no link), made absolute but otherwise as the links spell it. Each link
// is read as the system reads it: a relative target from the link's own
// folder. False when the links go round, or further than the system follows.
bool FollowOutputLinks(const QString& strPath, QString& strEnd);

// Looks at what strPath names, following every link, and says what writing
// an output there would do. sources are the files the output is made from
// (the template being exported, the library in use): an output that is one of
// them, by any path (links, "..", another hard link), would destroy its own
// input and is SourceFile.
//
// ReadOnly: replacing a file needs only the right to write its folder, so a
// file marked read-only would be replaced silently. A file is read-only when
// the system denies this user writing it, or when its permissions let nobody
// write it. The second rule matters for root, whom the system lets write
// anything: a file that its owner made read-only (mode 0444) stays read-only
// for root too.
COutputTarget CheckOutputPath(const QString& strPath, const QStringList& sources = {});
