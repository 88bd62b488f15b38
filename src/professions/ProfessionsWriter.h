#pragma once

#include <QString>
#include <QStringList>

// Changes a professions library: Open, changes, Save, Close. A writer still
// open when destroyed saves first. Results are true for success.
class CProfessionsWriter
{
public:
    virtual ~CProfessionsWriter() = default;

    // Opens the library, or starts an empty one when the file does not exist;
    // with bReplaceProfessions all its professions are dropped first (shared
    // lists and section titles stay).
    virtual bool Open(const QString& strPath, bool bReplaceProfessions) = 0;
    virtual bool IsOpen() const = 0;
    // Writes the file if anything changed since it was opened or last saved.
    virtual bool Save() = 0;
    // Saves, then closes; false, and still open, when saving fails.
    virtual bool Close() = 0;
    // Adds an empty profession at the end unless one has that name.
    virtual void AddProfession(const QString& strProfession) = 0;
    virtual bool RemoveProfession(const QString& strProfession) = 0;
    // Adds each text that is not yet an item of the section (created when
    // missing); false when the profession does not exist.
    virtual bool AddItems(const QString& strProfession, const QString& strSection,
                          const QStringList& items) = 0;
    virtual bool RemoveSection(const QString& strProfession, const QString& strSection) = 0;
    virtual bool AddItem(const QString& strProfession, const QString& strSection,
                         const QString& strItem) = 0;
    virtual bool RemoveItem(const QString& strProfession, const QString& strSection,
                            const QString& strItem) = 0;
    // Each adds the text to its shared list unless it is there already.
    virtual void AddReference(const QString& strReference) = 0;
    virtual void AddDegree(const QString& strDegree) = 0;
    virtual void AddSchool(const QString& strSchool) = 0;
    virtual void AddReferences(const QStringList& references) = 0;
    virtual void AddDegrees(const QStringList& degrees) = 0;
    virtual void AddSchools(const QStringList& schools) = 0;
    // True once an operation stopped at a profession or section that has no
    // name: the library is corrupted, and the caller says so.
    virtual bool IsCorrupted() const = 0;
};
