#pragma once

#include "professions/ProfessionsReader.h"

#include <memory>

// The reader for an import source, chosen by the extension (without the
// dot, any case): XML (another library), TXT (the text layout), RTF (rich
// text in the text layout), INI (one profession), DOC and DOCX (Word documents
// in the text layout), opened on strPath. Null when there is none, with the
// reason in fault: Unsupported for an extension the import does not read,
// NoConverter, or why the reader's Open failed (Damaged when the reader gave
// no reason of its own).
std::unique_ptr<CProfessionsReader> OpenImportSource(const QString& strExtension,
                                                     const QString& strPath, CSourceFault& fault);
