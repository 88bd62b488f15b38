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
} // namespace StartupLibrary
