#pragma once

#include <QString>
#include <QStringList>

// An initialisation file read whole, answering as the profile-file functions
// of older systems do: the section names in file order, and the lines of a
// section as they stand (blank lines left out). Section names compare without
// regard to case; where a name comes twice, the first section counts. There
// is no limit on the length of the answers. UTF-16 files with a byte-order
// mark are read as such, other files as ANSI text (see AnsiToUnicode).
class CIniFile
{
public:
    // False when the file cannot be read (a folder, a pipe, missing, too
    // large).
    bool Load(const QString& strPath);

    const QStringList& SectionNames() const { return m_names; }
    // The lines of the section, each without the white space around it;
    // empty when there is no such section.
    QStringList SectionLines(const QString& strSection) const;

private:
    QStringList m_names;
    QList<QStringList> m_sections; // by the index of the name
};
