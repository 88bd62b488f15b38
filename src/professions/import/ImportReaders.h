#pragma once

#include "professions/ProfessionsReader.h"

#include <memory>

// Why an import has no reader for its source.
enum class EImportReaderLack
{
    None,        // a reader was made and opened
    Unreadable,  // no reader for the extension, or the source would not open
    NoConverter, // a Word document, and nothing here converts Word documents
};

// The reader for an import source, chosen by the extension (without the
// dot, any case): XML (another library), TXT (the text layout), RTF (rich
// text in the text layout), INI (one profession), DOC and DOCX (Word documents
// in the text layout). Opened on strPath; null, with the reason in lack, when
// there is none.
std::unique_ptr<CProfessionsReader> CreateProfessionsReader(const QString& strExtension,
                                                            const QString& strPath,
                                                            EImportReaderLack& lack);

// The same, with the reason when there is no reader: Unsupported for an
// extension the import does not read, NoConverter, or why the reader's Open
// failed (Damaged when the reader gave no reason of its own).
std::unique_ptr<CProfessionsReader> OpenImportSource(const QString& strExtension,
                                                     const QString& strPath, CSourceFault& fault);
