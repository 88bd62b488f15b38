#include "product/ProfessionImport.h"

#include "product/Strings.h"
#include "product/UserInterface.h"
#include "professions/XmlProfessionsWriter.h"
#include "professions/import/ImportReaders.h"

#include <QFileInfo>
#include <map>
#include <utility>
#include <vector>

namespace
{
// What the source holds, read whole before the library changes.
struct CImportSource
{
    QStringList professions; // in source order, repeats included
    // By name (ordinal, case-sensitive): the sections in the order read.
    std::map<QString, std::vector<std::pair<QString, QStringList>>> sections;
    QStringList references;
    QStringList degrees;
    QStringList schools;

    bool IsEmpty() const
    {
        return professions.isEmpty() && references.isEmpty() && degrees.isEmpty() &&
               schools.isEmpty();
    }
};

bool Fail(int nMessage)
{
    UserInterface().ShowMessage(nMessage, EMessageIcon::Error);
    return false;
}

bool ReadSource(CProfessionsReader& reader, CImportSource& source)
{
    if (!reader.GetProfessions(source.professions))
        return false;
    for (const QString& strProfession : std::as_const(source.professions))
    {
        QStringList sectionNames;
        if (!reader.GetSections(strProfession, sectionNames))
            return false;
        auto& sections = source.sections[strProfession];
        for (const QString& strSection : std::as_const(sectionNames))
        {
            QStringList items;
            if (!reader.GetItems(strProfession, strSection, items))
                return false;
            sections.emplace_back(strSection, items);
        }
    }
    // A source without a shared list leaves it empty.
    reader.GetReferences(source.references);
    reader.GetDegrees(source.degrees);
    reader.GetSchools(source.schools);
    return true;
}

bool Merge(const CImportSource& source, CXmlProfessionsWriter& library)
{
    for (const auto& [strProfession, sections] : source.sections)
    {
        library.AddProfession(strProfession);
        for (const auto& [strSection, items] : sections)
            if (!library.AddItems(strProfession, strSection, items))
                return false;
    }
    if (!source.references.isEmpty())
        library.AddReferences(source.references);
    if (!source.degrees.isEmpty())
        library.AddDegrees(source.degrees);
    if (!source.schools.isEmpty())
        library.AddSchools(source.schools);
    return !library.IsCorrupted();
}
} // namespace

bool ImportProfessions(const QString& strPath, const QString& strLibrary, int& nImported)
{
    CXmlProfessionsWriter library;
    if (!library.Open(strLibrary, false))
        return Fail(IDS_DATABASE_NOT_FOUND);
    EImportReaderLack lack = EImportReaderLack::None;
    const std::unique_ptr<CProfessionsReader> pReader =
        CreateProfessionsReader(QFileInfo(strPath).suffix(), strPath, lack);
    CImportSource source;
    bool bRead = false;
    if (pReader)
    {
        bRead = ReadSource(*pReader, source);
        pReader->Close();
    }
    // Whatever failed before the library took the source leaves it unwritten.
    const auto failBeforeWriting = [&library](int nMessage)
    {
        library.Discard();
        return Fail(nMessage);
    };
    if (!pReader)
        return failBeforeWriting(
            lack == EImportReaderLack::NoConverter ? IDS_WORD_REQUIRED : IDS_IMPORT_FILE_NOT_FOUND);
    if (!bRead || source.IsEmpty())
        return failBeforeWriting(IDS_IMPORT_FILE_INVALID);
    if (!Merge(source, library) || !library.Save())
        return failBeforeWriting(IDS_DATABASE_CORRUPTED);
    library.Close();
    nImported = static_cast<int>(source.professions.size());
    return true;
}
