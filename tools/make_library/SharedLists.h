#pragma once

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

// The lists of the library that no profession owns.
namespace SharedLists
{
// Standard lines for the "References" section.
QStringList References();

// For each section key of the résumé, in the program's order, the headings
// it may take; the first is the default.
std::vector<std::pair<QString, QStringList>> SectionTitles();

// Degree types and common degrees with their fields ("Bachelor of Science in
// Nursing"), the fields named after programs of the CIP file.
bool Degrees(const QString& strCipFile, QStringList& degrees, QString& strError);

// Degree-granting institutions of the IPEDS directory, named as they write
// their names, in alphabetical order.
bool Schools(const QString& strIpedsFile, QStringList& schools, QString& strError);
// A school's directory name tidied for a résumé: periods after initials and
// "St.", no branch number at the end, "Med" at the end written out. Where
// tidying would have to guess ("Malcolm X", "A & M"), the name stays.
QString TidySchoolName(const QString& strName);
} // namespace SharedLists
