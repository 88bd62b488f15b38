#pragma once

#include <QString>
#include <optional>

// Dates as JSON Resume writes them (ISO 8601 with the month and the day each
// optional: "2019", "2019-04", "2019-04-23") and as a résumé keeps them: a
// year, and a month by its name ("April") or "--" when there is none.

struct CResumeDate
{
    int nYear = 0;
    int nMonth = 0; // 1 to 12; 0 when the date gives only a year
};

// The date of "YYYY", "YYYY-MM" or "YYYY-MM-DD"; nullopt for anything else,
// and for dates that do not exist ("2020-13-45", "2021-02-29").
std::optional<CResumeDate> ParseResumeDate(const QString& strDate);

// "YYYY-MM", or "YYYY" without a month; empty without a year of four digits.
QString ResumeDateText(const QString& strYear, const QString& strMonthName);

// The name of month 1 to 12, as the dialogs list it; "--" for 0.
QString MonthName(int nMonth);
