#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

class CVitaforgeDoc;

// The résumé in the open JSON Resume format (schema 1.0.0), which other résumé
// tools, themes and sites read:
// - basics: the name, the profession as label, email, phone, the location
//   (a state code makes the country "US"), and as summary the objective's
//   first item followed by the Summary items, a paragraph each;
// - work: a job a company, with position, "City, ST", dates as YYYY-MM (no
//   end date for a current job) and the duties as highlights;
// - education: school, degree split into studyType and area at " in ", the
//   year of graduation as end date, and the school's place as location;
// - skills and interests: one entry each, named with the section's title,
//   holding the Skills and the Personal items as keywords;
// - references: one entry an item.
// Empty fields are left out.
QJsonObject JsonResumeFromDocument(const CVitaforgeDoc& doc);

// The same as UTF-8 text, indented.
QByteArray JsonResumeBytes(const CVitaforgeDoc& doc);

// Writes the résumé's JSON Resume atomically; false when the file cannot be
// written (a file that was there stays whole).
bool SaveJsonResume(const CVitaforgeDoc& doc, const QString& strPath);
