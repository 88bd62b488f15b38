#pragma once

#include <QString>

// Where the program keeps the professions library it reads and edits. Where
// the shipped library's folder is writable (a build, or a copy of the program
// in the user's own folder) it is used and edited in place, as always. An
// installed program's folder is not writable: its first run copies the
// shipped library into the user's data folder, and from then on the settings
// name that copy. A library the user chose is left alone.
struct CLibrarySetup
{
    QString strStored;     // the library name the settings hold
    QString strDefault;    // the name of the shipped library
    QString strDataFolder; // where the shipped data lives (ShippedDataFolder)
    QString strUserFolder; // the user's data folder (UserDataFolder)
    bool bDataFolderWritable = true;
};

// The library name to use: the path of the user's copy when the shipped
// library is not writable where it lies and the user chose no other (the
// copy is made when there is none yet, and an existing copy, edited or not,
// is kept); strStored otherwise, also when the copy cannot be made, so the
// shipped library is at least read.
QString UserLibraryName(const CLibrarySetup& setup);
