#pragma once

#include "LibraryFixture.h"
#include "TestFiles.h"
#include "professions/XmlProfessionsReader.h"

// The settings loaded with a writable copy of the education library fixture
// (section titles for "Education", three degrees, two schools), so that the
// dialog may learn degrees and schools without touching tests/fixtures/.
class CEducationFixture : public CLibraryFixture
{
public:
    CEducationFixture()
        : m_strLibrary(
              WriteFileBytes(Path(QStringLiteral("library.xml")),
                             ReadFileBytes(FixturePath(QStringLiteral("library-education.xml")))))
    {
        UseLibrary(m_strLibrary);
        LoadSettings();
    }

    // The library's lists as a fresh reader finds them; empty when it cannot
    // be read.
    QStringList Degrees() const
    {
        QStringList degrees;
        CXmlProfessionsReader library;
        if (library.Open(m_strLibrary))
            library.GetDegrees(degrees);
        return degrees;
    }
    QStringList Schools() const
    {
        QStringList schools;
        CXmlProfessionsReader library;
        if (library.Open(m_strLibrary))
            library.GetSchools(schools);
        return schools;
    }

    QString m_strLibrary;
};
