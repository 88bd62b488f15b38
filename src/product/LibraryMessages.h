#pragma once

#include <QString>

struct CSourceFault;
struct CXmlFileFault;

// What the user is told when the professions library cannot be used: "not
// found" only when there is no file at its path; for a file that is there
// but cannot be read, the "corrupted" message with the file's path and what
// is wrong with it (the line of the XML error, a file cut off, a file too
// large), so that the user knows which file to look at.
QString LibraryFaultText(const CXmlFileFault& fault, const QString& strPath);
// Shows that text as an error.
void ShowLibraryFault(const CXmlFileFault& fault, const QString& strPath);

// A library that is fine but could not be written (read-only, a full disk,
// another window saving it): "cannot be written", the file's path, and
// strReason, so that nobody takes a good library for a damaged one.
QString LibraryWriteFailureText(const QString& strPath, const QString& strReason);

// Why an import source gave nothing: the described message ("cannot be
// found", "cannot be read or has invalid format", the missing converter), then
// the source's path and what is wrong with it.
QString ImportFaultText(const CSourceFault& fault, const QString& strPath);

// A template's profession that the library lacks: the message names the
// profession and says how to add it.
QString ProfessionNotInLibraryText(const QString& strProfession);
