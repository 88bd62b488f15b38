/*
 * Picks the import reader from the source's extension, starts the word processor first for Word
 * documents and opens the source, handing the caller either an open reader or a fault. The fault
 * is always set: cleared on success, otherwise the reader's own reason, with fixed kinds where the
 * reader gave none.
 */
#include "professions/import/ImportReaders.h"

#include "professions/XmlProfessionsReader.h"
#include "professions/import/DocProfessionsReader.h"
#include "professions/import/IniProfessionsReader.h"
#include "professions/import/RtfProfessionsReader.h"
#include "professions/import/TextProfessionsReader.h"

using namespace Qt::Literals::StringLiterals;

std::unique_ptr<CProfessionsReader> OpenImportSource(const QString& strExtension,
                                                     const QString& strPath, CSourceFault& fault)
{
    using EKind = CSourceFault::EKind;
    // Comparing in upper case makes "docx" and "Docx" both match DOCX.
    const QString strUpper = strExtension.toUpper();
    std::unique_ptr<CProfessionsReader> pReader;
    if (strUpper == u"XML"_s)
        pReader = std::make_unique<CXmlProfessionsReader>();
    else if (strUpper == u"TXT"_s)
        pReader = std::make_unique<CTextProfessionsReader>();
    else if (strUpper == u"RTF"_s)
        pReader = std::make_unique<CRtfProfessionsReader>();
    else if (strUpper == u"INI"_s)
        pReader = std::make_unique<CIniProfessionsReader>();
    else if (strUpper == u"DOC"_s || strUpper == u"DOCX"_s)
    {
        auto pDocReader = std::make_unique<CDocProfessionsReader>(strUpper == u"DOC"_s);
        // When the backend cannot start, the source is never opened and NoConverter is reported.
        if (!pDocReader->StartWord())
        {
            fault = CSourceFault::Of(EKind::NoConverter);
            return nullptr;
        }
        pReader = std::move(pDocReader);
    }
    if (!pReader)
    {
        fault = CSourceFault::Of(EKind::Unsupported);
        return nullptr;
    }
    if (!pReader->Open(strPath))
    {
        fault = pReader->GetSourceFault();
        // A reader that failed without giving a reason is reported as Damaged.
        if (fault.kind == EKind::None)
            fault = CSourceFault::Of(EKind::Damaged);
        return nullptr;
    }
    // Cleared on success so a fault from an earlier call does not linger.
    fault = {};
    return pReader;
}
