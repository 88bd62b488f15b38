#pragma once

#include "platform/IniFile.h"
#include "professions/ProfessionsReader.h"

// Reads one profession from an initialisation file: the profession is named
// after the file ("Nurse" for …/Nurse.ini), each section other than
// "References", "Degrees" and "Schools" (any case) is one of its sections,
// and each line of a section is an item: the text after the line's first
// "=", or the whole line when it has none. The three sections named above
// hold the shared lists.
class CIniProfessionsReader : public CProfessionsReader
{
public:
    bool Open(const QString& strPath) override;
    bool IsOpen() const override { return m_bOpen; }
    bool Close() override;

    bool GetProfessions(QStringList& professions) override;
    // The same sections for any profession name.
    bool GetSections(const QString& strProfession, QStringList& sections) override;
    bool GetItems(const QString& strProfession, const QString& strSection,
                  QStringList& items) override;
    bool GetReferences(QStringList& references) override;
    bool GetDegrees(QStringList& degrees) override;
    bool GetSchools(QStringList& schools) override;

private:
    bool GetSectionItems(const QString& strSection, QStringList& items) const;

    QString m_strPath;
    bool m_bOpen = false;
    CIniFile m_file;
};
