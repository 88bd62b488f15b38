#pragma once

#include "professions/import/TextProfessionsReader.h"
#include "professions/word/WordAutomation.h"

// Reads professions from a Word document whose paragraphs follow the text
// layout (see CTextProfessionsReader). The document is opened and read line
// by line through CEzWordAutomation; the lines are joined into paragraphs,
// which become the text reader's lines.
class CDocProfessionsReader : public CTextProfessionsReader
{
public:
    // bLegacyFormat: the source is a .doc file, read through a converter.
    explicit CDocProfessionsReader(bool bLegacyFormat = false) : m_word(bLegacyFormat) {}

    // Starts the word processing backend with one blank, hidden document;
    // false when this system cannot read such documents.
    bool StartWord();
    // False when the document cannot be opened. The backend has quit when
    // this returns, whatever the result.
    bool Open(const QString& strPath) override;

private:
    CEzWordAutomation m_word;
};
