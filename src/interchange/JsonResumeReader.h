#pragma once

#include "document/ResumeParts.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// What a JSON Resume gives a new résumé: the contact record, the sections,
// and a list of what it holds that has no place in a Vitaforge résumé, so
// that the user is told instead of losing it unseen.
//
// basics.summary gives the objective (its first paragraph) and the Summary
// items (the rest); a job's summary and highlights give its duties; skills
// and interests give the Skills and Personal items; references the
// References items. A phone number that is not ten digits is kept as a
// Personal item. Values of the wrong kind and dates that do not exist are
// left out and listed; a whole number where a text belongs is read as its
// digits (a postal code, a year, a phone number written as a number), while
// a fraction or an exponent there is listed: no text of a résumé is one, and
// its digits would be a guess. A key given twice in one object is listed
// too (the last value given is the one read), and a zero byte, which no
// JSON text holds, makes the file malformed. The file is counted before it is
// parsed (see JsonScan.h): more values or deeper nesting than a résumé has is
// refused before the parser allocates for it.
struct CJsonResumeContent
{
    CResumeParts parts;
    QString strLabel; // basics.label, the job title the résumé was written for
    QStringList notImported;
};

enum class EJsonResumeFault
{
    None,
    Unreadable, // missing, not a regular file, or unreadable
    TooLarge,   // larger than any résumé (kMaxJsonResumeBytes)
    Malformed,  // not JSON; the detail says where
    NotResume,  // JSON, but no résumé: an array, a bare value, no known part
    OverLimit,  // more values than any résumé holds; the detail names the limit
};

struct CJsonResumeError
{
    EJsonResumeFault fault = EJsonResumeFault::None;
    QString strDetail;
};

// A résumé is a few kilobytes; a picture embedded as text may make it some
// megabytes. Anything larger is refused before it is parsed.
inline constexpr qint64 kMaxJsonResumeBytes = qint64(16) * 1024 * 1024;

// Reads the résumé from JSON text. The sections' titles are the library's
// first titles for them, which the settings must have read.
bool ParseJsonResume(const QByteArray& bytes, CJsonResumeContent& content, CJsonResumeError& error);
bool ReadJsonResumeFile(const QString& strPath, CJsonResumeContent& content,
                        CJsonResumeError& error);

// The message for a failed read of strPath.
QString JsonResumeErrorText(const QString& strPath, const CJsonResumeError& error);
