#pragma once

#include "professions/SourceFault.h"

#include <QString>
#include <QStringList>

// Reads a professions library or an import source: professions, their
// sections and items, and the shared lists. A reader is made for one source
// and used as Open, queries, Close. Results are true for success; a failing
// query leaves the caller's list as it was unless said otherwise.
class CProfessionsReader
{
public:
    virtual ~CProfessionsReader() = default;

    // False when the source cannot be read or holds no professions library.
    virtual bool Open(const QString& strPath) = 0;
    virtual bool IsOpen() const = 0;
    virtual bool Close() = 0;
    // The profession names in library order; false when the source is malformed.
    virtual bool GetProfessions(QStringList& professions) = 0;
    // The section names of a profession; false when it does not exist.
    virtual bool GetSections(const QString& strProfession, QStringList& sections) = 0;
    // The items of a section; false when the profession or section does not exist.
    virtual bool GetItems(const QString& strProfession, const QString& strSection,
                          QStringList& items) = 0;
    virtual bool GetReferences(QStringList& references) = 0;
    virtual bool GetDegrees(QStringList& degrees) = 0;
    virtual bool GetSchools(QStringList& schools) = 0;

    // Why the last Open or query failed; None while all went well, and
    // Damaged when a failing reader gave no reason of its own.
    const CSourceFault& GetSourceFault() const { return m_sourceFault; }

protected:
    void SetSourceFault(const CSourceFault& fault) { m_sourceFault = fault; }

private:
    CSourceFault m_sourceFault;
};
