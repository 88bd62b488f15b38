#include "editor/EducationLibrary.h"

#include "product/LibraryMessages.h"
#include "product/Settings.h"
#include "product/Strings.h"
#include "product/UserInterface.h"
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
    CXmlProfessionsWriter library;
    if (!QFileInfo::exists(strPath))
    {
        UserInterface().ShowMessage(IDS_DATABASE_NOT_FOUND, EMessageIcon::Error);
        return;
    }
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
        UserInterface().ShowMessage(IDS_DATABASE_CORRUPTED, EMessageIcon::Error);
    library.Close();
}
