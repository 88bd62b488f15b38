#pragma once

#include "document/ContactInfo.h"

#include <QDateTime>
#include <QString>

// The time stamp of a saved résumé: month-day-year, then the hour on the
// 12-hour clock, minutes and seconds, then AM or PM ("12-16-2026 01-05-09 PM").
QString ResumeTimeStamp(const QDateTime& localTime);

// The name offered for a new résumé file: first name, last name and the time
// stamp, separated by blanks, without the characters that a file name cannot
// hold on Linux, Windows or macOS (/ \ : * ? " < > | and control characters).
QString DefaultResumeFileName(const CContactInfo& contact, const QDateTime& localTime);
