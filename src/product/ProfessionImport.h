#pragma once

#include <QString>

// Adds the professions, sections, items and shared lists of an import source
// (chosen by its extension: see OpenImportSource) to the professions
// library at strLibrary; a library that does not exist yet is created. The
// whole source is read before the library changes, and the library is
// written once, atomically, at the end: after any failure it is exactly as
// it was. Failures show one message: 138 (the library cannot be opened),
// 142 (no reader for the source), 144 (no converter for Word documents),
// 143 (the source holds nothing readable), 139 (the library cannot take the
// items or be written). On success nImported is the number of professions
// the source names, repeats counted.
bool ImportProfessions(const QString& strPath, const QString& strLibrary, int& nImported);
