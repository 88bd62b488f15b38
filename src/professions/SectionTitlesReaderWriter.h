#pragma once

#include "professions/SectionTitlesCollection.h"

#include <QString>
#include <QStringList>

// Reads the section titles of a professions library.
class CSectionTitlesReaderWriter
{
public:
    virtual ~CSectionTitlesReaderWriter() = default;

    // False when the library cannot be read or lists no section titles.
    virtual bool Open(const QString& strPath) = 0;
    virtual bool IsOpen() const = 0;
    virtual bool Close() = 0;
    // Replaces the whole collection; false, collection unchanged, when the
    // titles are malformed.
    virtual bool ReadAll(CSectionTitlesCollection& collection) = 0;
    // The titles of one section; false when the section has none listed.
    virtual bool GetTitles(const QString& strSection, QStringList& titles) = 0;
};
