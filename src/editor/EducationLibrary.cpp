#include "editor/EducationLibrary.h"

#include "platform/FileLock.h"
#include "product/LibraryMessages.h"
#include "product/Settings.h"
#include "product/Strings.h"
#include "product/UserInterface.h"
#include "product/WriteLock.h"
#include "professions/XmlProfessionsReader.h"
#include "professions/XmlProfessionsWriter.h"

#include <QFileInfo>

bool ReadDegreesAndSchools(QStringList& degrees, QStringList& schools)
{
    degrees.clear();
    schools.clear();
    CXmlProfessionsReader library;
    if (!library.Open(CSettings::Instance().GetDatabasePath()))
    {
        ShowLibraryFault(library.GetFault(), CSettings::Instance().GetDatabasePath());
        return false;
    }
    library.GetDegrees(degrees);
    library.GetSchools(schools);
    library.Close();
    return true;
}

void LearnDegreeAndSchool(const QString& strDegree, const QString& strSchool)
{
    const QString strNewDegree = strDegree.trimmed();
    const QString strNewSchool = strSchool.trimmed();
    // Nothing new: the library is neither parsed nor rewritten.
    if (strNewDegree.isEmpty() && strNewSchool.isEmpty())
        return;
    const QString strPath = CSettings::Instance().GetDatabasePath();
    // The writer starts an empty library for a missing file; learning one
    // degree must not leave a library without professions in its place.
    if (!QFileInfo::exists(strPath))
    {
        UserInterface().ShowMessage(IDS_DATABASE_NOT_FOUND, EMessageIcon::Error);
        return;
    }
    // Another window may be writing the library: what it adds and what is
    // learnt here must both stay.
    CFileWriteLock lock(strPath);
    if (const QString strReason = LockForWriting(lock, strPath); !strReason.isEmpty())
    {
        UserInterface().ShowText(LibraryWriteFailureText(strPath, strReason), EMessageIcon::Error);
        return;
    }
    CXmlProfessionsWriter library;
    if (!library.Open(strPath, false))
    {
        ShowLibraryFault(library.GetFault(), strPath);
        return;
    }
    if (!strNewDegree.isEmpty())
        library.AddDegree(strNewDegree);
    if (!strNewSchool.isEmpty())
        library.AddSchool(strNewSchool);
    if (!library.Save())
    {
        library.Discard();
        UserInterface().ShowText(
            LibraryWriteFailureText(strPath,
                                    LoadText(EText::SystemReason).arg(library.GetSaveError())),
            EMessageIcon::Error);
        return;
    }
    library.Close();
}
