#pragma once

#include <QString>
#include <QStringList>
#include <map>

// The profession editor's working copy of a library: every profession with
// its sections and their items. Both levels are ordered by exact ordinal
// comparison of the names (QString's operator<), which is also the order in
// which a save writes them.
using CSectionItems = std::map<QString, QStringList>;
using CProfessionLibraryCopy = std::map<QString, CSectionItems>;

// Reads every profession, section and item of the library file at strPath.
// A profession without sections gets an entry; a name that occurs twice keeps
// the sections of its first occurrence. False when the file cannot be read or
// any query fails; library is then left as it was.
bool ReadLibraryCopy(const QString& strPath, CProfessionLibraryCopy& library);

// Replaces all professions of the library file at strPath (a new file when
// there is none) by those of library, keeping its shared lists and section
// titles. The file is written atomically: false leaves it as it was.
bool WriteLibraryCopy(const QString& strPath, const CProfessionLibraryCopy& library);

// The library to write when edited was made from baseline (the copy as it
// was read) while current is the file as it is now: each profession that
// edited adds, changes or removes against baseline takes its edited state,
// and every other profession keeps current's, also one that another window
// or an import added meanwhile.
CProfessionLibraryCopy MergeLibraryCopy(const CProfessionLibraryCopy& baseline,
                                        const CProfessionLibraryCopy& edited,
                                        CProfessionLibraryCopy current);

// The items of a section as the items box holds them: one a line, each line
// trimmed, blank lines dropped.
QStringList SplitItemsText(const QString& strText);
// The items one a line, joined by the items box's line end (a line feed),
// with no line end after the last.
QString JoinItemsText(const QStringList& items);
