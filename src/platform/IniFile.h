#pragma once

#include "platform/ReadFile.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <limits>

// An initialisation file read whole, answering as the profile-file functions
// of older systems do: the section names in file order, and the lines of a
// section as they stand (blank lines left out). Section names compare without
// regard to case; where a name comes twice, the first section counts. There
// is no limit on the length of the answers. UTF-16 files with a byte-order
// mark are read as such, other files as ANSI text (see AnsiToUnicode).
//
// A section is found by its name in a table, so reading and answering take
// time in proportion to the file. The caller may bound what is kept.
// What a CIniFile keeps at most.
struct CIniLimits
{
    qint64 nMaxSections = std::numeric_limits<qint64>::max();
    qint64 nMaxLines = std::numeric_limits<qint64>::max(); // kept lines, all sections
    qint64 nMaxLineCharacters = std::numeric_limits<qint64>::max();
};

class CIniFile
{
public:
    enum class EResult
    {
        Loaded,
        Unreadable, // see ReadResult
        TooManySections,
        TooManyLines,
        LineTooLong,
        Binary, // a kept line or a name holds a control no text holds
    };

    // False when the file cannot be read (a folder, a pipe, missing, too
    // large), holds more than the limits, or a section name or kept line
    // holds a control character that no text does (see HoldsBinaryControl:
    // a binary file, stopped at its first such line); Result says which, and
    // the file then holds nothing.
    bool Load(const QString& strPath, const CIniLimits& limits = CIniLimits());
    EResult Result() const { return m_result; }
    EReadFileResult ReadResult() const { return m_readResult; }

    const QStringList& SectionNames() const { return m_names; }
    // The lines of the section, each without the white space around it;
    // empty when there is no such section.
    QStringList SectionLines(const QString& strSection) const;

private:
    bool Fail(EResult result);

    QStringList m_names;
    QList<QStringList> m_sections;         // by the index of the name
    QHash<QString, qsizetype> m_nameIndex; // case-folded name to index
    EResult m_result = EResult::Loaded;
    EReadFileResult m_readResult = EReadFileResult::Read;
};
