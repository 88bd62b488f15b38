/*
 * Converts between JSON Resume date strings and a résumé's year and month-name fields.
 * ParseResumeDate reads a string into numbers, and ResumeDateText builds one from a typed year and
 * a month name. ResumeDateText and MonthName share one month list, in which position i stands for
 * month i + 1.
 */
#include "interchange/ResumeDates.h"

#include "product/Strings.h"

#include <QDate>
#include <QRegularExpression>
#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace
{
QStringList MonthNames()
{
    return LoadText(EText::MonthNames).split(u'\n');
}
} // namespace

std::optional<CResumeDate> ParseResumeDate(const QString& strDate)
{
    // The day group nests inside the month group, so a day is captured only after a month:
    // "2019-04-23" captures 2019, 04 and 23.
    static const QRegularExpression kDate(u"^(\\d{4})(?:-(\\d{2})(?:-(\\d{2}))?)?$"_s);
    const QRegularExpressionMatch match = kDate.match(strDate.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    CResumeDate date;
    date.nYear = match.captured(1).toInt();
    if (date.nYear == 0)
        return std::nullopt;
    if (match.hasCaptured(2))
    {
        date.nMonth = match.captured(2).toInt();
        if (date.nMonth < 1 || date.nMonth > 12)
            return std::nullopt;
    }
    if (match.hasCaptured(3) &&
        !QDate(date.nYear, date.nMonth, match.captured(3).toInt()).isValid())
        return std::nullopt;
    return date;
}

QString ResumeDateText(const QString& strYear, const QString& strMonthName)
{
    const QString strTrimmed = strYear.trimmed();
    static const QRegularExpression kYear(u"^[12]\\d{3}$"_s);
    if (!kYear.match(strTrimmed).hasMatch() || strTrimmed.toInt() == 0)
        return QString();
    // A name that is not in the list gives -1, and then only the year is returned.
    const qsizetype nMonth = MonthNames().indexOf(strMonthName.trimmed());
    return nMonth < 0 ? strTrimmed
                      : u"%1-%2"_s.arg(strTrimmed).arg(int(nMonth + 1), 2, 10, QChar(u'0'));
}

QString MonthName(int nMonth)
{
    return nMonth >= 1 && nMonth <= 12 ? MonthNames().value(nMonth - 1) : u"--"_s;
}
