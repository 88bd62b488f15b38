#pragma once

#include "professions/import/TextProfessionsReader.h"

// Reads professions from rich text whose paragraphs follow the text layout
// (see CTextProfessionsReader): each paragraph is one line, an empty
// paragraph a blank line, and one blank line follows the last paragraph. A
// line break inside a paragraph reads as a space.
class CRtfProfessionsReader : public CTextProfessionsReader
{
public:
    // False when the file cannot be read, is no rich text, or was cut short
    // (the fault says which). Rich text that nests its groups deeper, or
    // starts more paragraphs, than the import limits allow is counted before
    // the document is built, and opens without lines, its fault naming the
    // limit.
    bool Open(const QString& strPath) override;
};
