#pragma once

#include <QStringList>

// The professions library's shared lists of degrees and schools, as the
// education dialog reads and extends them. Each call opens the library named
// by the settings and closes it again; failures are shown as messages.

// The library's degrees and schools. False, after message 138, when the
// library cannot be opened; the lists are then empty.
bool ReadDegreesAndSchools(QStringList& degrees, QStringList& schools);

// Adds the degree and the school, trimmed, to the library's lists; an empty
// text, or one the list holds already, adds nothing. Message 138 when the
// library is missing or cannot be opened (a missing library is not created),
// 139 when it cannot be saved.
void LearnDegreeAndSchool(const QString& strDegree, const QString& strSchool);
