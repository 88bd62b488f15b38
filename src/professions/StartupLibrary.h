#pragma once

#include "professions/XmlProfessionsReader.h"

#include <QString>
#include <memory>

// The library as start-up parsed it for its section titles, kept for the
// first résumé, which reads the profession list and its suggestions from the
// same tree instead of parsing the file a second time. It is handed out
// once: whoever takes it releases it when done, so the tree does not
// outlive the first résumé.
namespace StartupLibrary
{
// Keeps the reader (open on strPath) in place of any kept before.
void Keep(std::unique_ptr<CXmlProfessionsReader> pReader, const QString& strPath);
// The kept reader when it was read from strPath and the file has not changed
// since; null otherwise. Nothing is kept afterwards.
std::unique_ptr<CXmlProfessionsReader> Take(const QString& strPath);
// Drops what is kept (the library changed, or it is no longer needed).
void Release();

// Starts opening strPath on a worker thread, so that the file is parsed while
// the rest of start-up goes on (the window system's connection, the fonts).
void ReadAhead(const QString& strPath);
// The reader that ReadAhead made for strPath, open or not (its fault says
// why), once the worker is done; null when none was started for that file or
// the file has changed since the worker read it. Either way the worker is
// finished and forgotten.
std::unique_ptr<CXmlProfessionsReader> TakeReadAhead(const QString& strPath);
} // namespace StartupLibrary
