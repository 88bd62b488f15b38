#include "product/ProfessionImport.h"

#include "platform/FileLock.h"
#include "platform/ReadFile.h"
#include "product/LibraryMessages.h"
#include "product/Strings.h"
#include "product/UserInterface.h"
#include "product/WriteLock.h"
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

bool Fail(const QString& strText)
{
    UserInterface().ShowText(strText, EMessageIcon::Error);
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

// What can be told from the path alone, before any reader opens it: a pipe
// would keep a reader waiting for ever.
CSourceFault CheckSourcePath(const QString& strPath)
{
    const QFileInfo info(strPath);
    if (!info.exists())
        return CSourceFault::Of(CSourceFault::EKind::Missing);
    if (!info.isFile())
        return CSourceFault::Of(CSourceFault::EKind::NotRegular);
    if (info.size() > kMaxReadFileBytes)
        return CSourceFault::Of(CSourceFault::EKind::TooLarge);
    return {};
}

// Reads the whole source; false, with the reason in fault, when it gives
// nothing to import.
bool ReadImportSource(const QString& strPath, CImportSource& source, CSourceFault& fault)
{
    fault = CheckSourcePath(strPath);
    if (fault.kind != CSourceFault::EKind::None)
        return false;
    const std::unique_ptr<CProfessionsReader> pReader =
        OpenImportSource(QFileInfo(strPath).suffix(), strPath, fault);
    if (!pReader)
        return false;
    const bool bRead = ReadSource(*pReader, source);
    fault = pReader->GetSourceFault();
    pReader->Close();
    // A source that opened but whose layout gave no professions, or that
    // holds none, keeps None: the message says no profession was found.
    return bRead && !source.IsEmpty();
}
} // namespace

bool ImportProfessions(const QString& strPath, const QString& strLibrary, int& nImported)
{
    // The source is read before the library is locked, so that another
    // window waits only for the merge and the write.
    CImportSource source;
    CSourceFault fault;
    if (!ReadImportSource(strPath, source, fault))
        return Fail(ImportFaultText(fault, strPath));

    // Read, merge and write under the library's lock: another import or
    // window writing meanwhile would otherwise lose what this one adds, or
    // this one what it added.
    CFileWriteLock lock(strLibrary);
    if (const QString strReason = LockForWriting(lock, strLibrary); !strReason.isEmpty())
        return Fail(LibraryWriteFailureText(strLibrary, strReason));
    CXmlProfessionsWriter library;
    if (!library.Open(strLibrary, false))
        return Fail(LibraryFaultText(library.GetFault(), strLibrary));
    // Whatever failed before the library took the source leaves it unwritten.
    if (!Merge(source, library))
    {
        library.Discard();
        return Fail(LoadString(IDS_DATABASE_CORRUPTED));
    }
    if (!library.Save())
    {
        library.Discard();
        return Fail(LibraryWriteFailureText(
            strLibrary, LoadText(EText::SystemReason).arg(library.GetSaveError())));
    }
    library.Close();
    nImported = static_cast<int>(source.professions.size());
    return true;
}
